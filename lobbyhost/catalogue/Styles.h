#pragma once
// Fonts, colours and picture sets that several lobbyhost windows share.
#include <string>
#include <string_view>

#include "gui/model/Controls.h"

namespace lobbyhost::style {

inline const gui::Font kDefaultFont{};
inline const gui::Font kSong12Bold{"宋体", 12, 700};
inline const gui::Font kSong14Bold{"宋体", 14, 700};
inline const gui::Font kSong16{"宋体", 16, 400};

inline constexpr gui::Colour kRed = gui::Colour::rgbValue(0xff0000);
inline constexpr gui::Colour kWhite = gui::Colour::rgbValue(0xffffff);
inline constexpr gui::Colour kCyan = gui::Colour::rgbValue(0x00ffff);
inline constexpr gui::Colour kSkyBlue = gui::Colour::rgbValue(0x0088ff);
inline constexpr gui::Colour kOrange = gui::Colour::rgbValue(0xff8a15);
inline constexpr gui::Colour kTeal = gui::Colour::rgbValue(0x008080);

// An image button with only its normal picture.
inline gui::PicBtnProps picture(gui::AssetName normal)
{
    return gui::PicBtnProps{std::move(normal), {}, {}, {}};
}

// An image button with normal, hover and pressed pictures: "<base>_n.jpg",
// "<base>_h.jpg" and "<base>_p.jpg".
inline gui::PicBtnProps pictures3(std::string_view base)
{
    const std::string b(base);
    return gui::PicBtnProps{b + "_n.jpg", b + "_h.jpg", b + "_p.jpg", {}};
}

// One line of text over the background, left-aligned.
inline gui::TransLabelProps text(std::string caption, gui::Font font, gui::Colour colour)
{
    return gui::TransLabelProps{std::move(caption), std::move(font), colour, gui::HAlign::Left, false};
}

} // namespace lobbyhost::style
