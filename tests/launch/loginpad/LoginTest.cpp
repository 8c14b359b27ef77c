// The login window: the log-in check with its messages in their order, the
// stored account as the timer keeps it, the boxes, the web pages and the
// window buttons.
#include <gtest/gtest.h>

#include <optional>
#include <ostream>

#include "LoginpadFixture.h"
#include "gui/testing/FileStandIns.h"
#include "launch/loginpad/account/PasswordForm.h"

namespace loginpad::testing {
namespace {

// The stored form of "pw-1" at a low cost (the file says which).
const std::string& hashedPw1()
{
    static const std::string form = account::storedPasswordForm("pw-1", 10);
    return form;
}

const std::string& hashedGrins()
{
    static const std::string form = account::storedPasswordForm("😀😀", 10);
    return form;
}

// "密码" hashed as its code page 936 bytes under salt 00 01 .. 0f, two rounds:
// a form made before characters outside code page 936 had bytes of their own.
constexpr std::string_view kEarlierForm = "$pbkdf2-sha256$2$000102030405060708090a0b0c0d0e0f$"
                                          "8654923d32e03bc5ae0022f6036c778e52224d88b691d9bda662e8a3ad67f848";

// The stored form of "pw-1" with only the first byte of its hash.
std::string oneByteHashOfPw1() { return hashedPw1().substr(0, hashedPw1().size() - 62); }

struct LoginCase {
    const char* name;
    std::optional<std::string> file;  // the account file's text (UTF-8 here, GBK on disk); none: no file
    std::string account;
    std::string password;
    std::string message;  // empty: the log-in succeeds
};

void PrintTo(const LoginCase& c, std::ostream* out) { *out << c.name; }

std::string accountText(std::string_view zh, std::string_view mm)
{
    return "[yh]\r\nzh=" + std::string(zh) + "\r\nmm=" + std::string(mm) + "\r\n";
}

class CheckLogin : public ::testing::TestWithParam<LoginCase> {};

TEST_P(CheckLogin, ShowsTheFirstFailingChecksMessageOrOpensTheServerWindow)
{
    const LoginCase& c = GetParam();
    LoginpadRun run;
    Driver(cheapProgram(), {.runDirectory = run.path()}).run([&](Session& s) {
        // Written after the start, so the account box starts empty; the
        // timer brings the file into the window.
        if (c.file)
            run.writeAccountFile(*c.file);
        s.advance(kTick);
        typeLogin(s, c.account, c.password);
        pressLogIn(s);
        if (c.message.empty()) {
            EXPECT_TRUE(s.messageBoxes().empty()) << lastMessage(s);
            EXPECT_TRUE(s.isLoaded(kServerWindow.window));
            EXPECT_FALSE(s.isLoaded(kLoginWindow.window));
            return;
        }
        ASSERT_EQ(s.messageBoxes().size(), 1u);
        EXPECT_EQ(s.messageBoxes()[0].text, c.message);
        EXPECT_EQ(s.messageBoxes()[0].caption, "信息：");
        s.answerMessageBox();
        EXPECT_EQ(s.loadedWindows(), std::vector<gui::WindowId>{kLoginWindow.window});
        EXPECT_EQ(text(s, kLoginWindow.window, "编辑框1"), c.account);
        EXPECT_EQ(text(s, kLoginWindow.window, "编辑框2"), c.password);
    });
}

INSTANTIATE_TEST_SUITE_P(
    Cases, CheckLogin,
    ::testing::Values(
        LoginCase{"BothEmpty", accountText("123", "pw"), "", "", "请输入账号！"},
        LoginCase{"PasswordEmpty", accountText("123", "pw"), "123", "", "请输入密码！"},
        LoginCase{"NoFile", std::nullopt, "123", "pw", "账号不存在！"},
        LoginCase{"NoSection", std::string("[other]\r\nzh=123\r\nmm=pw\r\n"), "123", "pw", "账号不存在！"},
        LoginCase{"WrongAccount", accountText("123", "pw"), "1234", "pw", "账号不存在！"},
        LoginCase{"WrongAccountAndPassword", accountText("123", "pw"), "-123", "nope", "账号不存在！"},
        LoginCase{"WrongPlainPassword", accountText("123", "pw"), "123", "pW", "密码错误！"},
        LoginCase{"PasswordMissing", std::string("[yh]\r\nzh=123\r\n"), "123", "pw", "密码错误！"},
        LoginCase{"WrongHashedPassword", accountText("123", hashedPw1()), "123", "pw-2", "密码错误！"},
        // A value with the marker is a hashed one, even if an older program wrote it in clear.
        LoginCase{"MarkerButNoHash", accountText("123", "$pbkdf2-sha256$pw"), "123", "$pbkdf2-sha256$pw", "密码错误！"},
        // Whoever types the stored form does not get in.
        LoginCase{"TypedTheStoredForm", accountText("123", hashedPw1()), "123", hashedPw1(), "密码错误！"},
        LoginCase{"HashedPassword", accountText("123", hashedPw1()), "123", "pw-1", ""},
        // Characters code page 936 lacks are not all "?".
        LoginCase{"HashedEmoji", accountText("123", hashedGrins()), "123", "😀😀", ""},
        LoginCase{"OtherEmojiForHashedEmoji", accountText("123", hashedGrins()), "123", "🍕🍕", "密码错误！"},
        LoginCase{"QuestionMarksForHashedEmoji", accountText("123", hashedGrins()), "123", "??", "密码错误！"},
        LoginCase{"EmojiForPlainQuestionMarks", accountText("123", "??"), "123", "😀😀", "密码错误！"},
        LoginCase{"FormMadeBefore", accountText("123", kEarlierForm), "123", "密码", ""},
        // The right password's hash cut to one byte: a wrong password would
        // match it one time in 256.
        LoginCase{"OneByteHash", accountText("123", oneByteHashOfPw1()), "123", "pw-1", "密码错误！"},
        LoginCase{"PlainPassword", accountText("-0123", "secret"), "-0123", "secret", ""},
        // Another program's file: GBK, blanks around the values, other sections and keys.
        LoginCase{"GbkFileOfAnotherProgram",
                  std::string("; 账号文件\r\n[设置]\r\nzh=999\r\n[YH]\r\nzh = 8848 \r\n备注=老账号\r\nmm = 口令一号 \r\n"),
                  "8848", "口令一号", ""}),
    [](const auto& p) { return std::string(p.param.name); });

TEST(LoginWindow, StartsWithTheStoredAccountInItsBoxAndBothValuesInItsLabels)
{
    LoginpadRun run;
    run.writeAccount("2024", "口令");
    Driver(cheapProgram(), {.runDirectory = run.path()}).run([&](Session& s) {
        EXPECT_EQ(s.activeWindow(), kLoginWindow.window);
        EXPECT_EQ(text(s, kLoginWindow.window, "编辑框1"), "2024");
        EXPECT_EQ(text(s, kLoginWindow.window, "编辑框2"), "");
        EXPECT_EQ(text(s, kLoginWindow.window, "账号"), "2024");
        EXPECT_EQ(text(s, kLoginWindow.window, "密码"), "口令");
    });
}

// Every change of the file, by whatever means, reaches the labels within a
// tick; the account box keeps what it was given at the start.
TEST(LoginWindow, TimerFollowsEveryChangeOfTheFile)
{
    LoginpadRun run;
    Driver(cheapProgram(), {.runDirectory = run.path()}).run([&](Session& s) {
        const auto labels = [&] {
            return std::pair{text(s, kLoginWindow.window, "账号"), text(s, kLoginWindow.window, "密码")};
        };
        EXPECT_EQ(labels(), (std::pair<std::string, std::string>{"", ""}));

        run.writeAccount("111", "aaa");
        s.advance(kTick);
        EXPECT_EQ(labels(), (std::pair<std::string, std::string>{"111", "aaa"}));

        run.writeAccount("222", "bbb");  // same size, same file, rewritten in place at once
        s.advance(kTick);
        EXPECT_EQ(labels(), (std::pair<std::string, std::string>{"222", "bbb"}));

        fs::remove(run.accountFile());
        s.advance(kTick);
        EXPECT_EQ(labels(), (std::pair<std::string, std::string>{"", ""}));
        EXPECT_EQ(text(s, kLoginWindow.window, "编辑框1"), "");
    });
}

class StandInAccountFile : public ::testing::TestWithParam<gui::testing::StandInCase> {};

// Only a file is read: with anything else in its place the window goes on
// ticking and answering as without a file, and takes up a good file that
// replaces the thing.
TEST_P(StandInAccountFile, LeavesTheWindowWorking)
{
    LoginpadRun run;
    gui::testing::placeStandIn(GetParam().kind, run.accountFile());
    Driver(cheapProgram(), {.runDirectory = run.path()}).run([&](Session& s) {
        s.advance(kTick);
        EXPECT_EQ(text(s, kLoginWindow.window, "账号"), "");
        typeLogin(s, "1", "pw");
        pressLogIn(s);
        EXPECT_EQ(lastMessage(s), "账号不存在！");
        s.answerMessageBox();

        fs::remove(run.accountFile());
        run.writeAccount("1", "pw");
        s.advance(kTick);
        EXPECT_EQ(text(s, kLoginWindow.window, "账号"), "1");
        pressLogIn(s);
        EXPECT_TRUE(s.isLoaded(kServerWindow.window));
    });
}

INSTANTIATE_TEST_SUITE_P(Kinds, StandInAccountFile, ::testing::ValuesIn(gui::testing::allStandIns()),
                         [](const auto& p) { return std::string(p.param.name); });

// The package in a folder whose name holds a backslash: the account file
// and the settings are those below it; look-alikes where the backslash
// would be a separator are neither read nor written.
TEST(LoginWindow, RunDirectoryWithABackslashUsesItsOwnFiles)
{
    LoginpadRun run(true, "pf\\inner");
    run.writeAccount("1", "pw");
    std::ofstream(run.path() / "loginpad.ini") << "[web]\r\nHomePageAddress=https://home.example/\r\n";
    const fs::path lookAlike = run.path().parent_path() / "pf" / "inner";
    fs::create_directories(lookAlike / "Orv_zandline");
    std::ofstream(lookAlike / "Orv_zandline" / "Orv_Data.dll") << "[yh]\r\nzh=666\r\nmm=decoy\r\n";
    std::ofstream(lookAlike / "loginpad.ini") << "[web]\r\nHomePageAddress=https://decoy.example/\r\n";
    const auto before = gui::testing::snapshotFolder(lookAlike / "Orv_zandline");

    Driver(cheapProgram(), {.runDirectory = run.path()}).run([&](Session& s) {
        EXPECT_EQ(text(s, kLoginWindow.window, "编辑框1"), "1");
        s.click(kLoginWindow.window, "按钮2");
        EXPECT_EQ(s.openedAddresses(), std::vector<std::string>{"https://home.example/"});
        registerAccount(s, "2", "pw2");
        EXPECT_EQ(text(s, kLoginWindow.window, "账号"), "2");
    });
    EXPECT_EQ(run.stored("zh"), "2");
    EXPECT_EQ(gui::testing::snapshotFolder(lookAlike / "Orv_zandline"), before);
}

TEST(LoginWindow, AccountBoxTakesOnlyDigitsAndMinus)
{
    Driver(cheapProgram()).run([](Session& s) {
        s.typeText(kLoginWindow.window, "编辑框1", "12a-3b.4 五");
        EXPECT_EQ(text(s, kLoginWindow.window, "编辑框1"), "12-34");
        s.typeText(kLoginWindow.window, "编辑框2", "a-1 五");
        EXPECT_EQ(text(s, kLoginWindow.window, "编辑框2"), "a-1 五");
    });
}

// A masked box draws the same for any two texts of one length; an open one
// does not.
std::vector<Session::Pixel> row(const Session& s, gui::WindowId window, int left, int top, int width)
{
    std::vector<Session::Pixel> pixels;
    for (int x = left; x < left + width; ++x)
        pixels.push_back(s.pixel(window, x, top));
    return pixels;
}

TEST(LoginWindow, PasswordBoxesShowAStarForEveryCharacter)
{
    struct Box {
        gui::WindowId window;
        const char* name;
        const char* elsewhere;  // a box of the same window that takes the focus (and its caret) meanwhile
        int left, top;          // a row through the middle of the stars, in client coordinates
        bool masked;
    };
    const Box boxes[] = {
        {kLoginWindow.window, "编辑框2", "编辑框1", 374, 537, true},
        {kRegisterDialog.window, "编辑框2", "编辑框1", 90, 55, true},
        {kRegisterDialog.window, "编辑框4", "编辑框1", 90, 87, true},
        {kRegisterDialog.window, "编辑框1", "编辑框2", 90, 23, false},
    };
    Driver(cheapProgram()).run([&](Session& s) {
        for (const Box& box : boxes) {
            SCOPED_TRACE(box.name);
            if (box.window == kRegisterDialog.window && !s.isLoaded(box.window))
                s.click(kLoginWindow.window, "按钮1");
            const auto shown = [&](std::string_view typed) {
                clearBox(s, box.window, box.name);
                s.typeText(box.window, box.name, typed);
                s.typeText(box.window, box.elsewhere, "");
                return row(s, box.window, box.left, box.top, 40);
            };
            const auto empty = shown("");
            const auto first = shown("12");
            const auto second = shown("78");
            EXPECT_NE(first, empty);
            EXPECT_EQ(first == second, box.masked);
        }
    });
}

TEST(LoginWindow, WebPagesOpenTheAddressesOfTheSettingsFile)
{
    LoginpadRun run;
    std::ofstream(run.path() / "loginpad.ini") << "[web]\r\nHomePageAddress=https://home.example/\r\n"
                                                  "HelpPageAddress=https://help.example/faq\r\n";
    Driver(cheapProgram(), {.runDirectory = run.path()}).run([](Session& s) {
        s.click(kLoginWindow.window, "按钮3");
        s.click(kLoginWindow.window, "按钮2");
        s.click(kLoginWindow.window, "图片框7");
        EXPECT_EQ(s.openedAddresses(), (std::vector<std::string>{"https://help.example/faq", "https://home.example/",
                                                                 "https://home.example/"}));
        EXPECT_TRUE(s.messageBoxes().empty());
        EXPECT_EQ(s.loadedWindows(), std::vector<gui::WindowId>{kLoginWindow.window});
    });
}

TEST(LoginWindow, WithoutAddressesTheWebButtonsDoNothing)
{
    LoginpadRun run;
    std::ofstream(run.path() / "loginpad.ini") << "[web]\r\nHomePageAddress=\r\n";
    Driver(cheapProgram(), {.runDirectory = run.path()}).run([](Session& s) {
        for (const char* control : {"按钮3", "按钮2", "图片框7"})
            s.click(kLoginWindow.window, control);
        EXPECT_TRUE(s.openedAddresses().empty());
        EXPECT_TRUE(s.messageBoxes().empty());
    });
}

TEST(LoginWindow, TitleStripDragsTheWindow)
{
    Driver(cheapProgram()).run([](Session& s) {
        const auto [x, y] = s.windowPosition(kLoginWindow.window);
        s.press(kLoginWindow.window, "透明标签1");
        s.moveMouseBy(40, -25);
        s.release();
        EXPECT_EQ(s.windowPosition(kLoginWindow.window), std::pair(x + 40, y - 25));
    });
}

TEST(LoginWindow, MinimiseButtonMinimisesIt)
{
    Driver(cheapProgram()).run([](Session& s) {
        s.click(kLoginWindow.window, "图形按钮2");
        EXPECT_EQ(s.windowProperty(kLoginWindow.window, gui::prop::kPositionState), gui::Value(2));
        EXPECT_TRUE(s.isLoaded(kLoginWindow.window));
    });
}

// The magenta parts of the backgrounds let the view and the mouse through;
// the drawn panel does not.
TEST(LoginWindow, MagentaOutsideThePanelIsSeeThrough)
{
    Driver(cheapProgram()).run([](Session& s) {
        for (const auto& [x, y] : {std::pair{2, 300}, {390, 640}, {777, 10}})
            EXPECT_TRUE(s.seeThrough(kLoginWindow.window, x, y)) << x << "," << y;
        for (const auto& [x, y] : {std::pair{300, 300}, {20, 20}, {680, 15}})
            EXPECT_FALSE(s.seeThrough(kLoginWindow.window, x, y)) << x << "," << y;
    });
}

struct WayOut {
    const char* name;
    std::function<void(Session&)> act;
};

void PrintTo(const WayOut& w, std::ostream* out) { *out << w.name; }

class ClosingAtFirstStart : public ::testing::TestWithParam<WayOut> {};

TEST_P(ClosingAtFirstStart, EndsLoginpadWithZero)
{
    LoginpadRun run;
    run.run().placeRecorder("lobbyhost.exe");
    Driver(cheapProgram(), {.runDirectory = run.path()}).run([](Session& s) {
        GetParam().act(s);
        s.advance(kTick);
        EXPECT_TRUE(s.ended());
        EXPECT_EQ(s.exitCode(), 0);
        EXPECT_TRUE(s.startedProcesses().empty());
    });
}

INSTANTIATE_TEST_SUITE_P(
    Ways, ClosingAtFirstStart,
    ::testing::Values(WayOut{"CloseButton", [](Session& s) { s.click(kLoginWindow.window, "图形按钮1"); }},
                      WayOut{"Esc", [](Session& s) { s.pressKey(kLoginWindow.window, Qt::Key_Escape); }}),
    [](const auto& p) { return std::string(p.param.name); });

} // namespace
} // namespace loginpad::testing
