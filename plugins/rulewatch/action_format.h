// Expands the operator's action text for one reported cvar.
#pragma once

#include <cstddef>

// Size of the buffer the action text is expanded into, its NUL included.
inline constexpr std::size_t kActionTextSize = 2048;

// Writes format into out (cut to outSize - 1 characters, always
// NUL-terminated). The first three plain "%s" stand for name and "%%" for
// "%"; every other conversion, a fourth "%s" included, is copied as typed,
// so an operator's stray "%d" or "%n" can never read or write anything.
void FormatActionText(const char* format, const char* name, char* out, std::size_t outSize);
