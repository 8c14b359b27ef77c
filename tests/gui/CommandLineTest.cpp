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
    EXPECT_FALSE(parseCommandLine(""));
    EXPECT_FALSE(parseCommandLine("   "));
    EXPECT_FALSE(parseCommandLine("\"\" arg"));
}

TEST(LocalProgramPath, MapsSeparatorsAndAddsExeOnlyWithoutExtension)
{
    EXPECT_EQ(localProgramPath(R"(/srv/game\cstrike)"), "/srv/game/cstrike.exe");
    EXPECT_EQ(localProgramPath(R"(/srv/OrvellZand单机版V1.7 新版《Ashfall》\loginpad.exe)"),
              "/srv/OrvellZand单机版V1.7 新版《Ashfall》/loginpad.exe");
    EXPECT_EQ(localProgramPath(R"(/srv/V1.7\tool)"), "/srv/V1.7/tool.exe");
    EXPECT_EQ(localProgramPath("run.sh"), "run.sh");
}

} // namespace
} // namespace gui::platform
