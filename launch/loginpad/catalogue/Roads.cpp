/*
 * Holds the tables behind serverWindows and launchRoads and looks up a road's row by its position.
 */
#include "Roads.h"

#include "Ids.h"

namespace loginpad {
namespace {

// Row 0 has no road; rows 1 and 2 must follow Road order, since serverWindow reads row 1 +
// indexOf(road), so Netcom, 1, gives row 2.
constexpr ServerWindowData kServerWindows[] = {
    {kServerWindow, std::nullopt, 0x1601004Au, 774, 658, 282},
    {kServerWindowTelecom, Road::Telecom, 0x1601009Fu, 776, 656, 216},
    {kServerWindowNetcom, Road::Netcom, 0x160100C8u, 774, 658, 222},
};

// Rows in Road order, Telecom at 0.
constexpr LaunchRoad kLaunchRoads[] = {
    {Road::Telecom, kLaunchNoticeTelecom, 0x1601007Du, kLaunchProgressTelecom, 0x1601008Au},
    {Road::Netcom, kLaunchNoticeNetcom, 0x16010118u, kLaunchProgressNetcom, 0x16010126u},
};

} // namespace

std::span<const ServerWindowData> serverWindows() { return kServerWindows; }
const ServerWindowData& serverWindow(Road road) { return kServerWindows[1 + indexOf(road)]; }
std::span<const LaunchRoad> launchRoads() { return kLaunchRoads; }
const LaunchRoad& launchRoad(Road road) { return kLaunchRoads[indexOf(road)]; }

} // namespace loginpad
