/*
 * Converts a double to int32 by testing nan and both range ends first, since casting such values
 * directly would be undefined.
 */
#include "engine/BoundedNumbers.h"

#include <cmath>
#include <limits>

int32_t TruncToInt32(double value) {
    if (std::isnan(value)) return 0;
    constexpr double kLargest = std::numeric_limits<int32_t>::max();
    constexpr double kSmallest = std::numeric_limits<int32_t>::min();
    if (value >= kLargest) return std::numeric_limits<int32_t>::max();
    if (value <= kSmallest) return std::numeric_limits<int32_t>::min();
    return static_cast<int32_t>(value);
}
