// Entities: the engine's per-entity record (edict_t) and the variables the
// game keeps in it (entvars_t). Texts such as classname and netname are
// string_t offsets into globalvars_t::pStringBase.
#pragma once

#include "hostapi/platform.h"

// Declared ahead because entvars_t holds edict_t pointers before edict_t is defined below.
struct edict_t;

// Entity flags (entvars_t::flags).
enum : int {
    // Each flag is a single bit, so several can be set in flags at once: FL_CLIENT is 8 and
    // FL_FAKECLIENT is 8192, and each is tested with a bitwise and.
    FL_CLIENT = 1 << 3,
    FL_FAKECLIENT = 1 << 13,  // a bot: no network client behind the entity
};

// The engine and the game share this record by layout, so field order and types must not change;
// the asserts at the end pin the 32-bit x86 offsets.
struct entvars_t {
    string_t classname;
    string_t globalname;

    vec3_t origin;
    vec3_t oldorigin;
    vec3_t velocity;
    vec3_t basevelocity;
    vec3_t clbasevelocity;
    vec3_t movedir;
    vec3_t angles;
    vec3_t avelocity;
    vec3_t punchangle;
    vec3_t v_angle;
    vec3_t endpos;
    vec3_t startpos;
    float impacttime;
    float starttime;

    int fixangle;
    float idealpitch;
    float pitch_speed;
    float ideal_yaw;
    float yaw_speed;

    int modelindex;
    string_t model;
    int viewmodel;
    int weaponmodel;

    vec3_t absmin;
    vec3_t absmax;
    vec3_t mins;
    vec3_t maxs;
    vec3_t size;

    float ltime;
    float nextthink;
    int movetype;
    int solid;
    int skin;
    int body;
    int effects;
    float gravity;
    float friction;
    int light_level;

    int sequence;
    int gaitsequence;
    float frame;
    float animtime;
    float framerate;
    byte controller[4];
    byte blending[2];
    float scale;

    int rendermode;
    float renderamt;
    vec3_t rendercolor;
    int renderfx;

    float health;
    float frags;
    int weapons;
    float takedamage;
    int deadflag;
    vec3_t view_ofs;
    int button;
    int impulse;

    edict_t* chain;
    edict_t* dmg_inflictor;
    edict_t* enemy;
    edict_t* aiment;
    edict_t* owner;
    edict_t* groundentity;

    int spawnflags;
    int flags;
    int colormap;
    int team;

    float max_health;
    float teleport_time;
    float armortype;
    float armorvalue;
    int waterlevel;
    int watertype;

    string_t target;
    string_t targetname;
    string_t netname;
    string_t message;

    float dmg_take;
    float dmg_save;
    float dmg;
    float dmgtime;

    string_t noise;
    string_t noise1;
    string_t noise2;
    string_t noise3;

    float speed;
    float air_finished;
    float pain_finished;
    float radsuit_finished;

    edict_t* pContainingEntity;

    int playerclass;
    float maxspeed;
    float fov;
    int weaponanim;
    int pushmsec;
    int bInDuck;
    int flTimeStepSound;
    int flSwimTime;
    int flDuckTime;
    int iStepLeft;
    float flFallVelocity;
    int gamestate;
    int oldbuttons;
    int groupinfo;

    int iuser1, iuser2, iuser3, iuser4;
    float fuser1, fuser2, fuser3, fuser4;
    vec3_t vuser1, vuser2, vuser3, vuser4;
    edict_t *euser1, *euser2, *euser3, *euser4;
};

// Doubly linked list node the engine uses to file entities into its world grid.
struct link_t {
    link_t* prev;
    link_t* next;
};

// Sizes leafnums: 48 shorts take 96 bytes, which is why freetime sits at 24 + 96 = 120 below.
inline constexpr int kMaxEntityLeafs = 48;

// The game's variables are embedded in v rather than pointed to, so on 32-bit x86 an edict_t
// carries its entvars_t inline at offset 128.
struct edict_t {
    qboolean free;
    int serialnumber;
    link_t area;
    int headnode;
    int num_leafs;
    short leafnums[kMaxEntityLeafs];
    float freetime;
    void* pvPrivateData;
    entvars_t v;
};

#if HOSTAPI_ABI_X86_32
// Checked only on 32-bit x86; other builds get no layout check. After two 4-byte string_t fields,
// origin starts at 8.
static_assert(offsetof(entvars_t, classname) == 0);
static_assert(offsetof(entvars_t, origin) == 8);
// Twelve vec3_t of 12 bytes each, starting at offset 8, give 8 + 144 = 152.
static_assert(offsetof(entvars_t, impacttime) == 152);
static_assert(offsetof(entvars_t, modelindex) == 180);
static_assert(offsetof(entvars_t, absmin) == 196);
static_assert(offsetof(entvars_t, ltime) == 256);
static_assert(offsetof(entvars_t, controller) == 316);
// controller and blending take 6 bytes from 316 and end at 322; the float scale is aligned up to
// 324, which leaves 2 padding bytes.
static_assert(offsetof(entvars_t, scale) == 324);
static_assert(offsetof(entvars_t, health) == 352);
static_assert(offsetof(entvars_t, chain) == 392);
static_assert(offsetof(entvars_t, spawnflags) == 416);
static_assert(offsetof(entvars_t, flags) == 420);
static_assert(offsetof(entvars_t, team) == 428);
static_assert(offsetof(entvars_t, netname) == 464);
static_assert(offsetof(entvars_t, pContainingEntity) == 520);
static_assert(offsetof(entvars_t, iuser1) == 580);
static_assert(offsetof(entvars_t, euser4) == 672);
// euser4 at 672 plus its 4-byte pointer gives the 676-byte total.
static_assert(sizeof(entvars_t) == 676);

// free and serialnumber take 4 bytes each, so the embedded link_t of two 4-byte pointers spans
// offsets 8 to 16.
static_assert(offsetof(edict_t, area) == 8);
static_assert(offsetof(edict_t, leafnums) == 24);
static_assert(offsetof(edict_t, freetime) == 120);
static_assert(offsetof(edict_t, pvPrivateData) == 124);
static_assert(offsetof(edict_t, v) == 128);
// 128 bytes of engine fields plus the 676-byte entvars_t make 804.
static_assert(sizeof(edict_t) == 804);
#endif
