// Placeholder art, embedding and decoding, including broken data.
#include <gtest/gtest.h>

#include <QGuiApplication>

#include <sys/resource.h>

#include <atomic>
#include <cstring>
#include <functional>

#include "gui/assets/EmbeddedAssets.h"
#include "gui/assets/JpegDecoder.h"
#include "gui/assets/Picture.h"
#include "gui/assets/PictureCache.h"
#include "gui/assets/PictureHeader.h"
#include "gui/assets/Wav.h"

namespace gui::assets {
namespace {

// Pixmaps need a GUI application.
class AssetsTest : public ::testing::Test {
protected:
    // Each suite deriving from AssetsTest runs this, so each creates and deletes its own
    // application. argc and argv are static because a Qt application keeps references to them for
    // its whole lifetime.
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
        // If an application already existed, app_ stayed null and deleting it does nothing.
        delete app_;
        app_ = nullptr;
    }
    static inline QGuiApplication* app_ = nullptr;
};

// Looks the name up among the "fixture" program's embedded assets. A missing asset records a
// non-fatal failure naming it and yields an empty span, so the caller goes on with no bytes.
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
    // Only the frame count is compared beyond the size. anim.gif must report all three of its
    // frames.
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
    // Offset 28 is the 14-byte file header plus 14 bytes into the info header. The check for at
    // least 30 bytes covers the field's two bytes.
    EXPECT_EQ(std::to_integer<int>(bytes[28]), 24);  // biBitCount
}

TEST_F(AssetsTest, WavPlaceholderHasTheExactDataSize)
{
    const auto sound = parseWav(embedded("music.wav"));
    ASSERT_TRUE(sound);
    EXPECT_EQ(sound->sampleRate, 44100);
    EXPECT_EQ(sound->channels, 2);
    EXPECT_EQ(sound->bitsPerSample, 16);
    // 44100 samples × 2 channels × 2 bytes is 176400 bytes a second, so 17640 bytes is exactly a
    // tenth of a second.
    EXPECT_EQ(sound->pcm.size(), 17640u);
}

TEST_F(AssetsTest, RealArtReplacesThePlaceholder)
{
    // corrupt.jpg lies in the art folder: its bytes are embedded as they are.
    const auto bytes = embedded("corrupt.jpg");
    // The bytes are compared as text, which shows the art file and not a generated placeholder was
    // embedded. Decoding them must then give a null picture.
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(bytes.data()), bytes.size()), "this is not a jpeg at all");
    EXPECT_TRUE(decodePicture(bytes, "corrupt.jpg").isNull());
}

TEST_F(AssetsTest, UnknownAssetsAreNotFound)
{
    // Lookup is keyed by both program and name: bg.bmp exists for "fixture" but not for
    // "otherprogram".
    EXPECT_FALSE(findEmbedded("fixture", "none.jpg"));
    EXPECT_FALSE(findEmbedded("otherprogram", "bg.bmp"));
}

TEST_F(AssetsTest, CacheDecodesOnceAndSharesThePicture)
{
    PictureCache cache("fixture");
    const auto first = cache.get("bg.bmp");
    // The same pointer for the same name shows the picture was decoded once and is shared. A
    // missing asset still gives a pointer that is dereferenced at once, holding a null picture.
    EXPECT_EQ(cache.get("bg.bmp").get(), first.get());
    EXPECT_TRUE(cache.get("missing.bmp")->isNull());
}

class BrokenPictureTest : public AssetsTest, public ::testing::WithParamInterface<const char*> {};

