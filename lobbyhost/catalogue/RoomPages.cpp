// The 38 room pages: one layout, filled in per page from the room table and
// the small tables below.
#include <algorithm>
#include <iterator>
#include <span>
#include <stdexcept>
#include <string>

#include "Ids.h"
#include "PageHeader.h"
#include "RoomTable.h"
#include "RoomWindows.h"
#include "Styles.h"

namespace lobbyhost::rooms {

namespace {

using gui::Rect;

// What differs from room to room besides the pair: the room-information
// values, which picture box shows the map ("图片框2" or "图片框3"; the other one
// shows the player list) and the map's picture.
struct RoomPageData {
    gui::WindowId page;
    const char* rounds;
    const char* matchType;
    int mapBox;
    const char* mapPicture;
};

// The two rooms of a map that both 生化模式 and 救世主模式 offer share its
// picture, and so do the two rooms of 幽灵模式.
constexpr RoomPageData kPages[] = {
    {0x520100a3, "13 回合", "普通赛", 2, "map_yunshuchuan.jpg"},
    {0x52010455, "13 回合", "普通赛", 3, "map_leitingshanzhuang.jpg"},
    {0x5201022e, "-- 回合", "普通赛", 2, "map_bosixiaozhen.jpg"},
    {0x520104b9, "13 回合", "普通赛", 3, "map_feiqicangku.jpg"},
    {0x52010491, "13 回合", "普通赛", 3, "map_huochezhan.jpg"},
    {0x520101db, "13 回合", "普通赛", 2, "map_jinzita.jpg"},
    {0x52010508, "13 回合", "普通赛", 3, "map_juchang.jpg"},
    {0x5201047d, "13 回合", "普通赛", 3, "map_junshijidi.jpg"},
    {0x520105e5, "17 回合", "普通赛", 2, "map_longcheng.jpg"},
    {0x520101bf, "13 回合", "普通赛", 2, "map_saichezhicheng.jpg"},
    {0x52010405, "13 回合", "普通赛", 3, "map_shamohui1.jpg"},
    {0x52010213, "13 回合", "普通赛", 2, "map_yedaozhidian.jpg"},
    {0x52010114, "13 回合", "普通赛", 2, "map_dixiayanjiusuo.jpg"},
    {0x52010692, "13 回合", "普通赛", 2, "map_dixiayanjiusuo.jpg"},
    {0x520100f8, "13 回合", "普通赛", 2, "map_shamohui.jpg"},
    {0x520103cf, "13 回合", "普通赛", 3, "map_heisechengzhen.jpg"},
    {0x520104a5, "13 回合", "普通赛", 3, "map_xinnianguangchang.jpg"},
    {0x520104f5, "13 回合", "普通赛", 3, "map_gongdiansuo.jpg"},
    {0x520104e1, "13 回合", "普通赛", 3, "map_huangjinzhiguo.jpg"},
    {0x520101a2, "—— 回合", "普通赛", 2, "map_siwangshizi.jpg"},
    {0x520101f7, "—— 回合", "普通赛", 2, "map_xiangzhan.jpg"},
    {0x52010168, "13 回合", "刀战", 2, "map_jingjichang.jpg"},
    {0x52010185, "13 回合", "狙击战", 2, "map_shouwangzhicheng.jpg"},
    {0x52010441, "13 回合", "普通赛", 3, "map_siwangsuidao.jpg"},
    {0x520100df, "17 回合", "普通赛", 2, "map_13haodiqu.jpg"},
    {0x5201042d, "13 回合", "普通赛", 3, "map_siwangzhongxin.jpg"},
    {0x5201014b, "17 回合", "普通赛", 2, "map_shenghuajinzita.jpg"},
    {0x52010419, "13 回合", "普通赛", 3, "map_shenghuagangkou.jpg"},
    {0x520105c8, "17 回合", "普通赛", 2, "map_yanfajidi.jpg"},
    {0x520104cd, "13 回合", "普通赛", 3, "map_mingshengguji.jpg"},
    {0x52010ad1, "17 回合", "普通赛", 2, "map_13haodiqu.jpg"},
    {0x52010b6d, "13 回合", "普通赛", 3, "map_siwangzhongxin.jpg"},
    {0x52010b47, "17 回合", "普通赛", 2, "map_shenghuajinzita.jpg"},
    {0x52010b21, "13 回合", "普通赛", 3, "map_shenghuagangkou.jpg"},
    {0x52010b8f, "17 回合", "普通赛", 2, "map_yanfajidi.jpg"},
    {0x52010bc8, "13 回合", "普通赛", 3, "map_mingshengguji.jpg"},
    {0x520103f1, "13 回合", "普通赛", 3, "map_shenghuajiaodouchang.jpg"},
    {0x52010469, "13 回合", "普通赛", 3, "map_shenmiyingdi.jpg"},
};

// Rooms whose map list is drawn without extra row spacing.
constexpr gui::WindowId kTightMapLists[] = {
    0x520100df, 0x5201014b, 0x52010168, 0x52010185, 0x520101a2, 0x520103f1, 0x52010419, 0x5201042d, 0x52010441,
    0x52010469, 0x520104cd, 0x520105c8, 0x52010ad1, 0x52010b21, 0x52010b47, 0x52010b6d, 0x52010b8f, 0x52010bc8,
};

// Rooms whose match-type label is 40 pixels wide.
constexpr gui::WindowId kNarrowMatchLabels[] = {0x52010168, 0x52010185, 0x52010441, 0x52010469};

// The player list: a picture box showing the shared picture, except where a
// room has a picture (and place) of its own or shows it on an image button.
struct PlayerList {
    gui::WindowId page;
    gui::ControlKind kind;
    Rect rect;
    const char* picture;
};
constexpr PlayerList kDefaultPlayerList = {0, gui::ControlKind::PicBox, {268, 168, 512, 240}, "room_players.jpg"};
constexpr PlayerList kPlayerLists[] = {
    {0x520100a3, gui::ControlKind::PicBox, {268, 171, 520, 248}, "room_players_yunshuchuan.jpg"},
    {0x52010441, gui::ControlKind::PicBox, {268, 168, 512, 240}, "room_players_siwangsuidao.jpg"},
    {0x520100f8, gui::ControlKind::PicBtn, {266, 167, 520, 245}, "room_players.jpg"},
};

// The first room of 团队竞技模式 lays three pictures into its player list
// (places relative to it), and its welcome line sits one pixel further right.
constexpr gui::WindowId kFirstTeamRoom = 0x520100a3;
struct InsetPicture {
    const char* name;
    Rect rect;
    const char* picture;
};
constexpr InsetPicture kInsets[] = {
    {"图片框4", {279, 4, 31, 240}, "room_players_yunshuchuan_right.jpg"},
    {"图片框5", {1, 5, 257, 28}, "room_players_yunshuchuan_top.jpg"},
    {"图片框6", {24, 36, 31, 211}, "room_players_yunshuchuan_left.jpg"},
};

// The two rooms of 幽灵模式 share a map picture; a mark on it tells them apart.
struct MapMark {
    gui::WindowId page;
    const char* text;
    int left;
    int top;
};
constexpr MapMark kMapMarks[] = {{0x52010114, "旧", 177, 9}, {0x52010692, "新", 178, 8}};

// The first room of 爆破模式 shows its player list on an image button, so its
// gift icon is "图形按钮3", one pixel further right.
constexpr gui::WindowId kFirstBlastingRoom = 0x520100f8;

constexpr gui::Colour kInfoGrey = gui::Colour::rgbValue(0x808080);
const gui::Font kMarkFont{"宋体", 27, 700};

template <typename Table, typename Projection>
auto findPage(const Table& table, gui::WindowId page, Projection projection)
{
    auto it = std::ranges::find(table, page, projection);
    return it == std::end(table) ? nullptr : &*it;
}

bool contains(std::span<const gui::WindowId> pages, gui::WindowId page)
{
    return std::ranges::find(pages, page) != pages.end();
}

ControlSpec pictureBox(std::string name, Rect rect, std::string picture, std::string parent = {})
{
    return {.name = std::move(name), .rect = rect, .props = gui::PicBoxProps{std::move(picture)},
            .parent = std::move(parent)};
}

std::string boxName(int number) { return "图片框" + std::to_string(number); }

// The map shows in one of 图片框2 and 图片框3, the player list in the other.
std::string mapBoxName(const RoomPageData& data) { return boxName(data.mapBox); }
std::string playerListBoxName(const RoomPageData& data) { return boxName(data.mapBox == 2 ? 3 : 2); }

void addPlayerList(ControlList& list, const RoomPageData& data)
{
    const PlayerList* special = findPage(kPlayerLists, data.page, &PlayerList::page);
    const PlayerList& players = special ? *special : kDefaultPlayerList;
    if (players.kind == gui::ControlKind::PicBtn)
        list.add({.name = "图形按钮2", .rect = players.rect, .props = style::picture(players.picture)});
    else
        list.add(pictureBox(playerListBoxName(data), players.rect, players.picture));
}

// The room-information block under the selectors: rounds, joinable, view and
// match type.
void addRoomInformation(ControlList& list, const RoomPageData& data)
{
    Rect matchRect{160, 310, 64, 16};
    if (contains(kNarrowMatchLabels, data.page))
        matchRect = Rect{std::string_view(data.matchType) == "刀战" ? 167 : 161, 310, 40, 16};
    const struct {
        const char* name;
        Rect rect;
        const char* caption;
    } rows[] = {
        {"透明标签9", {36, 310, 83, 16}, "第三人称视角"},
        {"透明标签8", matchRect, data.matchType},
        {"透明标签7", {55, 289, 64, 16}, "可加入"},
        {"透明标签6", {169, 289, 33, 16}, "3秒"},
        {"透明标签5", {156, 268, 64, 16}, data.rounds},
        {"透明标签4", {54, 268, 64, 16}, "回合数"},
    };
    for (const auto& row : rows)
        list.add({.name = row.name, .rect = row.rect, .props = style::text(row.caption, style::kSong12Bold, kInfoGrey)});
}

// Controls that only some rooms have. They lie inside a picture box, so their
// place in the stored order does not matter to the stacking of the others.
void addPageSpecific(ControlList& list, const RoomPageData& data)
{
    if (const MapMark* mark = findPage(kMapMarks, data.page, &MapMark::page))
        list.add({.name = "透明标签10",
                  .rect = {mark->left, mark->top, 48, 40},
                  .props = style::text(mark->text, kMarkFont, style::kWhite),
                  .parent = mapBoxName(data)});
    if (data.page == kFirstTeamRoom) {
        for (const InsetPicture& inset : kInsets)
            list.add(pictureBox(inset.name, inset.rect, inset.picture, playerListBoxName(data)));
    }
}

gui::WindowDefinition roomPage(const RoomRow& row)
{
    const RoomPageData* data = findPage(kPages, row.roomPage, &RoomPageData::page);
    if (!data)
        throw std::logic_error("room page without page data");

    ControlList list(row.roomPage);
    list.add(mapSelector({96, 240, 144, 20}, mapNames(row.mode, PageKind::RoomPage), row.map,
                         contains(kTightMapLists, row.roomPage) ? 0 : 1));
    list.add(modeSelector({96, 221, 144, 20}, row.mode));
    list.add(row.roomPage == kFirstBlastingRoom ? giftIcon("图形按钮3", {295, 15, 103, 34}, "topbar_gift.jpg")
                                               : giftIcon("图形按钮2", {294, 15, 103, 34}, "topbar_gift.jpg"));
    addPlayerList(list, *data);
    list.add(pictureBox(mapBoxName(*data), {28, 139, 208, 80}, data->mapPicture));
    // The 幽灵模式 rooms keep the arrow over their start button.
    list.add({.name = "图形按钮1",
              .rect = {709, 422, 80, 32},
              .props = style::pictures3("room_start"),
              .cursor = row.mode == 1 ? gui::Cursor::Arrow : gui::Cursor::Hand});
    list.add(armoryIcon({409, 15, 106, 34}));
    list.add(systemMenuIcon({751, 9, 35, 39}));
    list.add(backIcon({650, 9, 35, 39}));
    addRoomInformation(list, *data);
    list.add(welcomeLine({row.roomPage == kFirstTeamRoom ? 56 : 55, 80, 163, 16}));
    list.add(broadcastLine({300, 80, 490, 16}));
    list.add(pictureBox("图片框1", {265, 460, 526, 133}, "room_chat.bmp"));
    addPageSpecific(list, *data);

    gui::WindowDefinition window;
    window.id = row.roomPage;
    window.unitId = unitIdOf(row.roomPage);
    window.width = 798;
    window.height = 598;
    window.backgroundPicture = "room_bg.bmp";
    window.inTaskBar = false;
    window.controls = std::move(list).finish();
    return window;
}

} // namespace

void appendRoomPages(std::vector<gui::WindowDefinition>& windows)
{
    std::vector<gui::WindowDefinition> pages;
    for (const RoomRow& row : roomRows())
        pages.push_back(roomPage(row));
    std::ranges::sort(pages, {}, &gui::WindowDefinition::id);
    std::ranges::move(pages, std::back_inserter(windows));
}

} // namespace lobbyhost::rooms
