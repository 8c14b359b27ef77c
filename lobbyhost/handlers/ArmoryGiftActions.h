#pragma once
// The buttons of the armory and the gift page that move between windows
// without being page navigation: the armory's characters tab and
// more-weapons buttons, the done notice's OK button, the copies of the
// armory's top bar on its second page, the gift page's draw button and the
// lucky-draw window's exit button. Each is a NavigationAction run by the
// navigation's own routine.
#include <span>

#include "Navigation.h"

namespace lobbyhost {

std::span<const NavigationAction> armoryGiftActionTable();

// Binds every entry to its control (throws std::logic_error if the catalogue lacks one).
void bindArmoryGiftActions(gui::Catalogue& catalogue);

} // namespace lobbyhost
