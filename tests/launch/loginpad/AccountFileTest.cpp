// The account file: reading it only when it changed, and writing a new
// account so that nothing in between can leave a mix of two accounts.
#include "launch/loginpad/account/AccountFile.h"

#include <gtest/gtest.h>

#include <sys/ptrace.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstdint>
#include <cstring>
#include <string>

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
//
// The writer runs under ptrace and is killed at a system-call stop of its
// write: at a call's entry nothing of that call has happened, at its exit
// all of it. The replacement is the rename onto the account file; a kill
// before its exit must leave the old account, a kill after it the new one.
// Kill points are counted in each run's own calls, from the start of the
// write or from the replacement, because the number of calls before the
// replacement varies from run to run (a temporary name is drawn by chance).

enum class Ending { Killed, Finished, Failed };
enum class CountFrom { Start, Replacement };

// The stop-th stop counted from the start of the write (the replacement's
// entry at the latest), or the stop-th after the replacement's entry.
struct KillPoint {
    CountFrom from;
    int stop;
};

struct WriterRun {
    Ending ending = Ending::Failed;
    bool reachedReplacement = false;  // the rename onto the account file was entered
    bool replaced = false;            // ... and had returned successfully
};

// A NUL-terminated string in the stopped child's memory.
std::string peekString(pid_t child, std::uint64_t address)
{
    std::string text;
    while (text.size() < 4096) {
        errno = 0;
        const long word = ::ptrace(PTRACE_PEEKDATA, child, address + text.size(), nullptr);
        if (errno != 0)
            break;
        char bytes[sizeof word];
        std::memcpy(bytes, &word, sizeof word);
        for (const char c : bytes) {
            if (c == '\0')
                return text;
            text += c;
        }
    }
    return text;
}

// Whether the entered call renames something onto a file of this name (the
// folder may be given as a path or as an open folder).
bool isReplacement(pid_t child, const __ptrace_syscall_info& call, const std::string& name)
{
    std::uint64_t target = 0;
    switch (call.entry.nr) {
    case SYS_rename: target = call.entry.args[1]; break;
    case SYS_renameat:
    case SYS_renameat2: target = call.entry.args[3]; break;
    default: return false;
    }
    const std::string path = peekString(child, target);
    return path.substr(path.rfind('/') + 1) == name;
}

// The writer's own stop after its write.
bool isEndMark(pid_t child, const __ptrace_syscall_info& call)
{
    return call.entry.nr == SYS_tgkill && call.entry.args[0] == static_cast<std::uint64_t>(child) &&
           call.entry.args[2] == SIGSTOP;
}

// Lets the child run to its end, swallowing its own stops.
Ending runToEnd(pid_t child)
{
    int status = 0;
    ::ptrace(PTRACE_CONT, child, nullptr, nullptr);
    while (::waitpid(child, &status, 0) == child) {
        if (WIFEXITED(status))
            return WEXITSTATUS(status) == 0 ? Ending::Finished : Ending::Failed;
        if (WIFSIGNALED(status))
            return Ending::Failed;
        ::ptrace(PTRACE_CONT, child, nullptr, WSTOPSIG(status) == SIGSTOP ? 0 : WSTOPSIG(status));
    }
    return Ending::Failed;
}

