/*
 * Builds the shared header and top-bar controls as ControlSpecs that each page adds to its own
 * ControlList. Each helper fixes a control's name, text and look. The caller supplies the place
 * and, for icons, an optional picture-box parent, so the same control names recur on every page.
 */
#include "PageHeader.h"

#include "Styles.h"

namespace lobbyhost {

ControlSpec broadcastLine(gui::Rect rect)
{
    return {.name = "透明标签1", .rect = rect, .props = style::text(kBroadcastText, style::kSong12Bold, style::kRed)};
}

ControlSpec welcomeLine(gui::Rect rect)
{
    return {
        .name = "透明标签16", .rect = rect, .props = style::text(kWelcomeLineText, style::kDefaultFont, style::kWhite)};
}

ControlSpec playTimeCaption()
{
    return {.name = "透明标签5",
            .rect = {332, 44, 80, 48},
            .props = style::text(kPlayTimeText, style::kSong12Bold, style::kSkyBlue)};
}

ControlSpec giftIcon(std::string name, gui::Rect rect, gui::AssetName picture, std::string parent)
{
    return {.name = std::move(name),
            .rect = rect,
            .props = style::picture(std::move(picture)),
            .cursor = gui::Cursor::Hand,
            .parent = std::move(parent)};
}

namespace {
// Only the name and picture prefix differ among the three icons; each gets the hand cursor and the
// caller's parent, where empty means the window.
ControlSpec topBarIcon(const char* name, gui::Rect rect, std::string_view pictures, std::string parent)
{
    return {.name = name,
            .rect = rect,
            .props = style::pictures3(pictures),
            .cursor = gui::Cursor::Hand,
            .parent = std::move(parent)};
}
} // namespace

ControlSpec armoryIcon(gui::Rect rect, std::string parent)
{
    return topBarIcon("图形按钮14", rect, "topbar_armory", std::move(parent));
}

ControlSpec backIcon(gui::Rect rect, std::string parent)
{
    return topBarIcon("图形按钮15", rect, "topbar_back", std::move(parent));
}

ControlSpec systemMenuIcon(gui::Rect rect, std::string parent)
{
    return topBarIcon("图形按钮16", rect, "topbar_menu", std::move(parent));
}

// Only the broadcast line's place varies; the three texts land at consecutive indexes starting
// wherever the caller's list currently ends.
void appendPageHeader(ControlList& list, gui::Rect broadcastRect)
{
    list.add(broadcastLine(broadcastRect));
    list.add(welcomeLine({55, 80, 163, 16}));
    list.add(playTimeCaption());
}

} // namespace lobbyhost
