/*
 * Attaches handlers to controls of an already built catalogue. Both public functions go through
 * bindEvent, which finds the window by id and the control by name with linear searches, refuses a
 * second handler for the same event, then appends the binding. Every failure throws
 * std::logic_error built by fail.
 */
#include "Binding.h"

#include <algorithm>
#include <cstdio>
#include <stdexcept>
#include <string>

namespace lobbyhost {

namespace {

[[noreturn]] void fail(gui::WindowId window, std::string_view control, const char* what)
{
    char id[16];
    // %#x writes 0x52010001 as "0x52010001", which fits in 16 bytes; window 0 prints as "0"
    // because the # flag adds no prefix for zero.
    std::snprintf(id, sizeof id, "%#x", static_cast<unsigned>(window));
    throw std::logic_error(std::string(what) + ": window " + id + " control " + std::string(control));
}

gui::ControlId bindEvent(gui::Catalogue& catalogue, gui::WindowId window, std::string_view control, int event,
                         gui::HandlerId handler)
{
    auto w = std::ranges::find(catalogue.windows, window, &gui::WindowDefinition::id);
    if (w == catalogue.windows.end())
        fail(window, control, "no such window");
    auto c = std::ranges::find(w->controls, control, &gui::ControlDefinition::name);
    if (c == w->controls.end())
        fail(window, control, "no such control");
    // Only the same event counts as a duplicate; a control may carry clicked and item-selected
    // bindings together.
    if (std::ranges::any_of(c->events, [event](const gui::EventBinding& b) { return b.event == event; }))
        fail(window, control, "event bound twice");
    c->events.push_back({event, handler});
    // Returned so bindItemSelected can hand the control's id to its caller.
    return c->id;
}

} // namespace

void bindClicked(gui::Catalogue& catalogue, gui::WindowId window, std::string_view control, gui::HandlerId handler)
{
    bindEvent(catalogue, window, control, gui::event::kClicked, handler);
}

gui::ControlId bindItemSelected(gui::Catalogue& catalogue, gui::WindowId window, std::string_view control,
                                gui::HandlerId handler)
{
    return bindEvent(catalogue, window, control, gui::event::kItemSelected, handler);
}

} // namespace lobbyhost
