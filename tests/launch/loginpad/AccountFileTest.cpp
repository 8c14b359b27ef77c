// The account file: reading it only when it changed, and writing a new
// account so that nothing in between can leave a mix of two accounts.
#include "launch/loginpad/account/AccountFile.h"

#include <gtest/gtest.h>

#include <sys/ptrace.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>

#include "LoginpadFixture.h"
#include "launch/loginpad/account/PasswordForm.h"

namespace loginpad::testing {
namespace {

TEST(AccountFile, StoreKeepsTheRestOfTheFileAndNeverCreatesTheFolder)
{
    LoginpadRun run;
    run.writeAccountFile("[设置]\r\n皮肤=1\r\n[yh]\r\nzh=1\r\nmm=a\r\n");
    ASSERT_TRUE(account::storeAccount(run.accountFile().string(), {"2", "b"}));
    EXPECT_EQ(run.rawAccountFile(), gui::platform::utf8ToGbk("[设置]\r\n皮肤=1\r\n[yh]\r\nzh=2\r\nmm=b\r\n"));

    LoginpadRun bare(false);
    EXPECT_FALSE(account::storeAccount(bare.accountFile().string(), {"2", "b"}));
    EXPECT_FALSE(fs::exists(bare.folder()));
}

// --- Killed in the middle ----------------------------------------------------

enum class Ending { Killed, Finished, Failed };

// Runs the writer under ptrace and kills it on entering its n-th system call
// after it stopped itself: everything before that call has happened, nothing
// after it. The same n always kills at the same point.
Ending runWriterKilledAt(int n, const fs::path& file, const account::StoredAccount& account)
{
    const pid_t child = ::fork();
    if (child == 0) {
        ::ptrace(PTRACE_TRACEME, 0, nullptr, nullptr);
        std::string program = LOGINPAD_ACCOUNT_WRITER;
        std::string path = file.string();
        std::string name = account.account;
        std::string form = account.password;
        char* argv[] = {program.data(), path.data(), name.data(), form.data(), nullptr};
        // Leak checking would need ptrace itself.
        char asan[] = "ASAN_OPTIONS=detect_leaks=0";
        char* envp[] = {asan, nullptr};
        ::execve(program.c_str(), argv, envp);
        ::_exit(127);
    }
    int status = 0;
    const auto waitStop = [&] { return ::waitpid(child, &status, 0) == child && WIFSTOPPED(status); };
    if (!waitStop())  // the exec
        return Ending::Failed;
    ::ptrace(PTRACE_SETOPTIONS, child, nullptr, PTRACE_O_TRACESYSGOOD | PTRACE_O_EXITKILL);
    ::ptrace(PTRACE_CONT, child, nullptr, nullptr);
    while (true) {  // up to its own stop
        if (!waitStop())
            return Ending::Failed;
        if (WSTOPSIG(status) == SIGSTOP)
            break;
        ::ptrace(PTRACE_CONT, child, nullptr, WSTOPSIG(status) == SIGTRAP ? 0 : WSTOPSIG(status));
    }
    int entered = 0;
    bool inCall = false;
    ::ptrace(PTRACE_SYSCALL, child, nullptr, nullptr);
    while (true) {
        if (::waitpid(child, &status, 0) != child)
            return Ending::Failed;
        if (WIFEXITED(status))
            return WEXITSTATUS(status) == 0 ? Ending::Finished : Ending::Failed;
        if (WIFSIGNALED(status))
            return Ending::Failed;
        int deliver = 0;
        if (WSTOPSIG(status) == (SIGTRAP | 0x80)) {
            if (!inCall && ++entered == n) {
                ::kill(child, SIGKILL);
                ::waitpid(child, &status, 0);
                return Ending::Killed;
            }
            inCall = !inCall;
        } else {
            deliver = WSTOPSIG(status);
        }
        ::ptrace(PTRACE_SYSCALL, child, nullptr, deliver);
    }
}

TEST(AccountFile, WriteKilledAtAnyPointLeavesTheOldOrTheNewAccount)
{
    LoginpadRun run;
    const account::StoredAccount before{"1001", account::storedPasswordForm("old", 10)};
    const account::StoredAccount after{"2002", account::storedPasswordForm("new", 10)};
    const auto reset = [&] {
        for (const auto& entry : fs::directory_iterator(run.folder()))
            fs::remove_all(entry.path());
        run.writeAccountFile("[yh]\r\nzh=" + before.account + "\r\nmm=" + before.password + "\r\n[其他]\r\n保留=1\r\n");
    };
    int killedOld = 0;
    int killedNew = 0;
    bool finished = false;
    for (int n = 1; n < 1000 && !finished; ++n) {
        SCOPED_TRACE(n);
        reset();
        const Ending ending = runWriterKilledAt(n, run.accountFile(), after);
        ASSERT_NE(ending, Ending::Failed);
        finished = ending == Ending::Finished;
        const account::StoredAccount found{run.stored("zh"), run.stored("mm")};
        ASSERT_TRUE(found == before || found == after) << found.account << " / " << found.password;
        ASSERT_EQ(gui::platform::readIniItem(run.accountFile().string(), "其他", "保留", ""), "1");
        if (ending == Ending::Killed)
            ++(found == before ? killedOld : killedNew);
        else
            EXPECT_EQ(found, after);
    }
    EXPECT_TRUE(finished);
    EXPECT_GT(killedOld, 3) << "the write takes several steps";
    EXPECT_GT(killedNew, 0) << "some steps follow the replacement";
}

} // namespace
} // namespace loginpad::testing
