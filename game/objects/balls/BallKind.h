#pragma once
// The kinds of ball.
#include <cstdint>

// The kind of every ball on the board. Shots hit targets as the same kinds: a
// bullet as a usual ball, a missile as a fire ball, a super missile as plasma.
enum BallKind : int32_t {
    BALL_USUAL = 0,
    BALL_FIRE = 1,
    BALL_PLASMA = 2,
};
