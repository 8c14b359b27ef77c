#pragma once
// Win32 window words as the login launcher reads and writes them: the
// style bits of our windows and the constants of the calls it makes.
#include <cstdint>

#include "gui/model/WindowDefinition.h"

namespace gui::native {

inline constexpr int kGwlStyle = -16;
inline constexpr int kGwlExStyle = -20;

inline constexpr std::uint32_t kWsPopup = 0x80000000u;
inline constexpr std::uint32_t kWsVisible = 0x10000000u;
inline constexpr std::uint32_t kWsClipSiblings = 0x04000000u;
inline constexpr std::uint32_t kWsClipChildren = 0x02000000u;
inline constexpr std::uint32_t kWsCaption = 0x00C00000u;
inline constexpr std::uint32_t kWsSysMenu = 0x00080000u;

inline constexpr std::uint32_t kWsExWindowEdge = 0x00000100u;
inline constexpr std::uint32_t kWsExAppWindow = 0x00040000u;
inline constexpr std::uint32_t kWsExLayered = 0x00080000u;

inline constexpr int kLwaColorKey = 1;
inline constexpr int kLwaAlpha = 2;

inline constexpr int kWmNcLButtonDown = 0xA1;
inline constexpr int kHtCaption = 2;

inline std::uint32_t initialStyle(const WindowDefinition& def)
{
    std::uint32_t style = kWsVisible | kWsClipSiblings | kWsClipChildren;
    return def.border == BorderStyle::None ? style | kWsPopup : style | kWsCaption | kWsSysMenu;
}

inline std::uint32_t initialExStyle(const WindowDefinition& def)
{
    std::uint32_t style = def.border == BorderStyle::None ? 0 : kWsExWindowEdge;
    return def.inTaskBar ? style | kWsExAppWindow : style;
}

// COLORREF (0x00BBGGRR) to 0xRRGGBB.
inline std::uint32_t colorRefToRgb(std::uint32_t colorRef)
{
    return ((colorRef & 0xFFu) << 16) | (colorRef & 0xFF00u) | ((colorRef >> 16) & 0xFFu);
}

} // namespace gui::native
