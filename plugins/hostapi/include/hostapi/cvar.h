// The engine's console variable record. A plugin owns the record it registers
// with pfnCVarRegister; the engine links it into its list through `next` and
// rewrites `string` and `value` when the variable is set.
#pragma once

#include "hostapi/platform.h"

enum : int {
    FCVAR_ARCHIVE = 1 << 0,        // saved to the configuration file
    FCVAR_USERINFO = 1 << 1,       // part of the client's user info
    FCVAR_SERVER = 1 << 2,         // announced to players when it changes
    FCVAR_EXTDLL = 1 << 3,         // registered by a game or plugin library
    FCVAR_CLIENTDLL = 1 << 4,      // registered by the client library
    FCVAR_PROTECTED = 1 << 5,      // value hidden from queries
    FCVAR_SPONLY = 1 << 6,         // cannot be changed by clients in multiplayer
    FCVAR_PRINTABLEONLY = 1 << 7,  // only printable characters allowed
    FCVAR_UNLOGGED = 1 << 8,       // changes are not written to the log
};

struct cvar_t {
    const char* name;
    const char* string;
    int flags;
    float value;
    cvar_t* next;
};

#if HOSTAPI_ABI_X86_32
static_assert(sizeof(cvar_t) == 20);
static_assert(offsetof(cvar_t, string) == 4);
static_assert(offsetof(cvar_t, flags) == 8);
static_assert(offsetof(cvar_t, value) == 12);
static_assert(offsetof(cvar_t, next) == 16);
#endif
