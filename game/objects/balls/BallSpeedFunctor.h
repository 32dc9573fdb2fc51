#pragma once
// The balls' speed functor.
#include "game/objects/SpeedFunctor.h"

// The balls' speed functor: a ball's distance per frame changes by at most
// 0.1% from one frame to the next, whatever changeLimit held before.
class CBallSpeedFunctor : public CSpeedFunctor {
public:
    using CSpeedFunctor::CSpeedFunctor;

    float operator()(float dt) override;
};
