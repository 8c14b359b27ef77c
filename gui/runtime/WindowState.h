#pragma once
// The runtime's record of one loaded window instance. It outlives the
// window's widget until no handler of the window is running any more, so a
// handler that closes its own window never runs on freed memory.
#include <QPointer>

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "gui/model/WindowDefinition.h"

class QEventLoop;

namespace gui {

class WindowWidget;

struct WindowState {
    const WindowDefinition* def = nullptr;
    QPointer<WindowWidget> widget;
    int handle = 0;

    bool pendingDestroy = false;  // UnloadWindow done, the posted request not yet carried out
    bool destroyed = false;
    bool activatedOnce = false;
    int runningHandlers = 0;      // handlers of this window on the stack

    // Windows that this window disabled when it was loaded modally, with the
    // enabled state each had before.
    std::vector<std::pair<std::weak_ptr<WindowState>, bool>> disabledWindows;
    QEventLoop* modalWait = nullptr;  // the nested wait of its modal load
    std::vector<QEventLoop*> delays;  // waits that end when it is destroyed (DelayMsWhileLoaded)

    // Win32-style window words (GetWindowLongA / SetWindowLongA).
    std::uint32_t style = 0;
    std::uint32_t exStyle = 0;
    std::optional<std::uint32_t> colourKey;  // COLORREF of a colour-keyed layered window
    std::string tag;
};

} // namespace gui
