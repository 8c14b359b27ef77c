#pragma once
// Runs lobbyhost under the test driver, with extra actions where a test must
// reach pages that later handler families open (ExtraActions.h).
#include <chrono>
#include <functional>
#include <vector>

#include "ExtraActions.h"
#include "gui/testing/Driver.h"

namespace lobbyhost::testing {

using namespace std::chrono_literals;
using gui::testing::Session;

inline constexpr int kEscape = 0x01000000;  // Qt::Key_Escape

void walk(const std::function<void(Session&)>& script, std::vector<NavigationAction> extra = {});

// Fires the selector switch of `page` (see selectorSwitch).
void chooseSwitch(Session& s, gui::WindowId page);

// From the bare welcome window into the lobby.
void enterLobby(Session& s);

} // namespace lobbyhost::testing
