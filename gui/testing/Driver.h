#pragma once
// Drives a program in-process for tests. Handlers block (a modal LoadWindow
// is a nested loop), so the test script runs on a worker thread while the GUI
// thread runs the program; each script call is carried out on the GUI thread
// and returns when the GUI is idle again (nothing pending, no virtual timer
// due). Time is virtual: SleepMs, DelayMs, timers and the tick count use the
// driver's clock, which moves only by Session::advance.
//
// Misuse (a window that is not loaded, a control name that does not exist)
// throws DriverError out of the script; Driver::run rethrows it.
#include <chrono>
#include <filesystem>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "gui/runtime/Program.h"

namespace gui::testing {

class DriverError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

struct DriverOptions {
    std::filesystem::path runDirectory;  // the program's run directory (and current directory); default: a temp dir
};

struct StartedProcess {
    std::string commandLine;  // exactly as the handler passed it
    bool started = false;     // RunProgram's result
};

struct MessageBoxRecord {
    std::string text;
    std::string caption;
    int style = 0;
};

class DriverCore;

class Session {  // used from the script thread
public:
    explicit Session(DriverCore& core) : core_(core) {}

    // Observation
    bool isLoaded(WindowId) const;
    std::vector<WindowId> loadedWindows() const;  // in load order (bottom of the modal stack first)
    WindowId activeWindow() const;                // the enabled top window the user can use (0: none)
    bool isEnabled(WindowId) const;
    bool isVisible(WindowId) const;
    Value property(WindowId, std::string_view controlName, int propIndex) const;
    Value windowProperty(WindowId, int propIndex) const;
    std::vector<std::string> comboItems(WindowId, std::string_view comboName) const;
    bool controlExists(WindowId, std::string_view controlName) const;
    // The name of a loaded window's control with that id (controls are acted on by name).
    std::string controlName(WindowId, ControlId) const;
    bool ended() const;
    int exitCode() const;
    std::vector<StartedProcess> startedProcesses() const;
    std::vector<std::string> openedAddresses() const;
    std::vector<MessageBoxRecord> messageBoxes() const;  // every box shown so far
    bool messageBoxOpen() const;
    bool soundPlaying() const;
    std::chrono::milliseconds now() const;  // virtual time since start
    // The window's client area as painted now (for checks of pictures and text).
    struct Pixel { int r = 0, g = 0, b = 0; friend bool operator==(const Pixel&, const Pixel&) = default; };
    Pixel pixel(WindowId, int x, int y) const;
    // True where a colour-keyed window lets the mouse and the view through.
    bool seeThrough(WindowId, int x, int y) const;
    // Screen position (outer top-left) of a loaded window.
    std::pair<int, int> windowPosition(WindowId) const;

    // Acting as a user (each returns when the GUI is idle)
    void click(WindowId, std::string_view controlName);  // left press + release inside the control
    void doubleClick(WindowId, std::string_view controlName);
    void hover(WindowId, std::string_view controlName);  // mouse moves over the control, no button held
    void press(WindowId, std::string_view controlName);  // left button goes down inside the control and stays down
    void moveMouseBy(int dx, int dy);                    // moves the mouse while a button is held
    void release();                                      // the held button goes up where the mouse is
    void pressKey(int qtKey);                            // to the window that has the focus
    void pressKey(WindowId, int qtKey);                  // to that window (dropped if it is disabled)
    void typeText(WindowId, std::string_view controlName, std::string_view text);
    void chooseItem(WindowId, std::string_view comboName, int index);  // open list, pick, list closes
    void closeBox(WindowId);                                           // the close box of a framed window
    void answerMessageBox(int result = 0);                             // presses a button of the open box
    void advance(std::chrono::milliseconds);                           // virtual time passes; due timers fire

private:
    DriverCore& core_;
};

class Driver {
public:
    explicit Driver(Program program, DriverOptions options = {});
    ~Driver();
    Driver(const Driver&) = delete;
    Driver& operator=(const Driver&) = delete;

    // Starts the program as runMain would (current directory = run directory,
    // start window not modal), runs the script on a worker thread, and returns
    // when the script has finished (the program is then torn down if it is
    // still running).
    void run(const std::function<void(Session&)>& script);

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

// A temporary run directory that can hold fixture programs: copies of a
// small recorder program that appends one line per start (its argv and its
// current directory) to a log in the run directory.
class RunDirectory {
public:
    RunDirectory();  // fresh temp dir, removed at destruction
    ~RunDirectory();
    RunDirectory(const RunDirectory&) = delete;
    RunDirectory& operator=(const RunDirectory&) = delete;

    const std::filesystem::path& path() const;
    void placeRecorder(std::string_view relativeName);  // e.g. "团队竞技模式.exe", "sub dir/loginpad.exe"

    struct Start {
        std::string program;            // the recorder copy that ran, relative to path() ("sub dir/loginpad.exe")
        std::vector<std::string> args;  // argv[1..]
        std::string cwd;                // its current directory
    };
    std::vector<Start> starts() const;  // once all started children have ended (throws DriverError if they do not)

    // A copy of a program that works for a while at its start, using the
    // processor, then waits for input; it notes both moments in startup.log
    // of its current directory (options: gui/testing/recorder/slow_starter.cpp).
    void placeSlowStarter(std::string_view relativeName);
    struct StartupNote {
        int pid = 0;
        std::string moment;   // "begin", "ready"
        std::string program;  // its file name
        friend bool operator==(const StartupNote&, const StartupNote&) = default;
    };
    // The notes of startup.log in that folder (relative to path()), in order.
    std::vector<StartupNote> startupNotes(const std::filesystem::path& folder = {}) const;
    // Ends every slow starter noted under path() that still runs (also at destruction).
    void endSlowStarters() const;

private:
    std::filesystem::path path_;
};

} // namespace gui::testing
