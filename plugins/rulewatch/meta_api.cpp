// The plugin's face towards the plugin host: info record, version
// negotiation, attach and detach.
#include <climits>
#include <cstdlib>
#include <cstring>

#include "plugin.h"
#include "sdk_util.h"

namespace {

// The meta-interface version this plugin was built for, as "major:minor". Meta_Query compares the
// host's request with it first as text, then as numbers.
constexpr const char* kInterfaceVersion = "5:8";

// Only GetEntityAPI2 is offered. The host gets no post hooks, engine hooks or new-DLL hooks from
// this plugin.
META_FUNCTIONS g_MetaFunctionTable = {
    nullptr,        // pfnGetEntityAPI
    nullptr,        // pfnGetEntityAPI_Post
    GetEntityAPI2,  // pfnGetEntityAPI2
    nullptr,        // pfnGetEntityAPI2_Post
    nullptr,        // pfnGetNewDLLFunctions
    nullptr,        // pfnGetNewDLLFunctions_Post
    nullptr,        // pfnGetEngineFunctions
    nullptr,        // pfnGetEngineFunctions_Post
};

struct VersionNumbers {
    int majorVersion = 0;
    int minorVersion = 0;
};

// Reads one decimal number, skipping leading blanks; 0 when there is none.
int ReadNumber(const char*& text)
{
    // strtol skips leading whitespace and takes an optional sign; end equal to text means no
    // digits were read.
    char* end = nullptr;
    const long value = std::strtol(text, &end, 10);
    if (end == text)
        return 0;
    text = end;
    // Clamped because long may be wider than int; with a 64-bit long, "9999999999" reads as
    // INT_MAX.
    return value > INT_MAX ? INT_MAX : value < INT_MIN ? INT_MIN : static_cast<int>(value);
}

// "major:minor"; a part that cannot be read counts as 0.
VersionNumbers ReadVersion(const char* text)
{
    VersionNumbers numbers;
    const char* cursor = text;
    const char* before = cursor;
    numbers.majorVersion = ReadNumber(cursor);
    // The minor number is read only when a major number was found and a colon follows at once.
    // "5:8" gives 5 and 8, while "5" or "x:8" leave the minor at 0.
    if (cursor != before && *cursor == ':') {
        ++cursor;
        numbers.minorVersion = ReadNumber(cursor);
    }
    return numbers;
}

bool DeveloperMode()
{
    // Checked for null first, because g_engfuncs stays zeroed until GiveFnptrsToDll copies the
    // engine table into it.
    return g_engfuncs.pfnCVarGetFloat && static_cast<int>(g_engfuncs.pfnCVarGetFloat("developer")) != 0;
}

} // namespace

// Load and unload are both limited to changelevel time; Meta_Attach and Meta_Detach compare the
// host's current load time against these two fields.
plugin_info_t Plugin_info = {
    kInterfaceVersion,  // ifvers
    "dovodevidi",       // name
    "2.00",             // version
    "2002/07/17",       // date
    "",                 // author
    "",                 // url
    "dovodevidi",       // logtag
    PT_CHANGELEVEL,     // loadable
    PT_CHANGELEVEL,     // unloadable
};

mutil_funcs_t* gpMetaUtilFuncs = nullptr;
meta_globals_t* gpMetaGlobals = nullptr;
gamedll_funcs_t* gpGamedllFuncs = nullptr;

