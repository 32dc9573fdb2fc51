// A speed turned into one frame's distance, its change held within a limit.
#include "game/objects/SpeedFunctor.h"

CSpeedFunctor::CSpeedFunctor(float speed, float previousStep, float maximum, float minimum,
                             float changeLimit, float timeUnit)
    : speed(speed),
      previousStep(previousStep),
      maximum(maximum),
      minimum(minimum),
      changeLimit(changeLimit),
      timeUnit(timeUnit) {}

float CSpeedFunctor::limitedStep(float dt) const {
    float step = speed / timeUnit * dt;
    // Without a positive previous step the full distance stands. With 0.6 before and a limit of
    // 0.1, a step of 1.0 becomes 0.7.
    if (previousStep > 0.0f) {
        if (step - previousStep > changeLimit) step = previousStep + changeLimit;
        if (previousStep - step > changeLimit) step = previousStep - changeLimit;
    }
    return step;
}

float CSpeedFunctor::operator()(float dt) {
    // Keeps the limited step, not the wanted one, so later frames close the gap by changeLimit
    // each.
    previousStep = limitedStep(dt);
    return previousStep;
}
