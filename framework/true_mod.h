// The remainder that stays in 0..m-1 for negative values too, for every
// cycle the framework and the game count around (codes, random tables,
// tile clocks, animation frames).
#pragma once

#include <cstdint>

inline int64_t TrueMod(int64_t v, int64_t m) {
    int64_t r = v % m;
    return r < 0 ? r + m : r;
}
