// The plugin's log routine and its bounded text buffer, linked in directly.
#include "h_export.h"
#include "sdk_util.h"
#include "text_buffer.h"

#include <gtest/gtest.h>

#include <cstdarg>
#include <string>
#include <vector>

namespace {

struct Alert {
    ALERT_TYPE level;
    std::string format;
    std::string text;
};
std::vector<Alert> g_alerts;

// Only the first variadic argument is read, as a string; UTIL_LogPrintf is expected to pass the
// format "%s" with a single text, as the tests below check.
void RecordAlert(ALERT_TYPE level, const char* format, ...)
{
    va_list arguments;
    va_start(arguments, format);
    const char* text = va_arg(arguments, const char*);
    va_end(arguments);
    g_alerts.push_back({level, format, text});
}

class LogPrintfTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        g_alerts.clear();
        // SetUp points the plugin's own engine table at the recorder before each test, since the
        // plugin reaches the engine only through g_engfuncs.
        g_engfuncs.pfnAlertMessage = RecordAlert;
    }
};

TEST_F(LogPrintfTest, FormatsOnceAndHandsOverAsData)
{
    // The argument "100%s" must come through literally: the plugin formats once, then hands the
    // result over as data under "%s", so a percent sign in the text is never read as a format
    // again.
    UTIL_LogPrintf("requested=%d %s", 139, "100%s");
    ASSERT_EQ(g_alerts.size(), 1u);
    EXPECT_EQ(g_alerts[0].level, at_logged);
    EXPECT_EQ(g_alerts[0].format, "%s");
    EXPECT_EQ(g_alerts[0].text, "requested=139 100%s");
}

TEST_F(LogPrintfTest, LongTextIsCutAt1023Characters)
{
    const std::string text(1500, 'x');
    UTIL_LogPrintf("%s%s", "ab", text.c_str());
    ASSERT_EQ(g_alerts.size(), 1u);
    // "ab" plus 1500 characters makes 1502, of which 1023 are kept.
    EXPECT_EQ(g_alerts[0].text, ("ab" + text).substr(0, 1023));
}

TEST(TextBufferTest, AppendsUntilFullAndReportsTheCut)
{
    // A TextBuffer<8> holds 7 characters plus its terminator: "abcd" plus "efghij" keeps "abcdefg"
    // and sets the cut flag, and any later append is dropped.
    TextBuffer<8> buffer;
    buffer.Append("abc");
    buffer.Append('d');
    EXPECT_STREQ(buffer.Text(), "abcd");
    EXPECT_FALSE(buffer.WasCut());
    buffer.Append("efghij");
    EXPECT_STREQ(buffer.Text(), "abcdefg");
    EXPECT_TRUE(buffer.WasCut());
    buffer.Append("k");
    EXPECT_STREQ(buffer.Text(), "abcdefg");
}

TEST(TextBufferTest, LineEndAlwaysFits)
{
    TextBuffer<8> roomy;
    roomy.Append("abc");
    roomy.EndLine();
    EXPECT_STREQ(roomy.Text(), "abc\n");

    TextBuffer<8> exact;
    exact.Append("abcdef");
    exact.EndLine();
    EXPECT_STREQ(exact.Text(), "abcdef\n");
    EXPECT_FALSE(exact.WasCut());

    // With the buffer already full at "abcdefg", EndLine gives up the last character for the line
    // feed, which keeps the length at 7.
    TextBuffer<8> full;
    full.Append("abcdefgh");
    full.EndLine();
    EXPECT_STREQ(full.Text(), "abcdef\n");
    EXPECT_EQ(full.Length(), 7u);
}

}  // namespace
