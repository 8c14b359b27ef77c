// The one rule by which both hook-table getters hand their table to the host.
#pragma once

#include <cstddef>

struct HookTableGetter {
    int version;                  // the interface version the table is built for
    const char* nullTableText;    // logged when the host gives no place for the table
    const char* mismatchFormat;   // logged with the requested and the own version
};

// Copies `size` bytes of `table` to `destination` when the host asked for our
// version; otherwise logs why not, and on a mismatch writes our version back.
int HandOverHookTable(const HookTableGetter& getter, const void* table, void* destination, std::size_t size,
                      int* interfaceVersion);
