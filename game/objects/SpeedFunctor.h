#pragma once
// The speed functor that turns a speed into the distance of one frame.

// Turns a speed into the distance of one frame, the change from the last
// frame's distance held within changeLimit, so that an uneven frame time does
// not jerk the object. Robots, bonuses and shots carry one.
class CSpeedFunctor {
public:
    CSpeedFunctor() = default;
    CSpeedFunctor(float speed, float previousStep, float maximum, float minimum, float changeLimit,
                  float timeUnit);
    virtual ~CSpeedFunctor() = default;

    // The distance for a frame of dt seconds; remembered as previousStep.
    virtual float operator()(float dt);

    float speed = 0.0f;          // distance per timeUnit
    float previousStep = -1.0f;  // 0 or below: no previous step to hold to
    float maximum = 0.0f;        // bounds of the owner's speed changes
    float minimum = 0.0f;
    float changeLimit = 0.0f;
    float timeUnit = 0.0f;  // seconds

protected:
    float limitedStep(float dt) const;
};
