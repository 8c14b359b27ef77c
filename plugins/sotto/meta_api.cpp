#include "meta_api.h"

#include "dllapi.h"
#include "engine_api.h"
#include "h_export.h"

plugin_info_t Plugin_info = {
    "5:9",        // host interface version
    "Sotto",      // name
    "1.0",        // version
    "",           // date: none given; empty rather than null for the host's listings
    "",           // author
    "",           // url
    "ST",         // log tag
    PT_ANYTIME,   // may be loaded while a map runs
    PT_ANYPAUSE,  // may be unloaded or paused at any time
};

// Only the new-form game table and the engine table are offered, both as
// pre hooks.
META_FUNCTIONS gMetaFunctionTable = {
    nullptr,             // GetEntityAPI
    nullptr,             // GetEntityAPI_Post
    GetEntityAPI2,       // GetEntityAPI2
    nullptr,             // GetEntityAPI2_Post
    nullptr,             // GetNewDLLFunctions
    nullptr,             // GetNewDLLFunctions_Post
    GetEngineFunctions,  // GetEngineFunctions
    nullptr,             // GetEngineFunctions_Post
};

cvar_t st_showinfo = {"st_showinfo", "1", FCVAR_ARCHIVE | FCVAR_EXTDLL, 0.0f, nullptr};

mutil_funcs_t* gpMetaUtilFuncs = nullptr;
meta_globals_t* gpMetaGlobals = nullptr;
gamedll_funcs_t* gpGamedllFuncs = nullptr;

namespace {

void LogAttachError(const char* text)
{
    // Without the host's utility table there is nowhere to report to.
    if (gpMetaUtilFuncs != nullptr && gpMetaUtilFuncs->pfnLogError != nullptr)
        gpMetaUtilFuncs->pfnLogError(&Plugin_info, "%s", text);
}

}  // namespace

// Any host version is accepted: the plugin relies only on what every host has.
int Meta_Query(const char* /*interfaceVersion*/, plugin_info_t** pPlugInfo, mutil_funcs_t* pMetaUtilFuncs)
{
    if (pPlugInfo != nullptr)
        *pPlugInfo = &Plugin_info;
    gpMetaUtilFuncs = pMetaUtilFuncs;
    return TRUE;
}

// The load time is not examined: attaching is fine at any time.
int Meta_Attach(PLUG_LOADTIME /*now*/, META_FUNCTIONS* pFunctionTable, meta_globals_t* pMGlobals,
                gamedll_funcs_t* pGamedllFuncs)
{
    if (pMGlobals == nullptr) {
        LogAttachError("Meta_Attach called with null pMGlobals");
        return FALSE;
    }
    gpMetaGlobals = pMGlobals;
    if (pFunctionTable == nullptr) {
        LogAttachError("Meta_Attach called with null pFunctionTable");
        return FALSE;
    }
    *pFunctionTable = gMetaFunctionTable;
    gpGamedllFuncs = pGamedllFuncs;
    g_engfuncs.pfnCVarRegister(&st_showinfo);
    InitPlugin();
    return TRUE;
}

// Nothing to undo: the engine cannot take back a registered cvar.
int Meta_Detach(PLUG_LOADTIME /*now*/, PL_UNLOAD_REASON /*reason*/)
{
    return TRUE;
}
