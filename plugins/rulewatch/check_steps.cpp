#include "check_steps.h"

#include <cstdio>
#include <cstring>

#include "action_format.h"
#include "check_output.h"

namespace {

// A rule of this name only touches the cvar on the client: its value is not
// sent, and no trap is planted, probed or locked for it.
const TextValue kNoTrapCvar("s_disable_a3d");

// Pause between two phases, in seconds.
constexpr float kPhasePause = 2.0f;
// Time a finished dialogue rests before its slot goes idle.
constexpr float kDoneRest = 999999.0f;

float Now()
{
    return gpGlobals->time;
}

float StepInterval()
{
    return g_pCvarFrequency ? g_pCvarFrequency->value : g_engfuncs.pfnCVarGetFloat("dovodevidi_frequency");
}

void EndPhase(PlayerCheck& check, CheckPhase next)
{
    check.phase = next;
    check.ruleCursor = g_CheckRules.Head();
    check.nextTime = Now() + kPhasePause;
}

// Moves to the next rule; after the last one the phase ends. True when it did.
bool Advance(PlayerCheck& check, CheckPhase next)
{
    check.ruleCursor = check.ruleCursor->next;
    check.nextTime = Now() + StepInterval();
    if (check.ruleCursor)
        return false;
    EndPhase(check, next);
    return true;
}

// Forces the rule's value and plants an alias under its name that sends a
// fresh token back.
void TrapStep(PlayerCheck& check, edict_t* player)
{
    const CheckRule& rule = check.ruleCursor->value;
    const AliasTrap trap{rule.name, MakeTrapToken(), false};

    TextValue text;
    if (rule.name == kNoTrapCvar) {
        text = "s_disable_a3d;";
    } else {
        text = rule.name + " " + rule.value + ";" + "alias " + rule.name + " \"console 0;" + trap.token +
               ";console 1;\"";
        check.traps.Append(trap);
    }
    if (Advance(check, PHASE_SETTLE))
        text = text + ";exec config.cfg;exec autoexec.cfg";
    text = text + ";\n";

    ToClient(player, text.Text());
    if (Tracing())
        ToConsole("execd cmd: " + text + "\n");
}

// Runs the cvar's name: a trap still in place answers with its token.
void ProbeStep(PlayerCheck& check, edict_t* player)
{
    check.phase = PHASE_PROBE;  // before sending: the answer to this probe counts
    const CheckRule& rule = check.ruleCursor->value;
    const TextValue text = rule.name + "\n";
    if (Tracing())
        ToConsole("exec cmd: " + text);
    if (rule.name != kNoTrapCvar)
        ToClient(player, text.Text());
    Advance(check, PHASE_LOCK);
}

// Replaces the trap by an alias that only says the setting is blocked.
void LockStep(PlayerCheck& check, edict_t* player)
{
    const CheckRule& rule = check.ruleCursor->value;
    if (Tracing())
        ToConsole("exec cmd: " + rule.name);
    if (rule.name != kNoTrapCvar) {
        const TextValue text = "alias " + rule.name + " echo [ Zelt Config Check ] " + rule.name + " (" +
                               rule.value + ") is blocked;\n";
        ToClient(player, text.Text());
    }
    Advance(check, PHASE_VERDICT);
}

const AliasTrap* FirstUnanswered(const PlayerCheck& check)
{
    for (auto* node = check.traps.Head(); node; node = node->next) {
        if (!node->value.answered)
            return &node->value;
    }
    return nullptr;
}

void ReportAlias(const AliasTrap& trap, edict_t* named, edict_t* player)
{
    char wonId[16];
    std::snprintf(wonId, sizeof wonId, "%d", static_cast<int>(g_engfuncs.pfnGetPlayerWONId(named)));
    const char* name = gpGlobals->pStringBase + named->v.netname;
    ToConsole("Player " + TextValue(name) + " (" + wonId + ") has an alias " + trap.name + " in his config.\n");

    if (g_ActionText.IsEmpty())
        return;
    char action[kActionTextSize];
    FormatActionText(g_ActionText.Text(), trap.name.Text(), action, sizeof action);
    ToClient(player, action);
}

// Reports the first trap that the client's own alias replaced, or sends the
// success text when every trap answered.
void VerdictStep(PlayerCheck& check, edict_t* player)
{
    if (Tracing())
        ToConsole("zelt alias check start\n");
    if (const AliasTrap* trap = FirstUnanswered(check)) {
        // The slot's stored entity names the player; before any user-info
        // change it is the pre-think's own entity, of the same slot.
        ReportAlias(*trap, check.entity ? check.entity : player, player);
    } else if (!g_SuccessText.IsEmpty()) {
        ToClient(player, g_SuccessText.Text());
    }
    check.phase = PHASE_DONE;
    check.nextTime = Now() + kDoneRest;
    check.ruleCursor = g_CheckRules.Head();
    if (Tracing())
        ToConsole("zelt alias check finish\n");
}

} // namespace

TextValue MakeTrapToken()
{
    constexpr std::size_t prefixLength = sizeof kTokenPrefix - 1;
    char token[prefixLength + kTokenLetters + 1];
    std::memcpy(token, kTokenPrefix, prefixLength);
    for (int i = 0; i < kTokenLetters; ++i)
        token[prefixLength + i] = static_cast<char>(g_engfuncs.pfnRandomLong('a', 'z'));
    token[prefixLength + kTokenLetters] = '\0';
    return TextValue(token);
}

void RunCheckStep(PlayerCheck& check, edict_t* player)
{
    switch (check.phase) {
    case PHASE_TRAP:
        if (check.ruleCursor)
            TrapStep(check, player);
        else
            EndPhase(check, PHASE_SETTLE);
        break;
    case PHASE_SETTLE:
    case PHASE_PROBE:
        if (check.ruleCursor)
            ProbeStep(check, player);
        else
            EndPhase(check, PHASE_LOCK);
        break;
    case PHASE_LOCK:
        if (check.ruleCursor)
            LockStep(check, player);
        else
            EndPhase(check, PHASE_VERDICT);
        break;
    case PHASE_VERDICT:
        VerdictStep(check, player);
        break;
    default:  // PHASE_DONE, or a value no step knows: the slot stays idle
        break;
    }
}
