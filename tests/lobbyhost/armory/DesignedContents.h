#pragma once
// The armory's and the gift page's windows as designed, written down here
// independently of the catalogue so the tests compare the program against
// the design, not against itself.
#include <span>
#include <string_view>
#include <vector>

#include "gui/model/WindowDefinition.h"

namespace lobbyhost::testing {

struct ExpectedControl {
    gui::WindowId window;
    std::string_view name;
    gui::ControlKind kind;
    gui::Rect rect;                 // relative to the parent
    std::string_view parent = {};   // empty: the window
    const char* text = nullptr;     // caption, where the control shows one
    int slackX = 0;                 // how far the place may lie from rect
    int slackY = 0;
};

// Every control of ArmoryWindow, ArmoryPage2, ConverterMenu,
// ConvertDoneNotice, GiftPackWindow and LuckyDrawWindow.
const std::vector<ExpectedControl>& expectedContents();

// The windows expectedContents() covers.
std::span<const gui::WindowId> designedWindows();

struct ExpectedLaunch {
    gui::WindowId window;
    std::string_view control;
    std::string_view program;  // "\<file>.exe"
};

// The 88 converter launches: the weapons page's nine, the characters tab's
// two, then the converter menu's 77 in grid order, series by series.
const std::vector<ExpectedLaunch>& expectedLaunches();

} // namespace lobbyhost::testing
