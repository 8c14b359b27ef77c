#include "shared_state.h"

// Defined in one unit so that the player table is built first and torn down
// last: the shared state below goes first at unload, in reverse order.
PlayerCheck g_PlayerChecks[kPlayerCheckCount];

std::int16_t g_CheckMode = 0;
bool g_MapStarted = false;
std::int16_t g_DebugLevel = 0;
TextValue g_ActionText;
TextValue g_SuccessText;
NodeList<CheckRule> g_CheckRules;
NodeList<TextValue> g_ConnectMessages;
