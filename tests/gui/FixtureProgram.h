#pragma once
// A small program for the runtime tests: a framed start window with one
// control of every kind, two plain windows to stack modally, a window with
// music and one with broken pictures. Each test sets the handlers it needs.
#include <functional>
#include <map>
#include <memory>

#include "gui/runtime/Program.h"

namespace fixture {

using gui::HandlerId;
using gui::WindowId;

inline constexpr WindowId kMain = 0x52010001;
inline constexpr WindowId kPageA = 0x52010002;
inline constexpr WindowId kPageB = 0x52010003;
inline constexpr WindowId kMusic = 0x52010004;
inline constexpr WindowId kBroken = 0x52010005;
inline constexpr WindowId kKeyed = 0x52010006;

gui::WindowRef ref(WindowId id);
gui::ControlRef control(WindowId id, gui::ControlId control);

// Handler ids bound in the catalogue (the same id on every window that has
// such a control; handlers tell windows apart by what they do).
enum Handler : HandlerId {
    kMainCreated = 1,
    kMainFirstActivation,
    kMainPicBtn,
    kMainButton,
    kMainCombo,
    kMainLabelDown,
    kMainTimer,
    kPageAButton,
    kPageADefault,
    kPageBButton,
    kKeyedCreated,
    kKeyedLabelDown,
};

// Control ids of the main window.
inline constexpr gui::ControlId kPicBtn = 0x16010001;
inline constexpr gui::ControlId kCaptionLabel = 0x16010003;
inline constexpr gui::ControlId kCombo = 0x16010008;
inline constexpr gui::ControlId kEdit = 0x16010005;

using Handlers = std::map<HandlerId, std::function<void(gui::Operations&)>>;

// The program; handlers missing from the map do nothing.
gui::Program makeProgram(Handlers handlers = {});

// The catalogue alone (for tests that change it).
gui::Catalogue makeCatalogue();

} // namespace fixture
