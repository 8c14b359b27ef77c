// Bounded formatting into the plugin's two shared text buffers.
#pragma once

#include <cstddef>

#if defined(__GNUC__)
#define RULEWATCH_PRINTF(fmt, args) __attribute__((format(printf, fmt, args)))
#else
#define RULEWATCH_PRINTF(fmt, args)
#endif

// Size of each buffer, its NUL included: longer texts are cut to 1023 characters.
inline constexpr std::size_t kFormatBufferSize = 1024;

// Formats into a static buffer that stays valid until the next call.
char* FormatVarArgs(const char* format, ...) RULEWATCH_PRINTF(1, 2);

// Formats into its own static buffer and writes the text to the server log.
void UTIL_LogPrintf(const char* format, ...) RULEWATCH_PRINTF(1, 2);
