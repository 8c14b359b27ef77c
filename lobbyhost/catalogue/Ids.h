#pragma once
// How lobbyhost numbers its windows' own entries (its controls use the
// generated control ids of the window model).
#include "gui/model/Ids.h"

namespace lobbyhost {

// A window's own entry is numbered just below its window id, in the 0x06
// range: 0x52010020 -> 0x0601001f, the start window 0x52010001 -> 0x06010000.
// Four windows of the armory and the gift pack were stored with their entry
// just above the window id instead; their pairs are kept as stored.
constexpr gui::WindowUnitId unitIdOf(gui::WindowId window)
{
    switch (window) {
    case 0x5201112cu:  // ArmoryPage2
    case 0x52010283u:  // ConverterMenu
    case 0x52010277u:  // ConvertDoneNotice
    case 0x52010643u:  // LuckyDrawWindow
        return 0x06000000u | ((window & 0x00ffffffu) + 1u);
    default:
        return 0x06000000u | ((window & 0x00ffffffu) - 1u);
    }
}

constexpr gui::WindowRef refOf(gui::WindowId window) { return gui::WindowRef{window, unitIdOf(window)}; }

} // namespace lobbyhost
