#pragma once
// The control kinds and the kind properties that stored windows set.
// A control's kind is the alternative its properties hold.
#include <string>
#include <variant>
#include <vector>

#include "Style.h"

namespace gui {

// Names a picture or sound of the program's asset set ("room_bg.bmp").
// Empty means none. The runtime resolves names, so real art replaces a
// placeholder file without any change here.
using AssetName = std::string;

struct ButtonProps {
    std::string caption;
    Font font;
    bool isDefault = false;  // Enter raises its clicked event
};

// Image button: a state without a picture shows the normal picture.
struct PicBtnProps {
    AssetName normal;
    AssetName hover;
    AssetName pressed;
    AssetName disabled;
};

// Text drawn over whatever lies beneath it.
struct TransLabelProps {
    std::string caption;
    Font font;
    Colour textColour = kBlack;
    HAlign align = HAlign::Left;
    bool wordWrap = false;  // on: wraps from the top; off: one line, vertically centred
};

// Opaque static text, vertically centred.
struct LabelProps {
    std::string caption;
    Font font;
    Colour textColour = kBlack;
    Colour backColour = Colour::systemDefault();
    HAlign align = HAlign::Left;
    bool wordWrap = false;
};

enum class PictureMode { NaturalTopLeft = 0, Stretched = 1, CentredFit = 2 };

struct PicBoxProps {
    AssetName picture;  // JPEG, BMP or GIF (animated GIFs play)
    PictureMode mode = PictureMode::NaturalTopLeft;
};

enum class EditBorder { None = 0, Sunken = 1, SingleLine = 5 };
enum class InputMode { Normal = 0, Password = 2, DigitsAndMinus = 3 };

struct EditBoxProps {
    std::string content;
    Font font;
    Colour textColour = kBlack;
    Colour backColour = kWhite;
    EditBorder border = EditBorder::Sunken;
    InputMode inputMode = InputMode::Normal;
};

// Drop-down list (style 2): the user can only pick a stored item.
struct ComboBoxProps {
    std::vector<std::string> items;  // stored order, never sorted
    int initialSelection = -1;       // taken into -1 .. count-1
    int extraRowHeight = 0;          // pixels added to each list row
    Font font;
};

struct CheckBoxProps {
    std::string caption;
    Font font;
    bool checked = false;
};

// A timer has no window; it ticks every interval.
struct TimerProps {
    int intervalMs = 0;
};

using ControlProps = std::variant<ButtonProps, PicBtnProps, TransLabelProps, LabelProps, PicBoxProps,
                                  EditBoxProps, ComboBoxProps, CheckBoxProps, TimerProps>;

enum class ControlKind { Button, PicBtn, TransLabel, Label, PicBox, EditBox, ComboBox, CheckBox, Timer };

inline ControlKind kindOf(const ControlProps& props) { return static_cast<ControlKind>(props.index()); }

} // namespace gui