WriterRun runWriterKilledAt(KillPoint at, const fs::path& file, const account::StoredAccount& account)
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
    WriterRun run;
    int status = 0;
    const auto stopped = [&] { return ::waitpid(child, &status, 0) == child && WIFSTOPPED(status); };
    if (!stopped())  // the exec
        return run;
    ::ptrace(PTRACE_SETOPTIONS, child, nullptr, PTRACE_O_TRACESYSGOOD | PTRACE_O_EXITKILL);
    ::ptrace(PTRACE_CONT, child, nullptr, nullptr);
    while (true) {  // up to its stop before the write
        if (!stopped())
            return run;
        if (WSTOPSIG(status) == SIGSTOP)
            break;
        ::ptrace(PTRACE_CONT, child, nullptr, WSTOPSIG(status) == SIGTRAP ? 0 : WSTOPSIG(status));
    }
    const std::string name = file.filename().string();
    int counted = 0;
    ::ptrace(PTRACE_SYSCALL, child, nullptr, nullptr);  // swallows the stop
    while (stopped()) {
        int deliver = 0;
        __ptrace_syscall_info call{};
        if (WSTOPSIG(status) != (SIGTRAP | 0x80)) {
            deliver = WSTOPSIG(status);
        } else if (::ptrace(PTRACE_GET_SYSCALL_INFO, child, sizeof call, &call) <= 0) {
            break;
        } else if (call.op == PTRACE_SYSCALL_INFO_ENTRY && isEndMark(child, call)) {
            run.ending = runToEnd(child);
            return run;
        } else {
            const bool entersReplacement = call.op == PTRACE_SYSCALL_INFO_ENTRY && !run.reachedReplacement &&
                                           isReplacement(child, call, name);
            if (call.op == PTRACE_SYSCALL_INFO_EXIT && run.reachedReplacement && !run.replaced)
                run.replaced = call.exit.rval == 0;
            const bool counts = at.from == CountFrom::Start || (run.reachedReplacement && !entersReplacement);
            run.reachedReplacement = run.reachedReplacement || entersReplacement;
            if ((counts && ++counted == at.stop) || (at.from == CountFrom::Start && entersReplacement)) {
                ::kill(child, SIGKILL);
                ::waitpid(child, &status, 0);
                run.ending = WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL ? Ending::Killed : Ending::Failed;
                return run;
            }
        }
        ::ptrace(PTRACE_SYSCALL, child, nullptr, deliver);
    }
    ::kill(child, SIGKILL);
    ::waitpid(child, &status, 0);
    return run;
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
    // Runs the writer, killed at the point, and checks what it left.
    const auto kill = [&](KillPoint at) {
        reset();
        const WriterRun writer = runWriterKilledAt(at, run.accountFile(), after);
        EXPECT_NE(writer.ending, Ending::Failed);
        const account::StoredAccount& expected = writer.replaced ? after : before;
        EXPECT_EQ(run.stored("zh"), expected.account);
        EXPECT_EQ(run.stored("mm"), expected.password);
        EXPECT_EQ(gui::platform::readIniItem(run.accountFile().string(), "其他", "保留", ""), "1");
        return writer;
    };
    // The loops end at the replacement and at the end of the write; the bound
    // only stops a runaway one.
    constexpr int kMostStops = 5000;

    int killedOld = 0;
    for (int stop = 1;; ++stop) {
        SCOPED_TRACE("stop " + std::to_string(stop) + " of the write");
        ASSERT_LT(stop, kMostStops);
        const WriterRun writer = kill({CountFrom::Start, stop});
        if (HasFailure())
            return;
        ASSERT_EQ(writer.ending, Ending::Killed) << "the write renames a complete file onto the account file";
        ASSERT_FALSE(writer.replaced);
        ++killedOld;
        if (writer.reachedReplacement)
            break;
    }
    int killedNew = 0;
    for (int stop = 1;; ++stop) {
        SCOPED_TRACE("stop " + std::to_string(stop) + " after the replacement");
        ASSERT_LT(stop, kMostStops);
        const WriterRun writer = kill({CountFrom::Replacement, stop});
        if (HasFailure())
            return;
        ASSERT_NE(writer.ending, Ending::Failed);
        ASSERT_TRUE(writer.replaced);
        if (writer.ending == Ending::Finished)
            break;
        ++killedNew;
    }
    EXPECT_GT(killedOld, 3) << "the write takes several steps";
    EXPECT_GT(killedNew, 0) << "a kill right after the replacement";
}

} // namespace
} // namespace loginpad::testing
