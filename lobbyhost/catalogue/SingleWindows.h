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

// ArmoryWindows.cpp: the armory pages, laid out from the armory tables
// (ArmoryTables.h), the converter menu and the done notice.
gui::WindowDefinition armoryWindow();
gui::WindowDefinition armoryPage2();
gui::WindowDefinition converterMenu();
gui::WindowDefinition convertDoneNotice();

// GiftWindows.cpp: the gift page and the lucky-draw window (LuckyDraw.h
// names the controls a draw writes).
gui::WindowDefinition giftPackWindow();
gui::WindowDefinition luckyDrawWindow();

} // namespace lobbyhost
