/*
 * Turns a Windows message-box style word into a configured QMessageBox. The low four bits choose
 * one of six button sets, bits 4–7 choose the icon and bits 8–11 choose the default button.
 * setUpMessageBox adds the buttons and records each button's result code twice: in the returned
 * map and as a property on the button itself. It also picks the default and escape buttons. The
 * caller then maps the pressed button back to a code through MessageBoxButtons::resultOf.
 */
#include "MessageBoxStyle.h"

#include <QAbstractButton>
#include <QPushButton>
#include <vector>

#include "gui/runtime/Operations.h"

namespace gui {
namespace {

struct ButtonSpec {
    QMessageBox::StandardButton button;
    int result;
};

// MB_OK, MB_OKCANCEL, MB_ABORTRETRYIGNORE, MB_YESNOCANCEL, MB_YESNO, MB_RETRYCANCEL.
const std::vector<std::vector<ButtonSpec>> kButtonSets = {
    {{QMessageBox::Ok, msgbox::kOk}},
    {{QMessageBox::Ok, msgbox::kOk}, {QMessageBox::Cancel, msgbox::kCancel}},
    {{QMessageBox::Abort, msgbox::kAbort}, {QMessageBox::Retry, msgbox::kRetry}, {QMessageBox::Ignore, msgbox::kIgnore}},
    {{QMessageBox::Yes, msgbox::kYes}, {QMessageBox::No, msgbox::kNo}, {QMessageBox::Cancel, msgbox::kCancel}},
    {{QMessageBox::Yes, msgbox::kYes}, {QMessageBox::No, msgbox::kNo}},
    {{QMessageBox::Retry, msgbox::kRetry}, {QMessageBox::Cancel, msgbox::kCancel}},
};

QMessageBox::Icon iconOf(int style)
{
    // For example, 0x24 & 0xF0 is 0x20, which gives the question icon; any nibble other than 1 to
    // 4 gives no icon.
    switch (style & 0xF0) {
    case 0x10: return QMessageBox::Critical;
    case 0x20: return QMessageBox::Question;
    case 0x30: return QMessageBox::Warning;
    case 0x40: return QMessageBox::Information;
    default: return QMessageBox::NoIcon;
    }
}

} // namespace

MessageBoxButtons setUpMessageBox(QMessageBox& box, int style)
{
    // A set number past the six known sets falls back to OK alone. For example, 0x24 gives set 4
    // (Yes, No) and 0x07 gives set 0.
    const std::size_t set = static_cast<std::size_t>(style & 0xF) < kButtonSets.size() ? static_cast<std::size_t>(style & 0xF) : 0;
    const auto& specs = kButtonSets[set];
    MessageBoxButtons buttons;
    std::vector<QAbstractButton*> made;
    for (const ButtonSpec& spec : specs) {
        QAbstractButton* button = box.addButton(spec.button);
        buttons.results[button] = spec.result;
        button->setProperty(kMessageBoxResultProperty, spec.result);  // lets tests press a button by its result
        made.push_back(button);
    }
    box.setIcon(iconOf(style));
    // For example, 0x103 gives index 1, the No button of Yes/No/Cancel. An index past the end of
    // the set, such as 0x300 with OK alone, falls back to the first button.
    const std::size_t defaultIndex = static_cast<std::size_t>((style >> 8) & 0xF);  // MB_DEFBUTTON2 = 0x100, ...
    box.setDefaultButton(static_cast<QPushButton*>(made[defaultIndex < made.size() ? defaultIndex : 0]));
    // Esc closes a box only where Windows lets it: with a Cancel button, or OK alone.
    for (const ButtonSpec& spec : specs)
        if (spec.result == msgbox::kCancel)
            buttons.fallback = msgbox::kCancel;
    // OK alone escapes to OK, and its fallback stays 0, which is kOk. A set containing Cancel
    // escapes to Cancel and reports kCancel when the box is closed without a button.
    if (set == 0)
        box.setEscapeButton(made.front());
    else if (buttons.fallback == msgbox::kCancel)
        box.setEscapeButton(box.button(QMessageBox::Cancel));
    return buttons;
}

} // namespace gui
