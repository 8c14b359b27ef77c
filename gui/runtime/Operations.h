#pragma once
// The operations that a program's handlers call. Handlers see only this
// interface: they never touch the toolkit, which keeps every behaviour
// readable as a plain sequence of operations and testable through the driver.
//
// Texts are UTF-8 in memory; the runtime converts to GBK where a text leaves
// the process in the encoding its files use (INI files).
#include <climits>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

#include "gui/model/Ids.h"

namespace gui {

// A property value or a message-box value: text, number or bool.
using Value = std::variant<std::string, int, bool>;

// Property indexes of ReadProperty / WriteProperty.
namespace prop {
inline constexpr int kLeft = 0;
inline constexpr int kTop = 1;
inline constexpr int kWidth = 2;
inline constexpr int kHeight = 3;
inline constexpr int kTag = 4;
inline constexpr int kVisible = 5;
inline constexpr int kDisabled = 6;
inline constexpr int kCursor = 7;
inline constexpr int kContent = 8;          // EditBox content; Label / TransLabel caption
inline constexpr int kCaption = 8;
inline constexpr int kNormalPicture = 10;   // PicBtn: picture bytes (asset name)
inline constexpr int kPositionState = 18;   // window: 0 normal, 1 centred, 2 minimised, 3 maximised
inline constexpr int kCurrentSelection = 19; // ComboBox: 0-based index, -1 none
} // namespace prop

// Result codes of ShowMessageBox: the pressed button's system id minus 1.
namespace msgbox {
inline constexpr int kOk = 0;
inline constexpr int kCancel = 1;
inline constexpr int kAbort = 2;
inline constexpr int kRetry = 3;
inline constexpr int kIgnore = 4;
inline constexpr int kYes = 5;
inline constexpr int kNo = 6;
} // namespace msgbox

inline constexpr const char* kDefaultMessageCaption = "信息：";

class Operations {
public:
    virtual ~Operations() = default;

    // Windows
    virtual bool LoadWindow(WindowRef window, std::optional<WindowRef> owner, bool modal) = 0;
    virtual void UnloadWindow(WindowRef window, bool atOnce = false) = 0;
    virtual void UnloadWindow(ControlRef control) = 0;

    // Programs and time
    virtual bool RunProgram(std::string_view commandLine, bool wait = false, int showMode = 2) = 0;
    virtual std::string GetRunDirectory() const = 0;
    virtual void SleepMs(int milliseconds) = 0;
    virtual void DelayMs(int milliseconds) = 0;
    // As DelayMs, but ends as soon as that window instance is destroyed (Esc,
    // a close): for a handler whose remaining steps belong to the window.
    // True when the window is still loaded at the end.
    virtual bool DelayMsWhileLoaded(WindowRef window, int milliseconds)
    {
        const int handle = GetWindowHandle(window);
        DelayMs(milliseconds);
        return handle != 0 && GetWindowHandle(window) == handle;
    }
    virtual void StopSound() = 0;
    virtual int RandomBetween(int lower = 0, int upper = INT_MAX) = 0;

    // Messages, settings, web
    virtual int ShowMessageBox(const Value& value, int style = 0,
                               std::string_view caption = kDefaultMessageCaption) = 0;
    virtual std::string ReadIniItem(std::string_view path, std::string_view section, std::string_view key,
                                    std::string_view defaultValue = {}) = 0;
    virtual bool WriteIniItem(std::string_view path, std::string_view section,
                              std::optional<std::string_view> key,
                              std::optional<std::string_view> value) = 0;
    virtual void OpenWebAddress(std::string_view address) = 0;

    // Properties
    virtual Value ReadProperty(WindowRef window, int index) = 0;
    virtual Value ReadProperty(ControlRef control, int index) = 0;
    virtual void WriteProperty(WindowRef window, int index, const Value& value) = 0;
    virtual void WriteProperty(ControlRef control, int index, const Value& value) = 0;

    // Ends the program with the exit code; no further handler runs. In
    // process-hosted tests the call returns, and everything after it in the
    // calling handler is ignored by the runtime.
    virtual void EndProgram(int exitCode = 0) = 0;

    // Screen and native windows (used by the login launcher)
    virtual int ScreenWidth() const = 0;
    virtual int ScreenHeight() const = 0;
    virtual int GetWindowHandle(WindowRef window) = 0;
    virtual int GetWindowHandle(ControlRef control) = 0;
    virtual int SendWindowMessage(WindowRef window, int message, int wparam, int lparam) = 0;
    virtual int GetWindowLongA(int handle, int index) = 0;
    virtual int SetWindowLongA(int handle, int index, int newLong) = 0;
    virtual int SetLayeredWindowAttributes(int handle, std::uint32_t colourKey, int alpha, int flags) = 0;
};

// ToText: a number in decimal digits, a text unchanged, a bool as "真" or "假".
std::string ToText(const Value& value);

// Bitwise OR of all arguments.
template <typename... Ints>
constexpr int BitOr(int first, Ints... rest)
{
    return (first | ... | rest);
}

} // namespace gui
