#pragma once
// The robot, the base of every robot kind.
#include <cstdint>
#include <string>

#include "game/objects/SpeedFunctor.h"
#include "game/objects/Target.h"

// What every robot shares: its box and hit points, the hits it takes (a usual
// hit costs one hit point, a fire hit two, plasma destroys it), its score,
// explosion and leaving, and its drawing with a row of hit-point squares.
//
// Robots in the game's brick or robot list are owned by the master list; the
// path robots waiting for the first serve by the list of pending robots.
class CRobotBase : public CTarget {
public:
    static constexpr int32_t kDefaultFirePeriod = 200;
    static constexpr int32_t kPoints = 20;
    static constexpr int32_t kFiringPoints = 30;
    // Shots leave a unit below the robot's box, in front of it.
    static constexpr float kShotDrop = 1.0f;
    static constexpr float kShotDepth = 4.0f;
    // The hit-point squares stand in one row, a board unit apart: the board's
    // 110 units show at most this many.
    static constexpr int32_t kMostHitPointsShown = 110;

    // The board point, the speed of the level line, the model's suffix, the
    // box's width and height and the hit points.
    CRobotBase(float x, float y, float z, float speed, const std::string& suffix, float width,
               float height, int32_t hitPoints);

    // The hit-point squares above the top left corner, then the sprite.
    void draw(int32_t layer) override;

    // Robots do not count towards the bricks left.
    void countDestroyed() override;
    void destroy() override;
    // Leaves at the end of a completed level, with its glow only when it is
    // inside the field.
    void vanish() override;
    void damage() override;
    void playHitSound() override;
    void fireHit() override;
    // A fire ball only sounds on this robot.
    float ballHit(int32_t kind, int32_t side, float slope) override;

    // Shoots, for the kinds that do.
    virtual void fire();

    // The slope of a ball leaving the robot from the board point (x, y):
    // steep near the centre, away from it upwards or downwards.
    float bounceSlope(float x, float y) const;

    CSpeedFunctor speedFunctor;
    int32_t firePeriod = kDefaultFirePeriod;  // fires on a tick with chance 1 in this
    int32_t points = kPoints;                 // added to the score when destroyed
    std::string suffix;

protected:
    // The model of the kind: its base name, the suffix, ".x".
    void setKindModel(const char* base);
    // Fires with chance 1 in firePeriod, but not while the paddle leaves.
    void fireNowAndThen();
};
