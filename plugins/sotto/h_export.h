// The engine's hand-over: the plugin's copy of the engine function table and
// the engine's global variables.
#pragma once

#include <hostapi/hostapi.h>

extern enginefuncs_t g_engfuncs;
extern globalvars_t* gpGlobals;

HOSTAPI_EXPORT void HOSTAPI_FNPTRS_CALL GiveFnptrsToDll(enginefuncs_t* engineFunctions, globalvars_t* globals);
