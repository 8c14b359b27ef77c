/*
 * Turns the collected specs into control definitions. Each id comes from the window and the spec's
 * stored index, and parents are resolved by name only after every spec is in.
 */
#include "ControlList.h"

#include <algorithm>
#include <stdexcept>

#include "Ids.h"

namespace lobbyhost {

void ControlList::add(ControlSpec spec)
{
    specs_.push_back(std::move(spec));
}

std::vector<gui::ControlDefinition> ControlList::finish() &&
{
    // Gives the index of the first spec with that name, or specs_.size() when no spec has it.
    auto indexOf = [this](const std::string& name) {
        return std::ranges::find(specs_, name, &ControlSpec::name) - specs_.begin();
    };

    std::vector<gui::ControlDefinition> controls;
    controls.reserve(specs_.size());
    for (std::size_t i = 0; i < specs_.size(); ++i) {
        const ControlSpec& spec = specs_[i];
        // A repeated name finds the earlier index, so the later spec fails this test.
        if (static_cast<std::size_t>(indexOf(spec.name)) != i)
            throw std::logic_error("duplicate control name " + spec.name);

        gui::ControlDefinition control;
        control.id = gui::generatedControlId(window_, static_cast<int>(i));
        control.name = spec.name;
        control.rect = spec.rect;
        control.cursor = spec.cursor;
        control.tabStop = spec.tabStop;
        control.props = spec.props;
        if (!spec.parent.empty()) {
            const auto parent = static_cast<std::size_t>(indexOf(spec.parent));
            // A missing parent gives specs_.size(), which is caught before specs_[parent] is read.
            if (parent == specs_.size() || gui::kindOf(specs_[parent].props) != gui::ControlKind::PicBox)
                throw std::logic_error("parent " + spec.parent + " is not a picture box");
            control.parent = gui::generatedControlId(window_, static_cast<int>(parent));
        }
        controls.push_back(std::move(control));
    }
    return controls;
}

} // namespace lobbyhost
