#pragma once
// The board that the brick tests play on, with the sound events of bricks.
#include <gtest/gtest.h>

#include <cstddef>

#include "game/Game.h"
#include "game/objects/BoardFixture.h"
#include "game/objects/particles/Flame.h"

namespace brick_test {

class BrickBoard : public board_test::BoardFixture {
protected:
    BrickBoard() {
        mSoundEvents = {"ballrect.wav", "ballalwaysbrick.wav", "explode.wav", "digitdec.wav",
                        "semibrick.wav"};
    }

    // Flames left on the board since the last call.
    size_t TakeFlames() {
        size_t flames = 0;
        for (CEntity* system : mGame->particleSystems) {
            if (dynamic_cast<CFlame*>(system)) ++flames;
        }
        size_t fresh = flames >= mFlamesSeen ? flames - mFlamesSeen : flames;  // cleared since
        mFlamesSeen = flames;
        return fresh;
    }

    size_t mFlamesSeen = 0;
};

}  // namespace brick_test
