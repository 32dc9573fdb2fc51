// The millisecond clock since start, which a test may replace.
#include "platform/Clock.h"

#include <atomic>
#include <chrono>
#include <ctime>

namespace Sexy {

namespace {

// Gives milliseconds from a replaceable clock, the system's monotonic tick count and the local
// time of day. A clock set for testing affects GetMilliseconds alone; the other two keep reading
// the system.
std::atomic<uint32_t (*)()> testClock{nullptr};

uint32_t SteadyMilliseconds() {
    // Initialised once, at the first call, and readings count from there.
    static const auto start = std::chrono::steady_clock::now();
    auto elapsed = std::chrono::steady_clock::now() - start;
    // Keeps the low 32 bits, so the count wraps to 0 after about 49.7 days; unsigned differences
    // stay right across the wrap.
    return static_cast<uint32_t>(
        std::chrono::duration_cast<std::chrono::milliseconds>(elapsed).count());
}

}  // namespace

uint32_t GetMilliseconds() {
    // Loaded once, so the pointer tested is the pointer called even if it is replaced in between.
    uint32_t (*clock)() = testClock.load();
    return clock ? clock() : SteadyMilliseconds();
}

uint32_t GetSystemTickCount() {
    timespec now{};
    ::clock_gettime(CLOCK_MONOTONIC, &now);
    return static_cast<uint32_t>(static_cast<uint64_t>(now.tv_sec) * 1000u +
                                 static_cast<uint64_t>(now.tv_nsec) / 1000000u);
}

void GetLocalTimeOfDay(int& hours, int& minutes, int& seconds) {
    std::time_t now = std::time(nullptr);
    std::tm local{};
    ::localtime_r(&now, &local);
    hours = local.tm_hour;
    minutes = local.tm_min;
    seconds = local.tm_sec;
}

void SetClockForTesting(uint32_t (*clock)()) {
    testClock.store(clock);
}

}  // namespace Sexy
