// The stored password form: its layout, its salt, the standard function
// behind it, and the values it must refuse.
#include "launch/loginpad/account/PasswordForm.h"

#include <gtest/gtest.h>

#include <chrono>
#include <regex>

namespace loginpad::account {
namespace {

TEST(PasswordForm, IsMarkerCostSaltAndHashInHex)
{
    const std::string form = storedPasswordForm("口令 one", 1000);
    EXPECT_TRUE(std::regex_match(form, std::regex(R"(\$pbkdf2-sha256\$1000\$[0-9a-f]{32}\$[0-9a-f]{64})"))) << form;
    EXPECT_TRUE(passwordMatches("口令 one", form));
    EXPECT_FALSE(passwordMatches("口令 onE", form));
    EXPECT_FALSE(passwordMatches("", form));
    EXPECT_NE(storedPasswordForm("口令 one", 1000), form);  // a new salt every time
}

TEST(PasswordForm, IsStandardPbkdf2OverTheGbkBytes)
{
    // Salt "salt", one round: the published PBKDF2-HMAC-SHA-256 vector.
    EXPECT_TRUE(passwordMatches(
        "passwd", "$pbkdf2-sha256$1$73616c74$55ac046e56e3089fec1691c22544b605f94185216dde0465e68b9d57c20dacbc"));
    // "密码" hashed as its code page 936 bytes C3 DC C2 EB; upper-case hex reads too.
    EXPECT_TRUE(passwordMatches(
        "密码", "$pbkdf2-sha256$2$73616C74$2455764344DEE0479E2284836B04C91913E3EA85B74F82E1C65C4F458482B954"));
}

TEST(PasswordForm, PlainValuesOfOlderFilesStillMatchByteForByte)
{
    EXPECT_TRUE(passwordMatches("secret", "secret"));
    EXPECT_TRUE(passwordMatches("口令", "口令"));
    EXPECT_FALSE(passwordMatches("Secret", "secret"));
    EXPECT_FALSE(passwordMatches("secret ", "secret"));
    EXPECT_FALSE(passwordMatches("secret", ""));
}

class BrokenForm : public ::testing::TestWithParam<const char*> {};

// A value with the marker is a hashed value; one that does not parse matches
// nothing, not even itself typed in, and never costs more than a moment.
TEST_P(BrokenForm, MatchesNothing)
{
    const auto start = std::chrono::steady_clock::now();
    EXPECT_FALSE(passwordMatches("passwd", GetParam()));
    EXPECT_FALSE(passwordMatches(GetParam(), GetParam()));
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(20));
}

INSTANTIATE_TEST_SUITE_P(
    Values, BrokenForm,
    ::testing::Values("$pbkdf2-sha256$", "$pbkdf2-sha256$passwd", "$pbkdf2-sha256$1$73616c74",
                      "$pbkdf2-sha256$x$73616c74$55ac", "$pbkdf2-sha256$0$73616c74$55ac",
                      "$pbkdf2-sha256$-1$73616c74$55ac", "$pbkdf2-sha256$1$7361zz74$55ac",
                      "$pbkdf2-sha256$1$73616c7$55ac", "$pbkdf2-sha256$1$$55ac", "$pbkdf2-sha256$1$73616c74$",
                      "$pbkdf2-sha256$99999999999$73616c74$55ac", "$pbkdf2-sha256$2000000000$73616c74$55ac",
                      "$pbkdf2-sha256$1 $73616c74$55ac"));

} // namespace
} // namespace loginpad::account
