// A start without wait, with real child processes on the real clock: the
// call returns once the program has ended, once it is idle waiting for
// input, or after the longest wait. Only "not before" is timed: a busy machine makes everything
// later, never earlier.
#include <gtest/gtest.h>

#include <signal.h>

#include <chrono>
#include <filesystem>
#include <fstream>

#include "gui/platform/ProcessLauncher.h"
#include "gui/testing/Driver.h"

namespace gui::platform {
namespace {

using namespace std::chrono_literals;
using gui::testing::RunDirectory;
using Clock = std::chrono::steady_clock;

// The state letter of a process, 0 when there is no such process any more.
char processState(pid_t pid)
{
    std::ifstream stat("/proc/" + std::to_string(pid) + "/stat");
    std::string line;
    if (!std::getline(stat, line) || line.rfind(')') == std::string::npos)
        return 0;
    return line[line.rfind(')') + 2];
}

class StartWait : public ::testing::Test {
protected:
    // Starts the slow starter with these options, as a program of the run directory.
    std::optional<Launched> start(std::vector<std::string> options)
    {
        dir_.placeSlowStarter("starter.exe");
        LaunchRequest request{(dir_.path() / "starter.exe").string(), std::move(options), dir_.path().string()};
        const auto before = Clock::now();
        auto launched = launchProcess(request, false);
        took_ = Clock::now() - before;
        notesAtReturn_ = dir_.startupNotes();
        return launched;
    }
    std::vector<std::string> momentsAtReturn() const
    {
        std::vector<std::string> moments;
        for (const auto& note : notesAtReturn_)
            moments.push_back(note.moment);
        return moments;
    }

    RunDirectory dir_;
    Clock::duration took_{};
    std::vector<RunDirectory::StartupNote> notesAtReturn_;
};

TEST_F(StartWait, AProgramThatEndsAtOnceHasEndedWhenTheCallReturns)
{
    const auto launched = start({"--work", "0", "--then", "exit"});
    ASSERT_TRUE(launched);
    EXPECT_EQ(launched->state, StartState::Ended);
    EXPECT_EQ(momentsAtReturn(), (std::vector<std::string>{"begin", "ready"}));
    // Reaped before the call returned: no such process, not even a zombie.
    EXPECT_EQ(processState(launched->pid), 0);
}

TEST_F(StartWait, AProgramThatWorksThenWaitsForInputIsLeftAfterItsWork)
{
    const auto launched = start({"--work", "300", "--then", "wait"});
    ASSERT_TRUE(launched);
    EXPECT_GE(took_, 300ms);
    EXPECT_EQ(momentsAtReturn(), (std::vector<std::string>{"begin", "ready"}));
    EXPECT_EQ(launched->state, StartState::Idle);
    EXPECT_EQ(processState(launched->pid), 'S');
    ::kill(launched->pid, SIGKILL);
}

TEST_F(StartWait, AProgramThatNeverGoesIdleIsLeftAfterTheLongestWait)
{
    const auto launched = start({"--work", "forever"});
    ASSERT_TRUE(launched);
    EXPECT_GE(took_, 1000ms);
    EXPECT_EQ(launched->state, StartState::TimeUp);
    EXPECT_EQ(momentsAtReturn(), (std::vector<std::string>{"begin"}));
    const char state = processState(launched->pid);
    EXPECT_NE(state, 0);
    EXPECT_NE(state, 'Z');
    ::kill(launched->pid, SIGKILL);
}

// A program started by one that ignores SIGCHLD (a setting that programs
// inherit; some launchers and service managers start programs so) is reaped
// by the kernel the moment it ends, and nobody can wait for it: such a
// child has ended. Were it taken for running, the wait would go on to its
// limit and report a program still busy.
TEST_F(StartWait, AProgramTheKernelReapedHasEnded)
{
    struct IgnoredChildSignal {
        IgnoredChildSignal()
        {
            struct sigaction ignore {};
            ignore.sa_handler = SIG_IGN;
            ::sigaction(SIGCHLD, &ignore, &before);
        }
        ~IgnoredChildSignal() { ::sigaction(SIGCHLD, &before, nullptr); }
        struct sigaction before {};
    } ignored;
    const auto launched = start({"--work", "100", "--then", "exit"});
    ASSERT_TRUE(launched);
    EXPECT_EQ(launched->state, StartState::Ended);
    EXPECT_EQ(momentsAtReturn(), (std::vector<std::string>{"begin", "ready"}));
}

// posix_spawn reports the failed exec itself; no process is left to wait for.
TEST_F(StartWait, WhatCannotBeStartedIsReported)
{
    std::ofstream(dir_.path() / "data.exe") << "not a program";
    for (const char* file : {"missing.exe", "data.exe"})
        EXPECT_FALSE(launchProcess({(dir_.path() / file).string(), {}, dir_.path().string()}, false)) << file;
}

} // namespace
} // namespace gui::platform
