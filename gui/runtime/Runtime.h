#pragma once
// The runtime behind gui::Operations: builds windows from their
// definitions, runs handlers, nests modal waits, carries out posted
// destruction and ends the program. Lives on the GUI thread.
#include <QObject>
#include <QPoint>

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "gui/assets/PictureCache.h"
#include "gui/platform/CrtRandom.h"
#include "gui/runtime/Clock.h"
#include "gui/runtime/Program.h"
#include "gui/runtime/WindowState.h"

class QEventLoop;
class QMessageBox;

namespace gui {

class InputGate;
class SoundPlayer;
class WindowWidget;
class WindowDrag;
struct ControlInstance;

// What the runtime reports to whoever hosts it (runMain or the test driver).
struct RuntimeHooks {
    std::function<void(int exitCode)> ended;
    std::function<void(const std::string& commandLine, bool started)> processStarted;
    std::function<void(const std::string& address)> webAddressOpened;  // set: replaces the system browser
    std::function<void(const std::string& text, const std::string& caption, int style)> messageBoxShown;
};

struct RuntimeOptions {
    std::filesystem::path runDirectory;
    Clock* clock = nullptr;
    bool audioOutput = true;
    RuntimeHooks hooks;
};

class Runtime final : public Operations {
public:
    Runtime(Program program, RuntimeOptions options);
    ~Runtime() override;
    Runtime(const Runtime&) = delete;
    Runtime& operator=(const Runtime&) = delete;

    // Program start: data check, start window (not modal). False when the
    // program ended during start (runtime error, or no window left).
    bool start();
    // The main loop has begun: from now on, the last window's destruction ends the program.
    void setMainLoopStarted() { mainLoopStarted_ = true; }
    bool ended() const { return ending_; }
    int exitCode() const { return exitCode_; }
    // Ends the program with the exit code (as EndProgram), from outside any handler.
    void end(int exitCode);

    // --- Operations ---
    bool LoadWindow(WindowRef window, std::optional<WindowRef> owner, bool modal) override;
    void UnloadWindow(WindowRef window, bool atOnce = false) override;
    void UnloadWindow(ControlRef control) override;
    bool RunProgram(std::string_view commandLine, bool wait = false, int showMode = 2) override;
    std::string GetRunDirectory() const override;
    void SleepMs(int milliseconds) override;
    void DelayMs(int milliseconds) override;
    bool DelayMsWhileLoaded(WindowRef window, int milliseconds) override;
    void StopSound() override;
    int RandomBetween(int lower = 0, int upper = INT_MAX) override;
    int ShowMessageBox(const Value& value, int style = 0, std::string_view caption = kDefaultMessageCaption) override;
    std::string ReadIniItem(std::string_view path, std::string_view section, std::string_view key,
                            std::string_view defaultValue = {}) override;
    bool WriteIniItem(std::string_view path, std::string_view section, std::optional<std::string_view> key,
                      std::optional<std::string_view> value) override;
    void OpenWebAddress(std::string_view address) override;
    Value ReadProperty(WindowRef window, int index) override;
    Value ReadProperty(ControlRef control, int index) override;
    void WriteProperty(WindowRef window, int index, const Value& value) override;
    void WriteProperty(ControlRef control, int index, const Value& value) override;
    void EndProgram(int exitCode = 0) override;
    int ScreenWidth() const override;
    int ScreenHeight() const override;
    int GetWindowHandle(WindowRef window) override;
    int GetWindowHandle(ControlRef control) override;
    int SendWindowMessage(WindowRef window, int message, int wparam, int lparam) override;
    int GetWindowLongA(int handle, int index) override;
    int SetWindowLongA(int handle, int index, int newLong) override;
    int SetLayeredWindowAttributes(int handle, std::uint32_t colourKey, int alpha, int flags) override;

    // --- For the windows and the test driver ---
    const Program& program() const { return program_; }
    Clock& clock() { return *clock_; }
    assets::PictureCache& pictures() { return pictures_; }
    // Loaded windows in load order (waiting-to-be-destroyed ones included).
    const std::vector<std::shared_ptr<WindowState>>& loadedWindows() const { return loaded_; }
    std::shared_ptr<WindowState> findLoaded(WindowId id) const;
    // The enabled, visible window loaded or activated last: the one the user can use.
    std::shared_ptr<WindowState> activeWindow() const;
    std::vector<QMessageBox*> openMessageBoxes() const { return boxes_; }
    bool soundPlaying() const;
    int newHandle() { return nextHandle_ += 4; }

    // Raised by a window or control: runs the bound handler, if any.
    // pressAt: the global position of the left-button press that raised it.
    void raise(const std::shared_ptr<WindowState>& window, const ControlDefinition* control, int event,
               std::optional<QPoint> pressAt = std::nullopt);
    // Esc or the close box of that window.
    void closeRequest(WindowState& window);
    void windowActivated(WindowState& window);

private:
    std::shared_ptr<WindowState> build(const WindowDefinition& def);
    void bringToFront(WindowState& window);
    void stayAbove(WindowWidget& modal, const std::shared_ptr<WindowState>& opener);
    void disableOthers(WindowState& window);
    void restoreDisabled(WindowState& window);
    enum class AfterDestroy { MayEnd, Replaced };
    void destroyWindow(WindowState& window, AfterDestroy after = AfterDestroy::MayEnd);
    void deleteWidgetWhenIdle(const std::shared_ptr<WindowState>& window);
    void scheduleSweep();
    void runNested(QEventLoop& loop);
    void delay(int milliseconds, const std::shared_ptr<WindowState>& whileLoaded);
    void fail(const std::string& message);
    int showBox(const std::string& text, const std::string& caption, int style);
    void requestEnd(int exitCode);
    WindowState* windowForHandle(int handle);
    ControlInstance* control(ControlRef ref, std::shared_ptr<WindowState>* owner = nullptr);
    void applyColourKey(WindowState& window);
    bool validCatalogue() const;

    Program program_;
    RuntimeOptions options_;
    Clock* clock_;
    assets::PictureCache pictures_;
    platform::CrtRandom random_;
    std::unique_ptr<SoundPlayer> sound_;
    std::unique_ptr<WindowDrag> drag_;
    std::unique_ptr<QObject> context_;  // receiver of posted requests; dropping it drops them
    std::unique_ptr<InputGate> inputGate_;

    std::vector<std::shared_ptr<WindowState>> loaded_;
    std::vector<std::shared_ptr<WindowState>> dying_;      // destroyed, widget not yet deleted
    bool sweepPosted_ = false;
    std::vector<std::weak_ptr<WindowState>> activation_;  // least recent first
    std::set<QEventLoop*> loops_;                            // nested waits and delays now running
    std::vector<QMessageBox*> boxes_;
    std::optional<QPoint> currentPress_;
    int nextHandle_ = 0x10000;
    bool mainLoopStarted_ = false;
    bool failing_ = false;
    bool ending_ = false;
    int exitCode_ = 0;
};

} // namespace gui
