// The library's first contact with the engine: its function table and globals.
#include <cstring>

#include "plugin.h"
#include "sdk_util.h"

enginefuncs_t g_engfuncs;
globalvars_t* gpGlobals = nullptr;

namespace {

// The plugin knows the engine table up to and including
// pfnVoice_SetClientListening; a newer engine's further slots are not copied.
constexpr std::size_t kKnownEngineBytes =
    offsetof(enginefuncs_t, pfnVoice_SetClientListening) + sizeof(g_engfuncs.pfnVoice_SetClientListening);
static_assert(kKnownEngineBytes / sizeof(void (*)()) == 143);

} // namespace

HOSTAPI_EXPORT void HOSTAPI_FNPTRS_CALL GiveFnptrsToDll(enginefuncs_t* engineFunctions, globalvars_t* globals)
{
    if (engineFunctions)
        std::memcpy(&g_engfuncs, engineFunctions, kKnownEngineBytes);
    gpGlobals = globals;
    UTIL_LogPrintf("[%s] dev: called: GiveFnptrsToDll\n", Plugin_info.logtag);
}

#if defined(_WIN32)
// The library needs no set-up or clean-up of its own per process or thread.
extern "C" int __stdcall DllMain(void* /*instance*/, unsigned long /*reason*/, void* /*reserved*/)
{
    return TRUE;
}
#endif
