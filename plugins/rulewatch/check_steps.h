// The per-player phase machine: one step of one slot's dialogue.
#pragma once

#include "check_records.h"

struct edict_t;

// A trap token: this prefix marks a client command as a trap's answer, and
// the random lower-case letters after it tell the traps apart.
inline constexpr char kTokenPrefix[] = "xxx";
inline constexpr int kTokenLetters = 5;

// Runs the step of check.phase for the player whose pre-think found it due.
// The caller has already cleared check.nextTime.
void RunCheckStep(PlayerCheck& check, edict_t* player);
