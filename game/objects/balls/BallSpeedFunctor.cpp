#include "game/objects/balls/BallSpeedFunctor.h"

float CBallSpeedFunctor::operator()(float dt) {
    if (previousStep > 0.0f) changeLimit = previousStep * 0.001f;
    return CSpeedFunctor::operator()(dt);
}
