#pragma once
// Runs the handler that an event binding names.
#include "gui/model/WindowDefinition.h"
#include "gui/runtime/Operations.h"

namespace lobbyhost {

// An id that names no table entry does nothing: ids come only from the
// tables' own bindings, so this cannot happen with the stored windows.
void dispatchHandler(gui::Operations& ops, gui::HandlerId id);

// Binds every handler family to its controls in the stored windows.
void bindHandlers(gui::Catalogue& catalogue);

} // namespace lobbyhost
