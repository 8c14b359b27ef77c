// Basic types and the calling conventions shared by the engine, the plugin
// host and the plugins. The layouts in this folder are pinned for the 32-bit
// x86 ABI that real servers use; the native 64-bit build only has to agree
// with itself (the test host and the plugin are built from the same headers).
#pragma once

#include <cstddef>
#include <cstdint>

// Exports that the engine or the plugin host looks up by their plain C name.
#if defined(_WIN32)
#define HOSTAPI_EXPORT extern "C" __declspec(dllexport)
#else
#define HOSTAPI_EXPORT extern "C" __attribute__((visibility("default")))
#endif

// The engine calls GiveFnptrsToDll with the Windows API convention on Windows
// (callee pops its arguments) and with the plain C convention elsewhere. Link a
// Windows plugin with -Wl,--kill-at so that the export keeps its bare name.
#if defined(_WIN32)
#define HOSTAPI_FNPTRS_CALL __stdcall
#else
#define HOSTAPI_FNPTRS_CALL
#endif

// The engine's boolean is a plain int; TRUE is 1.
using qboolean = int;
#ifndef TRUE
#define TRUE 1
#endif
#ifndef FALSE
#define FALSE 0
#endif

using byte = unsigned char;

// Offset of a text in the engine's string pool (globalvars_t::pStringBase).
using string_t = int;

// Three floats, as the engine stores positions, angles and sizes.
struct vec3_t {
    float x;
    float y;
    float z;
};

#if defined(__i386__) || defined(_M_IX86)
#define HOSTAPI_ABI_X86_32 1
#else
#define HOSTAPI_ABI_X86_32 0
#endif

static_assert(sizeof(qboolean) == 4);
static_assert(sizeof(string_t) == 4);
static_assert(sizeof(vec3_t) == 12);
static_assert(sizeof(float) == 4);
