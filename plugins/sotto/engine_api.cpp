/*
 * Offers the host the engine hook table, left all zero, through the shared hand-over rule with the
 * engine interface version and its own log texts.
 */
#include "engine_api.h"

#include "hook_tables.h"

enginefuncs_t meta_engfuncs = {};

int GetEngineFunctions(enginefuncs_t* pengfuncsFromEngine, int* interfaceVersion)
{
    static constexpr HookTableGetter kGetter = {
        ENGINE_INTERFACE_VERSION,
        "GetEngineFunctions called with null pengfuncsFromEngine",
        "GetEngineFunctions version mismatch; requested=%d ours=%d",
    };
    // On a version mismatch the host gets FALSE and our version written back.
    return HandOverHookTable(kGetter, &meta_engfuncs, pengfuncsFromEngine, sizeof meta_engfuncs,
                             interfaceVersion);
}
