// Random integers in a closed range, from the C library's generator.
#include "engine/Random.h"

#include <cmath>
#include <cstdlib>

int RandomInt(int lo, int hi) {
    // Slightly below 1/32767, so that the largest draw gives hi and never hi + 1.
    const float scale = 1.0f / 32767.0f;
    if (lo > hi) return lo;  // no draw could be accepted; keep the caller going
    for (;;) {
        int r = std::rand() % 32768;
        double k = std::floor(static_cast<double>(r) * (static_cast<double>(hi) + 1.0) *
                              static_cast<double>(scale));
        long long result = static_cast<long long>(lo) + static_cast<long long>(k);
        if (result >= lo && result <= hi) return static_cast<int>(result);
    }
}
