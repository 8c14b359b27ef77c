#pragma once
// The single windows of lobbyhost by name. The room pages and create-room
// dialogs are named through the room table (RoomTable.h).
#include "gui/model/Ids.h"

namespace lobbyhost::win {

inline constexpr gui::WindowId kWelcome = 0x52010001;  // start window, styled as a server list
inline constexpr gui::WindowId kSystemMenu = 0x52010020;
inline constexpr gui::WindowId kWelcomeNotice = 0x52010029;  // "choose a server first"
inline constexpr gui::WindowId kLobby = 0x52010037;
inline constexpr gui::WindowId kLobbyNotice = 0x520100d6;  // "press + in the game to add bots"
inline constexpr gui::WindowId kArmory = 0x5201008e;       // weapons tab
inline constexpr gui::WindowId kArmoryPage2 = 0x5201112c;  // characters tab
inline constexpr gui::WindowId kConverterMenu = 0x52010283;
inline constexpr gui::WindowId kConvertDoneNotice = 0x52010277;
inline constexpr gui::WindowId kGiftPack = 0x5201063d;
inline constexpr gui::WindowId kLuckyDraw = 0x52010643;
inline constexpr gui::WindowId kExitConfirm = 0x52011160;

// The dialog that every create-room button of the lobby opens: 团队竞技模式 / 运输船.
inline constexpr gui::WindowId kFirstCreateRoomDialog = 0x520106cd;

} // namespace lobbyhost::win
