/*
 * Makes and checks stored password forms: storedPasswordForm draws a salt, runs pbkdf2 and writes
 * marker, count, salt and hash as hex; passwordMatches parses such a value back with parse and
 * fromHex, rehashes the typed password with its salt and count and compares with CRYPTO_memcmp, or
 * compares bytes directly for a value without the marker.
 */
#include "PasswordForm.h"

#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/rand.h>

#include <charconv>
#include <optional>
#include <vector>

#include "gui/platform/Gbk.h"

namespace loginpad::account {
namespace {

using Bytes = std::vector<unsigned char>;

std::string toHex(const Bytes& bytes)
{
    static constexpr char kDigits[] = "0123456789abcdef";
    std::string out;
    out.reserve(bytes.size() * 2);
    for (unsigned char b : bytes) {
        // High nibble then low: byte 0xa7 gives "a7".
        out.push_back(kDigits[b >> 4]);
        out.push_back(kDigits[b & 0xf]);
    }
    return out;
}

int hexDigit(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

// Exactly `size` bytes as hex digits, or nothing.
std::optional<Bytes> fromHex(std::string_view hex, std::size_t size)
{
    // Example: kSaltBytes 16 needs exactly 32 digits; upper and lower case are both accepted.
    if (hex.size() != size * 2)
        return std::nullopt;
    Bytes out;
    for (std::size_t i = 0; i < hex.size(); i += 2) {
        const int high = hexDigit(hex[i]);
        const int low = hexDigit(hex[i + 1]);
        if (high < 0 || low < 0)
            return std::nullopt;
        out.push_back(static_cast<unsigned char>(high * 16 + low));
    }
    return out;
}

std::optional<Bytes> pbkdf2(std::string_view password, const Bytes& salt, int iterations)
{
    // Hashes passwordBytes, the form earlier values were made from, not the UTF-8 text.
    const std::string bytes = passwordBytes(password);
    Bytes out(kHashBytes);
    if (PKCS5_PBKDF2_HMAC(bytes.data(), static_cast<int>(bytes.size()), salt.data(), static_cast<int>(salt.size()),
                          iterations, EVP_sha256(), static_cast<int>(out.size()), out.data()) != 1)
        return std::nullopt;
    return out;
}

struct ParsedForm {
    int iterations = 0;
    Bytes salt;
    Bytes hash;
};

std::optional<ParsedForm> parse(std::string_view stored)
{
    if (!stored.starts_with(kPasswordMarker))
        return std::nullopt;
    stored.remove_prefix(kPasswordMarker.size());
    // Example: after the marker, "600000$<salt>$<hash>" has first at 6; a value with fewer than
    // two dollar signs is refused.
    const std::size_t first = stored.find('$');
    const std::size_t second = first == std::string_view::npos ? first : stored.find('$', first + 1);
    if (second == std::string_view::npos)
        return std::nullopt;
    ParsedForm form;
    const std::string_view count = stored.substr(0, first);
    // The whole count must be digits: "12x" leaves end short of the count's end and is refused.
    const auto [end, error] = std::from_chars(count.data(), count.data() + count.size(), form.iterations);
    auto salt = fromHex(stored.substr(first + 1, second - first - 1), kSaltBytes);
    auto hash = fromHex(stored.substr(second + 1), kHashBytes);
    if (error != std::errc() || end != count.data() + count.size() || form.iterations < 1 ||
        form.iterations > kMaxIterations || !salt || !hash)
        return std::nullopt;
    form.salt = std::move(*salt);
    form.hash = std::move(*hash);
    return form;
}

bool sameBytes(const void* a, const void* b, std::size_t size) { return CRYPTO_memcmp(a, b, size) == 0; }

} // namespace

std::string passwordBytes(std::string_view password) { return gui::platform::utf8ToGbkDistinct(password); }

std::string storedPasswordForm(std::string_view password, int iterations)
{
    Bytes salt(kSaltBytes);
    // An out-of-range cost or a failed random draw gives the empty text.
    if (iterations < 1 || iterations > kMaxIterations || RAND_bytes(salt.data(), static_cast<int>(salt.size())) != 1)
        return {};
    const auto hash = pbkdf2(password, salt, iterations);
    if (!hash)
        return {};
    return std::string(kPasswordMarker) + std::to_string(iterations) + '$' + toHex(salt) + '$' + toHex(*hash);
}

bool passwordMatches(std::string_view typed, std::string_view stored)
{
    if (stored.starts_with(kPasswordMarker)) {
        const auto form = parse(stored);
        if (!form)
            return false;
        const auto hash = pbkdf2(typed, form->salt, form->iterations);
        // Both sides are kHashBytes long here: pbkdf2 makes that many and parse accepts only that
        // many.
        return hash && sameBytes(hash->data(), form->hash.data(), hash->size());
    }
    // A clear value, as older files hold it.
    const std::string a = passwordBytes(typed);
    const std::string b = passwordBytes(stored);
    // Lengths are compared first; CRYPTO_memcmp then takes the same time across bytes of equal
    // length.
    return a.size() == b.size() && sameBytes(a.data(), b.data(), a.size());
}

} // namespace loginpad::account
