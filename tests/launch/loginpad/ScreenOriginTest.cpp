// Window places on a primary screen that does not start at (0, 0). Its own
// executable: the screen layout is read once, when the application starts.
#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QScreen>

#include <fstream>

#include "LoginpadFixture.h"
#include "launch/loginpad/catalogue/Roads.h"
#include "launch/loginpad/catalogue/Windows.h"

namespace loginpad::testing {
namespace {

// The one screen of Qt's offscreen platform, placed by its configuration file.
constexpr QRect kScreen(1280, 200, 1024, 768);

class ScreenOrigin : public ::testing::Test {
protected:
    ScreenOrigin()
    {
        run_.writeAccount("1", "pw");
        run_.run().placeRecorder("lobbyhost.exe");
        const fs::path config = run_.path() / "screens.json";
        std::ofstream(config) << R"({"screens": [{"name": "Primary", "x": )" << kScreen.x() << R"(, "y": )"
                              << kScreen.y() << R"(, "width": )" << kScreen.width() << R"(, "height": )"
                              << kScreen.height() << "}]}";
        qputenv("QT_QPA_PLATFORM", QByteArray("offscreen:configfile=") + QByteArray(config.string().c_str()));
    }

    LoginpadRun run_;
};

// The notice stands 4 px from the right and 38 px from the bottom of the
// primary screen, wherever that screen lies; its left and top, as a handler
// reads them, count from the screen's corner.
TEST_F(ScreenOrigin, NoticeStandsInTheCornerOfThePrimaryScreen)
{
    Driver(cheapProgram(), {.runDirectory = run_.path()}).run([](Session& s) {
        ASSERT_EQ(QGuiApplication::primaryScreen()->geometry(), kScreen) << "the screen configuration was not applied";
        const auto [loginX, loginY] = s.windowPosition(kLoginWindow.window);
        EXPECT_EQ(loginX, kScreen.x() + (kScreen.width() - 780) / 2);
        EXPECT_EQ(loginY, kScreen.y() + (kScreen.height() - 659) / 2);

        typeLogin(s, "", "pw");
        pressLogIn(s);
        s.click(kServerWindow.window, "透明标签4");
        s.click(serverWindow(Road::Telecom).window.window, "图形按钮3");
        const gui::WindowId notice = launchRoad(Road::Telecom).notice.window;
        ASSERT_TRUE(s.isVisible(notice));
        EXPECT_EQ(s.windowPosition(notice),
                  std::pair(kScreen.x() + kScreen.width() - 247 - 4, kScreen.y() + kScreen.height() - 88 - 38));
        EXPECT_EQ(s.windowProperty(notice, gui::prop::kLeft), gui::Value(kScreen.width() - 247 - 4));
        EXPECT_EQ(s.windowProperty(notice, gui::prop::kTop), gui::Value(kScreen.height() - 88 - 38));
    });
}

} // namespace
} // namespace loginpad::testing
