// The engine's function table (enginefuncs_t). The engine hands its table to
// GiveFnptrsToDll; the plugin host asks plugins for a table of the same type
// to hook engine calls. The slot order is the engine's and must not change.
#pragma once

#include "hostapi/cvar.h"
#include "hostapi/entity.h"

#include <cstdio>

// Engine table revision that a plugin's engine hook table is built for.
inline constexpr int ENGINE_INTERFACE_VERSION = 138;

// pfnAlertMessage levels.
enum ALERT_TYPE : int {
    // The int values travel to the engine unchanged, so they must keep these numbers.
    at_notice = 0,
    at_console = 1,    // shown only when the developer setting is on
    at_aiconsole = 2,
    at_warning = 3,
    at_error = 4,
    at_logged = 5,     // written to the server log
};

// pfnClientPrintf destinations.
enum PRINT_TYPE : int {
    print_console = 0,
    print_center = 1,
    print_chat = 2,
};

// pfnMessageBegin destinations.
enum : int {
    MSG_BROADCAST = 0,  // unreliable, to everyone
    MSG_ONE = 1,        // reliable, to the one entity given
    MSG_ALL = 2,        // reliable, to everyone
    MSG_INIT = 3,
    MSG_PVS = 4,
    MSG_PAS = 5,
    MSG_PVS_R = 6,
    MSG_PAS_R = 7,
    MSG_ONE_UNRELIABLE = 8,
    MSG_SPEC = 9,
};

// First byte of the game's "TextMsg" user message: where the client shows it.
enum : int {
    // Numbering starts at 1, so 0 names no destination.
    HUD_PRINTNOTIFY = 1,
    HUD_PRINTCONSOLE = 2,
    HUD_PRINTTALK = 3,
    HUD_PRINTCENTER = 4,
};

// Type of pfnForceUnmodified's first argument; like the other enums here, its int values cross to
// the engine as they are.
enum FORCE_TYPE : int {
    force_exactfile = 0,
    force_model_samebounds = 1,
    force_model_specifybounds = 2,
    force_model_specifybounds_if_avail = 3,
};

using CRC32_t = unsigned int;

// Records the engine passes through but no plugin here looks into.
struct TraceResult;
// Used only through pointers, so the table compiles without their layouts: delta_s in the delta
// slots, entity_state_s in pfnCreateInstancedBaseline.
struct delta_s;
struct entity_state_s;

