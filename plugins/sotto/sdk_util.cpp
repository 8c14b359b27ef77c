/*
 * Formats log text into one static buffer that every call reuses, then passes it to the engine
 * log.
 */
#include "sdk_util.h"

#include "h_export.h"

#include <cstdarg>
#include <cstdio>

namespace {
char g_logText[1024];
}

void UTIL_LogPrintf(const char* format, ...)
{
    va_list arguments;
    va_start(arguments, format);
    std::vsnprintf(g_logText, sizeof g_logText, format, arguments);
    va_end(arguments);
    g_engfuncs.pfnAlertMessage(at_logged, "%s", g_logText);
}
