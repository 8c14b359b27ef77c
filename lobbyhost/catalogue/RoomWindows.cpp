#include "RoomWindows.h"

#include <algorithm>
#include <stdexcept>

#include "Ids.h"
#include "RoomTable.h"

namespace lobbyhost {

namespace rooms {

void setControls(gui::WindowDefinition& window, std::vector<ControlSpec> controls)
{
    auto indexOf = [&](const std::string& name) {
        auto it = std::ranges::find(controls, name, &ControlSpec::name);
        return it == controls.end() ? -1 : static_cast<int>(it - controls.begin());
    };
    window.controls.clear();
    window.controls.reserve(controls.size());
    for (std::size_t i = 0; i < controls.size(); ++i) {
        ControlSpec& spec = controls[i];
        gui::ControlDefinition control;
        control.id = controlIdOf(window.id, static_cast<int>(i));
        if (!spec.parent.empty()) {
            const int parent = indexOf(spec.parent);
            if (parent < 0 || gui::kindOf(controls[static_cast<std::size_t>(parent)].props) != gui::ControlKind::PicBox)
                throw std::logic_error("room window control " + spec.name + ": parent " + spec.parent +
                                       " is not a picture box of the window");
            control.parent = controlIdOf(window.id, parent);
        }
        control.name = std::move(spec.name);
        control.rect = spec.rect;
        control.cursor = spec.cursor;
        control.tabStop = spec.tabStop;
        control.props = std::move(spec.props);
        window.controls.push_back(std::move(control));
    }
}

namespace {

ControlSpec selector(std::string name, const gui::Rect& rect, std::vector<std::string> items, int selection,
                     int extraRowHeight, std::string parent)
{
    gui::ComboBoxProps props;
    props.items = std::move(items);
    props.initialSelection = selection;
    props.extraRowHeight = extraRowHeight;
    return ControlSpec{std::move(name), rect, std::move(props), gui::Cursor::Arrow, true, std::move(parent)};
}

} // namespace

ControlSpec modeSelector(const gui::Rect& rect, int mode, std::string parent)
{
    return selector("组合框1", rect, modeNames(), mode, 1, std::move(parent));
}

ControlSpec mapSelector(const gui::Rect& rect, std::vector<std::string> maps, int map, int extraRowHeight)
{
    return selector("组合框2", rect, std::move(maps), map, extraRowHeight, {});
}

gui::Font songti(int pixelHeight, int weight) { return gui::Font{"宋体", pixelHeight, weight}; }

} // namespace rooms

void appendRoomWindows(std::vector<gui::WindowDefinition>& windows)
{
    rooms::appendRoomPages(windows);
    rooms::appendCreateRoomDialogs(windows);
}

} // namespace lobbyhost
