#include "h_export.h"

#include <cstring>

enginefuncs_t g_engfuncs;
globalvars_t* gpGlobals = nullptr;

// The engine calls this once, right after loading the library. Every engine
// call of the plugin goes through the copy, so the table must be complete.
void HOSTAPI_FNPTRS_CALL GiveFnptrsToDll(enginefuncs_t* engineFunctions, globalvars_t* globals)
{
    if (engineFunctions != nullptr)
        std::memcpy(&g_engfuncs, engineFunctions, sizeof(enginefuncs_t));
    gpGlobals = globals;
}
