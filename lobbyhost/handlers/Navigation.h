#pragma once
// Page navigation: every button that moves the player between windows is
// one constant NavigationAction, run by runNavigation. Every load is modal,
// so the loaded windows form a stack; a switch closes its own page only once
// the page it opened is gone, which makes chains of switches unwind as a
// whole.
#include <span>
#include <string_view>

#include "gui/model/WindowDefinition.h"
#include "gui/runtime/Operations.h"

namespace lobbyhost {

enum class NavigationKind {
    Open,          // LoadWindow(target, modal)
    Switch,        // LoadWindow(target, modal); UnloadWindow(own window)
    Close,         // UnloadWindow(own window)
    DelayedOpen,   // DelayMs(delay); LoadWindow(target, modal)
    DelayedClose,  // SleepMs(delay); UnloadWindow(own window)
    FrozenOpen,    // SleepMs(delay); LoadWindow(target, modal)
    End,           // EndProgram(0)
};

struct NavigationAction {
    gui::WindowId window;      // the window that holds the button: the "own window"
    std::string_view control;  // the button; its clicked event runs the action
    NavigationKind kind;
    gui::WindowId target = 0;  // Open, Switch, DelayedOpen, FrozenOpen
    int delayMs = 0;           // DelayedOpen, DelayedClose, FrozenOpen
};

// The whole table: the single windows' buttons, then the room pages' top
// bars and the create-room dialogs' confirm and cancel buttons, derived from
// the room table. Built once; the index of an entry is its handler's index.
std::span<const NavigationAction> navigationTable();

void runNavigation(gui::Operations& ops, const NavigationAction& action);

// Binds every entry of the table to its control (throws std::logic_error if
// the catalogue lacks one).
void bindNavigation(gui::Catalogue& catalogue);

} // namespace lobbyhost
