#pragma once
// How a password is kept in the account file: never in clear. A stored
// value is one line of printable ASCII,
//   $pbkdf2-sha256$<iterations>$<salt, hex>$<hash, hex>
// PBKDF2-HMAC-SHA-256 over the password's bytes in code page 936. A value
// without the marker is a password written in clear by an older program; it
// is still accepted.
#include <string>
#include <string_view>

namespace loginpad::account {

inline constexpr std::string_view kPasswordMarker = "$pbkdf2-sha256$";
inline constexpr int kDefaultIterations = 600'000;
inline constexpr int kSaltBytes = 16;

// The stored form of the password with a fresh random salt. The iteration
// count is a parameter so that tests of other behaviour can keep hashing
// cheap; the program always uses kDefaultIterations. Empty when no random
// salt could be drawn.
std::string storedPasswordForm(std::string_view password, int iterations = kDefaultIterations);

// True when the typed password matches the stored value: a stored form that
// its own salt and parameters reproduce, or a value without the marker that
// equals the password byte for byte. The comparison takes the same time
// wherever the two differ. A value with the marker that does not parse
// matches nothing.
bool passwordMatches(std::string_view typed, std::string_view stored);

} // namespace loginpad::account
