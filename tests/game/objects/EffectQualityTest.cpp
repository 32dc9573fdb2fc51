// Which frames carry a trail point: every frame with 3D hardware, one in three
// without, and every frame before the quality has been chosen.
#include "game/objects/EffectQuality.h"

#include <gtest/gtest.h>

#include <vector>

TEST(EffectQualityTest, TrailPointsByTheTrailFactor) {
    const EffectQualityValues saved = EffectQuality;
    struct Case {
        float factor;
        std::vector<bool> framesZeroToFive;
    };
    const Case cases[] = {
        {1.0f, {true, true, true, true, true, true}},
        {0.3f, {true, false, false, true, false, false}},
        {0.0f, {true, true, true, true, true, true}},
    };
    for (const Case& c : cases) {
        EffectQuality.TrailFactor = c.factor;
        for (int frame = 0; frame < 6; ++frame) {
            EXPECT_EQ(TrailPointDue(frame), c.framesZeroToFive[frame])
                << "factor " << c.factor << ", frame " << frame;
        }
    }
    EffectQuality = saved;
}
