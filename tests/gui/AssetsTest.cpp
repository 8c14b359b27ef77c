// Placeholder art, embedding and decoding, including broken data.
#include <gtest/gtest.h>

#include <QGuiApplication>

#include <cstring>

#include "gui/assets/EmbeddedAssets.h"
#include "gui/assets/JpegDecoder.h"
#include "gui/assets/Picture.h"
#include "gui/assets/PictureCache.h"
#include "gui/assets/Wav.h"

namespace gui::assets {
namespace {

// Pixmaps need a GUI application.
class AssetsTest : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        static int argc = 1;
        static char arg0[] = "assets-test";
        static char* argv[] = {arg0, nullptr};
        if (!QGuiApplication::instance())
            app_ = new QGuiApplication(argc, argv);
    }
    static void TearDownTestSuite()
    {
        delete app_;
        app_ = nullptr;
    }
    static inline QGuiApplication* app_ = nullptr;
};

std::span<const std::byte> embedded(std::string_view name)
{
    const auto bytes = findEmbedded("fixture", name);
    EXPECT_TRUE(bytes) << name;
    return bytes.value_or(std::span<const std::byte>());
}

struct SizeCase {
    const char* name;
    int width, height, frames;
};

class PlaceholderTest : public AssetsTest, public ::testing::WithParamInterface<SizeCase> {};

TEST_P(PlaceholderTest, HasTheManifestsSizeAndFormat)
{
    const SizeCase c = GetParam();
    const Picture picture = decodePicture(embedded(c.name), c.name);
    ASSERT_FALSE(picture.isNull());
    EXPECT_EQ(picture.size(), QSize(c.width, c.height));
    EXPECT_EQ(picture.frameCount(), c.frames);
}

INSTANTIATE_TEST_SUITE_P(Manifest, PlaceholderTest,
                         ::testing::Values(SizeCase{"bg.bmp", 64, 48, 1}, SizeCase{"button.jpg", 40, 20, 1},
                                           SizeCase{"anim.gif", 16, 16, 3}, SizeCase{"icon.ico", 32, 32, 1}));

TEST_F(AssetsTest, BmpPlaceholderIs24Bit)
{
    const auto bytes = embedded("bg.bmp");
    ASSERT_GE(bytes.size(), 30u);
    EXPECT_EQ(std::to_integer<int>(bytes[28]), 24);  // biBitCount
}

TEST_F(AssetsTest, WavPlaceholderHasTheExactDataSize)
{
    const auto sound = parseWav(embedded("music.wav"));
    ASSERT_TRUE(sound);
    EXPECT_EQ(sound->sampleRate, 44100);
    EXPECT_EQ(sound->channels, 2);
    EXPECT_EQ(sound->bitsPerSample, 16);
    EXPECT_EQ(sound->pcm.size(), 17640u);
}

TEST_F(AssetsTest, RealArtReplacesThePlaceholder)
{
    // corrupt.jpg lies in the art folder: its bytes are embedded as they are.
    const auto bytes = embedded("corrupt.jpg");
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(bytes.data()), bytes.size()), "this is not a jpeg at all");
    EXPECT_TRUE(decodePicture(bytes, "corrupt.jpg").isNull());
}

TEST_F(AssetsTest, UnknownAssetsAreNotFound)
{
    EXPECT_FALSE(findEmbedded("fixture", "none.jpg"));
    EXPECT_FALSE(findEmbedded("otherprogram", "bg.bmp"));
}

TEST_F(AssetsTest, CacheDecodesOnceAndSharesThePicture)
{
    PictureCache cache("fixture");
    const auto first = cache.get("bg.bmp");
    EXPECT_EQ(cache.get("bg.bmp").get(), first.get());
    EXPECT_TRUE(cache.get("missing.bmp")->isNull());
}

class BrokenPictureTest : public AssetsTest, public ::testing::WithParamInterface<const char*> {};

TEST_P(BrokenPictureTest, GivesANullOrPartialPictureNeverACrash)
{
    const char* name = GetParam();
    const Picture picture = decodePicture(embedded(name), name);
    for (int i = 0; i < picture.frameCount(); ++i)
        EXPECT_FALSE(picture.frame(i)->isNull());
}

INSTANTIATE_TEST_SUITE_P(Fixtures, BrokenPictureTest,
                         ::testing::Values("corrupt.jpg", "truncated.jpg", "truncated.bmp", "truncated.gif"));

