// The plugin's face towards the plugin host: its info record, the getters it
// offers, the cvar it registers, and the host's tables it keeps.
#pragma once

#include <hostapi/hostapi.h>

extern plugin_info_t Plugin_info;
extern META_FUNCTIONS gMetaFunctionTable;
extern cvar_t st_showinfo;

extern mutil_funcs_t* gpMetaUtilFuncs;
extern meta_globals_t* gpMetaGlobals;
extern gamedll_funcs_t* gpGamedllFuncs;

HOSTAPI_EXPORT int Meta_Query(const char* interfaceVersion, plugin_info_t** pPlugInfo, mutil_funcs_t* pMetaUtilFuncs);
HOSTAPI_EXPORT int Meta_Attach(PLUG_LOADTIME now, META_FUNCTIONS* pFunctionTable, meta_globals_t* pMGlobals,
                               gamedll_funcs_t* pGamedllFuncs);
HOSTAPI_EXPORT int Meta_Detach(PLUG_LOADTIME now, PL_UNLOAD_REASON reason);

// Tells the host what the running hook did.
inline void SetMetaResult(META_RES result)
{
    if (gpMetaGlobals != nullptr)
        gpMetaGlobals->mres = result;
}
