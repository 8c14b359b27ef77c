// The test host's own text handling, which every plugin test relies on.
#include "command_words.h"
#include "info_buffer.h"

#include <gtest/gtest.h>

namespace testhost {
namespace {

// One row of the table: the line to split, the words expected and the Cmd_Args text expected.
struct SplitCase {
    const char* line;
    std::vector<std::string> words;
    const char* args;
};

class SplitCommandTest : public ::testing::TestWithParam<SplitCase> {};

TEST_P(SplitCommandTest, WordsAndArgs)
{
    const CommandWords split = SplitCommand(GetParam().line);
    EXPECT_EQ(split.words, GetParam().words);
    EXPECT_EQ(split.args, GetParam().args);
}

// Cases cover the empty line (no words), tabs and padding (args keep the trailing blanks of "x
// "), an unclosed quote giving an empty word, a closing quote in mid-word splitting "a" from "b",
// a "//" comment that drops words but stays in args, and a trailing line feed left out of args.
INSTANTIATE_TEST_SUITE_P(
    Lines, SplitCommandTest,
    ::testing::Values(
        SplitCase{"", {}, ""},
        SplitCase{"say", {"say"}, ""},
        SplitCase{"say hello world", {"say", "hello", "world"}, "hello world"},
        SplitCase{"say \"hello world\"", {"say", "hello world"}, "\"hello world\""},
        SplitCase{"  say\t  x  ", {"say", "x"}, "x  "},
        SplitCase{"say \"", {"say", ""}, "\""},
        SplitCase{"say \"a\"b c", {"say", "a", "b", "c"}, "\"a\"b c"},
        SplitCase{"cmd a // comment", {"cmd", "a"}, "a // comment"},
        SplitCase{"cmd a\n", {"cmd", "a"}, "a"}));

// Empty commands from ";;" are dropped, and a ';' inside double quotes stays part of its command.
TEST(SplitCommandLinesTest, SemicolonsOutsideQuotesAndLineEnds)
{
    EXPECT_EQ(SplitCommandLines("a 1;b \"x;y\"\nc;;\n"),
              (std::vector<std::string>{"a 1", "b \"x;y\"", "c"}));
    EXPECT_EQ(SplitCommandLines("alias x \"echo 1;echo 2\";x"),
              (std::vector<std::string>{"alias x \"echo 1;echo 2\"", "x"}));
}

TEST(InfoBufferTest, ReadSetRemove)
{
    std::string info;
    SetInfoValue(info, "name", "Alice");
    SetInfoValue(info, "model", "gign");
    EXPECT_EQ(info, "\\name\\Alice\\model\\gign");
    EXPECT_EQ(InfoValue(info, "name"), "Alice");
    EXPECT_EQ(InfoValue(info, "missing"), "");
    SetInfoValue(info, "name", "Bob");
    EXPECT_EQ(InfoValue(info, "name"), "Bob");
    // A value holding a backslash is refused, so the key is never stored and reads back as empty.
    SetInfoValue(info, "bad", "a\\b");
    EXPECT_EQ(InfoValue(info, "bad"), "");
    RemoveInfoKey(info, "model");
    EXPECT_EQ(info, "\\name\\Bob");
}

}  // namespace
}  // namespace testhost
