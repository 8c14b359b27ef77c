// The launch notice and the progress display of each road, and the start
// of lobbyhost.
#include <string>

#include "Handlers.h"
#include "ProgressTimetable.h"
#include "launch/loginpad/catalogue/Ids.h"
#include "launch/loginpad/catalogue/Windows.h"

namespace loginpad {
namespace {

constexpr std::string_view kLobbyhostPath = "\\lobbyhost.exe";
constexpr std::string_view kStarting = "正在启动游戏中";

void setServerWindowsVisible(gui::Operations& ops, bool visible, std::optional<gui::WindowRef> except = {})
{
    for (const ServerWindowData& window : serverWindows())
        if (window.window != except)
            ops.WriteProperty(window.window, gui::prop::kVisible, visible);
}

// A window that the user closed (Esc, a close command) while its handler
// waited is no longer the one the handler started with.
class Instance {
public:
    Instance(gui::Operations& ops, gui::WindowRef window)
        : ops_(ops), window_(window), handle_(ops.GetWindowHandle(window))
    {
    }
    bool stillOpen() const { return handle_ != 0 && ops_.GetWindowHandle(window_) == handle_; }
    // Waits with messages flowing; ends at once, false, when the window is
    // closed meanwhile, so a cancel shows at once.
    bool wait(int milliseconds) { return ops_.DelayMsWhileLoaded(window_, milliseconds) && stillOpen(); }

private:
    gui::Operations& ops_;
    gui::WindowRef window_;
    int handle_;
};

// At the first activation of the notice: every server window goes out of
// sight, the notice moves to the bottom right corner of the screen, and
// after its time the progress window takes over. Closing the notice
// meanwhile cancels the launch and brings the server choice back.
void runLaunchNotice(gui::Operations& ops, const LaunchRoad& road)
{
    Instance notice(ops, road.notice);
    setServerWindowsVisible(ops, false);
    const int width = std::get<int>(ops.ReadProperty(road.notice, gui::prop::kWidth));
    const int height = std::get<int>(ops.ReadProperty(road.notice, gui::prop::kHeight));
    ops.WriteProperty(road.notice, gui::prop::kLeft, static_cast<int>(ops.ScreenWidth() - width - kNoticeRightGap));
    ops.WriteProperty(road.notice, gui::prop::kTop, static_cast<int>(ops.ScreenHeight() - height - kNoticeBottomGap));
    if (!notice.wait(kNoticeWaitMs)) {
        setServerWindowsVisible(ops, true, serverWindow(road.road).window);  // that copy is closing
        return;
    }
    ops.LoadWindow(road.progress, std::nullopt, false);
    ops.UnloadWindow(road.notice);
}

// Counts from 0% to 100% on the timetable, says that the game is starting
// and starts lobbyhost. Closing the window meanwhile cancels the launch and
// brings the server choice back.
void runProgressSequence(gui::Operations& ops, const LaunchRoad& road)
{
    Instance progress(ops, road.progress);
    const gui::ControlRef percent{road.progress.window, road.progressFirstControl + 1};
    const gui::ControlRef title{road.progress.window, road.progressFirstControl + 2};
    const auto cancel = [&ops] { setServerWindowsVisible(ops, true); };

    if (!progress.wait(kProgressFirstWaitMs))
        return cancel();
    ops.WriteProperty(title, gui::prop::kVisible, true);
    ops.WriteProperty(percent, gui::prop::kVisible, true);
    for (const ProgressStep& step : kProgressTimetable) {
        for (int k = step.firstPercent; k <= step.lastPercent; ++k) {
            ops.WriteProperty(percent, gui::prop::kCaption, std::to_string(k) + "%");
            if (!progress.wait(step.waitMs))
                return cancel();
        }
    }
    ops.WriteProperty(title, gui::prop::kVisible, false);
    ops.WriteProperty(percent, gui::prop::kCaption, std::string(kStarting));
    if (!progress.wait(kProgressStartingWaitMs))
        return cancel();
    ops.RunProgram('"' + ops.GetRunDirectory() + std::string(kLobbyhostPath) + '"');
    ops.UnloadWindow(road.progress);
}

} // namespace

void runLaunchHandler(gui::Operations& ops, gui::HandlerId family, const LaunchRoad& road)
{
    switch (family) {
    case handler::kRunLaunchNotice: runLaunchNotice(ops, road); break;
    case handler::kProgressCreated: ops.WriteProperty(road.notice, gui::prop::kVisible, false); break;
    case handler::kRunProgressSequence: runProgressSequence(ops, road); break;
    default: break;
    }
}

} // namespace loginpad
