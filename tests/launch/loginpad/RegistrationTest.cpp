// The registration dialog: its checks in their order, the replacement of
// the one account, the stored form of the password, and a write that fails.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>

#include <ostream>

#include "LoginpadFixture.h"
#include "gui/platform/FileDescriptor.h"
#include "gui/testing/FileStandIns.h"
#include "launch/loginpad/account/PasswordForm.h"

namespace loginpad::testing {
namespace {

constexpr gui::WindowId kDialog = kRegisterDialog.window;

struct RefusedCase {
    const char* name;
    std::string account, password, repeat;
    std::string message;
};

void PrintTo(const RefusedCase& c, std::ostream* out) { *out << c.name; }

class RefusedRegistration : public ::testing::TestWithParam<RefusedCase> {};

TEST_P(RefusedRegistration, TellsTheFirstFailingCheckAndWritesNothing)
{
    const RefusedCase& c = GetParam();
    LoginpadRun run;
    run.writeAccount("1", "old");
    const std::string before = run.rawAccountFile();
    Driver(cheapProgram(), {.runDirectory = run.path()}).run([&](Session& s) {
        fillRegistration(s, c.account, c.password, c.repeat);
        s.click(kDialog, "按钮1");
        ASSERT_EQ(s.messageBoxes().size(), 1u);
        EXPECT_EQ(s.messageBoxes()[0].text, c.message);
        EXPECT_EQ(s.messageBoxes()[0].caption, "信息：");
        s.answerMessageBox();
        EXPECT_EQ(s.activeWindow(), kDialog);
        EXPECT_EQ(text(s, kDialog, "编辑框1"), c.account);
        EXPECT_EQ(text(s, kDialog, "编辑框2"), c.password);
        EXPECT_EQ(text(s, kDialog, "编辑框4"), c.repeat);
    });
    EXPECT_EQ(run.rawAccountFile(), before);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, RefusedRegistration,
    ::testing::Values(RefusedCase{"AllEmpty", "", "", "", "请输入账号"},
                      RefusedCase{"OnlyRepeat", "", "", "pw", "请输入账号"},
                      RefusedCase{"NoPassword", "42", "", "pw", "请输入密码"},
                      RefusedCase{"NoRepeat", "42", "pw", "", "请重复输入账号"},
                      RefusedCase{"DifferentRepeat", "42", "pw", "pW", "两次输入密码不同"},
                      RefusedCase{"RepeatLonger", "42", "pw", "pw ", "两次输入密码不同"}),
    [](const auto& p) { return std::string(p.param.name); });

TEST(Registration, ReplacesTheAccountAndLogsInAtOnce)
{
    LoginpadRun run;
    Driver(cheapProgram(), {.runDirectory = run.path()}).run([&](Session& s) {
        fillRegistration(s, "1001", "第一个密码", "第一个密码");
        s.click(kDialog, "按钮1");
        EXPECT_EQ(lastMessage(s), "注册成功！");
        s.answerMessageBox();
        s.advance(kTick);
        EXPECT_FALSE(s.isLoaded(kDialog));
        EXPECT_EQ(run.stored("zh"), "1001");

        registerAccount(s, "-2002", "second");
        EXPECT_EQ(run.stored("zh"), "-2002");
        // The account box keeps what it was given at the start; the labels follow the file.
        EXPECT_EQ(text(s, kLoginWindow.window, "编辑框1"), "");
        EXPECT_EQ(text(s, kLoginWindow.window, "账号"), "-2002");

        typeLogin(s, "1001", "第一个密码");
        pressLogIn(s);
        EXPECT_EQ(lastMessage(s), "账号不存在！");
        s.answerMessageBox();

        clearBox(s, kLoginWindow.window, "编辑框1");
        clearBox(s, kLoginWindow.window, "编辑框2");
        typeLogin(s, "-2002", "second");
        pressLogIn(s);
        EXPECT_EQ(s.messageBoxes().size(), 3u);
        EXPECT_TRUE(s.isLoaded(kServerWindow.window));
        EXPECT_FALSE(s.isLoaded(kLoginWindow.window));
    });
    EXPECT_EQ(run.rawAccountFile().find("[yh]"), 0u);
}

TEST(Registration, StoresASaltedHashNeverThePassword)
{
    LoginpadRun run;
    std::vector<std::string> stored;
    Driver(cheapProgram(), {.runDirectory = run.path()}).run([&](Session& s) {
        for (int i = 0; i < 2; ++i) {
            registerAccount(s, "7", "same-password");
            stored.push_back(run.stored("mm"));
        }
    });
    ASSERT_EQ(stored.size(), 2u);
    EXPECT_NE(stored[0], stored[1]);
    for (const std::string& value : stored) {
        EXPECT_EQ(value.rfind(account::kPasswordMarker, 0), 0u) << value;
        EXPECT_EQ(value.find("same-password"), std::string::npos);
        EXPECT_TRUE(account::passwordMatches("same-password", value));
        EXPECT_FALSE(account::passwordMatches("same-passwore", value));
    }
    EXPECT_EQ(run.rawAccountFile().find("same-password"), std::string::npos);
}

// What the delivered program does, at its full cost (one real hash: under
// the sanitizers it takes seconds).
TEST(Registration, ProgramHashesAtTheShippedCost)
{
    LoginpadRun run;
    Driver(makeProgram(), {.runDirectory = run.path()}).run([&](Session& s) { registerAccount(s, "600", "pw"); });
    EXPECT_EQ(run.stored("mm").rfind("$pbkdf2-sha256$600000$", 0), 0u) << run.stored("mm");
}

struct UnwritableCase {
    std::string name;
    // Makes the account file unwritable; gives what it keeps open meanwhile.
    std::function<gui::platform::FileDescriptor(const LoginpadRun&)> prepare;
};

void PrintTo(const UnwritableCase& c, std::ostream* out) { *out << c.name; }

class UnwritableAccountFile : public ::testing::TestWithParam<UnwritableCase> {};

// Telling success here would lose the registration: the user is told, keeps
// what was typed, and the folder stays as it was. The folder is not created.
TEST_P(UnwritableAccountFile, RegistrationFailsVisiblyAndChangesNothing)
{
    LoginpadRun run(false);
    const auto kept = GetParam().prepare(run);
    const auto before = gui::testing::snapshotFolder(run.folder());
    const bool hadFolder = fs::exists(run.folder());
    Driver(cheapProgram(), {.runDirectory = run.path()}).run([&](Session& s) {
        const std::string shown = text(s, kLoginWindow.window, "账号");
        fillRegistration(s, "31", "pw", "pw");
        s.click(kDialog, "按钮1");
        ASSERT_EQ(s.messageBoxes().size(), 1u);
        EXPECT_EQ(s.messageBoxes()[0].text, "注册失败：无法写入账号文件！");
        EXPECT_EQ(s.messageBoxes()[0].caption, "信息：");
        s.answerMessageBox();
        s.advance(kTick);
        EXPECT_EQ(s.activeWindow(), kDialog);
        EXPECT_EQ(text(s, kDialog, "编辑框1"), "31");
        EXPECT_EQ(text(s, kDialog, "编辑框2"), "pw");
        EXPECT_EQ(text(s, kDialog, "编辑框4"), "pw");
        EXPECT_EQ(text(s, kLoginWindow.window, "账号"), shown);
    });
    EXPECT_EQ(fs::exists(run.folder()), hadFolder);
    EXPECT_EQ(gui::testing::snapshotFolder(run.folder()), before);
}

std::vector<UnwritableCase> unwritableCases()
{
    std::vector<UnwritableCase> cases{
        {"FolderMissing", [](const LoginpadRun&) { return gui::platform::FileDescriptor(); }},
        // A folder in the file's place.
        {"Folder",
         [](const LoginpadRun& run) {
             fs::create_directories(run.accountFile() / "x");
             return gui::platform::FileDescriptor();
         }},
        // Nobody may write it: root neither (what root may do to a file is
        // only limited by its permission bits when none allows writing).
        {"ReadOnlyFile",
         [](const LoginpadRun& run) {
             fs::create_directory(run.folder());
             run.writeAccount("1", "old");
             fs::permissions(run.accountFile(), fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
             return gui::platform::FileDescriptor();
         }},
        // Another program keeps a lock on it (anybody who may read it can):
        // the save gives up after its wait, and the window answers again.
        {"LockedByAnotherProgram",
         [](const LoginpadRun& run) {
             fs::create_directory(run.folder());
             run.writeAccount("1", "old");
             gui::platform::FileDescriptor reader(::open(run.accountFile().c_str(), O_RDONLY | O_CLOEXEC));
             EXPECT_EQ(::flock(reader.get(), LOCK_SH), 0);
             return reader;
         }},
    };
    for (const auto& standIn : gui::testing::allStandIns())
        cases.push_back({standIn.name, [kind = standIn.kind](const LoginpadRun& run) {
                             fs::create_directory(run.folder());
                             gui::testing::placeStandIn(kind, run.accountFile());
                             return gui::platform::FileDescriptor();
                         }});
    return cases;
}

INSTANTIATE_TEST_SUITE_P(Cases, UnwritableAccountFile, ::testing::ValuesIn(unwritableCases()),
                         [](const auto& p) { return p.param.name; });

TEST(Registration, CancelAndEscCloseTheDialogWithoutWriting)
{
    LoginpadRun run;
    Driver(cheapProgram(), {.runDirectory = run.path()}).run([&](Session& s) {
        fillRegistration(s, "5", "pw", "pw");
        s.click(kDialog, "按钮2");
        s.advance(kTick);
        EXPECT_FALSE(s.isLoaded(kDialog));
        EXPECT_EQ(s.activeWindow(), kLoginWindow.window);

        fillRegistration(s, "5", "pw", "pw");
        s.pressKey(kDialog, Qt::Key_Escape);
        s.advance(kTick);
        EXPECT_FALSE(s.isLoaded(kDialog));
        EXPECT_TRUE(s.isEnabled(kLoginWindow.window));
        EXPECT_TRUE(s.messageBoxes().empty());
    });
    EXPECT_FALSE(fs::exists(run.accountFile()));
}

// An account file saved with a lone CR after each line (as some editors
// do) reads as its lines, and a registration replaces them in place.
TEST(Registration, AccountFileWithCrLineEnds)
{
    LoginpadRun run;
    run.writeAccountFile("[yh]\rzh=123\rmm=abc\r");
    Driver(cheapProgram(), {.runDirectory = run.path()}).run([&](Session& s) {
        s.advance(kTick);
        EXPECT_EQ(text(s, kLoginWindow.window, "账号"), "123");
        fillRegistration(s, "456", "pw", "pw");
        s.click(kDialog, "按钮1");
        EXPECT_EQ(lastMessage(s), "注册成功！");
        s.answerMessageBox();
        s.advance(kTick);
        EXPECT_EQ(run.stored("zh"), "456");
        clearBox(s, kLoginWindow.window, "编辑框1");
        typeLogin(s, "456", "pw");
        pressLogIn(s);
        EXPECT_TRUE(s.isLoaded(kServerWindow.window));
    });
    EXPECT_EQ(run.rawAccountFile().rfind("[yh]\rzh=456\rmm=", 0), 0u) << run.rawAccountFile();
}

// An account file kept elsewhere (a synced or backed-up folder) through a
// link: the file it leads to gets the new account and the link stays, so
// the next copy of the game folder has it too.
TEST(Registration, ThroughALinkReachesTheFileItLeadsTo)
{
    LoginpadRun run;
    const fs::path kept = run.path() / "backup" / "account.dat";
    fs::create_directories(kept.parent_path());
    std::ofstream(kept, std::ios::binary) << "[yh]\r\nzh=1\r\nmm=old\r\n";
    fs::create_symlink(kept, run.accountFile());
    Driver(cheapProgram(), {.runDirectory = run.path()}).run([&](Session& s) {
        registerAccount(s, "2", "new");
        clearBox(s, kLoginWindow.window, "编辑框1");
        typeLogin(s, "2", "new");
        pressLogIn(s);
        EXPECT_TRUE(s.isLoaded(kServerWindow.window));
    });
    EXPECT_EQ(fs::read_symlink(run.accountFile()), kept);
    EXPECT_EQ(gui::platform::readIniItem(kept.string(), "yh", "zh", ""), "2");
}

// It holds the password's hash: a new account file is made as the user's
// umask says, not readable by everyone whatever it says.
TEST(Registration, NewAccountFileFollowsTheUmask)
{
    LoginpadRun run;
    const mode_t before = ::umask(077);
    Driver(cheapProgram(), {.runDirectory = run.path()}).run([&](Session& s) { registerAccount(s, "3", "pw"); });
    ::umask(before);
    EXPECT_EQ(fs::status(run.accountFile()).permissions(), fs::perms::owner_read | fs::perms::owner_write);
}

TEST(Registration, DialogIsModalAndTheTimerKeepsTicking)
{
    LoginpadRun run;
    Driver(cheapProgram(), {.runDirectory = run.path()}).run([&](Session& s) {
        s.click(kLoginWindow.window, "按钮1");
        EXPECT_FALSE(s.isEnabled(kLoginWindow.window));
        s.click(kLoginWindow.window, "图形按钮5");
        EXPECT_TRUE(s.messageBoxes().empty());
        run.writeAccount("77", "x");
        s.advance(kTick);
        EXPECT_EQ(text(s, kLoginWindow.window, "账号"), "77");
        s.typeText(kDialog, "编辑框1", "4a5");
        EXPECT_EQ(text(s, kDialog, "编辑框1"), "45");
    });
}

} // namespace
} // namespace loginpad::testing
