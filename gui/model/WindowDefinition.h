#pragma once
// One window as stored data. Loaded windows are instances built afresh
// from their definition; nothing here changes at run time.
#include <optional>
#include <string>
#include <vector>

#include "Controls.h"
#include "Ids.h"

namespace gui {

// Event numbers that stored windows bind.
namespace event {
inline constexpr int kClicked = 0;         // Button, PicBtn
inline constexpr int kItemSelected = 0;    // ComboBox: user confirmed an item
inline constexpr int kTick = 0;            // Timer
inline constexpr int kCreated = 0;         // window: once per load, before it is shown
inline constexpr int kFirstActivation = 8; // window
inline constexpr int kLeftButtonDown = -1; // TransLabel, PicBox
} // namespace event

// Handlers are named by number; each program maps its numbers to code.
using HandlerId = std::uint32_t;

struct EventBinding {
    int event = 0;
    HandlerId handler = 0;
};

struct Rect {
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
    friend bool operator==(const Rect&, const Rect&) = default;
};

struct ControlDefinition {
    ControlId id = 0;
    std::string name;
    Rect rect;                 // relative to the parent's client area
    ControlId parent = 0;      // 0: the window; else a PicBox of the same window
    bool visible = true;
    bool disabled = false;
    bool tabStop = false;
    Cursor cursor = Cursor::Arrow;
    std::vector<EventBinding> events;
    ControlProps props;

    ControlKind kind() const { return kindOf(props); }
};

enum class BorderStyle { None = 0, FixedSingle = 2 };

enum class MusicMode { Loop = 0, Once = 1, Off = 2 };

struct WindowDefinition {
    WindowId id = 0;
    WindowUnitId unitId = 0;
    std::string title;
    int width = 0;   // outer size; equals the client area when borderless
    int height = 0;
    BorderStyle border = BorderStyle::None;
    Colour background = Colour::systemDefault();
    AssetName backgroundPicture;  // BMP or JPEG, tiled from the top-left
    AssetName icon;               // ICO
    AssetName music;              // WAV
    MusicMode musicMode = MusicMode::Loop;
    bool escCloses = true;
    bool inTaskBar = false;
    bool movable = true;
    std::vector<EventBinding> events;      // the window's own events (created, first activation)
    std::vector<ControlDefinition> controls;  // stored order = stacking order, earlier on top

    WindowRef ref() const { return WindowRef{id, unitId}; }
    const ControlDefinition* findControl(ControlId control) const;
    const ControlDefinition* findControl(std::string_view name) const;
};

// All windows of one program and the one it starts with.
struct Catalogue {
    std::vector<WindowDefinition> windows;
    WindowRef startWindow;

    const WindowDefinition* find(WindowId id) const;
};

} // namespace gui
