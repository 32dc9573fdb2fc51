#pragma once
// The framework's millisecond clock and the local time of day.
#include <cstdint>

namespace Sexy {

// Milliseconds since the program started, wrapping like the Windows clock.
uint32_t GetMilliseconds();
// Milliseconds since the machine started (Windows' tick count).
uint32_t GetSystemTickCount();
// The local time of day.
void GetLocalTimeOfDay(int& hours, int& minutes, int& seconds);

// Tests replace the millisecond clock with their own; null restores it.
void SetClockForTesting(uint32_t (*clock)());

}  // namespace Sexy
