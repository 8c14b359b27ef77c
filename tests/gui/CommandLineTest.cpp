/*
 * Checks two command-line helpers. parseCommandLine splits a string into a program and its
 * arguments by Windows quoting rules. localProgramPath turns a program path into one under the run
 * directory. Each table case feeds one input and compares the whole result.
 */
#include "gui/platform/CommandLine.h"

#include <gtest/gtest.h>

namespace gui::platform {
namespace {

struct ParseCase {
    const char* text;
    const char* program;
    std::vector<std::string> args;
};

class ParseCommandLineTest : public ::testing::TestWithParam<ParseCase> {};

TEST_P(ParseCommandLineTest, SplitsProgramAndArguments)
{
    const ParseCase& c = GetParam();
    const auto parsed = parseCommandLine(c.text);
    ASSERT_TRUE(parsed);
    EXPECT_EQ(parsed->program, c.program);
    EXPECT_EQ(parsed->args, c.args);
}

// An unclosed quote runs to the end. An odd number of backslashes before a quote gives half of
// them and a literal quote, while an even number gives half and lets the quote toggle. Backslashes
// anywhere else stay as they are. A doubled quote inside quotes gives one quote, and "" alone
// gives an empty argument.
INSTANTIATE_TEST_SUITE_P(
    WindowsRules, ParseCommandLineTest,
    ::testing::Values(
        ParseCase{R"("/srv/game\团队竞技模式.exe")", R"(/srv/game\团队竞技模式.exe)", {}},
        ParseCase{R"("/srv/my game\cstrike" +maxplayers 16 +map Orv_YanFaJiDi.exe)", R"(/srv/my game\cstrike)",
                  {"+maxplayers", "16", "+map", "Orv_YanFaJiDi.exe"}},
        ParseCase{R"(plain.exe a  b)", "plain.exe", {"a", "b"}},
        ParseCase{R"("unterminated path)", "unterminated path", {}},
        ParseCase{R"(p "a b" c)", "p", {"a b", "c"}},
        ParseCase{R"(p a\\\"b)", "p", {R"(a\"b)"}},
        ParseCase{R"(p a\\"b c")", "p", {R"(a\b c)"}},
        ParseCase{R"(p a\b\c)", "p", {R"(a\b\c)"}},
        ParseCase{R"(p "a""b")", "p", {R"(a"b)"}},
        ParseCase{"p \"\"", "p", {""}}));

TEST(ParseCommandLine, EmptyOrBlankHasNoProgram)
{
    // An empty program is refused even when arguments follow it.
    EXPECT_FALSE(parseCommandLine(""));
    EXPECT_FALSE(parseCommandLine("   "));
    EXPECT_FALSE(parseCommandLine("\"\" arg"));
}

struct ProgramPathCase {
    const char* path;
    const char* runDirectory;
    const char* expected;
};

// The case is printed by its path so failures name the input.
void PrintTo(const ProgramPathCase& c, std::ostream* os)
{
    *os << c.path;
}

class LocalProgramPathTest : public ::testing::TestWithParam<ProgramPathCase> {};

TEST_P(LocalProgramPathTest, ConvertsTheLiteralAndAddsExeOnlyWithoutExtension)
{
    const ProgramPathCase& c = GetParam();
    EXPECT_EQ(localProgramPath(c.path, c.runDirectory), c.expected);
}

// Only the backslashes after the run directory become slashes, and .exe is added only when the
// last part has no dot. For example, "/\lobbyhost.exe" with run directory "/" keeps the "/" and
// turns "\" into "/", giving "//lobbyhost.exe". A path with no backslash, such as "run.sh", is
// returned unchanged.
INSTANTIATE_TEST_SUITE_P(
    Paths, LocalProgramPathTest,
    ::testing::Values(
        ProgramPathCase{R"(/srv/game\cstrike)", "/srv/game", "/srv/game/cstrike.exe"},
        ProgramPathCase{R"(/srv\OrvellZand单机版V1.7 新版《Ashfall》\loginpad.exe)", "/srv",
                        "/srv/OrvellZand单机版V1.7 新版《Ashfall》/loginpad.exe"},
        // A dot in the run directory is no extension of the program.
        ProgramPathCase{R"(/srv/V1.7\tool)", "/srv/V1.7", "/srv/V1.7/tool.exe"},
        // The run directory's own backslash and bytes stay; only the literal's backslash separates.
        ProgramPathCase{R"(/srv/pf\inner\cstrike)", R"(/srv/pf\inner)", R"(/srv/pf\inner/cstrike.exe)"},
        ProgramPathCase{"/srv/\xff.d\\tool", "/srv/\xff.d", "/srv/\xff.d/tool.exe"},
        ProgramPathCase{R"(/\lobbyhost.exe)", "/", "//lobbyhost.exe"},
        ProgramPathCase{"run.sh", "/srv", "run.sh"}));

} // namespace
} // namespace gui::platform
