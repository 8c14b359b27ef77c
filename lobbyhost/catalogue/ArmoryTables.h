#pragma once
// What the armory offers: the use buttons of its two pages and the buttons
// of its converter menu, each with the converter program it starts. The
// armory windows are built from these tables and the converter launches are
// bound from them, so a button and its program are named in one place.
#include <span>
#include <string>
#include <string_view>

#include "gui/model/Controls.h"
#include "gui/model/WindowDefinition.h"

namespace lobbyhost::armory {

// A program literal: the run directory is put before it, "\<file>.exe".
using ProgramLiteral = std::string_view;

// One of the ten use buttons of the weapons page (71 x 26, same pictures on
// all ten). A slot without a program has no handler.
struct WeaponSlot {
    std::string_view control;
    int left;
    int top;
    ProgramLiteral program;
};

// The ten slots in two columns of five, row by row, left before right.
std::span<const WeaponSlot> weaponSlots();

// One character of the characters tab: a slot box holding the portrait, the
// name and the use button; places relative to the slot box.
struct CharacterSlot {
    std::string_view box;
    gui::Rect boxPlace;
    std::string_view boxParent;  // empty: the page itself
    std::string_view frame;      // slot-frame picture
    std::string_view portrait;
    gui::Rect portraitPlace;
    std::string_view portraitPicture;
    std::string_view nameLabel;
    gui::Rect namePlace;
    std::string_view name;
    std::string_view useButton;
    int useLeft;
    int useTop;
    ProgramLiteral program;
};

// Left slot, then right slot.
std::span<const CharacterSlot> characterSlots();

// One series of the converter menu: its label and the corner of its grid.
struct MenuSeries {
    std::string_view label;
    std::string_view caption;
    gui::Rect labelPlace;
    int gridLeft;  // x of column 0
    int gridTop;   // y of row 0
};

enum class MenuFont { Default, Song12 };

// One converter button of the menu. Its place follows from its series and
// its position in it: rows of four, left to right, top to bottom.
struct MenuButton {
    std::string_view control;
    int series;  // index into menuSeries()
    ProgramLiteral program;
    std::string_view caption = {};  // empty: derived from the program (menuCaption)
    int width = 64;
    int height = 24;
    MenuFont font = MenuFont::Default;
    gui::Cursor cursor = gui::Cursor::Hand;
    int nudgeDown = 0;  // pixels below the grid place (negative: above)
};

inline constexpr int kMenuColumns = 4;
inline constexpr int kMenuColumnStep = 72;
inline constexpr int kMenuRowStep = 32;

std::span<const MenuSeries> menuSeries();

// The 77 buttons series by series, each series in grid order.
std::span<const MenuButton> menuButtons();

// The caption a menu button shows: its own where it has one, otherwise the
// program's file name without ".exe" and without a final "转换".
std::string menuCaption(const MenuButton& button);

// The button's place in the menu's client area.
gui::Rect menuPlace(const MenuButton& button);

} // namespace lobbyhost::armory
