// Plugin start: announces the build, registers cvars and server commands and
// idles every player slot.
#include <initializer_list>

#include "plugin.h"
#include "shared_state.h"

namespace {

// These records are registered with the engine by address below, so they are static and kept for
// the library's lifetime.
cvar_t g_CvarCfgVersion = {"dovodevidi_cfgversion", "none", 0, 0.0f, nullptr};
cvar_t g_CvarVersion = {"dovodevidi_version", "2.00", FCVAR_SERVER | FCVAR_SPONLY | FCVAR_UNLOGGED, 0.0f, nullptr};
cvar_t g_CvarFrequency = {"dovodevidi_frequency", "0.5", 0, 0.0f, nullptr};
cvar_t g_CvarLoadCfg = {"dovodevidi_loadcfg", "1", 0, 0.0f, nullptr};
cvar_t g_CvarLogfile = {"dovodevidi_logfile", "dovodevidi.log", 0, 0.0f, nullptr};

struct ServerCommand {
    const char* name;
    void (*handler)();
};

// Each console name is bound to its handler at plugin start.
constexpr ServerCommand kServerCommands[] = {
    {"dovodevidi", CmdCheckMode},
    {"dovodevidi_msg", CmdMessage},
    {"dovodevidi_load", CmdLoad},
    {"dovodevidi_check", CmdCheck},
    {"dovodevidi_action", CmdAction},
    {"dovodevidi_debug", CmdDebug},
    {"dovodevidi_success", CmdSuccess},
};

} // namespace

cvar_t* g_pCvarCfgVersion = nullptr;
cvar_t* g_pCvarVersion = nullptr;
cvar_t* g_pCvarFrequency = nullptr;
cvar_t* g_pCvarLogfile = nullptr;
cvar_t* g_pCvarLoadCfg = nullptr;

void InitConfigCheck()
{
    if (gpMetaUtilFuncs) {
        gpMetaUtilFuncs->pfnLogMessage(&Plugin_info, "%s %s, %s", Plugin_info.name, Plugin_info.version,
                                       Plugin_info.date);
        gpMetaUtilFuncs->pfnLogMessage(&Plugin_info, "compiled: %s", __DATE__ ", " __TIME__);
    }

    // Resets the operator settings: checking is on in mode 1, tracing is off, and no map start is
    // pending.
    g_MapStarted = false;
    g_CheckMode = 1;
    g_DebugLevel = 0;

    for (cvar_t* record : {&g_CvarCfgVersion, &g_CvarVersion, &g_CvarFrequency, &g_CvarLoadCfg, &g_CvarLogfile})
        g_engfuncs.pfnCVarRegister(record);
    // Looked up by name after registering, so each pointer refers to the engine's record for that
    // name. StepInterval falls back to a name lookup when g_pCvarFrequency is null.
    g_pCvarCfgVersion = g_engfuncs.pfnCVarGetPointer(g_CvarCfgVersion.name);
    g_pCvarVersion = g_engfuncs.pfnCVarGetPointer(g_CvarVersion.name);
    g_pCvarFrequency = g_engfuncs.pfnCVarGetPointer(g_CvarFrequency.name);
    g_pCvarLogfile = g_engfuncs.pfnCVarGetPointer(g_CvarLogfile.name);
    g_pCvarLoadCfg = g_engfuncs.pfnCVarGetPointer(g_CvarLoadCfg.name);

    for (const ServerCommand& command : kServerCommands)
        g_engfuncs.pfnAddServerCommand(command.name, command.handler);

    // Every slot idles at time 0 in the first phase with its traps dropped; unlike the reset after
    // a rule change, ruleCursor is left as it is.
    for (PlayerCheck& check : g_PlayerChecks) {
        check.nextTime = 0.0f;
        check.phase = PHASE_TRAP;
        check.traps.Clear();
    }
}
