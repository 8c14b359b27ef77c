// The operator's server console commands.
#include <cstdint>

#include "plugin.h"
#include "sdk_util.h"
#include "shared_state.h"

namespace {

void Print(const char* text)
{
    g_engfuncs.pfnServerPrint(text);
}

bool HasArgument()
{
    return g_engfuncs.pfnCmd_Argc() > 1;
}

const char* Argument(int index)
{
    const char* word = g_engfuncs.pfnCmd_Argv(index);
    return word ? word : "";
}

// A decimal with optional sign, stored as its low 16 bits; a word without
// leading digits reads as 0. Digits wrap instead of overflowing.
std::int16_t ReadShort(const char* word)
{
    while (*word == ' ' || *word == '\t')
        ++word;
    const bool negative = *word == '-';
    if (*word == '-' || *word == '+')
        ++word;
    std::uint32_t value = 0;
    for (; *word >= '0' && *word <= '9'; ++word)
        value = value * 10u + static_cast<std::uint32_t>(*word - '0');
    if (negative)
        value = 0u - value;
    return static_cast<std::int16_t>(static_cast<std::uint16_t>(value & 0xFFFFu));
}

// Sets text to the first argument and a line break, or prints the usage.
void SetTextOrUsage(TextValue& text, const char* usage)
{
    if (!HasArgument()) {
        Print(usage);
        return;
    }
    text = TextValue(Argument(1)) + "\n";
}

// After a rule change: every slot idles at the first rule, its traps gone;
// a connected player is tried again only at the slot's next connect.
void ResetPlayerChecks()
{
    for (PlayerCheck& check : g_PlayerChecks) {
        check.nextTime = 0.0f;
        check.phase = PHASE_TRAP;
        check.ruleCursor = g_CheckRules.Head();
        check.traps.Clear();
    }
}

} // namespace

void CmdCheckMode()
{
    if (HasArgument()) {
        g_CheckMode = ReadShort(Argument(1));
    } else {
        Print("Usage:  zeltconfig < option >\n");
        Print("1 - enable cvar checking\n");
        Print("Set 0 to disable dovodevidi\n\n");
    }
    if (g_CheckMode == 0) {
        Print("dovodevidi disabled\n");
        return;
    }
    Print("dovodevidi enabled:\n");
    if (g_CheckMode == 1)
        Print("cvar checking\n");
}

void CmdDebug()
{
    if (HasArgument())
        g_DebugLevel = ReadShort(Argument(1));
}

void CmdMessage()
{
    if (!HasArgument()) {
        Print("Usage:  dovodevidi_msg < message >\n");
        return;
    }
    g_ConnectMessages.Append(TextValue(Argument(1)) + "\n");
}

void CmdAction()
{
    SetTextOrUsage(g_ActionText, "Usage:  dovodevidi_action < message >\n");
}

void CmdSuccess()
{
    SetTextOrUsage(g_SuccessText, "Usage:  dovodevidi_success < message >\n");
}

void CmdCheck()
{
    if (g_engfuncs.pfnCmd_Argc() != 3) {
        Print("Usage:  dovodevidi_check < cvarname > < cvarvalue >\n");
        return;
    }
    g_CheckRules.Append(CheckRule{TextValue(Argument(1)), TextValue(Argument(2))});
    ResetPlayerChecks();
}

void CmdLoad()
{
    if (!HasArgument()) {
        Print("Usage:  dovodevidi_load < config >\n");
        return;
    }
    // Idle every slot first: the rules their cursors point into go next.
    for (PlayerCheck& check : g_PlayerChecks) {
        check.nextTime = -1.0f;
        check.ruleCursor = nullptr;
    }
    g_CheckRules.Clear();
    g_ConnectMessages.Clear();
    g_engfuncs.pfnServerCommand(FormatVarArgs("exec %s\n", Argument(1)));
}
