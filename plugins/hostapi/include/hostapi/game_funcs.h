// The game library's function table (DLL_FUNCTIONS). The plugin host calls a
// plugin's copy of it before (or after) the game's own functions; an empty
// slot is not called. The slot order is the game interface's.
#pragma once

#include "hostapi/engine_funcs.h"
#include "hostapi/globals.h"

// Game table revision that a plugin's game hook table is built for.
inline constexpr int INTERFACE_VERSION = 140;

// Records the game passes through but no plugin here looks into.
struct KeyValueData;
struct SAVERESTOREDATA;
struct TYPEDESCRIPTION;
struct customization_t;
struct playermove_s;
struct clientdata_s;
struct weapon_data_s;
struct usercmd_s;
struct netadr_s;

// Size of the refusal text buffer given to pfnClientConnect.
inline constexpr int kRejectReasonSize = 128;

struct DLL_FUNCTIONS {
    void (*pfnGameInit)();
    int (*pfnSpawn)(edict_t* entity);
    void (*pfnThink)(edict_t* entity);
    void (*pfnUse)(edict_t* used, edict_t* other);
    void (*pfnTouch)(edict_t* touched, edict_t* other);
    void (*pfnBlocked)(edict_t* blocked, edict_t* other);
    void (*pfnKeyValue)(edict_t* entity, KeyValueData* data);
    void (*pfnSave)(edict_t* entity, SAVERESTOREDATA* data);
    int (*pfnRestore)(edict_t* entity, SAVERESTOREDATA* data, int globalEntity);
    void (*pfnSetAbsBox)(edict_t* entity);
    void (*pfnSaveWriteFields)(SAVERESTOREDATA* data, const char* name, void* base,
                               TYPEDESCRIPTION* fields, int count);
    void (*pfnSaveReadFields)(SAVERESTOREDATA* data, const char* name, void* base,
                              TYPEDESCRIPTION* fields, int count);
    void (*pfnSaveGlobalState)(SAVERESTOREDATA* data);
    void (*pfnRestoreGlobalState)(SAVERESTOREDATA* data);
    void (*pfnResetGlobalState)();
    qboolean (*pfnClientConnect)(edict_t* entity, const char* name, const char* address,
                                 char rejectReason[kRejectReasonSize]);
    void (*pfnClientDisconnect)(edict_t* entity);
    void (*pfnClientKill)(edict_t* entity);
    void (*pfnClientPutInServer)(edict_t* entity);
    void (*pfnClientCommand)(edict_t* entity);
    void (*pfnClientUserInfoChanged)(edict_t* entity, char* infoBuffer);
    void (*pfnServerActivate)(edict_t* edicts, int edictCount, int clientMax);
    void (*pfnServerDeactivate)();
    void (*pfnPlayerPreThink)(edict_t* entity);
    void (*pfnPlayerPostThink)(edict_t* entity);
    void (*pfnStartFrame)();
    void (*pfnParmsNewLevel)();
    void (*pfnParmsChangeLevel)();
    const char* (*pfnGetGameDescription)();
    void (*pfnPlayerCustomization)(edict_t* entity, customization_t* custom);
    void (*pfnSpectatorConnect)(edict_t* entity);
    void (*pfnSpectatorDisconnect)(edict_t* entity);
    void (*pfnSpectatorThink)(edict_t* entity);
    void (*pfnSys_Error)(const char* text);
    void (*pfnPM_Move)(playermove_s* move, qboolean server);
    void (*pfnPM_Init)(playermove_s* move);
    char (*pfnPM_FindTextureType)(char* name);
    void (*pfnSetupVisibility)(edict_t* viewEntity, edict_t* client, unsigned char** pvs,
                               unsigned char** pas);
    void (*pfnUpdateClientData)(const edict_t* entity, int sendWeapons, clientdata_s* data);
    int (*pfnAddToFullPack)(entity_state_s* state, int index, edict_t* entity, edict_t* host,
                            int hostFlags, int player, unsigned char* set);
    void (*pfnCreateBaseline)(int player, int index, entity_state_s* baseline, edict_t* entity,
                              int playerModelIndex, float* playerMins, float* playerMaxs);
    void (*pfnRegisterEncoders)();
    int (*pfnGetWeaponData)(edict_t* player, weapon_data_s* info);
    void (*pfnCmdStart)(const edict_t* player, const usercmd_s* command, unsigned int randomSeed);
    void (*pfnCmdEnd)(const edict_t* player);
    int (*pfnConnectionlessPacket)(const netadr_s* from, const char* arguments, char* response,
                                   int* responseSize);
    int (*pfnGetHullBounds)(int hull, float* mins, float* maxs);
    void (*pfnCreateInstancedBaselines)();
    int (*pfnInconsistentFile)(const edict_t* player, const char* file, char* disconnectMessage);
    int (*pfnAllowLagCompensation)();
};

inline constexpr std::size_t kDllFunctionsSlots = sizeof(DLL_FUNCTIONS) / sizeof(void (*)());
static_assert(kDllFunctionsSlots == 50);
static_assert(offsetof(DLL_FUNCTIONS, pfnClientConnect) / sizeof(void (*)()) == 15);
static_assert(offsetof(DLL_FUNCTIONS, pfnClientCommand) / sizeof(void (*)()) == 19);
static_assert(offsetof(DLL_FUNCTIONS, pfnPlayerPreThink) / sizeof(void (*)()) == 23);
static_assert(offsetof(DLL_FUNCTIONS, pfnStartFrame) / sizeof(void (*)()) == 25);

// The newer, optional game table. Plugins here neither hook nor read it.
struct NEW_DLL_FUNCTIONS;

// The engine's hand-over of its table and globals, exported by every plugin.
using GiveFnptrsToDllFn = void(HOSTAPI_FNPTRS_CALL*)(enginefuncs_t* engine, globalvars_t* globals);
