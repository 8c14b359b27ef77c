// Expansion of the operator's action text: only "%s" takes the cvar name.
#include <gtest/gtest.h>

#include <string>

#include "action_format.h"

namespace {

std::string Expand(const char* format, const char* name = "cl_x", std::size_t size = kActionTextSize)
{
    std::string out(size + 8, '#');  // guard bytes past the buffer stay untouched
    FormatActionText(format, name, out.data(), size);
    EXPECT_EQ(out.substr(size), std::string(8, '#'));
    return out.c_str();
}

struct ActionCase {
    const char* format;
    const char* expected;
};

void PrintTo(const ActionCase& c, std::ostream* out)
{
    *out << ::testing::PrintToString(std::string(c.format));
}

class ActionTextTest : public ::testing::TestWithParam<ActionCase> {};

TEST_P(ActionTextTest, Expands)
{
    EXPECT_EQ(Expand(GetParam().format), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    Formats, ActionTextTest,
    ::testing::Values(
        ActionCase{"kick\n", "kick\n"},
        ActionCase{"say %s\n", "say cl_x\n"},
        ActionCase{"echo %s %s %s\n", "echo cl_x cl_x cl_x\n"},
        // A fourth "%s" has no argument: it stays as typed.
        ActionCase{"%s%s%s%s\n", "cl_xcl_xcl_x%s\n"},
        ActionCase{"100%% %s", "100% cl_x"},
        // No other conversion reads an argument or writes anywhere.
        ActionCase{"%d %n %x %p %5s %-s %.3s %ls", "%d %n %x %p %5s %-s %.3s %ls"},
        ActionCase{"%n%s", "%ncl_x"},
        ActionCase{"end %", "end %"},
        ActionCase{"", ""}));

TEST(ActionTextBoundTest, CutsTo2047Characters)
{
    const std::string longFormat(3000, 'a');
    EXPECT_EQ(Expand(longFormat.c_str()), std::string(2047, 'a'));

    // A name that crosses the bound is cut inside it.
    const std::string name(1500, 'n');
    EXPECT_EQ(Expand("%s %s", name.c_str()), name + " " + std::string(2047 - 1501, 'n'));
}

TEST(ActionTextBoundTest, NameWithPercentIsNotReadAgain)
{
    EXPECT_EQ(Expand("x %s y", "%s%n"), "x %s%n y");
}

TEST(ActionTextBoundTest, TinyBuffers)
{
    EXPECT_EQ(Expand("abc", "n", 1), "");
    EXPECT_EQ(Expand("%s", "name", 3), "na");
}

} // namespace
