/*
 * Linear lookups over a window's controls and a catalogue's windows, returning the first match in
 * stored order or null; the pointers refer into those vectors.
 */
#include "WindowDefinition.h"

#include <algorithm>

namespace gui {

const ControlDefinition* WindowDefinition::findControl(ControlId control) const
{
    auto it = std::ranges::find(controls, control, &ControlDefinition::id);
    return it == controls.end() ? nullptr : &*it;
}

const ControlDefinition* WindowDefinition::findControl(std::string_view name) const
{
    auto it = std::ranges::find(controls, name, &ControlDefinition::name);
    return it == controls.end() ? nullptr : &*it;
}

const WindowDefinition* Catalogue::find(WindowId id) const
{
    auto it = std::ranges::find(windows, id, &WindowDefinition::id);
    return it == windows.end() ? nullptr : &*it;
}

} // namespace gui
