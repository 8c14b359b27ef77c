#pragma once
// The window-level settings of a lobbyhost window. Every window opens
// centred, closes on Esc, keeps its Move item and tiles its background
// picture; what differs is listed here.
#include <string>
#include <vector>

#include "Ids.h"
#include "gui/model/WindowDefinition.h"

namespace lobbyhost {

struct WindowFrame {
    gui::WindowId id = 0;
    std::string title = {};
    int width = 0;  // outer size
    int height = 0;
    gui::BorderStyle border = gui::BorderStyle::None;
    gui::Colour background = gui::Colour::systemDefault();
    gui::AssetName backgroundPicture = {};
    gui::AssetName icon = {};
    gui::AssetName music = {};  // loops
    bool inTaskBar = false;
};

inline gui::WindowDefinition makeWindow(const WindowFrame& frame, std::vector<gui::ControlDefinition> controls = {})
{
    gui::WindowDefinition window;
    window.id = frame.id;
    window.unitId = unitIdOf(frame.id);
    window.title = frame.title;
    window.width = frame.width;
    window.height = frame.height;
    window.border = frame.border;
    window.background = frame.background;
    window.backgroundPicture = frame.backgroundPicture;
    window.icon = frame.icon;
    window.music = frame.music;
    window.musicMode = gui::MusicMode::Loop;
    window.escCloses = true;
    window.inTaskBar = frame.inTaskBar;
    window.movable = true;
    window.controls = std::move(controls);
    return window;
}

} // namespace lobbyhost
