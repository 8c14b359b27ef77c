// runMain as a real process: its run directory is its own folder as the
// system names it, byte for byte, and its current directory from the start;
// the programs it starts are found there; EndProgram's code is the
// process's exit code.
#include <gtest/gtest.h>

#include <spawn.h>
#include <sys/wait.h>

#include <filesystem>

#include "gui/platform/LocalPath.h"
#include "gui/platform/ProgramFolder.h"
#include "gui/testing/Driver.h"

extern char** environ;

namespace {

struct FolderCase {
    const char* name;
    std::string folder;  // the program's folder, below a temporary one
    std::string decoy;   // where a wrong reading of the folder would look for the child ("": nowhere)
};

void PrintTo(const FolderCase& c, std::ostream* os)
{
    *os << c.name;
}

class RunMain : public ::testing::TestWithParam<FolderCase> {};

TEST_P(RunMain, RunsInItsOwnFolderStartsFromItAndEndsWithTheProgramsCode)
{
    const FolderCase& c = GetParam();
    gui::testing::RunDirectory dir;
    const std::filesystem::path folder = dir.path() / c.folder;
    std::filesystem::create_directories(folder);
    const auto program = folder / "probe.exe";
    std::filesystem::copy_file(RUNMAIN_PROBE_PATH, program);
    dir.placeRecorder(c.folder + "/child.exe");
    if (!c.decoy.empty())
        dir.placeRecorder(c.decoy);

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
    const auto starts = dir.starts();
    ASSERT_EQ(starts.size(), 1u);
    EXPECT_EQ(starts[0].program, c.folder + "/child.exe");
    EXPECT_EQ(starts[0].cwd, folder.string());
    // The probe's run directory and its own current directory.
    EXPECT_EQ(starts[0].args, (std::vector<std::string>{folder.string(), folder.string()}));
}

INSTANTIATE_TEST_SUITE_P(
    Folders, RunMain,
    ::testing::Values(FolderCase{"BlanksAndChinese", "产品 目录", ""},
                      // GBK bytes as an archive made on Windows leaves them: not UTF-8.
                      FolderCase{"GbkBytes", "\xb2\xfa\xc6\xb7 \xff", ""},
                      // A backslash is part of the folder's name, not a separator.
                      FolderCase{"Backslash", "pf\\inner", "pf/inner/child.exe"}),
    [](const auto& param) { return std::string(param.param.name); });

TEST(ProgramFolder, IsThePathCutAtItsLastSlashAndNeverEmpty)
{
    EXPECT_EQ(gui::platform::folderOf("/srv/pf\\inner/\xff.exe"), "/srv/pf\\inner");
    EXPECT_EQ(gui::platform::folderOf("/lobbyhost.exe"), "/");
    EXPECT_EQ(gui::platform::folderOf("lobbyhost.exe"), ".");
}

} // namespace