TEST_P(BrokenPictureTest, GivesANullOrPartialPictureNeverACrash)
{
    const char* name = GetParam();
    const Picture picture = decodePicture(embedded(name), name);
    // Only the frames the picture reports are checked. A null picture with no frames passes, but a
    // partial one may hold no null frame.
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
    // Right after decoding, only the first frame is present. frame(i) decodes later frames on
    // demand, although it is called on a const picture.
    EXPECT_EQ(picture.frames.size(), 1u);
    ASSERT_TRUE(picture.isAnimated());
    for (int i = 0; i < 3; ++i) {
        ASSERT_NE(picture.frame(i), nullptr) << i;
        EXPECT_EQ(picture.frame(i)->size(), QSize(16, 16));
        EXPECT_GE(picture.delayMs(i), 20);
    }
    // An index past the last frame gives nullptr rather than a null image, and the count is 3 once
    // all frames have been reached.
    EXPECT_EQ(picture.frame(3), nullptr);
    EXPECT_EQ(picture.frameCount(), 3);

    const auto good = embedded("anim.gif");
    // Every fifth prefix of the GIF, starting with the empty one, is decoded. Frames are taken
    // until the first nullptr, and each one reached must be a real image, never more than three.
    for (std::size_t n = 0; n < good.size(); n += 5) {
        const Picture part = decodePicture(good.first(n), "anim.gif");
        for (int i = 0; part.frame(i); ++i)
            EXPECT_FALSE(part.frame(i)->isNull());
        EXPECT_LE(part.frameCount(), 3);
    }
}

#if defined(__SANITIZE_ADDRESS__)
// GCC defines __SANITIZE_ADDRESS__, and Clang answers __has_feature(address_sanitizer). Either one
// selects the allocation hooks.
#define LAUNCHER_ASAN 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define LAUNCHER_ASAN 1
#endif
#endif

#ifdef LAUNCHER_ASAN
}  // namespace
}  // namespace gui::assets
// The sanitizer's runtime calls these for every allocation (its header is not installed with every compiler).
extern "C" int __sanitizer_install_malloc_and_free_hooks(void (*malloc_hook)(const volatile void*, std::size_t),
                                                        void (*free_hook)(const volatile void*));