HOSTAPI_EXPORT int Meta_Query(const char* requested, plugin_info_t** info, mutil_funcs_t* util)
{
    // A null request is compared as the empty text, so it fails the exact match and reads as
    // version 0:0.
    if (!requested)
        requested = "";
    if (DeveloperMode())
        UTIL_LogPrintf("[%s] dev: called: Meta_Query; version=%s, ours=%s\n", Plugin_info.logtag, requested,
                       kInterfaceVersion);
    if (!util) {
        UTIL_LogPrintf("[%s] ERROR: Meta_Query called with null pMetaUtilFuncs\n", Plugin_info.logtag);
        return FALSE;
    }
    // Stored before any version check, so even a refused query leaves the util table available for
    // logging.
    gpMetaUtilFuncs = util;
    if (info)
        *info = &Plugin_info;

    if (std::strcmp(requested, kInterfaceVersion) == 0)
        return TRUE;

    util->pfnLogMessage(&Plugin_info, "WARNING: meta-interface version mismatch; requested=%s ours=%s", requested,
                        kInterfaceVersion);
    const VersionNumbers host = ReadVersion(requested);
    const VersionNumbers ours = ReadVersion(kInterfaceVersion);
    const bool sameMajor = ours.majorVersion == host.majorVersion;
    // Ours is 5:8. A host asking "5:6" has the same major and a lower minor, so it is refused as
    // too old; "4:9" is refused on the major alone.
    if (ours.majorVersion > host.majorVersion || (sameMajor && ours.minorVersion > host.minorVersion)) {
        util->pfnLogError(&Plugin_info, "metamod version is too old for this plugin; update metamod");
        return FALSE;
    }
    // A host asking "6:0" has a higher major than ours and is refused.
    if (ours.majorVersion < host.majorVersion) {
        util->pfnLogError(&Plugin_info,
                          "metamod version is incompatible with this plugin; please find a newer version of this "
                          "plugin");
        return FALSE;
    }
    // A host asking "5:10" has the same major and a higher minor, so it is accepted with a
    // warning.
    if (ours.minorVersion < host.minorVersion) {
        util->pfnLogMessage(&Plugin_info,
                            "WARNING: metamod version is newer than expected; consider finding a newer version of "
                            "this plugin");
        return TRUE;
    }
    // Reached only when both numbers match but the texts differ, as with "05:08" or "5:8x"; the
    // query is still accepted.
    util->pfnLogError(&Plugin_info,
                      "unexpected version comparison; metavers=%s, mmajor=%d, mminor=%d; plugvers=%s, pmajor=%d, "
                      "pminor=%d",
                      requested, host.majorVersion, host.minorVersion, kInterfaceVersion, ours.majorVersion,
                      ours.minorVersion);
    return TRUE;
}

namespace {

// Errors are dropped silently until Meta_Query has stored the util table.
void LogError(const char* text)
{
    if (gpMetaUtilFuncs)
        gpMetaUtilFuncs->pfnLogError(&Plugin_info, "%s", text);
}

} // namespace

HOSTAPI_EXPORT int Meta_Attach(PLUG_LOADTIME now, META_FUNCTIONS* functionTable, meta_globals_t* metaGlobals,
                               gamedll_funcs_t* gamedllFuncs)
{
    // Load times compare as ordered values, so a request at a later stage than
    // Plugin_info.loadable is refused.
    if (now > Plugin_info.loadable) {
        LogError("Can't load plugin right now");
        return FALSE;
    }
    if (!metaGlobals) {
        LogError("Meta_Attach called with null pMGlobals");
        return FALSE;
    }
    gpMetaGlobals = metaGlobals;
    if (!functionTable) {
        LogError("Meta_Attach called with null pFunctionTable");
        return FALSE;
    }
    std::memcpy(functionTable, &g_MetaFunctionTable, sizeof(META_FUNCTIONS));
    gpGamedllFuncs = gamedllFuncs;
    // Runs last, only after every check has passed, so cvars and commands are registered only on
    // an attach that succeeds.
    InitConfigCheck();
    return TRUE;
}

HOSTAPI_EXPORT int Meta_Detach(PLUG_LOADTIME now, PL_UNLOAD_REASON reason)
{
    // Lists and texts stay until the library itself is unloaded.
    if (now > Plugin_info.unloadable && reason != PNL_CMD_FORCED) {
        // A forced unload is allowed at any time; any other unload at a later stage than
        // unloadable is refused.
        LogError("Can't unload plugin right now");
        return FALSE;
    }
    return TRUE;
}