// Every member is a plain function pointer. That is what lets the slot count and slot positions
// below be found by dividing sizes and offsets by one pointer's size. Adding a data member or
// moving a member would shift every later slot the engine and plugins index.
struct enginefuncs_t {
    // Slot 0. Declarations wrapped over two or three lines still take one slot each, which matters
    // when counting positions by hand.
    int (*pfnPrecacheModel)(const char* name);
    int (*pfnPrecacheSound)(const char* name);
    void (*pfnSetModel)(edict_t* entity, const char* model);
    int (*pfnModelIndex)(const char* model);
    int (*pfnModelFrames)(int modelIndex);
    void (*pfnSetSize)(edict_t* entity, const float* mins, const float* maxs);
    void (*pfnChangeLevel)(const char* map, const char* landmark);
    void (*pfnGetSpawnParms)(edict_t* entity);
    void (*pfnSaveSpawnParms)(edict_t* entity);
    float (*pfnVecToYaw)(const float* vector);
    void (*pfnVecToAngles)(const float* vector, float* angles);
    void (*pfnMoveToOrigin)(edict_t* entity, const float* goal, float distance, int moveType);
    void (*pfnChangeYaw)(edict_t* entity);
    void (*pfnChangePitch)(edict_t* entity);
    edict_t* (*pfnFindEntityByString)(edict_t* start, const char* field, const char* value);
    int (*pfnGetEntityIllum)(edict_t* entity);
    edict_t* (*pfnFindEntityInSphere)(edict_t* start, const float* origin, float radius);
    edict_t* (*pfnFindClientInPVS)(edict_t* entity);
    edict_t* (*pfnEntitiesInPVS)(edict_t* player);
    void (*pfnMakeVectors)(const float* angles);
    void (*pfnAngleVectors)(const float* angles, float* forward, float* right, float* up);
    edict_t* (*pfnCreateEntity)();
    void (*pfnRemoveEntity)(edict_t* entity);
    // Takes a string_t rather than a char pointer, so text must first become a string_t through
    // pfnAllocString in slot 67.
    edict_t* (*pfnCreateNamedEntity)(string_t className);
    void (*pfnMakeStatic)(edict_t* entity);
    int (*pfnEntIsOnFloor)(edict_t* entity);
    int (*pfnDropToFloor)(edict_t* entity);
    int (*pfnWalkMove)(edict_t* entity, float yaw, float distance, int mode);
    void (*pfnSetOrigin)(edict_t* entity, const float* origin);
    void (*pfnEmitSound)(edict_t* entity, int channel, const char* sample, float volume,
                         float attenuation, int flags, int pitch);
    void (*pfnEmitAmbientSound)(edict_t* entity, float* position, const char* sample, float volume,
                                float attenuation, int flags, int pitch);
    void (*pfnTraceLine)(const float* from, const float* to, int noMonsters, edict_t* skip,
                         TraceResult* result);
    void (*pfnTraceToss)(edict_t* entity, edict_t* ignore, TraceResult* result);
    int (*pfnTraceMonsterHull)(edict_t* entity, const float* from, const float* to, int noMonsters,
                               edict_t* skip, TraceResult* result);
    void (*pfnTraceHull)(const float* from, const float* to, int noMonsters, int hull, edict_t* skip,
                         TraceResult* result);
    void (*pfnTraceModel)(const float* from, const float* to, int hull, edict_t* entity,
                          TraceResult* result);
    const char* (*pfnTraceTexture)(edict_t* entity, const float* from, const float* to);
    void (*pfnTraceSphere)(const float* from, const float* to, int noMonsters, float radius,
                           edict_t* skip, TraceResult* result);
    void (*pfnGetAimVector)(edict_t* entity, float speed, float* result);
    // Slot 39, one of the positions pinned below.
    void (*pfnServerCommand)(const char* line);
    void (*pfnServerExecute)();
    // Printf-style and variadic, so the arguments after the format must match its conversions.
    void (*pfnClientCommand)(edict_t* entity, const char* format, ...);
    void (*pfnParticleEffect)(const float* origin, const float* direction, float color, float count);
    void (*pfnLightStyle)(int style, const char* value);
    int (*pfnDecalIndex)(const char* name);
    int (*pfnPointContents)(const float* point);
    // Opens a message that the write slots 48 to 55 fill and pfnMessageEnd in slot 47 closes. The
    // destination is one of the MSG_ values, and the type is a number from pfnRegUserMsg.
    void (*pfnMessageBegin)(int destination, int type, const float* origin, edict_t* entity);
    void (*pfnMessageEnd)();
    void (*pfnWriteByte)(int value);
    void (*pfnWriteChar)(int value);
    void (*pfnWriteShort)(int value);
    void (*pfnWriteLong)(int value);
    void (*pfnWriteAngle)(float value);
    void (*pfnWriteCoord)(float value);
    void (*pfnWriteString)(const char* value);
    void (*pfnWriteEntity)(int value);
    // The engine links the record itself into its list, so the record must stay alive as long as
    // it is registered; a record on the stack would be left dangling.
    void (*pfnCVarRegister)(cvar_t* record);
    float (*pfnCVarGetFloat)(const char* name);
    const char* (*pfnCVarGetString)(const char* name);
    void (*pfnCVarSetFloat)(const char* name, float value);
    void (*pfnCVarSetString)(const char* name, const char* value);
    // Takes an ALERT_TYPE level ahead of a printf-style format.
    void (*pfnAlertMessage)(ALERT_TYPE level, const char* format, ...);
    // The FILE parameter is why <cstdio> is included.
    void (*pfnEngineFprintf)(FILE* file, const char* format, ...);
    // The size is a fixed 32-bit integer, so the slot's signature is the same on every target.
    void* (*pfnPvAllocEntPrivateData)(edict_t* entity, std::int32_t size);
    void* (*pfnPvEntPrivateData)(edict_t* entity);
    void (*pfnFreeEntPrivateData)(edict_t* entity);
    // A string_t is an offset, not a pointer; this slot turns it back into text, and
    // pfnAllocString does the reverse.
    const char* (*pfnSzFromIndex)(string_t offset);
    string_t (*pfnAllocString)(const char* text);
    entvars_t* (*pfnGetVarsOfEnt)(edict_t* entity);
    // Offsets (slots 69 and 70) and indices (slots 71 and 72) are two separate numberings of
    // entities, so one cannot be passed where the other is expected.
    edict_t* (*pfnPEntityOfEntOffset)(int offset);
    int (*pfnEntOffsetOfPEntity)(const edict_t* entity);
    int (*pfnIndexOfEdict)(const edict_t* entity);
    edict_t* (*pfnPEntityOfEntIndex)(int index);
    edict_t* (*pfnFindEntityByVars)(entvars_t* vars);
    void* (*pfnGetModelPtr)(edict_t* entity);
    // The number it returns is the type that pfnMessageBegin later takes.
    int (*pfnRegUserMsg)(const char* name, int size);
    void (*pfnAnimationAutomove)(const edict_t* entity, float time);
    void (*pfnGetBonePosition)(const edict_t* entity, int bone, float* origin, float* angles);
    // Function handles are fixed 32-bit values whatever the pointer size.
    std::uint32_t (*pfnFunctionFromName)(const char* name);
    const char* (*pfnNameForFunction)(std::uint32_t function);
    void (*pfnClientPrintf)(edict_t* entity, PRINT_TYPE destination, const char* text);
    void (*pfnServerPrint)(const char* text);
    // These three read the command being handled, for example from a handler added with
    // pfnAddServerCommand, which itself gets no arguments.
    const char* (*pfnCmd_Args)();
    const char* (*pfnCmd_Argv)(int index);
    int (*pfnCmd_Argc)();
    void (*pfnGetAttachment)(const edict_t* entity, int attachment, float* origin, float* angles);
    // A checksum is built by Init, then any number of Process calls, then Final, which takes the
    // running value and returns the result.
    void (*pfnCRC32_Init)(CRC32_t* crc);
    void (*pfnCRC32_ProcessBuffer)(CRC32_t* crc, void* data, int length);
    void (*pfnCRC32_ProcessByte)(CRC32_t* crc, unsigned char value);
    CRC32_t (*pfnCRC32_Final)(CRC32_t crc);
    std::int32_t (*pfnRandomLong)(std::int32_t low, std::int32_t high);
    float (*pfnRandomFloat)(float low, float high);
    void (*pfnSetView)(const edict_t* client, const edict_t* viewEntity);
    float (*pfnTime)();
    void (*pfnCrosshairAngle)(const edict_t* client, float pitch, float yaw);
    // The length comes back through the pointer; the buffer is returned with pfnFreeFile in slot
    // 96.
    byte* (*pfnLoadFileForMe)(const char* name, int* length);
    void (*pfnFreeFile)(void* buffer);
    void (*pfnEndSection)(const char* section);
    int (*pfnCompareFileTime)(const char* first, const char* second, int* result);
    void (*pfnGetGameDir)(char* folder);
    // A second registration slot; it too takes a caller-owned record, with the same lifetime rule.
    void (*pfnCvar_RegisterVariable)(cvar_t* record);
    void (*pfnFadeClientVolume)(const edict_t* entity, int percent, int fadeOutSeconds, int holdTime,
                                int fadeInSeconds);
    void (*pfnSetClientMaxspeed)(const edict_t* entity, float speed);
    edict_t* (*pfnCreateFakeClient)(const char* name);
    // Buttons are a 16-bit mask, while impulse and msec each fit in one byte.
    void (*pfnRunPlayerMove)(edict_t* fakeClient, const float* viewAngles, float forwardMove,
                             float sideMove, float upMove, unsigned short buttons, byte impulse,
                             byte msec);
    int (*pfnNumberOfEntities)();
    // The buffer it returns is what pfnInfoKeyValue, pfnSetKeyValue and pfnInfo_RemoveKey take.
    char* (*pfnGetInfoKeyBuffer)(edict_t* entity);
    char* (*pfnInfoKeyValue)(char* infoBuffer, const char* key);
    void (*pfnSetKeyValue)(char* infoBuffer, const char* key, const char* value);
    void (*pfnSetClientKeyValue)(int clientIndex, char* infoBuffer, const char* key, const char* value);
    int (*pfnIsMapValid)(const char* map);
    void (*pfnStaticDecal)(const float* origin, int decalIndex, int entityIndex, int modelIndex);
    int (*pfnPrecacheGeneric)(const char* name);
    int (*pfnGetPlayerUserId)(edict_t* entity);
    void (*pfnBuildSoundMsg)(edict_t* entity, int channel, const char* sample, float volume,
                             float attenuation, int flags, int pitch, int destination, int type,
                             const float* origin, edict_t* receiver);
    int (*pfnIsDedicatedServer)();
    // Returns the linked record itself, whose string and value the engine rewrites whenever the
    // variable is set.
    cvar_t* (*pfnCVarGetPointer)(const char* name);
    unsigned int (*pfnGetPlayerWONId)(edict_t* entity);
    void (*pfnInfo_RemoveKey)(char* infoBuffer, const char* key);
    const char* (*pfnGetPhysicsKeyValue)(const edict_t* client, const char* key);
    void (*pfnSetPhysicsKeyValue)(const edict_t* client, const char* key, const char* value);
    const char* (*pfnGetPhysicsInfoString)(const edict_t* client);
    unsigned short (*pfnPrecacheEvent)(int type, const char* name);
    void (*pfnPlaybackEvent)(int flags, const edict_t* invoker, unsigned short event, float delay,
                             float* origin, float* angles, float fparam1, float fparam2, int iparam1,
                             int iparam2, int bparam1, int bparam2);
    unsigned char* (*pfnSetFatPVS)(float* origin);
    unsigned char* (*pfnSetFatPAS)(float* origin);
    int (*pfnCheckVisibility)(const edict_t* entity, unsigned char* set);
    void (*pfnDeltaSetField)(delta_s* fields, const char* name);
    void (*pfnDeltaUnsetField)(delta_s* fields, const char* name);
    // The encoder callback receives the field set plus the old and new records as raw bytes.
    void (*pfnDeltaAddEncoder)(const char* name,
                               void (*encode)(delta_s* fields, const unsigned char* from,
                                              const unsigned char* to));
    int (*pfnGetCurrentPlayer)();
    int (*pfnCanSkipPlayer)(const edict_t* player);
    int (*pfnDeltaFindField)(delta_s* fields, const char* name);
    void (*pfnDeltaSetFieldByIndex)(delta_s* fields, int index);
    void (*pfnDeltaUnsetFieldByIndex)(delta_s* fields, int index);
    void (*pfnSetGroupMask)(int mask, int op);
    int (*pfnCreateInstancedBaseline)(string_t className, entity_state_s* baseline);
    // Takes the record rather than a name, unlike pfnCVarSetString.
    void (*pfnCvar_DirectSet)(cvar_t* record, const char* value);
    void (*pfnForceUnmodified)(FORCE_TYPE type, float* mins, float* maxs, const char* file);
    void (*pfnGetPlayerStats)(const edict_t* client, int* ping, int* packetLoss);
    // The handler takes no parameters and reads its arguments through the Cmd_ slots.
    void (*pfnAddServerCommand)(const char* name, void (*handler)());
    qboolean (*pfnVoice_GetClientListening)(int receiver, int sender);
    qboolean (*pfnVoice_SetClientListening)(int receiver, int sender, qboolean listen);
    // Slot 143, the last. An older engine's table stops one short, so that table must not be read
    // at this slot.
    const char* (*pfnGetPlayerAuthId)(edict_t* entity);
};

