#pragma once
// Attaches a handler to a stored control once the catalogue is built.
#include <string_view>

#include "gui/model/WindowDefinition.h"

namespace lobbyhost {

// Binds the handler to the clicked event (0) of the named control. Throws
// std::logic_error when the window or control does not exist or the event
// already has a handler: a table that names a wrong control is a fault of
// the program's data and must not start silently broken.
void bindClicked(gui::Catalogue& catalogue, gui::WindowId window, std::string_view control, gui::HandlerId handler);

// The same for the item-selected event (0) of a combo box; returns the
// control's id.
gui::ControlId bindItemSelected(gui::Catalogue& catalogue, gui::WindowId window, std::string_view control,
                                gui::HandlerId handler);

} // namespace lobbyhost
