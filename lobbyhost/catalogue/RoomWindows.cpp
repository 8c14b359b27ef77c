/*
 * Builds the mode and map combo boxes that room pages and create-room dialogs share, and appends
 * both window sets. The mode selector always lists modeNames with extra row height 1. The map
 * selector takes its list and spacing from the caller and has no parent.
 */
#include "RoomWindows.h"

#include "RoomTable.h"

namespace lobbyhost {

namespace rooms {

namespace {

ControlSpec selector(std::string name, gui::Rect rect, std::vector<std::string> items, int selection,
                     int extraRowHeight, std::string parent)
{
    gui::ComboBoxProps props;
    props.items = std::move(items);
    props.initialSelection = selection;
    props.extraRowHeight = extraRowHeight;
    // Every selector is a tab stop.
    return {.name = std::move(name), .rect = rect, .props = std::move(props), .parent = std::move(parent),
            .tabStop = true};
}

} // namespace

ControlSpec modeSelector(gui::Rect rect, int mode, std::string parent)
{
    return selector("组合框1", rect, modeNames(), mode, 1, std::move(parent));
}

ControlSpec mapSelector(gui::Rect rect, std::vector<std::string> maps, int map, int extraRowHeight)
{
    return selector("组合框2", rect, std::move(maps), map, extraRowHeight, {});
}

} // namespace rooms

void appendRoomWindows(std::vector<gui::WindowDefinition>& windows)
{
    // Room pages are appended before the create-room dialogs.
    rooms::appendRoomPages(windows);
    rooms::appendCreateRoomDialogs(windows);
}

} // namespace lobbyhost
