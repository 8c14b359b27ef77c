/*
 * Holds the armory's tables: the weapons page's use slots, the two character slots, the converter
 * menu's eight series and its buttons, each paired with the converter program it starts. The
 * accessors hand out spans over static arrays. menuCaption and menuPlace derive a menu button's
 * caption and rectangle from its table entry, so the table's order is part of the layout: a
 * button's place follows from how many buttons of its own series come before it.
 */
#include "ArmoryTables.h"

#include <algorithm>
#include <array>
#include <stdexcept>

namespace lobbyhost::armory {

namespace {

// Ten slots, row by row, left before right; the columns sit near x 420 and 670, but each left and
// top is stored as it stands rather than computed, since neighbours differ by a pixel or two.
constexpr std::array kWeaponSlots{
    WeaponSlot{"图形按钮1", 418, 192, "\\小刀转换.exe"},
    // Stored without a handler: no converter is known for this slot's item.
    WeaponSlot{"图形按钮2", 669, 193, {}},
    WeaponSlot{"图形按钮3", 419, 275, "\\红龙军铲转换.exe"},
    WeaponSlot{"图形按钮4", 668, 274, "\\黄金手斧转换.exe"},
    WeaponSlot{"图形按钮5", 420, 361, "\\警棍转换.exe"},
    WeaponSlot{"图形按钮6", 668, 362, "\\马来剑转换.exe"},
    WeaponSlot{"图形按钮7", 420, 445, "\\尼泊尔军刀转换.exe"},
    WeaponSlot{"图形按钮8", 670, 447, "\\铲子转换.exe"},
    WeaponSlot{"图形按钮9", 422, 529, "\\开枪火焰颜色调节.exe"},
    WeaponSlot{"图形按钮13", 671, 529, "\\圣诞手斧转换.exe"},
};

// The right slot lies inside the characters-tab picture; the left one is a
// child of the page laid over the tab picture, so the two stand side by side.
constexpr std::array kCharacterSlots{
    CharacterSlot{"图片框5", {263, 166, 256, 96}, {}, "armory2_slot_left.jpg", "图片框7", {11, 9, 124, 68},
                  "armory2_portrait_blade.bmp", "透明标签3", {177, 58, 48, 24}, "刀锋", "图形按钮11", 160, 8,
                  "\\刀锋.exe"},
    CharacterSlot{"图片框3", {256, 85, 256, 98}, "图片框2", "armory2_slot_right.jpg", "图片框6", {12, 11, 124, 68},
                  "armory2_portrait_vessra.jpg", "透明标签2", {172, 58, 64, 24}, "Vessra", "图形按钮12", 160, 9,
                  "\\Vessra.exe"},
};

// Four bands, a left and a right series in each. The second band's rows
// start two pixels lower than the grid's 190, clear of the 狙击 label's foot.
constexpr std::array kMenuSeries{
    MenuSeries{"标签1", "——M4系列", {8, 8, 88, 24}, 8, 37},
    MenuSeries{"标签2", "——AK系列", {313, 8, 88, 24}, 312, 37},
    MenuSeries{"标签3", "——手枪系列", {8, 162, 104, 24}, 8, 192},
    MenuSeries{"标签4", "——狙击系列", {310, 167, 104, 24}, 312, 192},
    MenuSeries{"标签5", "——机枪系列", {0, 288, 104, 24}, 8, 318},
    MenuSeries{"标签6", "——手雷系列", {304, 288, 104, 24}, 312, 318},
    MenuSeries{"标签7", "——部分近身系列", {8, 416, 136, 24}, 8, 441},
    MenuSeries{"标签8", "——其他武器系列", {303, 414, 136, 24}, 312, 441},
};

// Short alias for the entries below that use the 12-point Song font.
constexpr MenuFont kSong = MenuFont::Song12;

// Within each series the order here is the grid order: the n-th entry of series s goes to row n /
// 4, column n % 4 (see menuPlace). Moving or inserting an entry shifts every later button of the
// same series, and the windows add buttons in this order too.
constexpr std::array kMenuButtons{
    // ——M4系列
    MenuButton{"按钮4", 0, "\\M4A1-A转换.exe"},
    MenuButton{"按钮3", 0, "\\圣诞M4A1转换.exe"},
    MenuButton{"按钮2", 0, "\\水晶M4A1转换.exe", {}, 64, 24, kSong},
    MenuButton{"按钮1", 0, "\\粉色M4A1转换.exe"},
    MenuButton{"按钮8", 0, "\\红魔M4A1转换.exe"},
    MenuButton{"按钮7", 0, "\\红龙M4A1转换.exe"},
    MenuButton{"按钮6", 0, "\\虎纹M4A1转换.exe"},
    MenuButton{"按钮5", 0, "\\迷彩M4A1转换.exe"},
    MenuButton{"按钮12", 0, "\\银色M4A1转换.exe"},
    MenuButton{"按钮11", 0, "\\青铜M4A1转换.exe"},
    MenuButton{"按钮10", 0, "\\黄金M4A1转换.exe"},
    MenuButton{"按钮58", 0, "\\百城M4A1转换.exe", {}, 64, 25},
    MenuButton{"按钮51", 0, "\\黄金M4-X.exe", {}, 64, 24, MenuFont::Default, gui::Cursor::Arrow},
    // ——AK系列
    MenuButton{"按钮15", 1, "\\万圣节AK-47转换.exe", "万圣AK-47"},
    MenuButton{"按钮14", 1, "\\红龙AK-47-S.exe", {}, 64, 31, kSong},
    MenuButton{"按钮20", 1, "\\茉莉AK47转换.exe", {}, 64, 29},
    MenuButton{"按钮19", 1, "\\迷彩AK-47转换.exe", {}, 64, 32},
    MenuButton{"按钮18", 1, "\\银色AK-47转换.exe"},
    MenuButton{"按钮17", 1, "\\黄金AK-47转换.exe"},
    MenuButton{"按钮9", 1, "\\AK-47-S转换.exe"},
    MenuButton{"按钮36", 1, "\\AK-47-A转换.exe"},
    MenuButton{"按钮16", 1, "\\AK-47转换.exe", {}, 64, 27},
    MenuButton{"按钮61", 1, "\\圣诞节AK-47转换.exe", "圣诞AK-47", 64, 29},
    // 34 pixels high: raised a little so it does not reach into 按钮72 below.
    MenuButton{"按钮68", 1, "\\刺刀AK（生化）.exe", "刺刀AK（限生化）", 66, 34, kSong, gui::Cursor::Hand, -2},
    MenuButton{"按钮69", 1, "\\圣诞节AK-47转换.exe", "圣诞AK-47"},
    MenuButton{"按钮70", 1, "\\黑锋AK-47.exe", "黑锋AK", 65, 24},
    MenuButton{"按钮71", 1, "\\黑锋AK-47-A.exe", {}, 65, 30},
    MenuButton{"按钮72", 1, "\\黑锋AK（生化）.exe", "黑锋AK（限生化）", 66, 34, kSong},
    // ——手枪系列
    MenuButton{"按钮21", 2, "\\青铜手枪转换.exe", "青铜沙漠"},
    MenuButton{"按钮28", 2, "\\黄金手枪转换.exe", "黄金沙漠"},
    MenuButton{"按钮23", 2, "\\水晶手枪转换.exe", "水晶沙漠"},
    MenuButton{"按钮22", 2, "\\迷彩手枪转换.exe", "迷彩沙漠"},
    MenuButton{"按钮24", 2, "\\圣诞手枪转换.exe", "圣诞沙漠"},
    MenuButton{"按钮73", 2, "\\新年沙鹰.exe", "新年沙漠"},
    MenuButton{"按钮76", 2, "\\白银沙鹰.exe", "白银沙漠"},
    MenuButton{"按钮75", 2, "\\左轮转换.exe"},
    MenuButton{"按钮74", 2, "\\黄金左轮.exe"},
    // ——狙击系列
    MenuButton{"按钮27", 3, "\\大炮转换.exe"},
    MenuButton{"按钮26", 3, "\\黄金大炮转换.exe"},
    MenuButton{"按钮59", 3, "\\红龙大炮转换.exe", {}, 64, 26},
    MenuButton{"按钮25", 3, "\\圣诞狙击转换.exe", "圣诞狙"},
    MenuButton{"按钮62", 3, "\\蓝色魅影转换.exe", {}, 72, 24},
    MenuButton{"按钮31", 3, "\\粉色狙击转换.exe", "粉色狙"},
    MenuButton{"按钮30", 3, "\\红龙狙转换.exe"},
    MenuButton{"按钮29", 3, "\\迷彩狙转换.exe"},
    MenuButton{"按钮32", 3, "\\普通狙击转换.exe", "普通狙"},
    MenuButton{"按钮35", 3, "\\黄金狙转换.exe"},
    // ——机枪系列
    MenuButton{"按钮33", 4, "\\黄金RPK转换.exe"},
    MenuButton{"按钮37", 4, "\\M249转换.exe"},
    MenuButton{"按钮38", 4, "\\黄金M249转换.exe"},
    MenuButton{"按钮53", 4, "\\M60-A转换.exe", "M60-A转换"},
    MenuButton{"按钮34", 4, "\\黄金加特林转换.exe", {}, 64, 31},
    // ——手雷系列
    MenuButton{"按钮40", 5, "\\普通手雷转换.exe"},
    MenuButton{"按钮44", 5, "\\福字手雷转换.exe"},
    MenuButton{"按钮43", 5, "\\水银手雷转换.exe"},
    MenuButton{"按钮41", 5, "\\月饼手雷转换.exe"},
    MenuButton{"按钮42", 5, "\\水晶手雷转换.exe"},
    MenuButton{"按钮45", 5, "\\荷花手雷转换.exe"},
    MenuButton{"按钮46", 5, "\\足球手雷转换.exe"},
    MenuButton{"按钮47", 5, "\\青铜手雷转换.exe"},
    MenuButton{"按钮49", 5, "\\粽子手雷转换.exe", {}, 66, 25},
    MenuButton{"按钮60", 5, "\\爱之雷转换.exe", {}, 68, 24},
    MenuButton{"按钮39", 5, "\\圣诞手雷转换.exe"},
    // ——部分近身系列
    MenuButton{"按钮57", 6, "\\尼泊尔军刀转换.exe", "尼泊尔"},
    MenuButton{"按钮65", 6, "\\黄金尼泊尔军刀转换.exe", "黄金尼泊尔", 72, 27},
    MenuButton{"按钮50", 6, "\\粉色手斧转换.exe", {}, 70, 27},
    MenuButton{"按钮52", 6, "\\玫瑰手斧转换.exe", {}, 58, 25},
    MenuButton{"按钮48", 6, "\\扳手转换.exe"},
    MenuButton{"按钮13", 6, "\\黄金警棍.exe", {}, 64, 27},
    MenuButton{"按钮77", 6, "\\虎皮手斧.exe"},
    // ——其他武器系列
    MenuButton{"按钮63", 7, "\\AN94转换.exe"},
    MenuButton{"按钮64", 7, "\\黄金AN94转换.exe", {}, 69, 24},
    MenuButton{"按钮54", 7, "\\链子枪转换.exe"},
    MenuButton{"按钮55", 7, "\\黄金链子枪转换.exe", {}, 72, 24},
    MenuButton{"按钮66", 7, "\\沙漠风暴转换.exe"},
    MenuButton{"按钮67", 7, "\\水晶风暴转换.exe", {}, 72, 24},
    MenuButton{"按钮56", 7, "\\MP7转换.exe", {}, 59, 24},
};

} // namespace

// Each accessor returns a span over its static array, so callers may keep it for the program's
// whole run.
std::span<const WeaponSlot> weaponSlots() { return kWeaponSlots; }

std::span<const CharacterSlot> characterSlots() { return kCharacterSlots; }

std::span<const MenuSeries> menuSeries() { return kMenuSeries; }

std::span<const MenuButton> menuButtons() { return kMenuButtons; }

// Strips in a fixed order: leading backslash, then ".exe", then a final "转换". Example:
// "\水晶M4A1转换.exe" gives "水晶M4A1", and "\黄金M4-X.exe" gives "黄金M4-X"; an entry with its own caption,
// such as 按钮68, keeps it as it stands.
std::string menuCaption(const MenuButton& button)
{
    if (!button.caption.empty())
        return std::string(button.caption);
    std::string_view name = button.program;
    if (name.starts_with('\\'))
        name.remove_prefix(1);
    if (name.ends_with(".exe"))
        name.remove_suffix(4);
    // The suffix's size() is in the same encoding as the table's literals, so the cut removes
    // exactly its bytes.
    if (constexpr std::string_view kConvert = "转换"; name.ends_with(kConvert))
        name.remove_suffix(kConvert.size());
    return std::string(name);
}

// The button is found in the table by control name, so control names must be unique for each
// button to get its own position.
gui::Rect menuPlace(const MenuButton& button)
{
    const auto all = menuButtons();
    const auto self = std::ranges::find(all, button.control, &MenuButton::control);
    // A name not in the table, or a series index outside the eight series, throws logic_error
    // instead of placing the button anywhere.
    if (self == all.end() || button.series < 0 || static_cast<std::size_t>(button.series) >= menuSeries().size())
        throw std::logic_error("not a button of the converter menu: " + std::string(button.control));
    // Counts only earlier buttons of the same series, so entries of other series listed in between
    // never shift the place.
    const auto position =
        std::count_if(all.begin(), self, [&button](const MenuButton& b) { return b.series == button.series; });
    const MenuSeries& series = menuSeries()[static_cast<std::size_t>(button.series)];
    // Example: 按钮68 is the eleventh AK button (position 10), so row 2 and column 2, giving left
    // 312 + 144 = 456 and top 37 + 64 - 2 = 99; its height of 34 ends at 133, where 按钮72 (position
    // 14, row 3) begins.
    const int row = static_cast<int>(position) / kMenuColumns;
    const int column = static_cast<int>(position) % kMenuColumns;
    // nudgeDown moves only the top; width and height come straight from the entry.
    return {series.gridLeft + kMenuColumnStep * column, series.gridTop + kMenuRowStep * row + button.nudgeDown,
            button.width, button.height};
}

} // namespace lobbyhost::armory
