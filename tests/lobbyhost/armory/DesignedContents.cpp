/*
 * Builds the designed contents of six windows around the armory and the program each launch
 * control should start, both computed once and kept for the whole test run. Two tables drive both
 * results: the weapons page's use slots and the converter menu's series. buildContents lays each
 * series out as a four-column grid, taking each button's size and caption from a default rule
 * unless an exception map names that button. buildLaunches walks the same tables in the same
 * order. Names built at run time are interned through keep, because the expectations store string
 * views to them.
 */
#include "DesignedContents.h"

#include <array>
#include <map>
#include <set>
#include <string>

#include "lobbyhost/catalogue/Windows.h"

namespace lobbyhost::testing {

namespace {

using gui::ControlKind;
using K = ControlKind;

// These texts are shared by several windows: kBroadcast and kWelcomeLine appear on both armory
// pages, and kNotOpenYet appears twice on the gift page.
constexpr const char* kBroadcast = "全区大喇叭：欢迎来到OrvellZand单机版V1.7 新版《Ashfall》，希望你们游戏愉快！";
constexpr const char* kWelcomeLine = "欢迎来到OrvellZand单机版V1.7！";
constexpr const char* kMoreWeapons = "更多武器请点此处";
constexpr const char* kNotOpenYet = "此礼包暂不开放，请期待1.8";

// The span that designedWindows returns points into this constexpr array, so it stays valid for
// the whole program.
constexpr std::array kWindows{win::kArmory,       win::kArmoryPage2, win::kConverterMenu,
                              win::kConvertDoneNotice, win::kGiftPack,    win::kLuckyDraw};

// The weapons page's use buttons (71 x 26) with their programs; 图形按钮2 starts none.
struct UseSlot {
    const char* control;
    int left, top;
    // A null program marks a slot that starts nothing; buildLaunches skips it, so only 9 of the 10
    // slots give launches.
    const char* program;
};
// buildLaunches emits launches in this order, and the launch walk clicks in launch order.
constexpr std::array<UseSlot, 10> kUseSlots{{
    {"图形按钮1", 418, 192, "\\小刀转换.exe"},
    {"图形按钮2", 669, 193, nullptr},
    {"图形按钮3", 419, 275, "\\红龙军铲转换.exe"},
    {"图形按钮4", 668, 274, "\\黄金手斧转换.exe"},
    {"图形按钮5", 420, 361, "\\警棍转换.exe"},
    {"图形按钮6", 668, 362, "\\马来剑转换.exe"},
    {"图形按钮7", 420, 445, "\\尼泊尔军刀转换.exe"},
    {"图形按钮8", 670, 447, "\\铲子转换.exe"},
    {"图形按钮9", 422, 529, "\\开枪火焰颜色调节.exe"},
    {"图形按钮13", 671, 529, "\\圣诞手斧转换.exe"},
}};

// The converter menu: each series' label and its buttons in grid order, as
// (button number, program).
struct Series {
    const char* label;
    const char* caption;
    // The label's rectangle is given directly, while the buttons' positions come from gridLeft and
    // gridTop.
    gui::Rect labelRect;
    int gridLeft, gridTop;
    // The index in this list decides the place: column i % 4 and row i / 4 from the grid origin.
    std::vector<std::pair<int, const char*>> buttons;
};

const std::vector<Series>& menuSeries()
{
    // Buttons 61 and 69 list the same program file, so the launch list holds a duplicate file and
    // the walk test compares recorded starts as multisets. Traced example: M4 button 10 has index
    // 10, which gives column 2 and row 2, so it sits at (8 + 144, 37 + 64) = (152, 101) with the
    // default 64 x 24 size.
    static const std::vector<Series> series{
        {"标签1", "——M4系列", {8, 8, 88, 24}, 8, 37,
         {{4, "\\M4A1-A转换.exe"}, {3, "\\圣诞M4A1转换.exe"}, {2, "\\水晶M4A1转换.exe"}, {1, "\\粉色M4A1转换.exe"},
          {8, "\\红魔M4A1转换.exe"}, {7, "\\红龙M4A1转换.exe"}, {6, "\\虎纹M4A1转换.exe"}, {5, "\\迷彩M4A1转换.exe"},
          {12, "\\银色M4A1转换.exe"}, {11, "\\青铜M4A1转换.exe"}, {10, "\\黄金M4A1转换.exe"},
          {58, "\\百城M4A1转换.exe"}, {51, "\\黄金M4-X.exe"}}},
        {"标签2", "——AK系列", {313, 8, 88, 24}, 312, 37,
         {{15, "\\万圣节AK-47转换.exe"}, {14, "\\红龙AK-47-S.exe"}, {20, "\\茉莉AK47转换.exe"},
          {19, "\\迷彩AK-47转换.exe"}, {18, "\\银色AK-47转换.exe"}, {17, "\\黄金AK-47转换.exe"},
          {9, "\\AK-47-S转换.exe"}, {36, "\\AK-47-A转换.exe"}, {16, "\\AK-47转换.exe"},
          {61, "\\圣诞节AK-47转换.exe"}, {68, "\\刺刀AK（生化）.exe"}, {69, "\\圣诞节AK-47转换.exe"},
          {70, "\\黑锋AK-47.exe"}, {71, "\\黑锋AK-47-A.exe"}, {72, "\\黑锋AK（生化）.exe"}}},
        {"标签3", "——手枪系列", {8, 162, 104, 24}, 8, 190,
         {{21, "\\青铜手枪转换.exe"}, {28, "\\黄金手枪转换.exe"}, {23, "\\水晶手枪转换.exe"},
          {22, "\\迷彩手枪转换.exe"}, {24, "\\圣诞手枪转换.exe"}, {73, "\\新年沙鹰.exe"}, {76, "\\白银沙鹰.exe"},
          {75, "\\左轮转换.exe"}, {74, "\\黄金左轮.exe"}}},
        {"标签4", "——狙击系列", {310, 167, 104, 24}, 312, 190,
         {{27, "\\大炮转换.exe"}, {26, "\\黄金大炮转换.exe"}, {59, "\\红龙大炮转换.exe"}, {25, "\\圣诞狙击转换.exe"},
          {62, "\\蓝色魅影转换.exe"}, {31, "\\粉色狙击转换.exe"}, {30, "\\红龙狙转换.exe"}, {29, "\\迷彩狙转换.exe"},
          {32, "\\普通狙击转换.exe"}, {35, "\\黄金狙转换.exe"}}},
        {"标签5", "——机枪系列", {0, 288, 104, 24}, 8, 318,
         {{33, "\\黄金RPK转换.exe"}, {37, "\\M249转换.exe"}, {38, "\\黄金M249转换.exe"}, {53, "\\M60-A转换.exe"},
          {34, "\\黄金加特林转换.exe"}}},
        {"标签6", "——手雷系列", {304, 288, 104, 24}, 312, 318,
         {{40, "\\普通手雷转换.exe"}, {44, "\\福字手雷转换.exe"}, {43, "\\水银手雷转换.exe"},
          {41, "\\月饼手雷转换.exe"}, {42, "\\水晶手雷转换.exe"}, {45, "\\荷花手雷转换.exe"},
          {46, "\\足球手雷转换.exe"}, {47, "\\青铜手雷转换.exe"}, {49, "\\粽子手雷转换.exe"}, {60, "\\爱之雷转换.exe"},
          {39, "\\圣诞手雷转换.exe"}}},
        {"标签7", "——部分近身系列", {8, 416, 136, 24}, 8, 441,
         {{57, "\\尼泊尔军刀转换.exe"}, {65, "\\黄金尼泊尔军刀转换.exe"}, {50, "\\粉色手斧转换.exe"},
          {52, "\\玫瑰手斧转换.exe"}, {48, "\\扳手转换.exe"}, {13, "\\黄金警棍.exe"}, {77, "\\虎皮手斧.exe"}}},
        {"标签8", "——其他武器系列", {303, 414, 136, 24}, 312, 441,
         {{63, "\\AN94转换.exe"}, {64, "\\黄金AN94转换.exe"}, {54, "\\链子枪转换.exe"}, {55, "\\黄金链子枪转换.exe"},
          {66, "\\沙漠风暴转换.exe"}, {67, "\\水晶风暴转换.exe"}, {56, "\\MP7转换.exe"}}},
    };
    return series;
}

// The buttons whose caption does not follow the rule.
const std::map<int, std::string>& captionExceptions()
{
    // A caption listed here replaces ruleCaption's result for that button number.
    static const std::map<int, std::string> captions{
        {15, "万圣AK-47"}, {21, "青铜沙漠"},  {22, "迷彩沙漠"},   {23, "水晶沙漠"},         {24, "圣诞沙漠"},
        {25, "圣诞狙"},    {28, "黄金沙漠"},  {31, "粉色狙"},     {32, "普通狙"},           {53, "M60-A转换"},
        {57, "尼泊尔"},    {61, "圣诞AK-47"}, {65, "黄金尼泊尔"}, {68, "刺刀AK（限生化）"}, {69, "圣诞AK-47"},
        {70, "黑锋AK"},    {72, "黑锋AK（限生化）"}, {73, "新年沙漠"}, {76, "白银沙漠"},
    };
    return captions;
}

// The buttons that are not 64 x 24.
const std::map<int, std::pair<int, int>>& sizeExceptions()
{
    // Each pair is (width, height) and replaces the default 64 x 24 size.
    static const std::map<int, std::pair<int, int>> sizes{
        {13, {64, 27}}, {14, {64, 31}}, {16, {64, 27}}, {19, {64, 32}}, {20, {64, 29}}, {34, {64, 31}},
        {49, {66, 25}}, {50, {70, 27}}, {52, {58, 25}}, {55, {72, 24}}, {56, {59, 24}}, {58, {64, 25}},
        {59, {64, 26}}, {60, {68, 24}}, {61, {64, 29}}, {62, {72, 24}}, {64, {69, 24}}, {65, {72, 27}},
        {67, {72, 24}}, {68, {66, 34}}, {70, {65, 24}}, {71, {65, 30}}, {72, {66, 34}},
    };
    return sizes;
}

// The caption rule: the literal without its backslash, ".exe" and a final "转换".
std::string ruleCaption(std::string literal)
{
    // This assumes a one-byte leading backslash and a four-byte ".exe" ending. A literal shorter
    // than four bytes makes the second erase position wrap around, so std::string::erase throws
    // out_of_range.
    literal.erase(0, 1);
    literal.erase(literal.size() - 4);
    const std::string convert = "转换";
    // Only a trailing 转换 is removed: "\\黄金M4A1转换.exe" becomes 黄金M4A1, while "\\黄金M4-X.exe" becomes
    // 黄金M4-X.
    if (literal.size() >= convert.size() && literal.compare(literal.size() - convert.size(), convert.size(), convert) == 0)
        literal.erase(literal.size() - convert.size());
    return literal;
}

// For example, 37 gives 按钮37, the control name the menu tests click.
std::string buttonName(int number) { return "按钮" + std::to_string(number); }

// Names stay alive for the whole test run: the expectations hold views.
std::string_view keep(std::string name)
{
    // Nodes of a std::set do not move, so views into them stay valid. Inserting a name that is
    // already there returns the existing node, so the caption 圣诞AK-47 shared by buttons 61 and 69
    // is stored once.
    static std::set<std::string> names;
    return *names.insert(std::move(name)).first;
}

// Both armory pages share this layout, so the same call builds the weapons page and its copies on
// page 2.
void addArmoryPage1Look(std::vector<ExpectedControl>& out, gui::WindowId page, gui::Rect itemBox)
{
    for (const UseSlot& slot : kUseSlots)
        out.push_back({page, slot.control, K::PicBtn, {slot.left, slot.top, 71, 26}});
    out.push_back({page, "图片框4", K::PicBox, itemBox});
    out.push_back({page, "图形按钮10", K::PicBtn, {295, 14, 103, 30}});
    out.push_back({page, "图形按钮16", K::PicBtn, {751, 10, 35, 39}});
    out.push_back({page, "图形按钮15", K::PicBtn, {649, 10, 35, 39}});
    out.push_back({page, "透明标签1", K::TransLabel, {300, 80, 484, 16}, {}, kBroadcast});
    out.push_back({page, "透明标签16", K::TransLabel, {55, 80, 163, 16}, {}, kWelcomeLine});
    out.push_back({page, "透明标签5", K::TransLabel, {332, 44, 80, 48}, {}, "正常游戏时间"});
}

std::vector<ExpectedControl> buildContents()
{
    std::vector<ExpectedControl> out;

    // Both pages pass the same item box.
    addArmoryPage1Look(out, win::kArmory, {532, 510, 120, 58});
    out.push_back({win::kArmory, "图形按钮11", K::PicBtn, {331, 106, 61, 24}});
    // The more-weapons button sits at x 600 on the weapons page but at x 656 on page 2.
    out.push_back({win::kArmory, "按钮1", K::Button, {600, 107, 128, 24}, {}, kMoreWeapons});

    const gui::WindowId p2 = win::kArmoryPage2;
    addArmoryPage1Look(out, p2, {532, 510, 120, 58});
    out.push_back({p2, "按钮1", K::Button, {656, 107, 128, 24}, {}, kMoreWeapons});
    out.push_back({p2, "图片框1", K::PicBox, {17, 265, 232, 307}});
    out.push_back({p2, "图片框2", K::PicBox, {260, 81, 540, 511}});
    // From here on, some entries carry a control name after the rectangle; this layout nests the
    // entries under 图片框2, 图片框5 and 图片框3.
    out.push_back({p2, "图形按钮14", K::PicBtn, {2, 17, 64, 32}, "图片框2"});
    out.push_back({p2, "图片框3", K::PicBox, {256, 85, 256, 98}, "图片框2"});
    out.push_back({p2, "图片框5", K::PicBox, {263, 166, 256, 96}});
    out.push_back({p2, "图片框7", K::PicBox, {11, 9, 124, 68}, "图片框5"});
    out.push_back({p2, "透明标签3", K::TransLabel, {177, 58, 48, 24}, "图片框5", "刀锋"});
    out.push_back({p2, "图形按钮11", K::PicBtn, {160, 8, 71, 26}, "图片框5"});
    out.push_back({p2, "图片框6", K::PicBox, {12, 11, 124, 68}, "图片框3"});
    out.push_back({p2, "透明标签2", K::TransLabel, {172, 58, 64, 24}, "图片框3", "Vessra"});
    out.push_back({p2, "图形按钮12", K::PicBtn, {160, 9, 71, 26}, "图片框3"});

    out.push_back({win::kConvertDoneNotice, "标签1", K::Label, {83, 88, 152, 16}, {}, "转换成功，请进入游戏体验！"});
    out.push_back({win::kConvertDoneNotice, "图形按钮1", K::PicBtn, {122, 161, 70, 29}});

    // Each series adds its label first, then its buttons in grid order.
    for (const Series& series : menuSeries()) {
        out.push_back({win::kConverterMenu, series.label, K::Label, series.labelRect, {}, series.caption});
        for (std::size_t i = 0; i < series.buttons.size(); ++i) {
            const auto& [number, program] = series.buttons[i];
            // A button with no size exception gets 64 x 24.
            const auto size = sizeExceptions().contains(number) ? sizeExceptions().at(number) : std::pair{64, 24};
            const int column = static_cast<int>(i % 4);
            const int row = static_cast<int>(i / 4);
            const auto exception = captionExceptions().find(number);
            const std::string caption = exception != captionExceptions().end() ? exception->second : ruleCaption(program);
            // The button name and caption are built at run time, so both go through keep before
            // being stored as views.
            out.push_back({win::kConverterMenu, keep(buttonName(number)), K::Button,
                           {series.gridLeft + 72 * column, series.gridTop + 32 * row, size.first, size.second}, {},
                           keep(caption).data(), 11, 6});
        }
    }

    const gui::WindowId gift = win::kGiftPack;
    out.push_back({gift, "图片框2", K::PicBox, {306, 156, 64, 21}, "图片框1"});
    out.push_back({gift, "图形按钮16", K::PicBtn, {751, 11, 35, 39}, "图片框1"});
    out.push_back({gift, "图形按钮15", K::PicBtn, {650, 11, 35, 39}, "图片框1"});
    out.push_back({gift, "图形按钮14", K::PicBtn, {408, 16, 106, 34}, "图片框1"});
    out.push_back({gift, "透明标签3", K::TransLabel, {49, 350, 200, 24}, "图片框1", "此礼包大部分为黄金武器"});
    out.push_back({gift, "按钮1", K::Button, {104, 545, 80, 24}, "图片框1", "开始抽奖"});
    out.push_back({gift, "透明标签2", K::TransLabel, {548, 345, 216, 32}, {}, kNotOpenYet});
    out.push_back({gift, "透明标签1", K::TransLabel, {296, 345, 216, 32}, "图片框1", kNotOpenYet});
    // The list keeps the order as written: this picture box comes after the entries that name it.
    out.push_back({gift, "图片框1", K::PicBox, {0, -1, 800, 600}});

    const gui::WindowId lucky = win::kLuckyDraw;
    out.push_back({lucky, "按钮2", K::Button, {115, 219, 96, 32}, {}, "退出"});
    out.push_back({lucky, "透明标签1", K::TransLabel, {3, 6, 327, 24}, {}, ""});
    out.push_back({lucky, "图形按钮1", K::PicBtn, {17, 46, 300, 120}});
    out.push_back({lucky, "按钮1", K::Button, {116, 175, 96, 32}, {}, "开始"});
    return out;
}

// The result is 9 use slots plus 2 page-2 buttons plus 77 menu buttons, giving the 88 launches the
// walk test works through.
std::vector<ExpectedLaunch> buildLaunches()
{
    std::vector<ExpectedLaunch> out;
    for (const UseSlot& slot : kUseSlots)
        if (slot.program)
            out.push_back({win::kArmory, slot.control, slot.program});
    // Page 2's two slot buttons start programs named after the slot captions shown next to them in
    // buildContents.
    out.push_back({win::kArmoryPage2, "图形按钮11", "\\刀锋.exe"});
    out.push_back({win::kArmoryPage2, "图形按钮12", "\\Vessra.exe"});
    // Menu launches come last, because the walk test's reach() can only move forward from the
    // weapons page to page 2 and then to the menu.
    for (const Series& series : menuSeries())
        for (const auto& [number, program] : series.buttons)
            out.push_back({win::kConverterMenu, keep(buttonName(number)), program});
    return out;
}

} // namespace

const std::vector<ExpectedControl>& expectedContents()
{
    // A function-local static is built on the first call only, and that first call is thread-safe.
    static const std::vector<ExpectedControl> contents = buildContents();
    return contents;
}

std::span<const gui::WindowId> designedWindows() { return kWindows; }

// This is cached like expectedContents, so both lists share the interned names from keep.
const std::vector<ExpectedLaunch>& expectedLaunches()
{
    static const std::vector<ExpectedLaunch> launches = buildLaunches();
    return launches;
}

} // namespace lobbyhost::testing
