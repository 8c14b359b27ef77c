// What the parts of rulewatch_mm share: the host tables it keeps, its info
// record, its cvars, and the routines each part offers the others.
#pragma once

#include <hostapi/hostapi.h>

#include "text_value.h"

// Host tables, kept for the plugin's lifetime.
extern enginefuncs_t g_engfuncs;
extern globalvars_t* gpGlobals;
extern mutil_funcs_t* gpMetaUtilFuncs;
extern meta_globals_t* gpMetaGlobals;
extern gamedll_funcs_t* gpGamedllFuncs;
extern plugin_info_t Plugin_info;

// Every hook leaves the game's own handling alone.
inline void SetHookIgnored()
{
    if (gpMetaGlobals)
        gpMetaGlobals->mres = MRES_IGNORED;
}

// Plugin start: cvars, server commands and per-player records (Meta_Attach).
void InitConfigCheck();

// Live cvar records, looked up at plugin start.
extern cvar_t* g_pCvarCfgVersion;
extern cvar_t* g_pCvarVersion;
extern cvar_t* g_pCvarFrequency;
extern cvar_t* g_pCvarLogfile;
extern cvar_t* g_pCvarLoadCfg;

// Server console commands.
void CmdCheckMode();
void CmdDebug();
void CmdMessage();
void CmdAction();
void CmdSuccess();
void CmdCheck();
void CmdLoad();

// The per-player check: token maker and the game hooks.
TextValue MakeTrapToken();
int Spawn(edict_t* entity);
void StartFrame();
qboolean ClientConnect(edict_t* entity, const char* name, const char* address, char* rejectReason);
void ClientDisconnect(edict_t* entity);
void ClientUserInfoChanged(edict_t* entity, char* infoBuffer);
void ClientCommand(edict_t* entity);
void PlayerPreThink(edict_t* entity);

// Hands the game hook table to the host (the one getter Meta_Attach offers).
HOSTAPI_EXPORT int GetEntityAPI2(DLL_FUNCTIONS* functionTable, int* interfaceVersion);
