// Writing to the server log.
#pragma once

// Formats the text into a 1024-byte buffer (cut at 1023 characters) and hands
// it to the engine's log as data, never as a format. No line end is added.
void UTIL_LogPrintf(const char* format, ...) __attribute__((format(printf, 1, 2)));
