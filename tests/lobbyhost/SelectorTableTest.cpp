// The selector handlers against the two rules, derived here from the room
// table and the fixed tables of first pages, and the routine's exact
// operations.
#include <gtest/gtest.h>

#include <array>
#include <map>
#include <sstream>
#include <set>

#include "RecordingOperations.h"
#include "lobbyhost/Program.h"
#include "lobbyhost/catalogue/Ids.h"
#include "lobbyhost/catalogue/RoomTable.h"
#include "lobbyhost/handlers/HandlerIds.h"
#include "lobbyhost/handlers/Selectors.h"

namespace lobbyhost {
namespace {

using testing::Call;
using testing::RecordingOperations;

// The page of the first map of each mode: what every mode choice opens.
constexpr std::array<gui::WindowId, 8> kFirstRoomOfMode = {0x520100a3, 0x52010114, 0x520100f8, 0x520101a2,
                                                           0x52010168, 0x520100df, 0x52010ad1, 0x52010469};
// Index k is mode k. The first test below checks each entry against dialogOf(k, 0).
constexpr std::array<gui::WindowId, 8> kFirstDialogOfMode = {0x520106cd, 0x52010888, 0x520108b0, 0x5201093e,
                                                             0x52010969, 0x520109ad, 0x52010a53, 0x52010bea};
// Items in the map box of each mode: room pages, create-room dialogs.
constexpr std::array<int, 8> kRoomMaps = {12, 2, 5, 2, 3, 6, 7, 1};
// It differs from kRoomMaps only at mode 6 (6 dialogs against 7 rooms). The totals are therefore
// 37 dialogs against 38 room pages, the counts the navigation tests check.
constexpr std::array<int, 8> kDialogMaps = {12, 2, 5, 2, 3, 6, 6, 1};

// Dialogs that were stored without a mode handler, so that a mode choice
// only changed the box: here they switch modes like the other dialogs.
const std::set<gui::WindowId> kDialogsGivenAModeSelector = {
    0x5201089b, 0x520108c3, 0x520108d2, 0x520108e1, 0x520108f0, 0x5201094d, 0x52010979, 0x52010988, 0x520109bd,
    0x520109cc, 0x520109db, 0x520109ea, 0x520109f9, 0x52010a81, 0x52010a91, 0x52010aa1, 0x52010ab1, 0x52010ac1};

// The 救世主模式 dialogs' map handlers reach on to 生化角斗场, which has only a room page.
const std::set<gui::WindowId> kSaviourDialogs = {0x52010a53, 0x52010aa1, 0x52010a91,
                                                 0x52010a81, 0x52010ab1, 0x52010ac1};
// The seventh map of mode 6, the one with no dialog.
constexpr gui::WindowId kArenaRoom = 0x520103f1;

using Key = std::pair<gui::WindowId, SelectorKind>;

struct Expected {
    std::vector<SelectorBranch> branches;
    bool addedForDialogs = false;  // not among the handlers of the stored program
};

// Searches the room table for the page of the given kind at this mode and map. A missing pair adds
// a failure and returns 0.
gui::WindowId pageOfRow(PageKind kind, int mode, int map)
{
    for (const RoomRow& row : roomRows()) {
        if (row.mode == mode && row.map == map)
            return kind == PageKind::RoomPage ? row.roomPage : row.dialog;
    }
    ADD_FAILURE() << "no row " << mode << "," << map;
    return 0;
}

// Builds the expected handlers from the rules. Each page has a mode handler with one branch per
// other mode, in ascending order, leading to that mode's first page of the same kind. For each map
// of its mode except its own, it also has a map handler branch leading to the same-kind page of
// that map. For example, 雷霆山庄's room (mode 0, map 1) gets map branches 0 and 2 to 11, which is 11
// branches.
std::map<Key, Expected> expectedHandlers()
{
    std::map<Key, Expected> expected;
    for (const RoomRow& row : roomRows()) {
        for (const PageKind kind : {PageKind::RoomPage, PageKind::CreateRoomDialog}) {
            const gui::WindowId page = kind == PageKind::RoomPage ? row.roomPage : row.dialog;
            // Rows without a dialog have no dialog page to give handlers to.
            if (page == 0)
                continue;
            Expected mode;
            for (int k = 0; k < 8; ++k) {
                if (k != row.mode)
                    mode.branches.push_back(
                        {k, (kind == PageKind::RoomPage ? kFirstRoomOfMode : kFirstDialogOfMode)[k]});
            }
            mode.addedForDialogs = kDialogsGivenAModeSelector.contains(page);
            expected[{page, SelectorKind::Mode}] = mode;

            const auto modeIndex = static_cast<std::size_t>(row.mode);
            const int items = (kind == PageKind::RoomPage ? kRoomMaps : kDialogMaps)[modeIndex];
            Expected map;
            for (int i = 0; i < items; ++i) {
                if (i != row.map)
                    map.branches.push_back({i, pageOfRow(kind, row.mode, i)});
            }
            // Saviour dialogs get a seventh branch, item 6, past the six maps their box lists.
            if (kSaviourDialogs.contains(page))
                map.branches.push_back({6, kArenaRoom});
            // A mode with a single map gets no map handler. This is mode 7, the last entry of both
            // map-count tables.
            if (items > 1)
                expected[{page, SelectorKind::Map}] = map;
        }
    }
    return expected;
}

std::string describe(const Key& key)
{
    std::ostringstream out;
    // 组合框1 is the mode box and 组合框2 the map box.
    out << std::hex << "0x" << key.first << (key.second == SelectorKind::Mode ? " 组合框1" : " 组合框2");
    return out.str();
}

TEST(SelectorTable, FirstPagesOfTheModesAreTheRoomTablesMapZero)
{
    for (int mode = 0; mode < 8; ++mode) {
        EXPECT_EQ(roomPageOf(mode, 0), kFirstRoomOfMode[static_cast<std::size_t>(mode)]) << mode;
        EXPECT_EQ(dialogOf(mode, 0), kFirstDialogOfMode[static_cast<std::size_t>(mode)]) << mode;
        EXPECT_EQ(static_cast<int>(mapNames(mode, PageKind::RoomPage).size()),
                  kRoomMaps[static_cast<std::size_t>(mode)]);
        EXPECT_EQ(static_cast<int>(mapNames(mode, PageKind::CreateRoomDialog).size()),
                  kDialogMaps[static_cast<std::size_t>(mode)]);
    }
}

TEST(SelectorTable, EveryHandlerFollowsTheRulesWithItsBranchesInOrder)
{
    const auto expected = expectedHandlers();
    std::set<Key> seen;
    for (const SelectorHandler& handler : selectorTable()) {
        const Key key{handler.page, handler.kind};
        // Puts the page and box on every failure inside this loop.
        SCOPED_TRACE(describe(key));
        EXPECT_TRUE(seen.insert(key).second) << "two handlers for one combo box";
        const auto it = expected.find(key);
        ASSERT_NE(it, expected.end()) << "a handler where the rules have none";
        // Branches are compared in order, because the routine checks them in the order stored.
        EXPECT_EQ(handler.branches, it->second.branches);
    }
    // The reverse check: every handler the rules call for must be in the table.
    for (const auto& [key, handler] : expected)
        EXPECT_TRUE(seen.contains(key)) << "missing: " << describe(key);
}

TEST(SelectorTable, CountsModeAndMapHandlers)
{
    const auto expected = expectedHandlers();
    int stored[2] = {0, 0};  // the handlers of the stored program: mode, map
    int added = 0;
    for (const auto& [key, handler] : expected) {
        if (handler.addedForDialogs)
            ++added;
        else
            ++stored[key.second == SelectorKind::Mode ? 0 : 1];
    }
    // Mode handlers: 57 + 18 = 75, which is 38 room pages plus 37 dialogs. Map handlers: 73, which
    // is 37 multi-map room pages plus 36 multi-map dialogs.
    EXPECT_EQ(stored[0], 57);
    EXPECT_EQ(stored[1], 73);
    EXPECT_EQ(added, 18);
    EXPECT_EQ(selectorTable().size(), 57u + 73u + 18u);
}

TEST(SelectorTable, DialogsOpenOnlyDialogsSaveTheBranchPastTheirList)
{
    for (const SelectorHandler& handler : selectorTable()) {
        const auto own = pairOf(handler.page);
        ASSERT_TRUE(own.has_value());
        // The number of items the box can show: all modes for a mode box, or the maps of the
        // page's own mode and kind for a map box.
        const int listed = static_cast<int>(
            handler.kind == SelectorKind::Mode ? modeNames().size() : mapNames(own->mode, own->kind).size());
        for (const SelectorBranch& branch : handler.branches) {
            const auto target = pairOf(branch.target);
            ASSERT_TRUE(target.has_value());
            // A branch the box can show opens a page of the choosing page's kind.
            if (branch.item < listed)
                EXPECT_EQ(target->kind, own->kind) << std::hex << handler.page << " item " << branch.item;
            else
                EXPECT_EQ(branch.target, kArenaRoom);
        }
    }
}

// Each combo box with a handler runs it on item selected, and the handler
// reads the combo box that it is bound to.
TEST(SelectorTable, IsBoundToTheCombosOfThePagesAsStored)
{
    const gui::Program program = makeProgram();
    std::set<std::pair<gui::WindowId, std::string>> bound;
    const auto table = selectorTable();
    // The index in the table is the handler's position within the Selector family of ids.
    for (std::size_t i = 0; i < table.size(); ++i) {
        const SelectorHandler& handler = table[i];
        const gui::WindowDefinition* window = program.catalogue.find(handler.page);
        ASSERT_NE(window, nullptr);
        const gui::ControlDefinition* combo = window->findControl(selectorControlName(handler.kind));
        ASSERT_NE(combo, nullptr);
        EXPECT_EQ(combo->id, handler.combo);
        ASSERT_EQ(combo->events.size(), 1u);
        EXPECT_EQ(combo->events[0].event, gui::event::kItemSelected);
        // The binding must name exactly this handler's id, so a table reordered without rebinding
        // fails here.
        EXPECT_EQ(combo->events[0].handler, handlerId(HandlerFamily::Selector, i));
        bound.insert({handler.page, combo->name});
    }
    // The single-map pages' map boxes are the only combo boxes left unbound.
    std::set<std::pair<gui::WindowId, std::string>> unbound;
    for (const gui::WindowDefinition& window : program.catalogue.windows) {
        for (const gui::ControlDefinition& control : window.controls) {
            const bool combo = std::holds_alternative<gui::ComboBoxProps>(control.props);
            if (combo && !bound.contains({window.id, control.name})) {
                EXPECT_TRUE(control.events.empty());
                unbound.insert({window.id, control.name});
            }
        }
    }
    // The two map boxes left are those of mode 7's first room and first dialog, whose map lists
    // have a single item.
    EXPECT_EQ(unbound, (std::set<std::pair<gui::WindowId, std::string>>{{0x52010469, "组合框2"}, {0x52010bea, "组合框2"}}));
}

// --- The routine ---

const SelectorHandler& handlerOf(gui::WindowId page, SelectorKind kind)
{
    // Linear lookup by page and kind. A missing handler throws, which gtest reports as a failure
    // of the calling test.
    for (const SelectorHandler& handler : selectorTable()) {
        if (handler.page == page && handler.kind == kind)
            return handler;
    }
    throw std::logic_error("no such handler");
}

Call read(const SelectorHandler& handler)
{
    // Property index 19 of the handler's own combo box, given as text as the recorder stores it.
    return {"ReadProperty", handler.page, handler.combo, false, false, false, "19"};
}

Call load(gui::WindowId page)
{
    // Modal load with no owner, as the selector routine does it.
    return {"LoadWindow", page, unitIdOf(page), true, false, false};
}

// A plain unload, not at once.
Call unload(gui::WindowId page)
{
    return {"UnloadWindow", page, unitIdOf(page), false, false, false};
}

TEST(SelectorRoutine, ReadsTheSelectionAfreshForEveryBranch)
{
    // The team room's mode box; the selection reads 0, 0, 4, 4, ...: a
    // handler that read it once would take no branch.
    const SelectorHandler& handler = handlerOf(0x520100a3, SelectorKind::Mode);
    RecordingOperations ops;
    int reads = 0;
    // The first two reads return 0 and every later one returns 4.
    ops.selection = [&reads](gui::ControlRef) { return gui::Value(++reads <= 2 ? 0 : 4); };
    runSelector(ops, handler);
    const Call r = read(handler);
    // Branches are modes 1 to 7. Modes 1 and 2 read 0, mode 3 reads 4, and mode 4 reads 4 and
    // matches, which loads mode 4's first room 0x52010168 and unloads this page. Modes 5 to 7 are
    // still read, giving 7 reads in all: the routine goes on checking after a match.
    EXPECT_EQ(ops.calls, (std::vector<Call>{r, r, r, r, load(0x52010168), unload(0x520100a3), r, r, r}));
}

struct NoBranchCase {
    const char* name;
    gui::Value selection;
};

class SelectorWithoutBranch : public ::testing::TestWithParam<NoBranchCase> {};

TEST_P(SelectorWithoutBranch, OnlyReadsTheBox)
{
    // Twelve maps minus its own gives 11 branches, and so 11 reads.
    const SelectorHandler& handler = handlerOf(0x52010455, SelectorKind::Map);  // 雷霆山庄: own map 1 of 12
    RecordingOperations ops;
    ops.selection = [](gui::ControlRef) { return GetParam().selection; };
    runSelector(ops, handler);
    // Each selection matches no branch: its own item 1, -1, 12 past the list, or the string "1",
    // which is not a number.
    EXPECT_EQ(ops.calls, std::vector<Call>(11, read(handler)));
}

INSTANTIATE_TEST_SUITE_P(Selections, SelectorWithoutBranch,
                         ::testing::Values(NoBranchCase{"OwnItem", 1}, NoBranchCase{"NoSelection", -1},
                                           NoBranchCase{"PastTheList", 12},
                                           NoBranchCase{"NotANumber", std::string("1")}),
                         [](const auto& p) { return std::string(p.param.name); });

TEST(SelectorRoutine, MapChoiceKeepsThePagesModeWhateverTheModeBoxShows)
{
    // 救世主模式 / 13号地区; the mode box reads 生化模式, the map box 生化港口.
    const SelectorHandler& handler = handlerOf(0x52010ad1, SelectorKind::Map);
    // The mode box's id, so that the fake selection can answer the two boxes differently.
    const gui::ControlId modeBox = handlerOf(0x52010ad1, SelectorKind::Mode).combo;
    RecordingOperations ops;
    ops.selection = [&](gui::ControlRef combo) { return gui::Value(combo.control == modeBox ? 5 : 3); };
    runSelector(ops, handler);
    const Call r = read(handler);
    // 0x52010ad1 is mode 6's first room, whose branches are maps 1 to 6. Maps 1 and 2 read 3 and
    // do not match. Map 3 matches and loads 0x52010b21, mode 6's map-3 room. Maps 4 to 6 are then
    // read. The mode box, which would read 5, is never read.
    EXPECT_EQ(ops.calls, (std::vector<Call>{r, r, r, load(0x52010b21), unload(0x52010ad1), r, r, r}));
}

} // namespace
} // namespace lobbyhost
