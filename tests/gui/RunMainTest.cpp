// runMain as a real process: its current directory is its own folder from
// the start, and EndProgram's code is the process's exit code.
#include <gtest/gtest.h>

#include <spawn.h>
#include <sys/wait.h>

#include <filesystem>

#include "gui/platform/IniFile.h"
#include "gui/testing/Driver.h"

extern char** environ;

namespace {

TEST(RunMain, RunsInItsOwnFolderAndEndsWithTheProgramsCode)
{
    gui::testing::RunDirectory dir;
    const auto folder = dir.path() / "产品 目录";
    std::filesystem::create_directory(folder);
    const auto program = folder / "probe.exe";
    std::filesystem::copy_file(RUNMAIN_PROBE_PATH, program);

    // Started from elsewhere: the program must not depend on the caller's directory.
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addchdir_np(&actions, "/");
    char* argv[] = {const_cast<char*>(program.c_str()), nullptr};
    pid_t pid = 0;
    ASSERT_EQ(posix_spawn(&pid, program.c_str(), &actions, nullptr, argv, environ), 0);
    posix_spawn_file_actions_destroy(&actions);
    int status = 0;
    ASSERT_EQ(waitpid(pid, &status, 0), pid);

    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 3);
    EXPECT_EQ(gui::platform::readIniItem((folder / "probe.ini").string(), "run", "dir", ""), folder.string());
}

} // namespace
