#include "Selectors.h"

#include <stdexcept>
#include <variant>

#include "Binding.h"
#include "HandlerIds.h"
#include "lobbyhost/catalogue/Ids.h"
#include "lobbyhost/catalogue/RoomTable.h"

namespace lobbyhost {

namespace {

// The page of the same kind for a pair. A create-room dialog's map choice
// may name 生化角斗场 of 救世主模式, the one pair without a dialog: its room
// page is opened instead. The dialogs do not list that map, so the branch is
// there for completeness of the mode's maps and is never taken.
gui::WindowId pageOf(PageKind kind, int mode, int map)
{
    if (kind == PageKind::CreateRoomDialog) {
        if (const auto dialog = dialogOf(mode, map))
            return *dialog;
    }
    return roomPageOf(mode, map).value_or(0);
}

std::vector<SelectorBranch> modeBranches(PageKind kind, int ownMode)
{
    std::vector<SelectorBranch> branches;
    const int modes = static_cast<int>(modeNames().size());
    for (int mode = 0; mode < modes; ++mode) {
        if (mode != ownMode)
            branches.push_back({mode, pageOf(kind, mode, 0)});
    }
    return branches;
}

std::vector<SelectorBranch> mapBranches(PageKind kind, int mode, int ownMap)
{
    std::vector<SelectorBranch> branches;
    // Every map of the mode has a room page; the room list is the full one.
    const int maps = static_cast<int>(mapNames(mode, PageKind::RoomPage).size());
    for (int map = 0; map < maps; ++map) {
        if (map != ownMap)
            branches.push_back({map, pageOf(kind, mode, map)});
    }
    return branches;
}

gui::ControlId comboOf(const std::vector<gui::WindowDefinition>& pages, gui::WindowId page, SelectorKind kind)
{
    for (const gui::WindowDefinition& window : pages) {
        if (window.id != page)
            continue;
        if (const gui::ControlDefinition* combo = window.findControl(selectorControlName(kind)))
            return combo->id;
    }
    throw std::logic_error("a room page or create-room dialog without its selector");
}

// Every page gets a mode selector, the second and later create-room dialogs
// of modes 1 to 6 included: their mode box lists all eight modes like every
// other, and a choice that changed only the box would leave the dialog
// offering the maps of one mode under the name of another.
void appendPage(std::vector<SelectorHandler>& table, const std::vector<gui::WindowDefinition>& pages, PageKind kind,
                gui::WindowId page, int mode, int map)
{
    table.push_back({page, SelectorKind::Mode, comboOf(pages, page, SelectorKind::Mode), modeBranches(kind, mode)});
    auto maps = mapBranches(kind, mode, map);
    if (!maps.empty())  // a single-map page has nothing to switch to
        table.push_back({page, SelectorKind::Map, comboOf(pages, page, SelectorKind::Map), std::move(maps)});
}

std::vector<SelectorHandler> buildTable()
{
    std::vector<gui::WindowDefinition> pages;
    appendRoomWindows(pages);
    std::vector<SelectorHandler> table;
    for (const RoomRow& row : roomRows())
        appendPage(table, pages, PageKind::RoomPage, row.roomPage, row.mode, row.map);
    for (const RoomRow& row : roomRows()) {
        if (row.dialog != 0)
            appendPage(table, pages, PageKind::CreateRoomDialog, row.dialog, row.mode, row.map);
    }
    return table;
}

int selectionOf(const gui::Value& value)
{
    const int* index = std::get_if<int>(&value);
    return index ? *index : -1;
}

} // namespace

std::string_view selectorControlName(SelectorKind kind)
{
    return kind == SelectorKind::Mode ? "组合框1" : "组合框2";
}

std::span<const SelectorHandler> selectorTable()
{
    static const std::vector<SelectorHandler> table = buildTable();
    return table;
}

void runSelector(gui::Operations& ops, const SelectorHandler& handler)
{
    const gui::ControlRef combo{handler.page, handler.combo};
    for (const SelectorBranch& branch : handler.branches) {
        // Read again for every branch: the box is what the player chose, and
        // only that decides. The page is disabled while the opened page is
        // up, so at most one branch is taken.
        if (selectionOf(ops.ReadProperty(combo, gui::prop::kCurrentSelection)) != branch.item)
            continue;
        ops.LoadWindow(refOf(branch.target), std::nullopt, true);
        ops.UnloadWindow(refOf(handler.page));
    }
}

void bindSelectors(gui::Catalogue& catalogue)
{
    const auto table = selectorTable();
    for (std::size_t i = 0; i < table.size(); ++i) {
        const SelectorHandler& handler = table[i];
        const gui::ControlId bound = bindItemSelected(catalogue, handler.page, selectorControlName(handler.kind),
                                                      handlerId(HandlerFamily::Selector, i));
        if (bound != handler.combo)
            throw std::logic_error("a selector's combo box is not where the stored page has it");
    }
}

} // namespace lobbyhost
