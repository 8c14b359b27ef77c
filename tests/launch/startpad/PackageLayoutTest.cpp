// The package as tools/layout-package.sh lays it out from this build:
// startpad above the product folder, and pressing its start button really
// starts what lies at loginpad's place.
#include <gtest/gtest.h>

#include <spawn.h>
#include <sys/wait.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "gui/testing/Driver.h"
#include "launch/startpad/Program.h"
#include "launch/startpad/catalogue/Ids.h"

// POSIX declares no prototype for environ; posix_spawn passes it on so that the script inherits
// the test's environment.
extern char** environ;

namespace startpad {
namespace {

namespace fs = std::filesystem;
using gui::testing::Driver;
using gui::testing::RunDirectory;
using gui::testing::Session;

// The product folder under the package root; its spaces and non-ASCII characters must survive each
// path built from it.
const fs::path kProduct = "OrvellZand单机版V1.7 新版《Ashfall》";

// Runs the layout script on this build tree; returns its exit status.
int layOutPackage(const fs::path& package)
{
    std::string shell = "/bin/bash";
    std::string script = LAUNCHER_LAYOUT_SCRIPT;
    std::string build = LAUNCHER_BUILD_DIR;
    std::string target = package.string();
    // posix_spawn wants mutable char pointers, so the strings give writable buffers that live
    // until the call returns.
    char* argv[] = {shell.data(), script.data(), build.data(), target.data(), nullptr};
    pid_t child = 0;
    if (posix_spawn(&child, shell.c_str(), nullptr, nullptr, argv, environ) != 0)
        return -1;
    int status = 0;
    if (waitpid(child, &status, 0) != child)
        return -1;
    // A script killed by a signal counts as -1, the same as a failed spawn or wait.
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

bool isProgramFile(const fs::path& file)
{
    // Only the owner execute bit counts; a directory or a missing file is never a program.
    return fs::is_regular_file(file) &&
           (fs::status(file).permissions() & fs::perms::owner_exec) != fs::perms::none;
}

class LaidOutPackage : public testing::Test {
protected:
    // Each test gets a freshly laid-out package in its own run directory, and stops here if the
    // script fails.
    void SetUp() override { ASSERT_EQ(layOutPackage(package_.path()), 0); }

    // Pressing the start button of startpad as it lies in the package.
    void pressStart()
    {
        // The release notes window's 按钮1 must start exactly one process and end startpad with exit
        // code 0.
        Driver(makeProgram(), {.runDirectory = package_.path()}).run([](Session& session) {
            session.click(kReleaseNotesWindow.window, "按钮1");
            ASSERT_EQ(session.startedProcesses().size(), 1u);
            EXPECT_TRUE(session.startedProcesses()[0].started);
            EXPECT_TRUE(session.ended());
            EXPECT_EQ(session.exitCode(), 0);
        });
    }

    RunDirectory package_;
};

TEST_F(LaidOutPackage, HoldsEveryProgramWhereTheOthersStartIt)
{
    const fs::path root = package_.path();
    EXPECT_TRUE(isProgramFile(root / "startpad"));
    EXPECT_TRUE(isProgramFile(root / kProduct / "loginpad.exe"));
    EXPECT_TRUE(isProgramFile(root / kProduct / "armoryswap"));
    EXPECT_TRUE(fs::is_directory(root / kProduct / "Orv_zandline"));
    // lobbyhost is part of the package once it is built.
    if (fs::exists(root / kProduct / "lobbyhost.exe")) {
        EXPECT_TRUE(isProgramFile(root / kProduct / "lobbyhost.exe"));
    }

    // The first line of .entry names the program the package opens with.
    std::ifstream entryFile(root / ".entry");
    std::string entry;
    std::getline(entryFile, entry);
    EXPECT_EQ(entry, "startpad");
}

TEST_F(LaidOutPackage, LayingOutAgainKeepsTheStoredAccount)
{
    const fs::path account = package_.path() / kProduct / "Orv_zandline" / "Orv_Data.dll";
    { std::ofstream(account) << "[yh]\r\nzh=123\r\n"; }
    ASSERT_EQ(layOutPackage(package_.path()), 0);
    std::ifstream in(account);
    std::string first;
    std::getline(in, first);
    EXPECT_EQ(first, "[yh]\r");
}

TEST_F(LaidOutPackage, StartButtonStartsWhatLiesAtLoginpadsPlace)
{
    const fs::path loginpad = kProduct / "loginpad.exe";
    // The recorder takes loginpad's place, so the start is recorded under the relative path, with
    // the package root as its working directory.
    ASSERT_TRUE(fs::remove(package_.path() / loginpad));
    package_.placeRecorder(loginpad.string());

    pressStart();

    const auto starts = package_.starts();
    ASSERT_EQ(starts.size(), 1u);
    EXPECT_EQ(starts[0].program, loginpad.string());
    EXPECT_TRUE(starts[0].args.empty());
    EXPECT_EQ(starts[0].cwd, package_.path().string());
}


} // namespace
} // namespace startpad
