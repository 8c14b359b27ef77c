// The game hook table: seven hooks that run before the game's own handlers.
#include <cstring>

#include "plugin.h"

namespace {

// Value-initialisation leaves every slot not set here null, so the host receives only these seven
// hooks from this table.
DLL_FUNCTIONS MakeFunctionTable()
{
    DLL_FUNCTIONS table{};
    table.pfnSpawn = Spawn;
    table.pfnClientConnect = ClientConnect;
    table.pfnClientDisconnect = ClientDisconnect;
    table.pfnClientCommand = ClientCommand;
    table.pfnClientUserInfoChanged = ClientUserInfoChanged;
    table.pfnPlayerPreThink = PlayerPreThink;
    table.pfnStartFrame = StartFrame;
    return table;
}

// Built once when the library's statics are initialised; GetEntityAPI2 copies it out on each
// successful call.
const DLL_FUNCTIONS g_FunctionTable = MakeFunctionTable();

} // namespace

HOSTAPI_EXPORT int GetEntityAPI2(DLL_FUNCTIONS* functionTable, int* interfaceVersion)
{
    // A null version pointer counts as version 0 and is then judged like any other requested
    // version.
    const int asked = interfaceVersion ? *interfaceVersion : 0;
    if (gpMetaUtilFuncs)
        gpMetaUtilFuncs->pfnLogDeveloper(&Plugin_info, "called: GetEntityAPI2; version=%d", asked);
    if (!functionTable) {
        if (gpMetaUtilFuncs)
            gpMetaUtilFuncs->pfnLogError(&Plugin_info, "GetEntityAPI2 called with null pFunctionTable");
        return FALSE;
    }
    // On a mismatch the caller's table is left untouched, and our version is written back so the
    // host can see what this plugin expects.
    if (asked != INTERFACE_VERSION) {
        if (gpMetaUtilFuncs)
            gpMetaUtilFuncs->pfnLogError(&Plugin_info, "GetEntityAPI2 version mismatch; requested=%d ours=%d", asked,
                                         INTERFACE_VERSION);
        if (interfaceVersion)
            *interfaceVersion = INTERFACE_VERSION;
        return FALSE;
    }
    std::memcpy(functionTable, &g_FunctionTable, sizeof(DLL_FUNCTIONS));
    return TRUE;
}
