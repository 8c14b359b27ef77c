// The engine's global variables, handed to the plugin by GiveFnptrsToDll.
#pragma once

#include "hostapi/entity.h"

// Read through the pointer the engine hands over, so its layout must match the engine's field for
// field; the 32-bit x86 offsets are asserted below.
struct globalvars_t {
    float time;  // server time in seconds
    float frametime;
    float force_retouch;
    string_t mapname;
    string_t startspot;
    float deathmatch;
    float coop;
    float teamplay;
    float serverflags;
    float found_secrets;
    vec3_t v_forward;
    vec3_t v_up;
    vec3_t v_right;
    float trace_allsolid;
    float trace_startsolid;
    float trace_fraction;
    vec3_t trace_endpos;
    vec3_t trace_plane_normal;
    float trace_plane_dist;
    edict_t* trace_ent;
    float trace_inopen;
    float trace_inwater;
    int trace_hitgroup;
    int trace_flags;
    int msg_entity;
    int cdAudioTrack;
    int maxClients;
    int maxEntities;
    const char* pStringBase;  // string_t values are offsets from here
    void* pSaveData;
    vec3_t vecLandmarkOffset;
};

// The text a string_t names.
inline const char* StringOf(const globalvars_t* globals, string_t offset)
{
    // The offset is added to pStringBase unchecked, so it must be one the engine issued for its
    // pool.
    return globals->pStringBase + offset;
}

#if HOSTAPI_ABI_X86_32
static_assert(offsetof(globalvars_t, mapname) == 12);
static_assert(offsetof(globalvars_t, v_forward) == 40);
static_assert(offsetof(globalvars_t, trace_ent) == 116);
static_assert(offsetof(globalvars_t, maxClients) == 144);
static_assert(offsetof(globalvars_t, pStringBase) == 152);
// pStringBase at 152 and pSaveData at 156 put vecLandmarkOffset at 160; its 12 bytes end the
// record at 172.
static_assert(sizeof(globalvars_t) == 172);
#endif
