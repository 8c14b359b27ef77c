#pragma once
// The converter launches: every weapon and character item of the armory and
// every button of its converter menu starts one converter program from the
// run directory, then shows the done notice (gui::launchConverter).
#include <span>
#include <string_view>

#include "gui/model/WindowDefinition.h"
#include "gui/runtime/Operations.h"

namespace lobbyhost {

struct ConverterLaunchEntry {
    gui::WindowId window;      // the window that holds the control
    std::string_view control;  // its clicked event runs the launch
    std::string_view program;  // "\<file>.exe", put after the run directory
};

// The 88 entries: the weapons page's use buttons, the characters tab's two,
// then the converter menu's buttons, all taken from the armory tables. The
// index of an entry is its handler's index.
std::span<const ConverterLaunchEntry> converterLaunchTable();

void runConverterLaunch(gui::Operations& ops, const ConverterLaunchEntry& entry);

// Binds every entry to its control (throws std::logic_error if the catalogue lacks one).
void bindConverterLaunches(gui::Catalogue& catalogue);

} // namespace lobbyhost
