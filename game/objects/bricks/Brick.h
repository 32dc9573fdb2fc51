#pragma once
// The brick, the base of every brick kind.
#include <cstdint>
#include <string>
#include <vector>

#include "game/objects/BoardState.h"
#include "game/objects/Target.h"

// A point or an offset on the board; the depth z is carried along, never applied.
struct BrickPoint {
    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;
};

// What every brick shares: a box of 5 by 3 units, its hit points, a small
// wobble in place or a run between two points, the blast fuse and the flame it
// leaves. The brick kinds change some of the answers to hits.
class CBrick : public CTarget {
public:
    static constexpr int kWobbleSteps = 8;

    // A counted brick adds itself to BricksLeft. The kind sets the model.
    CBrick(float x, float y, float z, int32_t hitPoints, int32_t counted);

    // The motion or wobble step, then the fuse.
    void tick(float dt) override;

    void countDestroyed() override;
    void destroy() override;
    void vanish() override;
    void damage() override;
    void playHitSound() override;
    void fireHit() override;
    // Plays the hit sound; a usual ball or a bullet costs one hit point, every
    // other kind destroys the brick. Bounces back on every side.
    float ballHit(int32_t kind, int32_t side, float slope) override;

    // Leaves a flame where the brick stands.
    void emitFlame();

    int32_t moving = 0;  // runs between motionFrom and motionTo instead of wobbling
    std::vector<BrickPoint> wobble;
    int32_t wobbleIndex = 0;   // the step the next tick applies
    float motionSpeed = 0.0f;  // board units per tick
    BrickPoint motionFrom;
    BrickPoint motionTo;
    // The looks still to come of a brick that changes its look, the next one last.
    std::vector<std::string> models;

protected:
    // The model of a look: the base name, the level line's suffix, ".x".
    static std::string modelOf(const char* base, const std::string& suffix);
    // Shows the next look; when none is left the brick scores its 5 points
    // and is destroyed, and the answer is false.
    bool showNextLook();

private:
    void stepMotion();
    void stepWobble();
    void burnFuse();
};
