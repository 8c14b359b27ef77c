#include "gui/platform/LocalPath.h"

#include <gtest/gtest.h>

#include <array>
#include <string_view>

namespace gui::platform {
namespace {

struct LocalPathCase {
    std::string path;
    std::string runDirectory;
    std::string expected;
};

class LocalPathTest : public ::testing::TestWithParam<LocalPathCase> {};

TEST_P(LocalPathTest, TurnsOnlyTheLiteralsBackslashesIntoSeparators)
{
    const LocalPathCase& c = GetParam();
    EXPECT_EQ(localPath(c.path, c.runDirectory), c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, LocalPathTest,
    ::testing::Values(
        LocalPathCase{R"(/srv/game\Orv_zandline\Orv_Data.dll)", "/srv/game", "/srv/game/Orv_zandline/Orv_Data.dll"},
        // A backslash inside the run directory is part of a folder's name.
        LocalPathCase{R"(/srv/pf\inner\cstrike)", R"(/srv/pf\inner)", R"(/srv/pf\inner/cstrike)"},
        // Bytes that are not UTF-8 stay as they are.
        LocalPathCase{"/srv/\xff\xfe\\a\\b", "/srv/\xff\xfe", "/srv/\xff\xfe/a/b"},
        // A path from elsewhere is converted as a whole.
        LocalPathCase{R"(/other\a)", "/srv/game", "/other/a"},
        LocalPathCase{R"(\a\b)", "", "/a/b"}));

// A file's folder and its name in it, as a replacement opens the one and
// renames within it to the other.
TEST(FolderAndName, SplitAtTheLastSlash)
{
    const std::array<std::array<std::string_view, 3>, 5> cases{{{"/a/b/prog", "/a/b", "prog"},
                                                                {"/prog", "/", "prog"},
                                                                {"prog", ".", "prog"},
                                                                {"pf\\inner/a.ini", "pf\\inner", "a.ini"},
                                                                {"/a/b/", "/a/b", ""}}};
    for (const auto& [path, folder, name] : cases) {
        EXPECT_EQ(folderOf(path), folder) << path;
        EXPECT_EQ(fileNameOf(path), name) << path;
    }
}

} // namespace
} // namespace gui::platform
