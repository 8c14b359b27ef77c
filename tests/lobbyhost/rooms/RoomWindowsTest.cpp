// What all 75 room windows share: one window per table entry, the two
// selectors showing the page's own pair, control numbering and parents.
// (Uniqueness of ids across the whole program is the catalogue's own test.)
#include <algorithm>
#include <set>

#include <gtest/gtest.h>

#include "RoomWindowsFixture.h"
#include "lobbyhost/catalogue/Ids.h"
#include "lobbyhost/catalogue/RoomTable.h"

namespace lobbyhost {
namespace {

using testing::roomWindows;

// Room pages whose map list is drawn without extra row spacing.
const std::set<gui::WindowId> kTightMapLists = {
    0x520100df, 0x5201014b, 0x52010168, 0x52010185, 0x520101a2, 0x520103f1, 0x52010419, 0x5201042d, 0x52010441,
    0x52010469, 0x520104cd, 0x520105c8, 0x52010ad1, 0x52010b21, 0x52010b47, 0x52010b6d, 0x52010b8f, 0x52010bc8,
};

TEST(RoomWindows, OneWindowPerTableEntryWithItsKindsSettings)
{
    // The expected set holds every room page, plus every dialog except the 0 marker.
    std::set<gui::WindowId> expected;
    for (const RoomRow& row : roomRows()) {
        expected.insert(row.roomPage);
        if (row.dialog != 0)
            expected.insert(row.dialog);
    }
    std::set<gui::WindowId> built;
    for (const gui::WindowDefinition& window : roomWindows()) {
        SCOPED_TRACE(::testing::Message() << std::hex << window.id);
        EXPECT_TRUE(built.insert(window.id).second);
        const auto pair = pairOf(window.id);
        // ASSERT leaves the whole test here, because the checks below dereference the pair.
        ASSERT_TRUE(pair);
        const bool room = pair->kind == PageKind::RoomPage;
        EXPECT_EQ(window.unitId, unitIdOf(window.id));
        // Room pages are 798 by 598 with room_bg.bmp as background. Dialogs are 412 by 325 with no
        // background and appear in the task bar.
        EXPECT_EQ(window.width, room ? 798 : 412);
        EXPECT_EQ(window.height, room ? 598 : 325);
        EXPECT_EQ(window.backgroundPicture, room ? "room_bg.bmp" : "");
        EXPECT_EQ(window.inTaskBar, !room);
        EXPECT_EQ(window.border, gui::BorderStyle::None);
        EXPECT_TRUE(window.title.empty());
        EXPECT_TRUE(window.music.empty());
        EXPECT_TRUE(window.escCloses);
        EXPECT_TRUE(window.movable);
    }
    // Set equality, unique inserts and the count of 75 (38 rooms plus 37 dialogs) together show
    // the windows match the table one to one.
    EXPECT_EQ(built, expected);
    EXPECT_EQ(roomWindows().size(), 75u);
}

TEST(RoomWindows, SelectorsShowThePagesOwnPair)
{
    for (const gui::WindowDefinition& window : roomWindows()) {
        SCOPED_TRACE(::testing::Message() << std::hex << window.id);
        const PagePair pair = *pairOf(window.id);
        // Each window has exactly two combo boxes: the mode selector and the map selector.
        const auto combos = std::ranges::count_if(
            window.controls, [](const auto& c) { return c.kind() == gui::ControlKind::ComboBox; });
        EXPECT_EQ(combos, 2);

        const auto& mode = testing::control(window, "组合框1");
        const auto& modeProps = testing::propsOf<gui::ComboBoxProps>(mode);
        EXPECT_EQ(modeProps.items, modeNames());
        EXPECT_EQ(modeProps.initialSelection, pair.mode);
        EXPECT_EQ(modeProps.extraRowHeight, 1);

        const auto& map = testing::control(window, "组合框2");
        const auto& mapProps = testing::propsOf<gui::ComboBoxProps>(map);
        // The map list depends on the page's kind, so rooms and dialogs of the same ghost pair
        // show different first entries.
        EXPECT_EQ(mapProps.items, mapNames(pair.mode, pair.kind));
        EXPECT_EQ(mapProps.initialSelection, pair.map);
        // Only the ids in kTightMapLists have an extra row height of 0.
        EXPECT_EQ(mapProps.extraRowHeight, kTightMapLists.contains(window.id) ? 0 : 1);

        for (const auto* combo : {&mode, &map}) {
            EXPECT_TRUE(combo->tabStop);
            EXPECT_TRUE(testing::propsOf<gui::ComboBoxProps>(*combo).font.isDefault());
            // Selectors are 144 wide on room pages and 168 wide on dialogs.
            EXPECT_EQ(combo->rect.width, pair.kind == PageKind::RoomPage ? 144 : 168);
        }
    }
}

TEST(RoomWindows, SaviourAndGhostPagesListTheirMapsByKind)
{
    // Each list is checked on two windows, and each expected size and first and last entry depends
    // on the kind of the window.
    const struct {
        gui::WindowId page;
        std::size_t maps;
        const char* first;
        const char* last;
    } cases[] = {
        {0x52010a81, 6, "13号地区", "名胜古迹"},          // saviour dialog: no 生化角斗场
        {0x52010a53, 6, "13号地区", "名胜古迹"},
        {0x52010b21, 7, "13号地区", "生化角斗场"},        // saviour room
        {0x520103f1, 7, "13号地区", "生化角斗场"},
        {0x52010114, 2, "地下研究所", "地下研究所（新）"},  // ghost rooms
        {0x52010692, 2, "地下研究所", "地下研究所（新）"},
        {0x52010888, 2, "地下研究所（旧）", "地下研究所（新）"},  // ghost dialogs
        {0x5201089b, 2, "地下研究所（旧）", "地下研究所（新）"},
        {0x52010469, 1, "神秘营地", "神秘营地"},          // challenge room and dialog
        {0x52010bea, 1, "神秘营地", "神秘营地"},
    };
    for (const auto& c : cases) {
        const auto& items =
            testing::propsOf<gui::ComboBoxProps>(testing::control(testing::roomWindow(c.page), "组合框2")).items;
        ASSERT_EQ(items.size(), c.maps) << std::hex << c.page;
        EXPECT_EQ(items.front(), c.first) << std::hex << c.page;
        EXPECT_EQ(items.back(), c.last) << std::hex << c.page;
    }
}

TEST(RoomWindows, ControlsAreNumberedByStoredPlaceAndNestOnlyInPictureBoxes)
{
    for (const gui::WindowDefinition& window : roomWindows()) {
        SCOPED_TRACE(::testing::Message() << std::hex << window.id);
        std::set<std::string> names;
        EXPECT_TRUE(window.events.empty());
        for (std::size_t i = 0; i < window.controls.size(); ++i) {
            const gui::ControlDefinition& c = window.controls[i];
            // A control's id comes from the window id and the control's index, so reordering the
            // controls renumbers them.
            EXPECT_EQ(c.id, gui::generatedControlId(window.id, static_cast<int>(i))) << c.name;
            EXPECT_TRUE(names.insert(c.name).second) << "duplicate " << c.name;
            EXPECT_TRUE(c.events.empty()) << c.name << " is bound before the handler tables bind it";
            EXPECT_TRUE(c.visible && !c.disabled) << c.name;
            // A parent of 0 marks a top-level control.
            if (c.parent != 0) {
                const gui::ControlDefinition* parent = window.findControl(c.parent);
                ASSERT_NE(parent, nullptr) << c.name;
                EXPECT_EQ(parent->kind(), gui::ControlKind::PicBox) << c.name;
                EXPECT_EQ(parent->parent, 0u) << c.name << ": picture boxes nest one level deep";
            }
        }
    }
}

} // namespace
} // namespace lobbyhost
