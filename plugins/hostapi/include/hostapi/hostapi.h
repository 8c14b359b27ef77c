// Everything a plugin needs to talk to the engine, the game and the plugin host.
#pragma once

#include "hostapi/cvar.h"
#include "hostapi/engine_funcs.h"
#include "hostapi/entity.h"
#include "hostapi/game_funcs.h"
#include "hostapi/globals.h"
#include "hostapi/meta_api.h"
#include "hostapi/platform.h"
