// A ball's distance per frame, changed by at most 0.1 % a frame.
#include "game/objects/balls/BallSpeedFunctor.h"

float CBallSpeedFunctor::operator()(float dt) {
    if (previousStep > 0.0f) changeLimit = previousStep * 0.001f;
    return CSpeedFunctor::operator()(dt);
}
