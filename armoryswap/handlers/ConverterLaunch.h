#pragma once
#include "armoryswap/catalogue/ConverterTable.h"
#include "gui/runtime/Operations.h"

namespace armoryswap {

// Starts the entry's converter from the program's own folder. A converter
// that started is given half a second and then the done notice (modal);
// one that could not be started is reported by name instead, so the user
// is never told a conversion succeeded that never ran.
void converterLaunch(gui::Operations& ops, const ConverterEntry& entry);

} // namespace armoryswap
