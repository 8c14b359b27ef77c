#pragma once
// The mode and map selectors of the room pages and create-room dialogs. A
// page stands for one (mode, map) pair, so choosing another pair means
// opening its page: a mode choice opens the first map of that mode, a map
// choice that map of the page's own mode, always a page of the same kind.
// The new page is opened modally and the choosing page closes once it is
// gone, so the pages of a chain of choices unwind as a whole.
//
// The handlers are derived from the room table when the program starts; each
// is one SelectorHandler run by runSelector.
#include <span>
#include <string_view>
#include <vector>

#include "gui/model/WindowDefinition.h"
#include "gui/runtime/Operations.h"

namespace lobbyhost {

enum class SelectorKind {
    Mode,  // 组合框1
    Map,   // 组合框2
};

struct SelectorBranch {
    int item;              // the combo box item that takes this branch
    gui::WindowId target;  // the page it opens
    friend bool operator==(const SelectorBranch&, const SelectorBranch&) = default;
};

struct SelectorHandler {
    gui::WindowId page;
    SelectorKind kind;
    gui::ControlId combo;                  // the combo box in the page as stored
    std::vector<SelectorBranch> branches;  // ascending items, none for the page's own
};

std::string_view selectorControlName(SelectorKind kind);

// Every selector that has a branch: both selectors of every room page and
// create-room dialog, except the map selectors of the single-map pages.
std::span<const SelectorHandler> selectorTable();

void runSelector(gui::Operations& ops, const SelectorHandler& handler);

// Binds every handler to the item-selected event of its combo box (throws
// std::logic_error when the catalogue's pages differ from the room table).
void bindSelectors(gui::Catalogue& catalogue);

} // namespace lobbyhost