// Number of slots in this table; older engines hand over one slot less (the
// table then ends with pfnVoice_SetClientListening).
inline constexpr std::size_t kEngineFuncsSlots = sizeof(enginefuncs_t) / sizeof(void (*)());
// Counts slots 0 to 143; adding or removing a member fails this check at compile time.
static_assert(kEngineFuncsSlots == 144);
// 143 slots, ending with pfnVoice_SetClientListening at slot 142.
inline constexpr std::size_t kEngineFuncsSlotsBeforeAuthId = kEngineFuncsSlots - 1;

// Slot positions are part of the binary interface; pin a few along the table.
#define HOSTAPI_ENGINE_SLOT(name) (offsetof(enginefuncs_t, name) / sizeof(void (*)()))
// The macro turns a byte offset into a slot index: 156 / 4 = 39 with 4-byte pointers, and 312 / 8
// = 39 with 8-byte ones.
static_assert(HOSTAPI_ENGINE_SLOT(pfnServerCommand) == 39);
static_assert(HOSTAPI_ENGINE_SLOT(pfnClientCommand) == 41);
static_assert(HOSTAPI_ENGINE_SLOT(pfnMessageBegin) == 46);
static_assert(HOSTAPI_ENGINE_SLOT(pfnCVarRegister) == 56);
static_assert(HOSTAPI_ENGINE_SLOT(pfnAlertMessage) == 61);
static_assert(HOSTAPI_ENGINE_SLOT(pfnEntOffsetOfPEntity) == 70);
static_assert(HOSTAPI_ENGINE_SLOT(pfnClientPrintf) == 80);
static_assert(HOSTAPI_ENGINE_SLOT(pfnCmd_Argc) == 84);
static_assert(HOSTAPI_ENGINE_SLOT(pfnRandomLong) == 90);
static_assert(HOSTAPI_ENGINE_SLOT(pfnGetGameDir) == 99);
static_assert(HOSTAPI_ENGINE_SLOT(pfnGetInfoKeyBuffer) == 106);
static_assert(HOSTAPI_ENGINE_SLOT(pfnCVarGetPointer) == 116);
static_assert(HOSTAPI_ENGINE_SLOT(pfnGetPlayerWONId) == 117);
static_assert(HOSTAPI_ENGINE_SLOT(pfnAddServerCommand) == 140);
static_assert(HOSTAPI_ENGINE_SLOT(pfnVoice_SetClientListening) == 142);
// Matches kEngineFuncsSlots minus one, so the count and the last position agree.
static_assert(HOSTAPI_ENGINE_SLOT(pfnGetPlayerAuthId) == 143);
#undef HOSTAPI_ENGINE_SLOT
