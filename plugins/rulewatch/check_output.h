// Where the check's texts go: the client's console, and traces on the
// server console. Texts always go as data, never as a format.
#pragma once

#include "plugin.h"
#include "shared_state.h"

inline bool Tracing()
{
    return g_DebugLevel > 0;
}

inline void ToConsole(const TextValue& text)
{
    g_engfuncs.pfnServerPrint(text.Text());
}

// A '%' in a cvar name, a value or an operator's text reaches the client
// unchanged.
inline void ToClient(edict_t* player, const char* text)
{
    g_engfuncs.pfnClientCommand(player, "%s", text);
}
