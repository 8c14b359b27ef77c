// The records that the client-setting check keeps: the operator's rules and
// each player slot's dialogue state.
#pragma once

#include <cstdint>

#include "node_list.h"
#include "text_value.h"

struct edict_t;

// One operator rule: a client cvar and the value forced onto it.
struct CheckRule {
    TextValue name;
    TextValue value;
};

// One alias planted on a client under a cvar's name. When the client runs
// the cvar's name and this alias is still in place, the token comes back.
struct AliasTrap {
    TextValue name;
    TextValue token;
    bool answered = false;
};

// Where a slot's dialogue stands. The numbers appear in debug traces.
enum CheckPhase : std::int32_t {
    PHASE_TRAP = 0,     // force each value and plant its trap
    PHASE_SETTLE = 1,   // the client re-runs its own config files; answers dropped
    PHASE_PROBE = 2,    // run each cvar name on the client
    PHASE_LOCK = 3,     // replace each trap by a lock alias
    PHASE_VERDICT = 4,  // report the first unanswered trap, or send the success text
    PHASE_DONE = 5,     // nothing more for this connection
};

using RuleNode = NodeList<CheckRule>::Node;

// The check state of one player slot.
struct PlayerCheck {
    edict_t* entity = nullptr;              // as the last user-info change passed it
    float nextTime = 0.0f;                  // server time of the next step; <= 0 is idle
    CheckPhase phase = PHASE_TRAP;
    const RuleNode* ruleCursor = nullptr;   // rule of the next step; null past the last
    NodeList<AliasTrap> traps;              // planted for the current connection
};

// Entity indexes 0 (the world) to 32; 1 to 32 are player slots.
inline constexpr int kPlayerCheckCount = 33;
