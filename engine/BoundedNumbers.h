#pragma once
#include <cstdint>

// Float values that came from a file (a setting, a level) may hold anything;
// these conversions to integers stay defined for every one of them.

// Truncates toward zero; beyond the int32 range the nearest end, nan 0.
int32_t TruncToInt32(double value);
