// The frame rate, counted over the frames drawn with the overlay on.
#include "engine/FrameRate.h"

#include <cstdint>

#include "platform/Clock.h"

namespace {

uint32_t frameCount = 0;
float lastSampleTime = 0.0f;
float lastRate = 0.0f;

}  // namespace

float GetFPS() {
    float now = static_cast<float>(Sexy::GetMilliseconds()) * 0.001f;
    ++frameCount;
    if (now - lastSampleTime > 1.0f) {
        lastRate = static_cast<float>(frameCount) / (now - lastSampleTime);
        frameCount = 0;
        lastSampleTime = now;
    }
    return lastRate;
}
