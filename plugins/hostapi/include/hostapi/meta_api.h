// The plugin host's side: the records a plugin exchanges with the host in
// Meta_Query, Meta_Attach and Meta_Detach, the host's per-call globals and its
// utility table.
#pragma once

#include "hostapi/game_funcs.h"

#include <cstdarg>

// What a hook tells the host about the call it just handled.
enum META_RES : int {
    MRES_UNSET = 0,
    MRES_IGNORED = 1,    // nothing done; the game's function runs
    MRES_HANDLED = 2,    // something done; the game's function still runs
    MRES_OVERRIDE = 3,   // the game's function runs, the plugin's return value is used
    MRES_SUPERCEDE = 4,  // the game's function is skipped
};

// When a plugin may be loaded or unloaded; later values allow more.
enum PLUG_LOADTIME : int {
    PT_NEVER = 0,
    PT_STARTUP = 1,     // only at server start
    PT_CHANGELEVEL = 2, // at server start or at a change of map
    PT_ANYTIME = 3,     // also while a map runs
    PT_ANYPAUSE = 4,    // also paused while a map runs
};

// Why the host detaches a plugin.
enum PL_UNLOAD_REASON : int {
    PNL_NULL = 0,
    PNL_INI_DELETED = 1,
    PNL_FILE_NEWER = 2,
    PNL_COMMAND = 3,
    PNL_CMD_FORCED = 4,  // the operator forced it: refusing is not an option
    PNL_DELAYED = 5,
    PNL_PLUGIN = 6,
    PNL_PLG_FORCED = 7,
    PNL_RELOAD = 8,
};

// The record a plugin describes itself with; its address identifies the
// plugin in every call of the host's utility table.
struct plugin_info_t {
    const char* ifvers;   // host interface version the plugin was built for, "major:minor"
    const char* name;
    const char* version;
    const char* date;
    const char* author;
    const char* url;
    const char* logtag;
    PLUG_LOADTIME loadable;
    PLUG_LOADTIME unloadable;
};
using plid_t = plugin_info_t*;

// The host's per-call globals: a hook writes its result into `mres`.
struct meta_globals_t {
    META_RES mres;
    META_RES prev_mres;
    META_RES status;
    void* orig_ret;
    void* override_ret;
};

// Text placement for the host's centre-say helpers.
struct hudtextparms_t {
    float x;
    float y;
    int effect;
    byte r1, g1, b1, a1;
    byte r2, g2, b2, a2;
    float fadeinTime;
    float fadeoutTime;
    float holdTime;
    float fxTime;
    int channel;
};

enum ginfo_t : int {
    GINFO_NAME = 0,
    GINFO_DESC,
    GINFO_GAMEDIR,
    GINFO_DLL_FULLPATH,
    GINFO_DLL_FILENAME,
    GINFO_REALDLL_FULLPATH,
};

// The host's utility table. Hosts may have more slots after these; a plugin
// only calls what it knows.
struct mutil_funcs_t {
    void (*pfnLogConsole)(plid_t plugin, const char* format, ...);
    void (*pfnLogMessage)(plid_t plugin, const char* format, ...);
    void (*pfnLogError)(plid_t plugin, const char* format, ...);
    void (*pfnLogDeveloper)(plid_t plugin, const char* format, ...);
    void (*pfnCenterSay)(plid_t plugin, const char* format, ...);
    void (*pfnCenterSayParms)(plid_t plugin, hudtextparms_t parms, const char* format, ...);
    void (*pfnCenterSayVarargs)(plid_t plugin, hudtextparms_t parms, const char* format,
                                va_list arguments);
    qboolean (*pfnCallGameEntity)(plid_t plugin, const char* className, entvars_t* vars);
    int (*pfnGetUserMsgID)(plid_t plugin, const char* name, int* size);
    const char* (*pfnGetUserMsgName)(plid_t plugin, int id, int* size);
    const char* (*pfnGetPluginPath)(plid_t plugin);
    const char* (*pfnGetGameInfo)(plid_t plugin, ginfo_t what);
};

// The game library's own tables, as the host found them.
struct gamedll_funcs_t {
    DLL_FUNCTIONS* dllapi_table;
    NEW_DLL_FUNCTIONS* newapi_table;
};

// Getters the host calls to collect a plugin's hook tables.
using GETENTITYAPI_FN = int (*)(DLL_FUNCTIONS* table, int version);
using GETENTITYAPI2_FN = int (*)(DLL_FUNCTIONS* table, int* version);
using GETNEWDLLFUNCTIONS_FN = int (*)(NEW_DLL_FUNCTIONS* table, int* version);
using GET_ENGINE_FUNCTIONS_FN = int (*)(enginefuncs_t* table, int* version);

// The getters a plugin offers the host, filled in Meta_Attach. The *_Post
// getters hand out tables that run after the game's function.
struct META_FUNCTIONS {
    GETENTITYAPI_FN pfnGetEntityAPI;
    GETENTITYAPI_FN pfnGetEntityAPI_Post;
    GETENTITYAPI2_FN pfnGetEntityAPI2;
    GETENTITYAPI2_FN pfnGetEntityAPI2_Post;
    GETNEWDLLFUNCTIONS_FN pfnGetNewDLLFunctions;
    GETNEWDLLFUNCTIONS_FN pfnGetNewDLLFunctions_Post;
    GET_ENGINE_FUNCTIONS_FN pfnGetEngineFunctions;
    GET_ENGINE_FUNCTIONS_FN pfnGetEngineFunctions_Post;
};

// The plugin's exports as the host calls them.
using META_QUERY_FN = int (*)(const char* hostVersion, plugin_info_t** info, mutil_funcs_t* util);
using META_ATTACH_FN = int (*)(PLUG_LOADTIME now, META_FUNCTIONS* table, meta_globals_t* globals,
                               gamedll_funcs_t* gameTables);
using META_DETACH_FN = int (*)(PLUG_LOADTIME now, PL_UNLOAD_REASON reason);

#if HOSTAPI_ABI_X86_32
static_assert(sizeof(plugin_info_t) == 36);
static_assert(offsetof(plugin_info_t, logtag) == 24);
static_assert(offsetof(plugin_info_t, loadable) == 28);
static_assert(sizeof(meta_globals_t) == 20);
static_assert(sizeof(hudtextparms_t) == 40);
static_assert(offsetof(mutil_funcs_t, pfnLogError) == 8);
static_assert(offsetof(mutil_funcs_t, pfnGetUserMsgID) == 32);
static_assert(sizeof(META_FUNCTIONS) == 32);
static_assert(sizeof(gamedll_funcs_t) == 8);
#endif
static_assert(offsetof(META_FUNCTIONS, pfnGetEntityAPI2) == 2 * sizeof(void (*)()));
static_assert(offsetof(META_FUNCTIONS, pfnGetEngineFunctions) == 6 * sizeof(void (*)()));
