#pragma once
// How a password is kept in the account file: never in clear. A stored
// value is one line of printable ASCII,
//   $pbkdf2-sha256$<iterations>$<salt, 32 hex digits>$<hash, 64 hex digits>
// PBKDF2-HMAC-SHA-256 over passwordBytes(password). A value without the
// marker is a password written in clear by an older program; it is still
// accepted.
#include <string>
#include <string_view>

namespace loginpad::account {

inline constexpr std::string_view kPasswordMarker = "$pbkdf2-sha256$";
inline constexpr int kDefaultIterations = 600'000;
inline constexpr int kSaltBytes = 16;
inline constexpr int kHashBytes = 32;
// A stored value names its own cost; one from elsewhere must not freeze the
// window for minutes.
inline constexpr int kMaxIterations = 10'000'000;

// The bytes a password is hashed and compared as: its bytes in code page 936,
// which older programs wrote and our earlier forms were made from, for every
// character code page 936 holds; any other character gets four bytes of its
// own (gui::platform::utf8ToGbkDistinct). Code page 936 alone turns every
// character it lacks into "?", so "😀😀", "🍕🍕" and "??" would be one
// password. Refusing such characters at registration instead would still
// leave the log-in to tell them apart, and would refuse passwords that a
// keyboard gives freely, so they are kept. Two different passwords never give
// the same bytes.
std::string passwordBytes(std::string_view password);

// The stored form of the password with a fresh random salt. The iteration
// count is a parameter so that tests of other behaviour can keep hashing
// cheap; the program always uses kDefaultIterations. Empty when no random
// salt could be drawn.
std::string storedPasswordForm(std::string_view password, int iterations = kDefaultIterations);

// True when the typed password matches the stored value: a stored form that
// its own salt and cost reproduce, or a value without the marker whose bytes
// equal the password's. The comparison takes the same time wherever the two
// differ. A value with the marker that is not exactly the form we write
// (kSaltBytes of salt, kHashBytes of hash, 1 to kMaxIterations rounds)
// matches nothing: a shorter hash would let wrong passwords in by chance.
bool passwordMatches(std::string_view typed, std::string_view stored);

} // namespace loginpad::account
