#pragma once
// The twelve single windows of lobbyhost, each as stored, without event
// bindings (the handler tables bind themselves once the catalogue is built).
#include "gui/model/WindowDefinition.h"

namespace lobbyhost {

// Welcome road: StartWindows.cpp
gui::WindowDefinition welcomeWindow();
gui::WindowDefinition welcomeNotice();
gui::WindowDefinition systemMenu();
gui::WindowDefinition exitConfirm();

// LobbyWindows.cpp
gui::WindowDefinition lobbyWindow();
gui::WindowDefinition lobbyNotice();

// ArmoryWindows.cpp: the frames and top bars; the weapon and character
// items and the converter buttons belong to the converter launches.
gui::WindowDefinition armoryWindow();
gui::WindowDefinition armoryPage2();
gui::WindowDefinition converterMenu();
gui::WindowDefinition convertDoneNotice();

// GiftWindows.cpp: the gift page's picture and top bar; the draw button,
// its labels and the lucky-draw contents belong to the lucky draw.
gui::WindowDefinition giftPackWindow();
gui::WindowDefinition luckyDrawWindow();

} // namespace lobbyhost
