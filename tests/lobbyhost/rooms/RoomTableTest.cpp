// The room table: one row per (mode, map) of the room pages' map lists, each
// window in it once, and lookups that agree with the rows.
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "lobbyhost/catalogue/RoomTable.h"

namespace lobbyhost {
namespace {

// The modes are numbered 0 to 7; the rejection test uses 8 and -1 as the first modes outside that
// range.
constexpr int kModes = 8;

TEST(RoomTable, HasOneRowPerMapOfEveryRoomPageList)
{
    // expected sums the room-page map list of every mode, so it is the number of (mode, map) pairs
    // the table has to cover.
    std::size_t expected = 0;
    for (int mode = 0; mode < kModes; ++mode) {
        const auto& maps = mapNames(mode, PageKind::RoomPage);
        expected += maps.size();
        for (int map = 0; map < static_cast<int>(maps.size()); ++map) {
            int rows = 0;
            // Counting every match, rather than stopping at the first one, catches duplicate rows
            // as well as missing ones.
            for (const RoomRow& row : roomRows())
                rows += row.mode == mode && row.map == map;
            EXPECT_EQ(rows, 1) << "mode " << mode << " map " << map;
        }
    }
    // Each pair matches exactly once and the sizes are equal, so no row can hold a pair that lies
    // outside every list.
    EXPECT_EQ(roomRows().size(), expected);
    EXPECT_EQ(expected, 38u);
}

TEST(RoomTable, EveryWindowOccursOnceAndOnlyTheArenaOfTheSaviourHasNoDialog)
{
    // A dialog id of 0 means the row has no dialog, so only nonzero dialog ids are collected.
    std::set<gui::WindowId> rooms, dialogs;
    for (const RoomRow& row : roomRows()) {
        EXPECT_TRUE(rooms.insert(row.roomPage).second) << std::hex << row.roomPage;
        // A row has a dialog exactly when its map index falls inside its mode's dialog list. Mode
        // 6 lists 7 room maps but only 6 dialog maps, so (6, 6) gets none.
        const bool hasDialog = row.map < static_cast<int>(mapNames(row.mode, PageKind::CreateRoomDialog).size());
        EXPECT_EQ(row.dialog != 0, hasDialog) << row.mode << "," << row.map;
        if (row.dialog != 0) {
            EXPECT_TRUE(dialogs.insert(row.dialog).second) << std::hex << row.dialog;
        }
        // Each row's two ids are checked against the ids of the other kind collected so far. An id
        // used as both a room page and a dialog fails on whichever of the two rows comes later.
        EXPECT_FALSE(dialogs.contains(row.roomPage));
        EXPECT_FALSE(rooms.contains(row.dialog));
    }
    // There are 38 room pages and 37 dialogs; the single missing dialog belongs to (6, 6).
    EXPECT_EQ(rooms.size(), 38u);
    EXPECT_EQ(dialogs.size(), 37u);
    EXPECT_EQ(dialogOf(6, 6), std::nullopt);
    EXPECT_EQ(roomPageOf(6, 6), 0x520103f1u);
}

TEST(RoomTable, LookupsAgreeWithTheRows)
{
    // Each lookup is checked as a round trip: the pair gives the id, and pairOf gives back the
    // same pair together with its kind.
    for (const RoomRow& row : roomRows()) {
        SCOPED_TRACE(testing::Message() << "pair " << row.mode << "," << row.map);
        EXPECT_EQ(roomPageOf(row.mode, row.map), row.roomPage);
        EXPECT_EQ(pairOf(row.roomPage), (PagePair{PageKind::RoomPage, row.mode, row.map}));
        if (row.dialog != 0) {
            EXPECT_EQ(dialogOf(row.mode, row.map), row.dialog);
            EXPECT_EQ(pairOf(row.dialog), (PagePair{PageKind::CreateRoomDialog, row.mode, row.map}));
        }
    }
}

TEST(RoomTable, LookupsRejectWhatIsNotARoom)
{
    // These pairs cover a mode below and above range, a negative map, map 12 just past mode 0's
    // twelve maps, and one-past-the-end of the shorter lists (mode 1 has 2 maps, mode 7 has 1,
    // mode 5 has 6).
    const struct {
        int mode;
        int map;
    } pairs[] = {{-1, 0}, {8, 0}, {0, -1}, {0, 12}, {1, 2}, {7, 1}, {5, 6}};
    for (const auto& pair : pairs) {
        EXPECT_EQ(roomPageOf(pair.mode, pair.map), std::nullopt) << pair.mode << "," << pair.map;
        EXPECT_EQ(dialogOf(pair.mode, pair.map), std::nullopt) << pair.mode << "," << pair.map;
    }
    // Neither 0, the no-dialog marker, nor these other ids may resolve to a pair.
    for (gui::WindowId other : {0u, 0x52010001u, 0x52010037u, 0x5201008eu, 0x52011160u})
        EXPECT_EQ(pairOf(other), std::nullopt) << std::hex << other;
    // An out-of-range mode gives an empty map list rather than failing.
    EXPECT_TRUE(mapNames(-1, PageKind::RoomPage).empty());
    EXPECT_TRUE(mapNames(8, PageKind::CreateRoomDialog).empty());
}

TEST(RoomTable, ModeSelectorsOpenTheFirstPageOfEachMode)
{
    // A mode's position in this list is the mode number that every lookup takes.
    const std::vector<std::string> modes = {"团队竞技模式", "幽灵模式", "爆破模式",   "歼灭模式",
                                            "特殊站模式",   "生化模式", "救世主模式", "挑战模式"};
    EXPECT_EQ(modeNames(), modes);
    // first[mode] holds the room page and the dialog of map 0 of that mode.
    const struct {
        gui::WindowId room;
        gui::WindowId dialog;
    } first[kModes] = {{0x520100a3, 0x520106cd}, {0x52010114, 0x52010888}, {0x520100f8, 0x520108b0},
                       {0x520101a2, 0x5201093e}, {0x52010168, 0x52010969}, {0x520100df, 0x520109ad},
                       {0x52010ad1, 0x52010a53}, {0x52010469, 0x52010bea}};
    for (int mode = 0; mode < kModes; ++mode) {
        EXPECT_EQ(roomPageOf(mode, 0), first[mode].room) << mode;
        EXPECT_EQ(dialogOf(mode, 0), first[mode].dialog) << mode;
    }
}

TEST(RoomTable, MapsOfTeamDeathmatchOpenTheirRoomsInListOrder)
{
    // These ids are not in numeric order, so the map order comes from the table and not from id
    // order.
    const gui::WindowId rooms[] = {0x520100a3, 0x52010455, 0x5201022e, 0x520104b9, 0x52010491, 0x520101db,
                                   0x52010508, 0x5201047d, 0x520105e5, 0x520101bf, 0x52010405, 0x52010213};
    for (int map = 0; map < 12; ++map)
        EXPECT_EQ(roomPageOf(0, map), rooms[map]) << map;
    EXPECT_EQ(mapNames(0, PageKind::RoomPage)[10], "沙漠-灰1");
}

TEST(RoomTable, MapListsDifferByKindOnlyInGhostAndSaviourModes)
{
    for (int mode = 0; mode < kModes; ++mode) {
        // Every mode except 1 and 6 uses one map list for both kinds.
        if (mode != 1 && mode != 6) {
            EXPECT_EQ(mapNames(mode, PageKind::RoomPage), mapNames(mode, PageKind::CreateRoomDialog)) << mode;
        }
    }
    // Ghost mode: the same pair (1, 0) reads differently on rooms and dialogs;
    // the brackets are the full-width U+FF08 and U+FF09.
    EXPECT_EQ(mapNames(1, PageKind::RoomPage), (std::vector<std::string>{"地下研究所", "地下研究所\uff08新\uff09"}));
    // Only the first entry differs from the room-page list.
    EXPECT_EQ(mapNames(1, PageKind::CreateRoomDialog),
              (std::vector<std::string>{"地下研究所\uff08旧\uff09", "地下研究所\uff08新\uff09"}));
    // Saviour mode: the dialogs leave out 生化角斗场, and share the rest with 生化模式.
    auto saviourRooms = mapNames(6, PageKind::RoomPage);
    // ASSERT ends the test here, so pop_back never runs on a list of the wrong size.
    ASSERT_EQ(saviourRooms.size(), 7u);
    EXPECT_EQ(saviourRooms.back(), "生化角斗场");
    saviourRooms.pop_back();
    EXPECT_EQ(mapNames(6, PageKind::CreateRoomDialog), saviourRooms);
    // Mode 5's room list is the same as mode 6's dialog list.
    EXPECT_EQ(mapNames(5, PageKind::RoomPage), saviourRooms);
    // Challenge mode: one map.
    EXPECT_EQ(mapNames(7, PageKind::RoomPage), std::vector<std::string>{"神秘营地"});
}

} // namespace
} // namespace lobbyhost
