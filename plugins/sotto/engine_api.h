// The engine hook table offered to the plugin host. The plugin hooks no
// engine function, so every entry is empty.
#pragma once

#include <hostapi/hostapi.h>

extern enginefuncs_t meta_engfuncs;

HOSTAPI_EXPORT int GetEngineFunctions(enginefuncs_t* pengfuncsFromEngine, int* interfaceVersion);
