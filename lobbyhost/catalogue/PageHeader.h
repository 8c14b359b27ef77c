#pragma once
// What the full pages (lobby, armory pages, gift page, room pages) share:
// the header texts (broadcast line, welcome line, play-time caption) and the
// top-bar icons.
#include "ControlList.h"

namespace lobbyhost {

inline constexpr const char* kBroadcastText =
    "全区大喇叭：欢迎来到OrvellZand单机版V1.7 新版《Ashfall》，希望你们游戏愉快！";
inline constexpr const char* kWelcomeLineText = "欢迎来到OrvellZand单机版V1.7！";
inline constexpr const char* kPlayTimeText = "正常游戏时间";

// 透明标签1: the red broadcast line; its place differs a little from page to page.
ControlSpec broadcastLine(gui::Rect rect);
// 透明标签16: the white welcome line.
ControlSpec welcomeLine(gui::Rect rect);
// 透明标签5: the blue play-time caption of the lobby and the armory pages.
ControlSpec playTimeCaption();

// The top-bar icons (hand cursor). The gift icon's name and picture vary by page.
ControlSpec giftIcon(std::string name, gui::Rect rect, gui::AssetName picture, std::string parent = {});
ControlSpec armoryIcon(gui::Rect rect, std::string parent = {});      // 图形按钮14
ControlSpec backIcon(gui::Rect rect, std::string parent = {});        // 图形按钮15
ControlSpec systemMenuIcon(gui::Rect rect, std::string parent = {});  // 图形按钮16

// The three texts in the order the lobby and the armory pages store them.
void appendPageHeader(ControlList& list, gui::Rect broadcastRect);

} // namespace lobbyhost
