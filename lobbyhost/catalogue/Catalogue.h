#pragma once
// All windows of lobbyhost as stored: the twelve single windows, then the
// room pages and create-room dialogs. No event is bound yet; each handler
// table binds its own controls (see lobbyhost/Program.h).
#include "gui/model/WindowDefinition.h"

namespace lobbyhost {

gui::Catalogue storedCatalogue();

} // namespace lobbyhost
