#pragma once
// Binds extra navigation actions into a built lobbyhost program, run by the
// navigation's own routine. Tests use them to reach pages that no handler of
// the program opens yet (the armory's characters tab), exactly as that
// handler will.
#include <algorithm>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "gui/runtime/Program.h"
#include "lobbyhost/handlers/Navigation.h"

namespace lobbyhost::testing {

// Each action is bound to event 0 of its control, replacing what the program
// binds there.
inline gui::Program withActions(gui::Program program, std::vector<NavigationAction> extra)
{
    constexpr gui::HandlerId kFamily = 0x7f000000;
    for (std::size_t i = 0; i < extra.size(); ++i) {
        auto window = std::ranges::find(program.catalogue.windows, extra[i].window, &gui::WindowDefinition::id);
        if (window == program.catalogue.windows.end())
            throw std::logic_error("no window for an extra action");
        auto control = std::ranges::find(window->controls, extra[i].control, &gui::ControlDefinition::name);
        if (control == window->controls.end())
            throw std::logic_error("no control " + std::string(extra[i].control));
        std::erase_if(control->events, [](const gui::EventBinding& b) { return b.event == 0; });
        control->events.push_back({0, kFamily | static_cast<gui::HandlerId>(i)});
    }
    auto actions = std::make_shared<const std::vector<NavigationAction>>(std::move(extra));
    program.dispatch = [actions, real = std::move(program.dispatch)](gui::Operations& ops, gui::HandlerId id) {
        if ((id & 0xff000000) == kFamily)
            runNavigation(ops, actions->at(id & 0xffffff));
        else
            real(ops, id);
    };
    return program;
}

} // namespace lobbyhost::testing
