/*
 * Records each operation that the navigation and selector handlers use as a Call in `calls`, so
 * that a test can compare the whole vector with an expected one. Combo-box reads, the run
 * directory and RunProgram's result come from `selection`, `runDirectory` and `programsStart`,
 * which the test sets before running a handler. Any other operation, and a read with nothing
 * configured, adds a non-fatal test failure and returns a zero or empty value, so the handler goes
 * on and its later calls are still recorded.
 */
#pragma once
// Operations that only record what a handler asks for, in order, so a test
// can check a handler's exact sequence without a window system.
#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "gui/runtime/Operations.h"

namespace lobbyhost::testing {

// One recorded operation. Fields an operation does not use keep their defaults, so tests must
// leave them at the defaults too.
struct Call {
    std::string op = {};  // "LoadWindow", "UnloadWindow", "DelayMs", "SleepMs", "EndProgram", "ReadProperty",
                          // "RunProgram", "StopSound"
    std::uint32_t a = 0;  // window id, or milliseconds, or exit code
    std::uint32_t b = 0;  // unit id, or control id
    // Whether LoadWindow was asked for a modal window.
    bool modal = false;
    // Whether LoadWindow was given an owner window; the owner's id itself is not kept.
    bool hasOwner = false;
    // Whether UnloadWindow was asked to unload at once.
    bool atOnce = false;
    std::string text = {};  // RunProgram: the command line; ReadProperty: the property index
    // The defaulted comparison checks every field. An expected Call must therefore give modal,
    // hasOwner and atOnce exactly as the handler passed them.
    friend bool operator==(const Call&, const Call&) = default;
};

// Lets gtest print mismatching call lists readably: ids in hex, then flags and text only when
// present. std::dec is restored afterwards.
inline std::ostream& operator<<(std::ostream& os, const Call& c)
{
    return os << c.op << "(" << std::hex << c.a << ", " << c.b << std::dec << (c.modal ? ", modal" : "")
              << (c.hasOwner ? ", owner" : "") << (c.atOnce ? ", at once" : "") << (c.text.empty() ? "" : ", ")
              << c.text << ")";
}

class RecordingOperations : public gui::Operations {
public:
    // Every recorded call, in the order the handler made them.
    std::vector<Call> calls;
    // What a selector reads from a combo box; unset: reading is unexpected.
    std::function<gui::Value(gui::ControlRef)> selection;
    // What GetRunDirectory gives; unset: asking is unexpected.
    std::optional<std::string> runDirectory;
    // Lets a test make RunProgram report failure.
    bool programsStart = true;  // RunProgram's result

    bool LoadWindow(gui::WindowRef window, std::optional<gui::WindowRef> owner, bool modal) override
    {
        // Always reports success, so a handler never takes a failed-load path against this
        // recorder.
        calls.push_back({"LoadWindow", window.window, window.unit, modal, owner.has_value(), false});
        return true;
    }
    void UnloadWindow(gui::WindowRef window, bool atOnce) override
    {
        calls.push_back({"UnloadWindow", window.window, window.unit, false, false, atOnce});
    }
    // The millisecond counts and exit code are stored as unsigned values in field a.
    void SleepMs(int ms) override { calls.push_back({"SleepMs", static_cast<std::uint32_t>(ms)}); }
    void DelayMs(int ms) override { calls.push_back({"DelayMs", static_cast<std::uint32_t>(ms)}); }
    void EndProgram(int exitCode) override { calls.push_back({"EndProgram", static_cast<std::uint32_t>(exitCode)}); }
    gui::Value ReadProperty(gui::ControlRef control, int index) override
    {
        // Records the property index as text, so expected calls give it as a string, such as "19"
        // in the selector tests.
        calls.push_back({"ReadProperty", control.window, control.control, false, false, false, std::to_string(index)});
        // The comma expression reports the failure first and then returns an empty Value when no
        // selection was configured.
        return selection ? selection(control) : (unexpected("ReadProperty"), gui::Value{});
    }
    bool RunProgram(std::string_view commandLine, bool wait, int showMode) override
    {
        // Handlers must start programs without waiting and with show mode 2. Anything else fails
        // the test but is still recorded.
        EXPECT_FALSE(wait);
        EXPECT_EQ(showMode, 2);
        calls.push_back({"RunProgram", 0, 0, false, false, false, std::string(commandLine)});
        return programsStart;
    }
    std::string GetRunDirectory() const override
    {
        // Not recorded in calls. It only supplies the configured directory or fails.
        return runDirectory ? *runDirectory : (unexpected("GetRunDirectory"), std::string());
    }
    void StopSound() override { calls.push_back({"StopSound"}); }

    // Nothing else may be called by these handlers.
    void UnloadWindow(gui::ControlRef) override { unexpected("UnloadWindow(control)"); }
    int RandomBetween(int, int) override { return unexpected("RandomBetween"), 0; }
    int ShowMessageBox(const gui::Value&, int, std::string_view) override { return unexpected("ShowMessageBox"), 0; }
    std::string ReadIniItem(std::string_view, std::string_view, std::string_view, std::string_view) override
    {
        return unexpected("ReadIniItem"), std::string();
    }
    bool WriteIniItem(std::string_view, std::string_view, std::optional<std::string_view>,
                      std::optional<std::string_view>) override
    {
        return unexpected("WriteIniItem"), false;
    }
    void OpenWebAddress(std::string_view) override { unexpected("OpenWebAddress"); }
    gui::Value ReadProperty(gui::WindowRef, int) override { return unexpected("ReadProperty"), gui::Value{}; }
    void WriteProperty(gui::WindowRef, int, const gui::Value&) override { unexpected("WriteProperty"); }
    void WriteProperty(gui::ControlRef, int, const gui::Value&) override { unexpected("WriteProperty"); }
    int ScreenWidth() const override { return unexpected("ScreenWidth"), 0; }
    int ScreenHeight() const override { return unexpected("ScreenHeight"), 0; }
    int GetWindowHandle(gui::WindowRef) override { return unexpected("GetWindowHandle"), 0; }
    int GetWindowHandle(gui::ControlRef) override { return unexpected("GetWindowHandle"), 0; }
    int SendWindowMessage(gui::WindowRef, int, int, int) override { return unexpected("SendWindowMessage"), 0; }
    int GetWindowLongA(int, int) override { return unexpected("GetWindowLongA"), 0; }
    int SetWindowLongA(int, int, int) override { return unexpected("SetWindowLongA"), 0; }
    int SetLayeredWindowAttributes(int, std::uint32_t, int, int) override
    {
        return unexpected("SetLayeredWindowAttributes"), 0;
    }

private:
    // ADD_FAILURE is non-fatal, so the handler runs on and the rest of its calls still appear in
    // calls.
    static void unexpected(const char* op) { ADD_FAILURE() << "unexpected operation " << op; }
};

} // namespace lobbyhost::testing
