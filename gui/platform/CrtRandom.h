#pragma once
// The random sequence of the programs' C runtime: the state starts at 1 when
// the program starts and nothing reseeds it, so every run draws the same
// numbers.
#include <cstdint>
#include <utility>

namespace gui::platform {

class CrtRandom {
public:
    // The next value, 0 .. 32767.
    int next()
    {
        state_ = state_ * 214013u + 2531011u;
        return static_cast<int>((state_ >> 16) & 0x7FFFu);
    }

    // A value in [lower, upper]: negative bounds count as 0, reversed bounds
    // are swapped, equal bounds give that value (and draw nothing).
    int between(int lower, int upper)
    {
        long long lo = lower < 0 ? 0 : lower;
        long long hi = upper < 0 ? 0 : upper;
        if (lo > hi)
            std::swap(lo, hi);
        if (lo == hi)
            return static_cast<int>(lo);
        return static_cast<int>(lo + next() % (hi - lo + 1));
    }

private:
    std::uint32_t state_ = 1;
};

} // namespace gui::platform
