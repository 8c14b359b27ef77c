// The per-player phase machine: one step of one slot's dialogue.
#pragma once

#include "check_records.h"

struct edict_t;

// Runs the step of check.phase for the player whose pre-think found it due.
// The caller has already cleared check.nextTime.
void RunCheckStep(PlayerCheck& check, edict_t* player);
