#pragma once
// Fonts, colours and cursors as the stored windows set them.
#include <cstdint>
#include <string>

namespace gui {

// 24-bit RGB, or the system's button-face colour when isDefault is set.
struct Colour {
    bool isDefault = true;
    std::uint32_t rgb = 0;  // 0xRRGGBB

    static constexpr Colour rgbValue(std::uint32_t value) { return Colour{false, value}; }
    static constexpr Colour systemDefault() { return Colour{}; }
    friend bool operator==(const Colour&, const Colour&) = default;
};

inline constexpr Colour kBlack = Colour::rgbValue(0x000000);
inline constexpr Colour kWhite = Colour::rgbValue(0xffffff);

// An empty face means the system's default GUI font. The height is the
// character height in pixels (stored negative in the window data; kept
// positive here). The character set is always 134 (GB2312).
struct Font {
    std::string face;
    int pixelHeight = 0;
    int weight = 400;  // 400 normal, 700 bold

    bool isDefault() const { return face.empty(); }
    friend bool operator==(const Font&, const Font&) = default;
};

enum class Cursor { Arrow, Hand, IBeam };

enum class HAlign { Left = 0, Centre = 1, Right = 2 };

} // namespace gui
