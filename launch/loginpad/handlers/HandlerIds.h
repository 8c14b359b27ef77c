#pragma once
// loginpad's handlers, named by number in the window data: the family in
// the second byte; for the server windows and the two roads, the low byte
// says which window or road (see catalogue/Roads.h).
#include <cstddef>

#include "gui/model/WindowDefinition.h"

namespace loginpad::handler {

// Login window and registration dialog: one-off handlers.
inline constexpr gui::HandlerId kLoginCreated = 0x0101;
inline constexpr gui::HandlerId kReloadStoredAccount = 0x0102;
inline constexpr gui::HandlerId kCheckLogin = 0x0103;
inline constexpr gui::HandlerId kOpenRegisterDialog = 0x0104;
inline constexpr gui::HandlerId kOpenHelpPage = 0x0105;
inline constexpr gui::HandlerId kOpenHomePage = 0x0106;
inline constexpr gui::HandlerId kDragLoginWindow = 0x0107;
inline constexpr gui::HandlerId kMinimiseLoginWindow = 0x0108;
inline constexpr gui::HandlerId kCloseLoginWindow = 0x0109;
inline constexpr gui::HandlerId kRegisterAccount = 0x010A;
inline constexpr gui::HandlerId kCancelRegistration = 0x010B;

// Server windows: family | index in serverWindows().
inline constexpr gui::HandlerId kServerCreated = 0x0200;
inline constexpr gui::HandlerId kTelecomEntry = 0x0300;
inline constexpr gui::HandlerId kNetcomEntry = 0x0400;
inline constexpr gui::HandlerId kServerLogIn = 0x0500;
inline constexpr gui::HandlerId kServerBack = 0x0600;
inline constexpr gui::HandlerId kServerMinimise = 0x0700;
inline constexpr gui::HandlerId kServerClose = 0x0800;
inline constexpr gui::HandlerId kServerDrag = 0x0900;

// Launch windows: family | index in launchRoads().
inline constexpr gui::HandlerId kRunLaunchNotice = 0x0A00;
inline constexpr gui::HandlerId kProgressCreated = 0x0B00;
inline constexpr gui::HandlerId kRunProgressSequence = 0x0C00;

constexpr gui::HandlerId of(gui::HandlerId family, std::size_t index)
{
    return family | static_cast<gui::HandlerId>(index);
}
constexpr gui::HandlerId familyOf(gui::HandlerId id) { return id & 0xff00u; }
constexpr std::size_t indexOf(gui::HandlerId id) { return id & 0xffu; }

} // namespace loginpad::handler
