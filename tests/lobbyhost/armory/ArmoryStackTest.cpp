// The armory's windows stack modally above the page that opened them: the
// converter menu comes after a frozen half second from the weapons page and
// at once from the characters tab, the done notice keeps everything below
// it disabled until it closes, and page 2's top bar acts as the armory's.
#include <gtest/gtest.h>

#include <QtCore/qnamespace.h>

#include <functional>
#include <ostream>

#include "ArmoryDriver.h"
#include "lobbyhost/catalogue/Windows.h"

namespace lobbyhost::testing {
namespace {

using gui::testing::RunDirectory;
using Stack = std::vector<gui::WindowId>;

const Stack kArmory{win::kWelcome, win::kLobby, win::kArmory};
const Stack kPage2{win::kWelcome, win::kLobby, win::kArmory, win::kArmoryPage2};

Stack plus(Stack stack, gui::WindowId top)
{
    stack.push_back(top);
    return stack;
}

void expectStack(Session& s, const Stack& stack)
{
    EXPECT_EQ(s.loadedWindows(), stack);
    EXPECT_EQ(s.activeWindow(), stack.back());
}

TEST(ArmoryStack, CharactersTabOpensPageTwoAndTheWeaponsTabReturns)
{
    runLobbyhost([](Session& s) {
        enterArmory(s);
        s.click(win::kArmory, "图形按钮11");
        expectStack(s, kPage2);
        EXPECT_FALSE(s.isEnabled(win::kArmory));
        s.click(win::kArmoryPage2, "图形按钮14");
        expectStack(s, kArmory);
    });
}

struct MenuRoad {
    const char* name;
    bool fromPage2;
    std::chrono::milliseconds pause;
};

void PrintTo(const MenuRoad& road, std::ostream* os) { *os << road.name; }

class ConverterMenuRoad : public ::testing::TestWithParam<MenuRoad> {};

TEST_P(ConverterMenuRoad, OpensAfterItsPauseAndItsCloseBoxOrEscReturnsToThePage)
{
    const MenuRoad road = GetParam();
    runLobbyhost([road](Session& s) {
        enterArmory(s);
        if (road.fromPage2)
            s.click(win::kArmory, "图形按钮11");
        const Stack page = road.fromPage2 ? kPage2 : kArmory;
        for (const auto& close : std::vector<std::function<void()>>{
                 [&s] { s.closeBox(win::kConverterMenu); },
                 [&s] { s.pressKey(win::kConverterMenu, kEscapeKey); },
             }) {
            const auto pressedAt = s.now();
            s.click(page.back(), "按钮1");
            expectStack(s, plus(page, win::kConverterMenu));
            EXPECT_EQ(s.now() - pressedAt, road.pause);
            close();
            expectStack(s, page);
        }
    });
}

INSTANTIATE_TEST_SUITE_P(Pages, ConverterMenuRoad,
                         ::testing::Values(MenuRoad{"FromTheWeaponsPage", false, 500ms},
                                           MenuRoad{"FromTheCharactersTab", true, 0ms}),
                         [](const auto& p) { return std::string(p.param.name); });

struct NoticeCloser {
    const char* name;
    std::function<void(Session&)> close;
};

void PrintTo(const NoticeCloser& closer, std::ostream* os) { *os << closer.name; }

class DoneNoticeClosing : public ::testing::TestWithParam<NoticeCloser> {};

TEST_P(DoneNoticeClosing, KeepsTheMenuDisabledWhileOpenAndTheMenuWorksAgainAfter)
{
    RunDirectory run;
    run.placeRecorder("M249转换.exe");
    run.placeRecorder("黄金M249转换.exe");
    runLobbyhost(
        [](Session& s) {
            enterArmory(s);
            s.click(win::kArmory, "按钮1");
            const Stack menu = plus(kArmory, win::kConverterMenu);
            s.click(win::kConverterMenu, "按钮37");
            expectStack(s, plus(menu, win::kConvertDoneNotice));

            // Nothing below the notice takes input while it is open.
            s.click(win::kConverterMenu, "按钮38");
            s.pressKey(win::kConverterMenu, kEscapeKey);
            s.advance(1s);
            expectStack(s, plus(menu, win::kConvertDoneNotice));
            EXPECT_EQ(s.startedProcesses().size(), 1u);
            EXPECT_FALSE(s.isEnabled(win::kConverterMenu));
            EXPECT_FALSE(s.isEnabled(win::kArmory));

            GetParam().close(s);
            expectStack(s, menu);
            EXPECT_TRUE(s.isEnabled(win::kConverterMenu));

            s.click(win::kConverterMenu, "按钮38");
            expectStack(s, plus(menu, win::kConvertDoneNotice));
            EXPECT_EQ(s.startedProcesses().size(), 2u);
        },
        run.path());
    EXPECT_EQ(run.starts().size(), 2u);
}

INSTANTIATE_TEST_SUITE_P(
    Ways, DoneNoticeClosing,
    ::testing::Values(NoticeCloser{"OkButton", [](Session& s) { s.click(win::kConvertDoneNotice, "图形按钮1"); }},
                      NoticeCloser{"Esc", [](Session& s) { s.pressKey(win::kConvertDoneNotice, kEscapeKey); }}),
    [](const auto& p) { return std::string(p.param.name); });

// Page 2 shows the armory's top bar; its icons act as on the armory.
TEST(ArmoryStack, PageTwoTopBarOpensTheGiftPageAndTheSystemMenuAndItsBackIconReturnsToTheWeaponsTab)
{
    runLobbyhost([](Session& s) {
        enterArmory(s);
        s.click(win::kArmory, "图形按钮11");

        s.click(win::kArmoryPage2, "图形按钮10");
        expectStack(s, plus(kPage2, win::kGiftPack));
        s.click(win::kGiftPack, "图形按钮15");
        expectStack(s, kPage2);

        s.click(win::kArmoryPage2, "图形按钮16");
        expectStack(s, plus(kPage2, win::kSystemMenu));
        s.click(win::kSystemMenu, "图形按钮3");
        expectStack(s, kPage2);

        const auto pressedAt = s.now();
        s.click(win::kArmoryPage2, "图形按钮15");
        expectStack(s, kArmory);
        EXPECT_EQ(s.now() - pressedAt, 500ms);
    });
}

// Which control the player reaches is a matter of stacking: on page 2 the
// characters-tab picture hides the copies of the weapons page's use buttons,
// while the more-weapons button and the left slot box lie above it.
TEST(ArmoryStack, CharactersTabPictureCoversTheCopiedUseButtonsOnly)
{
    runLobbyhost([](Session& s) {
        enterArmory(s);
        s.click(win::kArmory, "图形按钮11");
        const gui::WindowId page = win::kArmoryPage2;
        const auto pictureAt = [](int x, int y) { return colourOf("armory2_characters.jpg", x - 260, y - 81); };
        // The middle of the copies of 图形按钮13 (671, 529) and 图形按钮4 (668, 274).
        EXPECT_EQ(s.pixel(page, 706, 542), pictureAt(706, 542));
        EXPECT_EQ(s.pixel(page, 703, 287), pictureAt(703, 287));
        // The more-weapons button (656, 107) and the left slot's frame (263, 166).
        EXPECT_NE(s.pixel(page, 720, 119), pictureAt(720, 119));
        EXPECT_EQ(s.pixel(page, 263 + 140, 166 + 50), colourOf("armory2_slot_left.jpg", 140, 50));
    });
}

} // namespace
} // namespace lobbyhost::testing
