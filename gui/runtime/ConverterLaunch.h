#pragma once
// Starting a converter program from a button, as the armory front ends do:
// the converters lie in the program's own folder and are named by a literal
// "\<file name>".
#include <string_view>

#include "gui/model/Ids.h"
#include "gui/runtime/Operations.h"

namespace gui {

// The converter's file name: the literal without its leading backslash.
std::string_view converterFileName(std::string_view programLiteral);

// Starts the converter from the run directory, with no arguments and without
// waiting for it. A converter that started is given half a second and then
// the done notice, loaded modally; one that could not be started is reported
// by its file name instead ("转换程序启动失败：<file>"), so the user is never
// told a conversion succeeded that never ran.
void launchConverter(Operations& ops, std::string_view programLiteral, WindowRef doneNotice);

} // namespace gui
