/*
 * Holds the fixed room data: for each mode index a room-page map list and an optional dialog map
 * list, and a 38-row table that gives each (mode, map) pair its room-page window and create-room
 * dialog window. Forward lookups by pair go through rowOf's linear search. pairOf does the reverse
 * lookup by scanning the same rows for either window id. mapNames chooses between a mode's two
 * lists, and the dialog list only counts when it is non-empty. All data is const after static
 * initialisation.
 */
#include "RoomTable.h"

#include <algorithm>
#include <array>

namespace lobbyhost {

namespace {

// Mode index -> maps offered for it. The dialogs name map 0 of 幽灵模式
// differently and leave out 生化角斗场, which only room pages reach.
struct ModeMaps {
    // Map names in combo-box order; position i is the map index used by kRows.
    std::vector<std::string> roomPage;
    std::vector<std::string> dialog;  // empty: the same as roomPage
};

// Indexed by mode in modeNames order, giving eight entries; built once on first call.
const std::vector<ModeMaps>& modeMaps()
{
    static const std::vector<ModeMaps> maps = {
        {{"运输船", "雷霆山庄", "波斯小镇", "废弃仓库", "火车站", "金字塔", "剧场", "军事基地", "龙城",
          "赛车之城", "沙漠-灰1", "椰岛之巅"},
         {}},
        {{"地下研究所", "地下研究所（新）"}, {"地下研究所（旧）", "地下研究所（新）"}},
        {{"沙漠灰", "黑色城镇", "新年广场", "供电所", "黄金之国"}, {}},
        {{"死亡十字", "巷战"}, {}},
        {{"竞技场", "守望之城", "死亡隧道"}, {}},
        {{"13号地区", "死亡中心", "生化金字塔", "生化港口", "研发基地", "名胜古迹"}, {}},
        {{"13号地区", "死亡中心", "生化金字塔", "生化港口", "研发基地", "名胜古迹", "生化角斗场"},
         {"13号地区", "死亡中心", "生化金字塔", "生化港口", "研发基地", "名胜古迹"}},
        {{"神秘营地"}, {}},
    };
    return maps;
}

// Rows per mode equal the length of that mode's roomPage list: 12, 2, 5, 2, 3, 6, 7 and 1, which
// sums to 38. Row (6, 6) has dialog 0 because mode 6's dialog list stops at six maps.
constexpr std::array<RoomRow, 38> kRows = {{
    {0, 0, 0x520100a3, 0x520106cd},
    {0, 1, 0x52010455, 0x520106df},
    {0, 2, 0x5201022e, 0x520106ee},
    {0, 3, 0x520104b9, 0x520106fd},
    {0, 4, 0x52010491, 0x5201070b},
    {0, 5, 0x520101db, 0x5201071a},
    {0, 6, 0x52010508, 0x52010729},
    {0, 7, 0x5201047d, 0x52010738},
    {0, 8, 0x520105e5, 0x52010747},
    {0, 9, 0x520101bf, 0x52010756},
    {0, 10, 0x52010405, 0x52010765},
    {0, 11, 0x52010213, 0x52010774},
    {1, 0, 0x52010114, 0x52010888},
    {1, 1, 0x52010692, 0x5201089b},
    {2, 0, 0x520100f8, 0x520108b0},
    {2, 1, 0x520103cf, 0x520108c3},
    {2, 2, 0x520104a5, 0x520108d2},
    {2, 3, 0x520104f5, 0x520108e1},
    {2, 4, 0x520104e1, 0x520108f0},
    {3, 0, 0x520101a2, 0x5201093e},
    {3, 1, 0x520101f7, 0x5201094d},
    {4, 0, 0x52010168, 0x52010969},
    {4, 1, 0x52010185, 0x52010979},
    {4, 2, 0x52010441, 0x52010988},
    {5, 0, 0x520100df, 0x520109ad},
    {5, 1, 0x5201042d, 0x520109bd},
    {5, 2, 0x5201014b, 0x520109cc},
    {5, 3, 0x52010419, 0x520109db},
    {5, 4, 0x520105c8, 0x520109ea},
    {5, 5, 0x520104cd, 0x520109f9},
    {6, 0, 0x52010ad1, 0x52010a53},
    {6, 1, 0x52010b6d, 0x52010aa1},
    {6, 2, 0x52010b47, 0x52010a91},
    {6, 3, 0x52010b21, 0x52010a81},
    {6, 4, 0x52010b8f, 0x52010ab1},
    {6, 5, 0x52010bc8, 0x52010ac1},
    {6, 6, 0x520103f1, 0},
    {7, 0, 0x52010469, 0x52010bea},
}};

// Linear scan of the 38 rows; any pair not in the table, such as (7, 1) or a negative index,
// yields nullptr.
const RoomRow* rowOf(int mode, int map)
{
    auto it = std::ranges::find_if(kRows, [&](const RoomRow& row) { return row.mode == mode && row.map == map; });
    return it == kRows.end() ? nullptr : &*it;
}

} // namespace

// A view over the constexpr array; nothing is copied.
std::span<const RoomRow> roomRows() { return kRows; }

const std::vector<std::string>& modeNames()
{
    static const std::vector<std::string> modes = {"团队竞技模式", "幽灵模式", "爆破模式", "歼灭模式",
                                                   "特殊站模式",   "生化模式", "救世主模式", "挑战模式"};
    return modes;
}

const std::vector<std::string>& mapNames(int mode, PageKind kind)
{
    // A static empty list, so the returned reference stays valid for callers.
    static const std::vector<std::string> none;
    const auto& all = modeMaps();
    if (mode < 0 || mode >= static_cast<int>(all.size()))
        return none;
    const ModeMaps& maps = all[static_cast<std::size_t>(mode)];
    // Mode 1 as a dialog gives the dialog list with "地下研究所（旧）". Mode 0 as a dialog has an empty
    // dialog list, so it falls back to roomPage.
    return kind == PageKind::CreateRoomDialog && !maps.dialog.empty() ? maps.dialog : maps.roomPage;
}

std::optional<gui::WindowId> roomPageOf(int mode, int map)
{
    const RoomRow* row = rowOf(mode, map);
    return row ? std::optional(row->roomPage) : std::nullopt;
}

std::optional<gui::WindowId> dialogOf(int mode, int map)
{
    const RoomRow* row = rowOf(mode, map);
    // Row (6, 6) stores 0 as its dialog, so it maps to nullopt rather than to window 0.
    return row && row->dialog != 0 ? std::optional(row->dialog) : std::nullopt;
}

std::optional<PagePair> pairOf(gui::WindowId window)
{
    // 0 marks "no dialog" in kRows. Without this check, pairOf(0) would match row (6, 6) as a
    // create-room dialog.
    if (window == 0)
        return std::nullopt;
    for (const RoomRow& row : kRows) {
        // Within a row the room page is tested before the dialog; the first matching row wins.
        if (row.roomPage == window)
            return PagePair{PageKind::RoomPage, row.mode, row.map};
        if (row.dialog == window)
            return PagePair{PageKind::CreateRoomDialog, row.mode, row.map};
    }
    return std::nullopt;
}

} // namespace lobbyhost
