#pragma once
// The server windows and the two launch roads, Telecom and Netcom, as data:
// what differs between the windows of one family, and which windows belong
// to which road.
#include <optional>
#include <span>
#include <string_view>

#include "gui/model/Ids.h"

namespace loginpad {

enum class Road { Telecom = 0, Netcom = 1 };

inline constexpr std::string_view kTelecomEntry = "OrvellZand单机版【电信入口】";
inline constexpr std::string_view kNetcomEntry = "OrvellZand单机版【网通入口】";

// ServerWindow and its two copies. They share their look; a copy shows the
// entry of its road as chosen, in one more label.
struct ServerWindowData {
    gui::WindowRef window;
    std::optional<Road> road;       // none: ServerWindow itself
    gui::ControlId firstControl;    // controls are numbered on in stored order
    int width;
    int height;
    int listHeight;                 // 图片框1
};

// Index 0 is ServerWindow, then the copies in the order of Road.
std::span<const ServerWindowData> serverWindows();
const ServerWindowData& serverWindow(Road road);

struct LaunchRoad {
    Road road;
    gui::WindowRef notice;
    gui::ControlId noticePicture;
    gui::WindowRef progress;
    gui::ControlId progressFirstControl;
};

// In the order of Road.
std::span<const LaunchRoad> launchRoads();
const LaunchRoad& launchRoad(Road road);

inline constexpr std::size_t indexOf(Road road) { return static_cast<std::size_t>(road); }

} // namespace loginpad
