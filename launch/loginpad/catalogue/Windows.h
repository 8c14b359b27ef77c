#pragma once
// loginpad's windows as stored data.
#include "Roads.h"
#include "gui/model/WindowDefinition.h"

namespace loginpad {

// The icon of the login, registration and server windows.
inline constexpr const char* kIcon = "loginpad.ico";

// The minimise and close image buttons of the login and server windows.
gui::PicBtnProps minimisePictures();
gui::PicBtnProps closePictures();

gui::WindowDefinition loginWindow();
gui::WindowDefinition registerDialog();
gui::WindowDefinition serverWindowDefinition(const ServerWindowData& data);
gui::WindowDefinition launchNotice(const LaunchRoad& road);
gui::WindowDefinition launchProgress(const LaunchRoad& road);

// Every window; LoginWindow is the start window.
gui::Catalogue catalogue();

// Names of the progress window's two texts.
inline constexpr std::string_view kPercentLabel = "标签2";
inline constexpr std::string_view kProgressTitleLabel = "透明标签1";

} // namespace loginpad
