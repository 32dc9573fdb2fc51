#pragma once
// A game behind gGame with the gameplay defaults, the 800 by 600 window drawing
// into a recorder, the effect counts of 3D hardware and a test clock; and the
// paddle that a test makes, owned by the game as in play.
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/GraphicsEngine.h"
#include "game/Game.h"
#include "game/objects/DeviceBottom.h"
#include "game/objects/DeviceComplex.h"
#include "game/objects/DevicePart.h"
#include "game/objects/EffectQuality.h"
#include "platform/Clock.h"
#include "platform/SexyAppBase.h"
#include "support/HeadlessApp.h"
#include "support/RecordingGraphics.h"

namespace device_test {

// The paddle's parts, top first.
inline std::vector<const CDevicePart*> PartsOf(const DeviceComplex& paddle) {
    return {paddle.top, paddle.middle, paddle.bottom};
}

inline uint32_t gClockMs = 0;
inline uint32_t TestClock() {
    return gClockMs;
}

class DeviceTest : public testing::Test {
protected:
    void SetUp() override {
        FieldBorders.clear();
        StartHeadless(mApp);
        SetGraphics(mApp.mHWnd, &mRecorder);
        mSavedQuality = EffectQuality;
        ApplyEffectQuality(true);
        gClockMs = 0;
        Sexy::SetClockForTesting(TestClock);
        mGame = std::make_unique<CGame>(0);
        gGame = mGame.get();
    }
    void TearDown() override {
        gGame = nullptr;
        mGame.reset();
        FieldBorders.clear();
        Sexy::SetClockForTesting(nullptr);
        EffectQuality = mSavedQuality;
        SetGraphics(0, nullptr);
        DeleteAllTexturesMIPMAP();
    }

    DeviceComplex& MakePaddle(float x = 44.0f, float y = DeviceComplex::kRestY,
                              float z = DeviceComplex::kBoardDepth) {
        mGame->device = new DeviceComplex(x, y, z);
        return *mGame->device;
    }

    Sexy::SexyAppBase mApp;
    Sexy::RecordingGraphics mRecorder;
    std::unique_ptr<CGame> mGame;
    EffectQualityValues mSavedQuality;
};

}  // namespace device_test
