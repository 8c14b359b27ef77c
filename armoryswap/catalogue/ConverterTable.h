#pragma once
// The 50 converter buttons of the menu: where each stands, what it says and
// which converter program it starts. Constant data; one routine runs it.
#include <span>
#include <string_view>

#include "gui/model/WindowDefinition.h"

namespace armoryswap {

enum class ButtonFont { Default, SongTi12 };

struct ConverterEntry {
    std::string_view control;  // button name in the menu
    gui::Rect place;
    std::string_view caption;
    std::string_view program;  // literal appended to the run directory: "\" + file name
    ButtonFont font = ButtonFont::Default;
};

std::span<const ConverterEntry> converterTable();

// The converter's file name: its literal without the leading backslash.
std::string_view programFileName(const ConverterEntry& entry);

} // namespace armoryswap
