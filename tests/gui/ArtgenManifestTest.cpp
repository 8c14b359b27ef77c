// Asset manifests: what the placeholder generator accepts and refuses.
#include "Manifest.h"

#include <gtest/gtest.h>

namespace artgen {
namespace {

TEST(ArtgenManifest, ReadsEveryFormatsSize)
{
    // Lines are tab-separated: a name, a size and an optional role. Lines starting with # and
    // blank lines are skipped, and a CRLF ending is accepted. The size is WxH, or WxHxframes as
    // "16x16x4" gives 4 frames, or bytes@rate/channels/bits as "5013504@44100/2/16" gives 5013504
    // data bytes at 44100 Hz, 2 channels, 16 bits. A missing role reads as an empty string.
    const ParseResult r = parseManifest(
        "# comment\n"
        "room_bg.bmp\t798x598\t房间背景\r\n"
        "\n"
        "anim.gif\t16x16x4\t动画\n"
        "welcome.wav\t5013504@44100/2/16\t欢迎音乐\n"
        "icon.ico\t32x32\n");
    // The streamed message is evaluated only when the assertion fails, that is when errors is
    // non-empty, so front() has an element to read.
    ASSERT_TRUE(r.errors.empty()) << r.errors.front();
    ASSERT_EQ(r.entries.size(), 4u);
    EXPECT_EQ(r.entries[0].file, "room_bg.bmp");
    EXPECT_EQ(r.entries[0].width, 798);
    EXPECT_EQ(r.entries[0].height, 598);
    EXPECT_EQ(r.entries[0].role, "房间背景");
    EXPECT_EQ(r.entries[1].frames, 4);
    EXPECT_EQ(r.entries[2].dataBytes, 5013504);
    EXPECT_EQ(r.entries[2].rate, 44100);
    EXPECT_EQ(r.entries[2].channels, 2);
    EXPECT_EQ(r.entries[2].bits, 16);
    EXPECT_EQ(r.entries[3].role, "");
}

TEST(ArtgenManifest, ReadsThePanelOfAKeyedBackground)
{
    // "panel L,T,W,H" after the size marks the entry keyed. Here 6 + 768 = 774 fits within 780 and
    // 0 + 600 fits within 659, so the panel lies inside the picture.
    const ParseResult r = parseManifest("login_bg.bmp\t780x659 panel 6,0,768,600\t登录\n");
    ASSERT_TRUE(r.errors.empty()) << r.errors.front();
    ASSERT_EQ(r.entries.size(), 1u);
    const Entry& e = r.entries[0];
    EXPECT_TRUE(e.keyed);
    EXPECT_EQ(e.width, 780);
    EXPECT_EQ(e.height, 659);
    EXPECT_EQ(e.panelLeft, 6);
    EXPECT_EQ(e.panelTop, 0);
    EXPECT_EQ(e.panelWidth, 768);
    EXPECT_EQ(e.panelHeight, 600);
}

class ArtgenManifestError : public ::testing::TestWithParam<const char*> {};

TEST_P(ArtgenManifestError, IsReportedWithItsLine)
{
    const ParseResult r = parseManifest(std::string("ok.jpg\t10x10\tok\n") + GetParam() + "\n");
    ASSERT_EQ(r.errors.size(), 1u);
    // rfind with position 0 returns 0 only when the string starts with the prefix.
    EXPECT_EQ(r.errors[0].rfind("line 2: ", 0), 0u) << r.errors[0];
    EXPECT_EQ(r.entries.size(), 1u);
}

// Each of these lines gives exactly one error: a missing size, an unknown extension, frames on a
// JPEG, a zero side, a malformed size, three channels, a parent or folder path, or a fourth field.
INSTANTIATE_TEST_SUITE_P(Lines, ArtgenManifestError,
                         ::testing::Values("only-a-name.jpg", "a.png\t10x10\tunknown format", "a.jpg\t10x10x2\tframes on a jpeg",
                                           "a.jpg\t0x10\tempty", "a.jpg\t10by10\tbad size", "a.wav\t100@44100/3/16\tthree channels",
                                           "../escape.jpg\t10x10\tpath", "sub/a.jpg\t10x10\tfolder", "a.jpg\t10x10\trole\textra"));
// A keyed panel: only on a BMP, and inside the picture.
INSTANTIATE_TEST_SUITE_P(KeyedPanels, ArtgenManifestError,
                         ::testing::Values("a.jpg\t10x10 panel 0,0,5,5\tkeyed jpeg", "a.bmp\t10x10 panel 6,0,5,5\toutside"));

} // namespace
} // namespace artgen
