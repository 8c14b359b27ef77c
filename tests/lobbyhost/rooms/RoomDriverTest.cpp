// Room windows as the runtime shows them: a freshly loaded page shows its own
// mode and map in the two closed selectors, and its lists by kind.
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "gui/testing/Driver.h"
#include "lobbyhost/Program.h"
#include "lobbyhost/catalogue/Ids.h"

namespace lobbyhost {
namespace {

using gui::testing::Session;

// Runs lobbyhost with `page` as its start window, so the page is reached
// without walking to it through the lobby and the selectors.
void showPage(gui::WindowId page, const std::function<void(Session&)>& script)
{
    gui::Program program = makeProgram();
    program.catalogue.startWindow = refOf(page);
    gui::testing::Driver(std::move(program)).run(script);
}

std::string shownItem(Session& s, gui::WindowId page, std::string_view combo)
{
    const gui::Value selection = s.property(page, combo, gui::prop::kCurrentSelection);
    const std::vector<std::string> items = s.comboItems(page, combo);
    const int index = std::get<int>(selection);
    return index >= 0 && index < static_cast<int>(items.size()) ? items[static_cast<std::size_t>(index)] : "<none>";
}

struct ShownPair {
    gui::WindowId page;
    const char* mode;
    const char* map;
    std::size_t maps;
};

void PrintTo(const ShownPair& pair, std::ostream* out)
{
    *out << std::hex << "0x" << pair.page << std::dec << " " << pair.mode << " / " << pair.map;
}

class FreshPage : public ::testing::TestWithParam<ShownPair> {};

TEST_P(FreshPage, ShowsItsOwnModeAndMapClosed)
{
    const ShownPair expected = GetParam();
    showPage(expected.page, [&](Session& s) {
        ASSERT_TRUE(s.isLoaded(expected.page));
        EXPECT_EQ(shownItem(s, expected.page, "组合框1"), expected.mode);
        EXPECT_EQ(shownItem(s, expected.page, "组合框2"), expected.map);
        EXPECT_EQ(s.comboItems(expected.page, "组合框1").size(), 8u);
        EXPECT_EQ(s.comboItems(expected.page, "组合框2").size(), expected.maps);
    });
}

INSTANTIATE_TEST_SUITE_P(RoomDriver, FreshPage,
                         ::testing::Values(ShownPair{0x52010405, "团队竞技模式", "沙漠-灰1", 12},
                                           ShownPair{0x52010a81, "救世主模式", "生化港口", 6},
                                           ShownPair{0x52010b21, "救世主模式", "生化港口", 7},
                                           ShownPair{0x52010888, "幽灵模式", "地下研究所（旧）", 2},
                                           ShownPair{0x52010114, "幽灵模式", "地下研究所", 2},
                                           ShownPair{0x52010bea, "挑战模式", "神秘营地", 1}),
                         [](const ::testing::TestParamInfo<ShownPair>& param) {
                             std::ostringstream name;
                             name << "Page" << std::hex << param.param.page;
                             return name.str();
                         });

// Whatever the player types as room name is gone when the dialog closes:
// loaded again, it shows its stored state.
TEST(RoomDriver, DialogShowsItsStoredStateAgainWhenReloaded)
{
    constexpr gui::WindowId kDialog = 0x520106cd;
    constexpr int kEscape = 0x01000000;  // Qt::Key_Escape
    const std::string kDefaultName = "OrvellZand单机版专用房";
    showPage(0x52010001, [&](Session& s) {
        s.click(0x52010001, "图形按钮4");  // server row: into the lobby
        s.click(0x52010037, "图形按钮19");  // create room
        ASSERT_EQ(s.activeWindow(), kDialog);
        s.typeText(kDialog, "编辑框1", "别的房间");
        ASSERT_NE(std::get<std::string>(s.property(kDialog, "编辑框1", gui::prop::kContent)), kDefaultName);
        s.pressKey(kDialog, kEscape);
        ASSERT_FALSE(s.isLoaded(kDialog));
        s.click(0x52010037, "图形按钮19");
        ASSERT_EQ(s.activeWindow(), kDialog);
        EXPECT_EQ(std::get<std::string>(s.property(kDialog, "编辑框1", gui::prop::kContent)), kDefaultName);
        EXPECT_EQ(shownItem(s, kDialog, "组合框2"), "运输船");
    });
}

// Pixels of a window area as painted, sampled every `step` pixels (each read
// is a round trip to the GUI thread).
std::vector<Session::Pixel> painted(gui::WindowId page, gui::Rect area, int step)
{
    std::vector<Session::Pixel> pixels;
    showPage(page, [&](Session& s) {
        for (int y = area.top; y < area.top + area.height; y += step) {
            for (int x = area.left; x < area.left + area.width; x += step)
                pixels.push_back(s.pixel(page, x, y));
        }
    });
    return pixels;
}

// The two 幽灵模式 rooms show the same map picture; only the mark in its upper
// right area, "旧" or "新", tells them apart.
TEST(RoomDriver, GhostRoomsDifferOnlyByTheMarkOnTheirMapPicture)
{
    const gui::Rect mapPicture{28, 139, 208, 80};
    const gui::Rect markArea{mapPicture.left + 177, mapPicture.top + 8, 31, 41};
    const gui::Rect leftOfMark{mapPicture.left, mapPicture.top, 170, 80};
    EXPECT_EQ(painted(0x52010114, leftOfMark, 10), painted(0x52010692, leftOfMark, 10));
    EXPECT_NE(painted(0x52010114, markArea, 3), painted(0x52010692, markArea, 3));
}

} // namespace
} // namespace lobbyhost
