// The game hooks of the client-setting check. Each runs before the game's
// own handler and leaves that handler to run as usual.
#include <cstdio>
#include <cstring>

#include "check_output.h"
#include "check_steps.h"
#include "sdk_util.h"

namespace {

constexpr float kFirstStepDelay = 2.0f;

// The slot of an entity, or none for an index that has no record.
PlayerCheck* SlotOf(const edict_t* entity)
{
    const int index = g_engfuncs.pfnIndexOfEdict(entity);
    if (index < 0 || index >= kPlayerCheckCount)
        return nullptr;
    return &g_PlayerChecks[index];
}

void MarkAnswers(PlayerCheck& check, const char* word)
{
    const TextValue answer(word);
    for (auto* node = check.traps.Head(); node; node = node->next) {
        AliasTrap& trap = node->value;
        if (trap.token != answer)
            continue;
        if (Tracing()) {
            char phase[16];
            std::snprintf(phase, sizeof phase, "%d", static_cast<int>(check.phase));
            ToConsole("found value for cvar " + trap.name + " " + phase + "\n");
        }
        trap.answered = true;
    }
}

} // namespace

int Spawn(edict_t* entity)
{
    SetHookIgnored();
    if (entity && std::strcmp(gpGlobals->pStringBase + entity->v.classname, "worldspawn") == 0)
        g_MapStarted = true;
    return 0;
}

void StartFrame()
{
    SetHookIgnored();
    if (!g_MapStarted)
        return;
    g_MapStarted = false;
    const float loadConfig =
        g_pCvarLoadCfg ? g_pCvarLoadCfg->value : g_engfuncs.pfnCVarGetFloat("dovodevidi_loadcfg");
    if (loadConfig == 0.0f)
        return;
    const char* configName =
        g_engfuncs.pfnInfoKeyValue(g_engfuncs.pfnGetInfoKeyBuffer(nullptr), "dovodevidi_config");
    if (configName && *configName)
        g_engfuncs.pfnServerCommand(FormatVarArgs("dovodevidi_load \"%s\"\n", configName));
    else
        g_engfuncs.pfnServerCommand("dovodevidi_load \"dovodevidi.cfg\"\n");
}

qboolean ClientConnect(edict_t* entity, const char* /*name*/, const char* /*address*/, char* /*rejectReason*/)
{
    SetHookIgnored();
    PlayerCheck* check = SlotOf(entity);
    if (!check)
        return TRUE;
    check->phase = PHASE_TRAP;
    check->ruleCursor = g_CheckRules.Head();
    check->nextTime = gpGlobals->time + kFirstStepDelay;
    check->traps.Clear();
    for (auto* node = g_ConnectMessages.Head(); node; node = node->next)
        g_engfuncs.pfnClientPrintf(entity, print_console, node->value.Text());
    return TRUE;
}

void ClientDisconnect(edict_t* /*entity*/)
{
    // The dialogue stops where it is; the slot's next connect starts afresh.
    SetHookIgnored();
}

void ClientUserInfoChanged(edict_t* entity, char* /*infoBuffer*/)
{
    SetHookIgnored();
    if (PlayerCheck* check = SlotOf(entity))
        check->entity = entity;
}

void ClientCommand(edict_t* entity)
{
    SetHookIgnored();
    PlayerCheck* check = SlotOf(entity);
    if (!check)
        return;
    const char* word = g_engfuncs.pfnCmd_Argv(0);
    if (!word)
        word = "";
    if (Tracing())
        ToConsole(TextValue(word) + "\n");
    if (std::strncmp(word, kTokenPrefix, sizeof kTokenPrefix - 1) == 0 && check->phase != PHASE_SETTLE)
        MarkAnswers(*check, word);
}

void PlayerPreThink(edict_t* entity)
{
    SetHookIgnored();
    PlayerCheck* check = SlotOf(entity);
    // The gate runs for every player every frame: it must stay cheap and
    // allocation-free.
    if (!check || g_CheckMode <= 0 || check->nextTime <= 0.0f || !(check->nextTime < gpGlobals->time))
        return;
    check->nextTime = 0.0f;
    RunCheckStep(*check, entity);
}
