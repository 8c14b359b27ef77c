// The stored password form: its layout, its salt, the standard function
// behind it, the bytes a password is hashed as, and the values it must refuse.
#include "launch/loginpad/account/PasswordForm.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <ostream>
#include <regex>
#include <string>
#include <vector>

#include "gui/platform/Gbk.h"

namespace loginpad::account {
namespace {

std::string utf8(char32_t c)
{
    std::string out;
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        out += static_cast<char>(0xC0 | c >> 6);
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        out += static_cast<char>(0xE0 | c >> 12);
        out += static_cast<char>(0x80 | (c >> 6 & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | c >> 18);
        out += static_cast<char>(0x80 | (c >> 12 & 0x3F));
        out += static_cast<char>(0x80 | (c >> 6 & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
    return out;
}

std::string fromHex(std::string_view hex)
{
    std::string out;
    for (std::size_t i = 0; i + 1 < hex.size(); i += 2)
        out += static_cast<char>(std::stoi(std::string(hex.substr(i, 2)), nullptr, 16));
    return out;
}

TEST(PasswordForm, IsMarkerCostSaltAndHashInHex)
{
    const std::string form = storedPasswordForm("口令 one", 1000);
    EXPECT_TRUE(std::regex_match(form, std::regex(R"(\$pbkdf2-sha256\$1000\$[0-9a-f]{32}\$[0-9a-f]{64})"))) << form;
    EXPECT_TRUE(passwordMatches("口令 one", form));
    EXPECT_FALSE(passwordMatches("口令 onE", form));
    EXPECT_FALSE(passwordMatches("", form));
    EXPECT_NE(storedPasswordForm("口令 one", 1000), form);  // a new salt every time
    EXPECT_EQ(storedPasswordForm("口令 one", kMaxIterations + 1), "");  // a form nothing would match
}

// Forms made by another PBKDF2-HMAC-SHA-256 over the bytes named, salt
// 00 01 .. 0f, two rounds. They pin the bytes that stored forms depend on:
// a form made before any character outside code page 936 had bytes of its
// own ("密码" as C3 DC C2 EB) still matches.
TEST(PasswordForm, IsStandardPbkdf2OverThePasswordsBytes)
{
    const std::string salt = "$pbkdf2-sha256$2$000102030405060708090a0b0c0d0e0f$";
    EXPECT_TRUE(passwordMatches("passwd", salt + "8dae71f9102fde73e91bfc3dc51f39ca797d7c153a816abf19d019edee0109bc"));
    const std::string mima = salt + "8654923D32E03BC5AE0022F6036C778E52224D88B691D9BDA662E8A3AD67F848";  // upper case reads too
    EXPECT_TRUE(passwordMatches("密码", mima));
    EXPECT_FALSE(passwordMatches("??", mima));
    // 94 39 FC 36 twice: the GB18030 bytes of U+1F600.
    const std::string grin = salt + "14b533046a14b88a1ee9a16ff7266b751ee845d15def206111d2a1496aaa0245";
    EXPECT_TRUE(passwordMatches("😀😀", grin));
    EXPECT_FALSE(passwordMatches("??", grin));
    EXPECT_FALSE(passwordMatches("🍕🍕", grin));
}

TEST(PasswordForm, PlainValuesOfOlderFilesStillMatchByteForByte)
{
    EXPECT_TRUE(passwordMatches("secret", "secret"));
    EXPECT_TRUE(passwordMatches("口令", "口令"));
    EXPECT_FALSE(passwordMatches("Secret", "secret"));
    EXPECT_FALSE(passwordMatches("secret ", "secret"));
    EXPECT_FALSE(passwordMatches("secret", ""));
}

struct BytesCase {
    const char* name;
    std::string password;
    std::string hex;
};

void PrintTo(const BytesCase& c, std::ostream* out) { *out << c.name; }

class PasswordBytes : public ::testing::TestWithParam<BytesCase> {};

TEST_P(PasswordBytes, AreCodePage936OrTheFourByteForm)
{
    EXPECT_EQ(passwordBytes(GetParam().password), fromHex(GetParam().hex));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, PasswordBytes,
    ::testing::Values(
        BytesCase{"Ascii", "pw\\?~", "70775c3f7e"}, BytesCase{"Han", "密码", "c3dcc2eb"},
        BytesCase{"EuroAsCodePage936HasIt", "€", "80"},
        // Above U+FFFF: GB18030's own bytes.
        BytesCase{"Grin", "😀", "9439fc36"}, BytesCase{"Pizza", "🍕", "9439b833"},
        BytesCase{"FirstAboveBmp", utf8(0x10000), "90308130"}, BytesCase{"Last", utf8(0x10FFFF), "e3329a35"},
        // Up to U+FFFF, in the range GB18030 leaves unassigned; never the
        // A6 D9 that GB18030-2005 gives U+FE10.
        BytesCase{"VerticalComma", "︐", "8f39cd34"}, BytesCase{"Hangul", "한", "8f31ab34"},
        BytesCase{"Nul", std::string(1, '\0'), "00"},
        // Code page 936's converter drops tag characters without a word.
        BytesCase{"Tag", "a" + utf8(0xE0001), "61d3369539"},
        // Not UTF-8: each byte on its own, beyond every code point.
        BytesCase{"StrayByte", "\xff", "e332b431"},
        BytesCase{"Overlong", "\xc0\x80", "e332ad38e332a734"},
        BytesCase{"Surrogate", "\xed\xa0\x80", "e332b233e332aa36e332a734"},
        BytesCase{"CutSequence", "\xe5\xaf" "a", "e332b135e332ac3161"}),
    [](const auto& p) { return std::string(p.param.name); });

// Every code point and every byte that cannot start a character, in one text.
// The bytes split back into one piece per character (one byte below 0x81;
// else four when the second is a digit, two otherwise), no two pieces are
// equal, so no two texts share bytes, and a character that code page 936
// holds keeps its code page 936 bytes.
// A piece of up to four bytes as one number: its size above its bytes.
std::uint64_t pack(std::string_view piece)
{
    std::uint64_t value = 0;
    for (char byte : piece)
        value = value << 8 | static_cast<unsigned char>(byte);
    return std::uint64_t{piece.size()} << 32 | value;
}

TEST(PasswordBytes, EveryCharacterGetsBytesOfItsOwn)
{
    std::vector<std::string_view> characters;  // views into text
    std::string text;
    std::vector<std::size_t> starts;
    for (char32_t c = 0; c <= 0x10FFFF; ++c) {
        if (c >= 0xD800 && c <= 0xDFFF)
            continue;
        starts.push_back(text.size());
        text += utf8(c);
    }
    for (int b = 0x80; b <= 0xFF; ++b) {
        starts.push_back(text.size());
        text += static_cast<char>(b);
    }
    starts.push_back(text.size());
    for (std::size_t i = 0; i + 1 < starts.size(); ++i)
        characters.push_back(std::string_view(text).substr(starts[i], starts[i + 1] - starts[i]));

    const std::string bytes = passwordBytes(text);
    std::vector<std::uint64_t> pieces;
    pieces.reserve(characters.size());
    for (std::size_t at = 0; at < bytes.size();) {
        const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(bytes[i]); };
        const std::size_t size =
            byte(at) < 0x81 ? 1 : at + 1 < bytes.size() && byte(at + 1) >= 0x30 && byte(at + 1) <= 0x39 ? 4 : 2;
        ASSERT_LE(at + size, bytes.size());
        pieces.push_back(pack(std::string_view(bytes).substr(at, size)));
        at += size;
    }
    ASSERT_EQ(pieces.size(), characters.size());
    std::vector<std::uint64_t> sorted = pieces;
    std::sort(sorted.begin(), sorted.end());
    EXPECT_EQ(std::adjacent_find(sorted.begin(), sorted.end()), sorted.end());

    // Code page 936 holds nothing above U+FFFF.
    std::size_t held = 0;
    for (std::size_t i = 0; i < characters.size(); ++i) {
        const std::string gbk = characters[i].size() < 4 ? gui::platform::utf8ToGbk(characters[i]) : "";
        if (gbk.empty() || (gbk == "?" && characters[i] != "?")) {
            ASSERT_EQ(pieces[i] >> 32, 4u) << i;
        } else {
            ASSERT_EQ(pieces[i], pack(gbk)) << i;
            ++held;
        }
    }
    EXPECT_EQ(held, 21920u);  // 128 ASCII, the euro sign and 21791 two-byte characters
}

struct DistinctPair {
    const char* name;
    std::string a, b;
};

void PrintTo(const DistinctPair& p, std::ostream* out) { *out << p.name; }

class DifferentPasswords : public ::testing::TestWithParam<DistinctPair> {};

// Passwords that code page 936 alone would have made one: neither logs in
// with the other, stored hashed or in clear.
TEST_P(DifferentPasswords, NeitherMatchesTheOther)
{
    const auto& [name, a, b] = GetParam();
    EXPECT_NE(passwordBytes(a), passwordBytes(b));
    const std::string formA = storedPasswordForm(a, 10), formB = storedPasswordForm(b, 10);
    EXPECT_TRUE(passwordMatches(a, formA));
    EXPECT_TRUE(passwordMatches(b, formB));
    EXPECT_FALSE(passwordMatches(b, formA));
    EXPECT_FALSE(passwordMatches(a, formB));
    EXPECT_TRUE(passwordMatches(a, a));
    EXPECT_FALSE(passwordMatches(b, a));
    EXPECT_FALSE(passwordMatches(a, b));
}

INSTANTIATE_TEST_SUITE_P(
    Pairs, DifferentPasswords,
    ::testing::Values(DistinctPair{"GrinAndPizza", "😀😀", "🍕🍕"}, DistinctPair{"GrinAndQuestionMarks", "😀😀", "??"},
                      DistinctPair{"PizzaAndQuestionMarks", "🍕🍕", "??"},
                      DistinctPair{"VerticalCommaAndPrivateUse", "︐", "\uE78D"},
                      DistinctPair{"HangulAndQuestionMark", "비밀", "??"}, DistinctPair{"EuroAndQuestionMark", "€", "?"},
                      DistinctPair{"TagAndNone", "pw" + utf8(0xE0001), "pw"},
                      DistinctPair{"StrayByteAndQuestionMark", "\xff", "?"}),
    [](const auto& p) { return std::string(p.param.name); });

// "right-pw" under salt 00 01 .. 0f, one round, as another PBKDF2 gives it
// with 64 bytes of output (the first 32 are the hash we store).
constexpr std::string_view kSalt = "000102030405060708090a0b0c0d0e0f";
constexpr std::string_view kLongHash = "5146d4d7dc83f842363a49625e41e63103536db23552dcaceb8d1a5a2222757a"
                                       "4283306992a284c4a72fc15e7e3559a478e2757580d856052191a9643549a0bb";

std::string form(std::string_view cost, std::string_view salt, std::string_view hash)
{
    return std::string(kPasswordMarker) + std::string(cost) + "$" + std::string(salt) + "$" + std::string(hash);
}

TEST(PasswordForm, OnlyTheWrittenShapeMatches)
{
    ASSERT_TRUE(passwordMatches("right-pw", form("1", kSalt, kLongHash.substr(0, 64))));
    struct Case {
        const char* name;
        std::string stored;
    };
    const Case cases[] = {
        // Right password, each a prefix of its right hash: by chance alone a
        // wrong password would match one byte every 256th time.
        {"OneByteHash", form("1", kSalt, kLongHash.substr(0, 2))},
        {"ThirtyOneByteHash", form("1", kSalt, kLongHash.substr(0, 62))},
        {"ThirtyThreeByteHash", form("1", kSalt, kLongHash.substr(0, 66))},
        {"SixtyFourByteHash", form("1", kSalt, kLongHash)},
        // Its right hash under a 15-byte salt 00 .. 0e.
        {"FifteenByteSalt",
         form("1", kSalt.substr(0, 30), "ae33be39659f6afbf9fc9fabc92051b0c1bbcf8242dffbf20ed267f9ec9b9e9b")},
    };
    for (const Case& c : cases)
        EXPECT_FALSE(passwordMatches("right-pw", c.stored)) << c.name;
}

class BrokenForm : public ::testing::TestWithParam<std::string> {};

// A value with the marker is a hashed value; one that does not parse matches
// nothing, not even itself typed in. A count above the cap is refused before
// any hashing: 2,000,000,000 rounds would take hours, far past the test's
// time limit.
TEST_P(BrokenForm, MatchesNothing)
{
    EXPECT_FALSE(passwordMatches("right-pw", GetParam()));
    EXPECT_FALSE(passwordMatches(GetParam(), GetParam()));
}

const std::string kHash(kLongHash.substr(0, 64));

INSTANTIATE_TEST_SUITE_P(
    Values, BrokenForm,
    ::testing::Values("$pbkdf2-sha256$", "$pbkdf2-sha256$passwd", "$pbkdf2-sha256$1$" + std::string(kSalt),
                      form("x", kSalt, kHash), form("0", kSalt, kHash), form("-1", kSalt, kHash),
                      form("1 ", kSalt, kHash), form("99999999999", kSalt, kHash), form("2000000000", kSalt, kHash),
                      form("1", "000102030405060708090a0b0c0dzz0f", kHash), form("1", kSalt.substr(1), kHash),
                      form("1", "", kHash), form("1", kSalt, ""), form("1", kSalt, kHash + "$"),
                      form("1", kSalt, kHash.substr(0, 63))));

} // namespace
} // namespace loginpad::account
