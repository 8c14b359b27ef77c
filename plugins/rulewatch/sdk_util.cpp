#include "sdk_util.h"

#include <cstdarg>
#include <cstdio>

#include "plugin.h"

namespace {

char g_FormatBuffer[kFormatBufferSize];
char g_LogBuffer[kFormatBufferSize];

void FormatInto(char* buffer, const char* format, va_list arguments)
{
    std::vsnprintf(buffer, kFormatBufferSize, format, arguments);
    // Some C runtimes leave a cut text without its NUL.
    buffer[kFormatBufferSize - 1] = '\0';
}

} // namespace

char* FormatVarArgs(const char* format, ...)
{
    va_list arguments;
    va_start(arguments, format);
    FormatInto(g_FormatBuffer, format, arguments);
    va_end(arguments);
    return g_FormatBuffer;
}

void UTIL_LogPrintf(const char* format, ...)
{
    va_list arguments;
    va_start(arguments, format);
    FormatInto(g_LogBuffer, format, arguments);
    va_end(arguments);
    // The text goes as data: a '%' in it is not read as a format again.
    if (g_engfuncs.pfnAlertMessage)
        g_engfuncs.pfnAlertMessage(at_logged, "%s", g_LogBuffer);
}