// An animation shows its first frame before the others are decoded; they
// follow on demand, each with its delay, and end cleanly, also when the data
// breaks off part-way.
TEST_F(AssetsTest, AnimationFramesAreDecodedOnDemand)
{
    const Picture picture = decodePicture(embedded("anim.gif"), "anim.gif");
    EXPECT_EQ(picture.frames.size(), 1u);
    ASSERT_TRUE(picture.isAnimated());
    for (int i = 0; i < 3; ++i) {
        ASSERT_NE(picture.frame(i), nullptr) << i;
        EXPECT_EQ(picture.frame(i)->size(), QSize(16, 16));
        EXPECT_GE(picture.delayMs(i), 20);
    }
    EXPECT_EQ(picture.frame(3), nullptr);
    EXPECT_EQ(picture.frameCount(), 3);

    const auto good = embedded("anim.gif");
    for (std::size_t n = 0; n < good.size(); n += 5) {
        const Picture part = decodePicture(good.first(n), "anim.gif");
        for (int i = 0; part.frame(i); ++i)
            EXPECT_FALSE(part.frame(i)->isNull());
        EXPECT_LE(part.frameCount(), 3);
    }
}

// Every prefix of a good JPEG, and a damaged copy, must decode or fail cleanly.
TEST_F(AssetsTest, EveryTruncationOfAJpegIsHandled)
{
    const auto good = embedded("button.jpg");
    for (std::size_t n = 0; n < good.size(); n += 7)
        (void)decodeJpeg(good.first(n));
    std::vector<std::byte> damaged(good.begin(), good.end());
    for (std::size_t i = 20; i < damaged.size(); i += 13)
        damaged[i] = std::byte{0xFF};
    (void)decodeJpeg(damaged);
    EXPECT_TRUE(decodeJpeg(std::span<const std::byte>()).isNull());
}

std::vector<std::byte> bytesOf(std::string_view text)
{
    std::vector<std::byte> bytes(text.size());
    if (!text.empty())
        std::memcpy(bytes.data(), text.data(), text.size());
    return bytes;
}

std::string wavHeader(int format, int channels, int rate, int bits, std::uint32_t dataSize)
{
    const auto le = [](std::uint32_t v, int n) {
        std::string s;
        for (int i = 0; i < n; ++i)
            s += static_cast<char>((v >> (8 * i)) & 0xff);
        return s;
    };
    const int frame = channels * bits / 8;
    return "RIFF" + le(36 + dataSize, 4) + "WAVEfmt " + le(16, 4) + le(format, 2) + le(channels, 2) + le(rate, 4) +
           le(rate * frame, 4) + le(frame, 2) + le(bits, 2) + "data" + le(dataSize, 4);
}

struct WavCase {
    const char* name;
    std::string bytes;
    bool valid;
    std::size_t pcmBytes;
};

class WavParseTest : public ::testing::TestWithParam<WavCase> {};

TEST_P(WavParseTest, AcceptsPcmOnlyAndClampsToTheFile)
{
    const WavCase& c = GetParam();
    const auto bytes = bytesOf(c.bytes);
    const auto sound = parseWav(bytes);
    ASSERT_EQ(sound.has_value(), c.valid);
    if (sound) {
        EXPECT_EQ(sound->pcm.size(), c.pcmBytes);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, WavParseTest,
    ::testing::Values(WavCase{"Good", wavHeader(1, 2, 44100, 16, 8) + std::string(8, '\0'), true, 8},
                      WavCase{"TruncatedData", wavHeader(1, 2, 44100, 16, 1000) + std::string(10, '\0'), true, 8},
                      WavCase{"HugeDeclaredSize", wavHeader(1, 1, 8000, 8, 0xFFFFFFFF) + "abc", true, 3},
                      WavCase{"NotPcm", wavHeader(3, 2, 44100, 32, 8) + std::string(8, '\0'), false, 0},
                      WavCase{"ZeroChannels", wavHeader(1, 0, 44100, 16, 8) + std::string(8, '\0'), false, 0},
                      WavCase{"NoFormat", std::string("RIFF\x10\0\0\0WAVEdata\0\0\0\0", 20), false, 0},
                      WavCase{"NotRiff", std::string("just text, no sound"), false, 0},
                      WavCase{"Empty", std::string(), false, 0},
                      WavCase{"CutHeader", wavHeader(1, 2, 44100, 16, 8).substr(0, 30), false, 0}),
    [](const auto& param) { return std::string(param.param.name); });

} // namespace
} // namespace gui::assets