namespace gui::assets {
namespace {

// The hooks and the measuring function share these. They are atomic because a hook runs on
// whichever thread allocates.
std::atomic<bool> recording{false};
std::atomic<std::size_t> largest{0};

void onMalloc(const volatile void*, std::size_t size)
{
    if (!recording)
        return;
    // A failed compare_exchange_weak reloads seen. The loop ends once the store succeeds or
    // another thread has already stored a size at least as large.
    std::size_t seen = largest.load();
    while (size > seen && !largest.compare_exchange_weak(seen, size)) {
    }
}
// Installing the hooks takes a free hook as well. This one records nothing.
void onFree(const volatile void*) {}

// The largest single allocation made while `work` runs.
std::size_t largestAllocationDuring(const std::function<void()>& work)
{
    // The function-local static installs the hooks once, on the first call. The code treats a
    // nonzero result as installed.
    static const bool installed = __sanitizer_install_malloc_and_free_hooks(onMalloc, onFree) != 0;
    EXPECT_TRUE(installed);
    // The maximum is reset before recording starts, and recording stops right after work, so
    // allocations before and after it are not counted.
    largest = 0;
    recording = true;
    work();
    recording = false;
    return largest;
}
#else
// Without the sanitizer's allocation hooks: how far the peak resident
// memory grew while `work` ran.
std::size_t largestAllocationDuring(const std::function<void()>& work)
{
    rusage before{}, after{};
    getrusage(RUSAGE_SELF, &before);
    work();
    getrusage(RUSAGE_SELF, &after);
    // On Linux ru_maxrss is the whole process's peak in kilobytes, hence × 1024. It grows only
    // when work pushes the peak past its earlier high: from 50000 to 50100 KB reads as 102400
    // bytes, and an allocation below the old peak reads as 0.
    return static_cast<std::size_t>(after.ru_maxrss - before.ru_maxrss) * 1024;
}
#endif

// Gives a writable copy of an embedded asset to patch.
std::vector<std::byte> copyOf(std::span<const std::byte> bytes) { return {bytes.begin(), bytes.end()}; }

void put(std::vector<std::byte>& bytes, std::size_t at, std::uint32_t value, int count, bool bigEndian = false)
{
    for (int i = 0; i < count; ++i) {
        // Writes the low count bytes of value, least significant first, or most significant first
        // when bigEndian is set. For example, 0x1234 with count 2, big-endian, gives 0x12 then
        // 0x34. bytes.at throws std::out_of_range instead of writing past the end.
        const int shift = 8 * (bigEndian ? count - 1 - i : i);
        bytes.at(at + static_cast<std::size_t>(i)) = std::byte((value >> shift) & 0xff);
    }
}

std::size_t find(const std::vector<std::byte>& bytes, std::string_view pattern, int occurrence = 0)
{
    const auto* data = reinterpret_cast<const char*>(bytes.data());
    std::size_t at = std::string_view(data, bytes.size()).find(pattern);
    // occurrence counts from 0, so 2 finds the third match. Each search starts one byte past the
    // last match, so matches may overlap. A missing pattern fails the test and returns npos.
    while (occurrence-- > 0 && at != std::string_view::npos)
        at = std::string_view(data, bytes.size()).find(pattern, at + 1);
    EXPECT_NE(at, std::string_view::npos) << "pattern not in the fixture";
    return at;
}

// The fixtures' placeholders with their headers changed to claim a larger
// picture: a few bytes that would cost a decoder up to a gigabyte.
std::vector<std::byte> jpegClaiming(int width, int height)
{
    auto bytes = copyOf(embedded("button.jpg"));
    const std::size_t sof = find(bytes, "\xff\xc0");
    // In a JPEG baseline frame header, the marker is followed by a 2-byte length and a 1-byte
    // precision, then height and width as big-endian 16-bit values, hence offsets 5 and 7.
    put(bytes, sof + 5, static_cast<std::uint32_t>(height), 2, true);
    put(bytes, sof + 7, static_cast<std::uint32_t>(width), 2, true);
    return bytes;
}

std::vector<std::byte> bmpClaiming(int width, int height)
{
    auto bytes = copyOf(embedded("bg.bmp"));
    // The BMP info header holds width at byte 18 and height at byte 22 as signed 32-bit
    // little-endian values. A negative height such as −16384 marks a top-down bitmap and is
    // written as its two's complement.
    put(bytes, 18, static_cast<std::uint32_t>(width), 4);
    put(bytes, 22, static_cast<std::uint32_t>(height), 4);
    return bytes;
}

// The logical screen, and the frame `frame` (-1: none), of the three-frame
// animation, whose frames all stand at (0, 0) and measure 16 x 16.
std::vector<std::byte> gifClaiming(QSize screen, int frame, QSize frameSize)
{
    auto bytes = copyOf(embedded("anim.gif"));
    // The GIF logical screen's width and height are little-endian 16-bit values at offsets 6 and
    // 8, right after the signature.
    put(bytes, 6, static_cast<std::uint32_t>(screen.width()), 2);
    put(bytes, 8, static_cast<std::uint32_t>(screen.height()), 2);
    if (frame >= 0) {
        const std::size_t at = find(bytes, std::string_view("\x2c\0\0\0\0\x10\0\x10\0", 9), frame);
        // In an image descriptor, the separator byte and two 2-byte position fields come first, so
        // the frame's width is at +5 and its height at +7.
        put(bytes, at + 5, static_cast<std::uint32_t>(frameSize.width()), 2);
        put(bytes, at + 7, static_cast<std::uint32_t>(frameSize.height()), 2);
    }
    return bytes;
}

// The icon's one image, its directory entry saying 256 x 256, its bitmap
// header claiming more (the height counts image and mask).
std::vector<std::byte> icoClaiming(int width, int height)
{
    auto bytes = copyOf(embedded("icon.ico"));
    // A 0 in the directory entry's width and height bytes means 256. The image data starts at 22,
    // after the 6-byte header and one 16-byte entry, and its bitmap header holds the width at +4
    // and the height at +8.
    put(bytes, 6, 0, 1);
    put(bytes, 7, 0, 1);
    const std::size_t data = 22;
    put(bytes, data + 4, static_cast<std::uint32_t>(width), 4);
    put(bytes, data + 8, static_cast<std::uint32_t>(height), 4);
    return bytes;
}

// An icon whose one image is a PNG that claims its size in its header.
std::vector<std::byte> icoWithPngClaiming(int width, int height)
{
    // The 33 image bytes are the 8-byte signature, the chunk length and type, the 13-byte header
    // body and a 4-byte check field: 8 + 4 + 4 + 13 + 4.
    std::vector<std::byte> bytes(22 + 33);
    put(bytes, 2, 1, 2);   // an icon
    put(bytes, 4, 1, 2);   // one image
    put(bytes, 14, 33, 4); // its bytes
    put(bytes, 18, 22, 4); // where they start
    const std::string_view png("\x89PNG\r\n\x1a\n\0\0\0\x0dIHDR", 16);
    std::memcpy(bytes.data() + 22, png.data(), png.size());
    // The header body starts at byte 16 of the image, with big-endian width at 16 and height at
    // 20.
    put(bytes, 22 + 16, static_cast<std::uint32_t>(width), 4, true);
    put(bytes, 22 + 20, static_cast<std::uint32_t>(height), 4, true);
    put(bytes, 22 + 24, 0x08060000, 4, true);  // 8-bit RGBA
    return bytes;
}

struct OversizedCase {
    const char* name;
    const char* asset;  // its name gives the format
    std::function<std::vector<std::byte>()> craft;
    QSize claimed;  // among the sizes its headers declare
};

void PrintTo(const OversizedCase& c, std::ostream* out) { *out << c.name; }

class OversizedPicture : public AssetsTest, public ::testing::WithParamInterface<OversizedCase> {};

// Refused from the headers: blank as a missing picture, and nothing of the
// claimed size is ever allocated.
TEST_P(OversizedPicture, IsRefusedBeforeDecoding)
{
    const OversizedCase& c = GetParam();
    const std::vector<std::byte> bytes = c.craft();
    // The format must come from the bytes too. "UnnamedJpeg" gives the name "picture", which
    // carries no extension.
    const auto format = pictureFormat(c.asset, bytes);
    ASSERT_TRUE(format);
    const std::vector<QSize> sizes = declaredSizes(bytes, *format);
    EXPECT_NE(std::find(sizes.begin(), sizes.end(), c.claimed), sizes.end());
    // The header check alone must refuse the picture, and declaredSizes must list the claimed size
    // among those it found.
    EXPECT_FALSE(declaresDecodableSize(bytes, *format));

    Picture picture;
    const std::size_t allocated = largestAllocationDuring([&] { picture = decodePicture(bytes, c.asset); });
    EXPECT_TRUE(picture.isNull());
    // The decode must give a null picture while no single allocation reaches 1 MiB (1 << 20).
    EXPECT_LT(allocated, 1u << 20);
    if (*format == PictureFormat::Jpeg) {
        // decodeJpeg is also measured on its own, so the JPEG decoder refuses the claimed size
        // without relying on decodePicture's header check.
        EXPECT_LT(largestAllocationDuring([&] { EXPECT_TRUE(decodeJpeg(bytes).isNull()); }), 1u << 20);
    }
}

// These cases reach each limit. JpegLongStrip has few pixels but a side of 8000, above 4096. The
// top-down BMP must be reported as positive 16384. The GIF cases claim the size on the screen, on
// the first frame of an empty screen, or on the third frame. The ICO bitmap's 8192 height counts
// image and mask.
INSTANTIATE_TEST_SUITE_P(
    Crafted, OversizedPicture,
    ::testing::Values(
        OversizedCase{"Jpeg16384", "button.jpg", [] { return jpegClaiming(16384, 16384); }, QSize(16384, 16384)},
        OversizedCase{"JpegLongStrip", "button.jpg", [] { return jpegClaiming(8000, 10); }, QSize(8000, 10)},
        OversizedCase{"Bmp4096", "bg.bmp", [] { return bmpClaiming(4096, 4096); }, QSize(4096, 4096)},
        OversizedCase{"Bmp16384TopDown", "bg.bmp", [] { return bmpClaiming(16384, -16384); }, QSize(16384, 16384)},
        OversizedCase{"GifScreen", "anim.gif", [] { return gifClaiming({4000, 4000}, -1, {}); }, QSize(4000, 4000)},
        OversizedCase{"GifFirstFrameOnAnEmptyScreen", "anim.gif", [] { return gifClaiming({0, 0}, 0, {4000, 4000}); },
                      QSize(4000, 4000)},
        OversizedCase{"GifThirdFrame", "anim.gif", [] { return gifClaiming({16, 16}, 2, {3000, 3000}); },
                      QSize(3000, 3000)},
        OversizedCase{"IcoBitmap", "icon.ico", [] { return icoClaiming(4096, 8192); }, QSize(4096, 8192)},
        OversizedCase{"IcoPng", "icon.ico", [] { return icoWithPngClaiming(16384, 16384); }, QSize(16384, 16384)},
        OversizedCase{"UnnamedJpeg", "picture", [] { return jpegClaiming(16384, 16384); }, QSize(16384, 16384)}),
    [](const auto& p) { return std::string(p.param.name); });

// The headers of the fixtures' placeholders, read as they are.
TEST_F(AssetsTest, HeadersDeclareThePlaceholdersSizes)
{
    const auto sizesOf = [](const char* name) {
        const auto bytes = embedded(name);
        return declaredSizes(bytes, pictureFormat(name, bytes).value());
    };
    EXPECT_EQ(sizesOf("bg.bmp"), std::vector<QSize>{QSize(64, 48)});
    EXPECT_EQ(sizesOf("button.jpg"), std::vector<QSize>{QSize(40, 20)});
    EXPECT_EQ(sizesOf("anim.gif"), std::vector<QSize>(3, QSize(16, 16)));
    // The icon declares 32 × 32 in its directory entry and 32 × 64 in its bitmap header, whose
    // height counts image and mask. corrupt.jpg has no readable header, so it declares nothing.
    EXPECT_EQ(sizesOf("icon.ico"), (std::vector<QSize>{QSize(32, 32), QSize(32, 64)}));
    EXPECT_TRUE(declaredSizes(embedded("corrupt.jpg"), PictureFormat::Jpeg).empty());
}

// A few times the largest window (800 x 600), no more.
TEST_F(AssetsTest, DecodeLimitIsSidesAndPixels)
{
    // Sides are capped at 4096, and so is the pixel count: 1600 × 1200 = 1,920,000 passes, 1601 ×
    // 1200 = 1,921,200 fails, and 4096 × 400 = 1,638,400 passes. A zero or negative side always
    // fails.
    EXPECT_TRUE(withinDecodeLimit({800, 600}));
    EXPECT_TRUE(withinDecodeLimit({1600, 1200}));
    EXPECT_FALSE(withinDecodeLimit({1601, 1200}));
    EXPECT_TRUE(withinDecodeLimit({4096, 400}));
    EXPECT_FALSE(withinDecodeLimit({4097, 1}));
    EXPECT_FALSE(withinDecodeLimit({1, 4097}));
    EXPECT_FALSE(withinDecodeLimit({0, 10}));
    EXPECT_FALSE(withinDecodeLimit({-5, 10}));
}

// Every prefix of a good JPEG, and a damaged copy, must decode or fail cleanly.
TEST_F(AssetsTest, EveryTruncationOfAJpegIsHandled)
{
    const auto good = embedded("button.jpg");
    // The results are ignored: only a crash or a sanitizer report fails these decodes.
    for (std::size_t n = 0; n < good.size(); n += 7)
        (void)decodeJpeg(good.first(n));
    std::vector<std::byte> damaged(good.begin(), good.end());
    // Every 13th byte from offset 20 on becomes 0xFF, the byte that starts a JPEG marker.
    for (std::size_t i = 20; i < damaged.size(); i += 13)
        damaged[i] = std::byte{0xFF};
    (void)decodeJpeg(damaged);
    EXPECT_TRUE(decodeJpeg(std::span<const std::byte>()).isNull());
}

std::vector<std::byte> bytesOf(std::string_view text)
{
    std::vector<std::byte> bytes(text.size());
    // memcpy with a null pointer is undefined even for zero bytes, and an empty vector's data()
    // may be null.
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
    // The header is 44 bytes. The RIFF size is 36 + dataSize, the bytes after its first 8. The
    // format chunk is 16 bytes, with a block align of channels × bits / 8 and a byte rate of rate
    // × that. For 2 channels of 16 bits at 44100 Hz these are 4 and 176400. A dataSize of
    // 0xFFFFFFFF makes the RIFF size wrap to 35.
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
    // Only PCM format 1 with at least one channel is accepted. The fmt chunk must come before the
    // data, and the header must be complete.
    ASSERT_EQ(sound.has_value(), c.valid);
    if (sound) {
        // The PCM is clamped to the bytes present: 10 available bytes give 8, a whole number of
        // 4-byte frames, and 3 bytes of 1-byte frames give 3, however much is declared.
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
