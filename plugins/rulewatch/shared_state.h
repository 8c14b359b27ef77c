// The plugin's shared state: operator settings, rules and the per-slot
// records. Touched only on the server thread.
#pragma once

#include <cstdint>

#include "check_records.h"

extern PlayerCheck g_PlayerChecks[kPlayerCheckCount];

extern std::int16_t g_CheckMode;     // checks step only while > 0
extern bool g_MapStarted;            // set by the world spawn, consumed by the next frame
extern std::int16_t g_DebugLevel;    // traces on the server console while > 0
extern TextValue g_ActionText;       // run on a client whose own alias replaced a trap
extern TextValue g_SuccessText;      // run on a client whose traps all answered
extern NodeList<CheckRule> g_CheckRules;
extern NodeList<TextValue> g_ConnectMessages;
