/*
 * A null destination or version pointer refuses the hand-over, a differing version is logged and
 * answered with ours, and only a matching version copies the table.
 */
#include "hook_tables.h"

#include "sdk_util.h"

#include <hostapi/platform.h>

#include <cstring>

int HandOverHookTable(const HookTableGetter& getter, const void* table, void* destination, std::size_t size,
                      int* interfaceVersion)
{
    if (destination == nullptr) {
        UTIL_LogPrintf("%s", getter.nullTableText);
        return FALSE;
    }
    // Without a version there is nothing to agree on.
    if (interfaceVersion == nullptr)
        return FALSE;
    if (*interfaceVersion != getter.version) {
        // The requested version goes first and our own second, in the order the format's two %d
        // expect.
        UTIL_LogPrintf(getter.mismatchFormat, *interfaceVersion, getter.version);
        *interfaceVersion = getter.version;
        return FALSE;
    }
    std::memcpy(destination, table, size);
    return TRUE;
}
