#pragma once
// printf-style formatting of what a plugin hands to the engine or the host.

#include <cstdarg>
#include <string>

namespace testhost {

// The whole formatted text, however long; a null or broken format gives a
// marker text instead of a crash.
std::string FormatV(const char* format, va_list arguments);

}  // namespace testhost
