// The 38 room pages: one layout, its per-page values, the places that may
// vary within bounds, and the controls that only some pages have.
#include <map>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "RoomWindowsFixture.h"
#include "lobbyhost/catalogue/RoomTable.h"

namespace lobbyhost {
namespace {

using gui::ControlKind;
using testing::control;
using testing::propsOf;

// The pages whose pair is of the room-page kind, in roomWindows' order. pairOf must have an entry
// for every room window.
std::vector<const gui::WindowDefinition*> roomPages()
{
    std::vector<const gui::WindowDefinition*> pages;
    for (const gui::WindowDefinition& window : testing::roomWindows()) {
        if (pairOf(window.id)->kind == PageKind::RoomPage)
            pages.push_back(&window);
    }
    return pages;
}

const gui::WindowDefinition& room(gui::WindowId id) { return testing::roomWindow(id); }

// The named control must be a transparent label, since propsOf is given that type.
const std::string& caption(const gui::WindowDefinition& window, std::string_view name)
{
    return propsOf<gui::TransLabelProps>(control(window, name)).caption;
}

// A picture button stands for its normal picture; any other control is read as a picture box.
const gui::AssetName& picture(const gui::ControlDefinition& c)
{
    return c.kind() == ControlKind::PicBtn ? propsOf<gui::PicBtnProps>(c).normal : propsOf<gui::PicBoxProps>(c).picture;
}

// The map picture box: 图片框2 or 图片框3, the one that is not the player list.
const gui::ControlDefinition& mapPicture(const gui::WindowDefinition& window) { return window.controls.at(4); }
// The player list is found by stored position, not by name. Index 3 holds 图片框2 or 图片框3, or on
// 0x520100f8 the picture button 图形按钮2, as the stacking-order test checks.
const gui::ControlDefinition& playerList(const gui::WindowDefinition& window) { return window.controls.at(3); }

TEST(RoomPages, StoreTheEighteenRowsInStackingOrder)
{
    for (const gui::WindowDefinition* page : roomPages()) {
        SCOPED_TRACE(::testing::Message() << std::hex << page->id);
        // Page 0x520100f8 stores its gift button as 图形按钮3 and its player list as the picture
        // button 图形按钮2. Every other page uses 图形按钮2 for the gift and a picture box for the list.
        const bool blasting = page->id == 0x520100f8;
        const std::string mapBox = mapPicture(*page).name;
        ASSERT_TRUE(mapBox == "图片框2" || mapBox == "图片框3");
        // On other pages the player list is whichever of 图片框2 and 图片框3 does not hold the map.
        const std::string playerBox = blasting ? "图形按钮2" : mapBox == "图片框2" ? "图片框3" : "图片框2";
        const std::pair<std::string, ControlKind> rows[] = {
            {"组合框2", ControlKind::ComboBox},
            {"组合框1", ControlKind::ComboBox},
            {blasting ? "图形按钮3" : "图形按钮2", ControlKind::PicBtn},
            {playerBox, blasting ? ControlKind::PicBtn : ControlKind::PicBox},
            {mapBox, ControlKind::PicBox},
            {"图形按钮1", ControlKind::PicBtn},
            {"图形按钮14", ControlKind::PicBtn},
            {"图形按钮16", ControlKind::PicBtn},
            {"图形按钮15", ControlKind::PicBtn},
            {"透明标签9", ControlKind::TransLabel},
            {"透明标签8", ControlKind::TransLabel},
            {"透明标签7", ControlKind::TransLabel},
            {"透明标签6", ControlKind::TransLabel},
            {"透明标签5", ControlKind::TransLabel},
            {"透明标签4", ControlKind::TransLabel},
            {"透明标签16", ControlKind::TransLabel},
            {"透明标签1", ControlKind::TransLabel},
            {"图片框1", ControlKind::PicBox},
        };
        // Pages may store further controls after these eighteen, such as picture insets or the
        // ghost rooms' mark, so only the first eighteen are compared.
        ASSERT_GE(page->controls.size(), std::size(rows));
        for (std::size_t i = 0; i < std::size(rows); ++i) {
            EXPECT_EQ(page->controls[i].name, rows[i].first) << "row " << i + 1;
            EXPECT_EQ(page->controls[i].kind(), rows[i].second) << "row " << i + 1;
            // All eighteen rows sit directly on the window, with parent 0.
            EXPECT_EQ(page->controls[i].parent, 0u) << "row " << i + 1;
        }
    }
}

TEST(RoomPages, FixedPlacesAndTextsAreTheSameOnEveryPage)
{
    const struct {
        const char* name;
        gui::Rect rect;
    } places[] = {
        {"组合框2", {96, 240, 144, 20}},   {"组合框1", {96, 221, 144, 20}},    {"图形按钮1", {709, 422, 80, 32}},
        {"图形按钮14", {409, 15, 106, 34}}, {"图形按钮16", {751, 9, 35, 39}},  {"图形按钮15", {650, 9, 35, 39}},
        {"透明标签9", {36, 310, 83, 16}},   {"透明标签7", {55, 289, 64, 16}},   {"透明标签6", {169, 289, 33, 16}},
        {"透明标签5", {156, 268, 64, 16}},  {"透明标签4", {54, 268, 64, 16}},   {"图片框1", {265, 460, 526, 133}},
    };
    // Weight 700 is bold.
    const gui::Font song12Bold{"宋体", 12, 700};
    for (const gui::WindowDefinition* page : roomPages()) {
        SCOPED_TRACE(::testing::Message() << std::hex << page->id);
        for (const auto& place : places)
            EXPECT_EQ(control(*page, place.name).rect, place.rect) << place.name;
        EXPECT_EQ(caption(*page, "透明标签9"), "第三人称视角");
        EXPECT_EQ(caption(*page, "透明标签7"), "可加入");
        EXPECT_EQ(caption(*page, "透明标签6"), "3秒");
        EXPECT_EQ(caption(*page, "透明标签4"), "回合数");
        // The grey text and the bold 12 point font are shared by all six information labels,
        // including 透明标签8 and 透明标签5, whose texts vary per page.
        for (const char* name : {"透明标签9", "透明标签8", "透明标签7", "透明标签6", "透明标签5", "透明标签4"}) {
            const auto& label = propsOf<gui::TransLabelProps>(control(*page, name));
            EXPECT_EQ(label.font, song12Bold) << name;
            EXPECT_EQ(label.textColour, gui::Colour::rgbValue(0x808080)) << name;
        }
        const auto& broadcast = propsOf<gui::TransLabelProps>(control(*page, "透明标签1"));
        EXPECT_EQ(broadcast.caption, "全区大喇叭：欢迎来到OrvellZand单机版V1.7 新版《Ashfall》，希望你们游戏愉快！");
        EXPECT_EQ(broadcast.font, song12Bold);
        EXPECT_EQ(broadcast.textColour, gui::Colour::rgbValue(0xff0000));
        const auto& welcome = control(*page, "透明标签16");
        EXPECT_EQ(propsOf<gui::TransLabelProps>(welcome).caption, "欢迎来到OrvellZand单机版V1.7！");
        EXPECT_TRUE(propsOf<gui::TransLabelProps>(welcome).font.isDefault());
        EXPECT_EQ(propsOf<gui::TransLabelProps>(welcome).textColour, gui::kWhite);
        // Only 0x520100a3 places the welcome label one pixel further right.
        EXPECT_EQ(welcome.rect, (gui::Rect{page->id == 0x520100a3 ? 56 : 55, 80, 163, 16}));
    }
}

TEST(RoomPages, VaryingPlacesStayWithinTheirBounds)
{
    // Both bounds are inclusive.
    const auto within = [](int value, int low, int high) { return value >= low && value <= high; };
    for (const gui::WindowDefinition* page : roomPages()) {
        SCOPED_TRACE(::testing::Message() << std::hex << page->id);
        // Index 2 is the gift button, whatever it is named on the page.
        const gui::Rect gift = page->controls.at(2).rect;
        EXPECT_TRUE(within(gift.left, 291, 297) && within(gift.top, 13, 16));
        EXPECT_TRUE((gift.width == 102 || gift.width == 103) && (gift.height == 30 || gift.height == 34));
        const gui::Rect players = playerList(*page).rect;
        // The player list of page 0x520100f8 is checked by its own test instead.
        if (page->id != 0x520100f8) {
            EXPECT_TRUE(within(players.left, 264, 269) && within(players.top, 165, 172));
            EXPECT_TRUE(within(players.width, 512, 520) && within(players.height, 240, 248));
        }
        const gui::Rect map = mapPicture(*page).rect;
        EXPECT_TRUE(within(map.left, 23, 32) && within(map.top, 133, 139));
        EXPECT_TRUE(within(map.width, 205, 223) && within(map.height, 80, 88));
        const gui::Rect broadcast = control(*page, "透明标签1").rect;
        EXPECT_TRUE(within(broadcast.left, 297, 304) && within(broadcast.top, 80, 81));
        EXPECT_TRUE(within(broadcast.width, 478, 497) && broadcast.height == 16);
    }
}

TEST(RoomPages, RoomInformationShowsThePagesRoundsAndMatchType)
{
    // Each case gives the rounds text, the match type and the match label's rect. The knife and
    // sniper pages use a 40 px wide label, shifted to stay centred over the same area.
    const struct {
        gui::WindowId page;
        const char* rounds;
        const char* match;
        gui::Rect matchRect;
    } cases[] = {
        {0x520100a3, "13 回合", "普通赛", {160, 310, 64, 16}},
        {0x5201022e, "-- 回合", "普通赛", {160, 310, 64, 16}},
        {0x520105e5, "17 回合", "普通赛", {160, 310, 64, 16}},
        {0x520101a2, "—— 回合", "普通赛", {160, 310, 64, 16}},
        {0x520101f7, "—— 回合", "普通赛", {160, 310, 64, 16}},
        {0x52010168, "13 回合", "刀战", {167, 310, 40, 16}},
        {0x52010185, "13 回合", "狙击战", {161, 310, 40, 16}},
        {0x520100df, "17 回合", "普通赛", {160, 310, 64, 16}},
        {0x52010ad1, "17 回合", "普通赛", {160, 310, 64, 16}},
        {0x520103f1, "13 回合", "普通赛", {160, 310, 64, 16}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << std::hex << c.page);
        EXPECT_EQ(caption(room(c.page), "透明标签5"), c.rounds);
        EXPECT_EQ(caption(room(c.page), "透明标签8"), c.match);
        EXPECT_EQ(control(room(c.page), "透明标签8").rect, c.matchRect);
    }
    // Exactly four pages use the 40 px match label. Two of them are listed above, so two more
    // pages have it without a case here.
    int narrow = 0;
    for (const gui::WindowDefinition* page : roomPages())
        narrow += control(*page, "透明标签8").rect.width == 40;
    EXPECT_EQ(narrow, 4);
}

TEST(RoomPages, SharedPicturesAreOneAssetAndMapPicturesFollowTheMap)
{
    const gui::WindowDefinition& first = room(0x520100a3);
    // All four states are compared in order, so two buttons match only if every state names the
    // same picture.
    const auto pictures = [](const gui::ControlDefinition& c) {
        const auto& p = propsOf<gui::PicBtnProps>(c);
        return std::vector<gui::AssetName>{p.normal, p.hover, p.pressed, p.disabled};
    };
    std::map<std::string, std::set<gui::AssetName>> picturesOfMap;
    std::map<gui::AssetName, std::set<std::string>> mapsOfPicture;
    for (const gui::WindowDefinition* page : roomPages()) {
        SCOPED_TRACE(::testing::Message() << std::hex << page->id);
        for (const char* shared : {"图形按钮1", "图形按钮14", "图形按钮16", "图形按钮15"})
            EXPECT_EQ(pictures(control(*page, shared)), pictures(control(first, shared))) << shared;
        // The gift icon is compared by index, because its name varies between pages.
        EXPECT_EQ(pictures(page->controls.at(2)), pictures(first.controls.at(2)));  // gift icon
        EXPECT_EQ(picture(control(*page, "图片框1")), picture(control(first, "图片框1")));

        // 0x520100a3 and 0x52010441 have player lists with a picture of their own; every other
        // page must reuse the one on 0x52010455.
        const bool ownPlayers = page->id == 0x520100a3 || page->id == 0x52010441;
        EXPECT_EQ(picture(playerList(*page)) == picture(playerList(room(0x52010455))), !ownPlayers);

        // One picture per map: 生化模式 and 救世主模式 share the maps they both
        // offer, and the two 幽灵模式 rooms share theirs.
        const PagePair pair = *pairOf(page->id);
        // All pages of mode 1 count as one map, 地下研究所, so its two rooms must share one picture.
        // Other pages take the map name from mapNames by their mode and map index.
        const std::string map = pair.mode == 1 ? "地下研究所" : mapNames(pair.mode, PageKind::RoomPage)[pair.map];
        // Each map collects its pictures and each picture collects its maps, and both sets must
        // hold one entry. A map offered under two modes, such as 生化模式 and 救世主模式, therefore still
        // has one picture.
        picturesOfMap[map].insert(picture(mapPicture(*page)));
        mapsOfPicture[picture(mapPicture(*page))].insert(map);
    }
    for (const auto& [map, assets] : picturesOfMap)
        EXPECT_EQ(assets.size(), 1u) << map;
    for (const auto& [asset, maps] : mapsOfPicture)
        EXPECT_EQ(maps.size(), 1u) << asset;
    // 31 distinct map names are shown over all the room pages.
    EXPECT_EQ(picturesOfMap.size(), 31u);
}

TEST(RoomPages, GhostRoomsMarkTheirSharedMapPicture)
{
    // The mark lies inside the map picture 图片框2, one pixel apart on the two pages.
    const struct {
        gui::WindowId page;
        const char* mark;
        gui::Rect rect;
    } cases[] = {{0x52010114, "旧", {177, 9, 48, 40}}, {0x52010692, "新", {178, 8, 48, 40}}};
    for (const auto& c : cases) {
        const gui::WindowDefinition& page = room(c.page);
        const auto& mark = control(page, "透明标签10");
        EXPECT_EQ(mark.parent, mapPicture(page).id);
        EXPECT_EQ(mapPicture(page).name, "图片框2");
        EXPECT_EQ(mark.rect, c.rect);
        const auto& props = propsOf<gui::TransLabelProps>(mark);
        EXPECT_EQ(props.caption, c.mark);
        EXPECT_EQ(props.font, (gui::Font{"宋体", 27, 700}));
        EXPECT_EQ(props.textColour, gui::kWhite);
        // On these two pages 图形按钮1 keeps the arrow cursor; the loop below requires a hand on every
        // page outside mode 1.
        EXPECT_EQ(control(page, "图形按钮1").cursor, gui::Cursor::Arrow);
    }
    for (const gui::WindowDefinition* page : roomPages()) {
        // Pages outside mode 1 have no mark label.
        if (pairOf(page->id)->mode != 1) {
            EXPECT_EQ(page->findControl("透明标签10"), nullptr) << std::hex << page->id;
            EXPECT_EQ(control(*page, "图形按钮1").cursor, gui::Cursor::Hand) << std::hex << page->id;
        }
    }
}

TEST(RoomPages, FirstTeamRoomHoldsThreePicturesInItsPlayerList)
{
    // The player list 图片框3 of page 0x520100a3 holds three smaller picture boxes, each placed
    // relative to it.
    const gui::WindowDefinition& page = room(0x520100a3);
    const auto& players = control(page, "图片框3");
    EXPECT_EQ(players.rect, (gui::Rect{268, 171, 520, 248}));
    const std::pair<const char*, gui::Rect> insets[] = {
        {"图片框4", {279, 4, 31, 240}}, {"图片框5", {1, 5, 257, 28}}, {"图片框6", {24, 36, 31, 211}}};
    std::set<gui::AssetName> pictures = {picture(players)};
    for (const auto& [name, rect] : insets) {
        const auto& inset = control(page, name);
        EXPECT_EQ(inset.parent, players.id) << name;
        EXPECT_EQ(inset.rect, rect) << name;
        // Set insert fails on a repeated name, so each inset's picture must differ from the list's
        // and from the other insets'.
        EXPECT_TRUE(pictures.insert(picture(inset)).second) << name << " has a picture of its own";
    }
    // The eighteen common rows plus the three insets.
    EXPECT_EQ(page.controls.size(), 21u);
}

TEST(RoomPages, FirstBlastingRoomShowsItsPlayerListOnAnInertImageButton)
{
    // Here the gift button is 图形按钮3, and 图形按钮2 holds the player list as a picture button.
    const gui::WindowDefinition& page = room(0x520100f8);
    const auto& gift = control(page, "图形按钮3");
    EXPECT_EQ(gift.rect, (gui::Rect{295, 15, 103, 34}));
    EXPECT_EQ(gift.cursor, gui::Cursor::Hand);
    const auto& players = control(page, "图形按钮2");
    EXPECT_EQ(players.rect, (gui::Rect{266, 167, 520, 245}));
    const auto& props = propsOf<gui::PicBtnProps>(players);
    EXPECT_FALSE(props.normal.empty());
    // The button has only a normal picture: no hover, pressed or disabled state.
    EXPECT_TRUE(props.hover.empty() && props.pressed.empty() && props.disabled.empty());
    // The page stores no controls beyond the eighteen common rows.
    EXPECT_EQ(page.controls.size(), 18u);
}

} // namespace
} // namespace lobbyhost
