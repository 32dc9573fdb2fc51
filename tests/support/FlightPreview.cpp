#include "support/FlightPreview.h"

#include <algorithm>
#include <cmath>

#include "game/Game.h"
#include "game/objects/Target.h"
#include "game/objects/bricks/AlwaysBrick.h"
#include "game/objects/bricks/Brick.h"
#include "game/objects/bricks/BrotherBrick.h"
#include "game/objects/bricks/PartialBrick.h"
#include "game/objects/bricks/UPartialBrick.h"

namespace {

constexpr float kBallRadius = 1.2f;
// A rim this close to a face already touches it.
constexpr float kContact = 0.2f;
// The robots that wander the board, taken as boxes of their contact ellipse.
constexpr float kRobotHalfWidth = 6.0f;
constexpr float kRobotHalfHeight = 4.0f;
// What a wall adds to the line's steepness on average.
constexpr float kWallDrift = 0.1f;
constexpr float kSteepestSlope = 10.0f;
constexpr int kMostBounces = 16;
constexpr float kNoHit = 1e9f;

// The heading after a wall that reverses vx or vy: the line's slope grows by
// the wall's drift while it is moderate, as the game's walls make it.
void Steepen(float& vx, float& vy) {
    if (vx == 0.0f) return;
    float slope = vy / vx;
    const float steeper = std::fabs(slope) + kWallDrift;
    if (std::fabs(slope) < kSteepestSlope) slope = slope < 0.0f ? -steeper : steeper;
    const float sign = vx < 0.0f ? -1.0f : 1.0f;
    const float norm = std::sqrt(slope * slope + 1.0f);
    vx = sign / norm;
    vy = slope * sign / norm;
}

// The distance along the heading to the slab [low, high] of one axis: where
// it is entered and left.
void Slab(float from, float v, float low, float high, float& enter, float& leave) {
    if (std::fabs(v) < 1e-6f) {
        enter = (from > low && from < high) ? -kNoHit : kNoHit;
        leave = (from > low && from < high) ? kNoHit : -kNoHit;
        return;
    }
    float a = (low - from) / v;
    float b = (high - from) / v;
    if (a > b) std::swap(a, b);
    enter = a;
    leave = b;
}

// The face a usual ball must meet to wear the brick: 1 its top, -1 its
// bottom, 0 any.
int WearFace(const CTarget& brick) {
    if (dynamic_cast<const CUPartialBrick*>(&brick)) return 1;
    if (dynamic_cast<const CPartialBrick*>(&brick)) return -1;
    return 0;
}

}  // namespace

bool FlightPreview::UndoesProgress(const CTarget& target) {
    const auto* brother = dynamic_cast<const CBrotherBrick*>(&target);
    return brother && brother->toggled != 0;
}

bool FlightPreview::MustBreak(const CTarget& target) {
    return dynamic_cast<const CBrick*>(&target) && !dynamic_cast<const CAlwaysBrick*>(&target);
}

FlightPreview::FlightPreview(const CGame& game, float paddleHeight, bool throughBricks,
                             bool usualBall)
    : mLeft(FieldBorders[0]),
      mTop(FieldBorders[1]),
      mRight(FieldBorders[2]),
      mPaddleHeight(paddleHeight),
      mThroughBricks(throughBricks) {
    const float grow = kBallRadius + kContact;
    for (const CTarget* brick : game.bricks) {
        if (brick->dead) continue;
        const bool breaks = MustBreak(*brick);
        if (throughBricks && !breaks) continue;
        mBoxes.push_back({brick->x - brick->halfWidth - grow,
                          brick->y - brick->halfHeightDown - grow,
                          brick->x + brick->halfWidth + grow, brick->y + brick->halfHeightUp + grow,
                          breaks ? brick : nullptr, breaks, usualBall ? WearFace(*brick) : 0});
    }
    if (throughBricks) return;
    for (const CTarget* robot : game.robots) {
        if (robot->dead) continue;
        mBoxes.push_back({robot->x - kRobotHalfWidth, robot->y - kRobotHalfHeight,
                          robot->x + kRobotHalfWidth, robot->y + kRobotHalfHeight, nullptr, false,
                          0});
    }
}

const FlightPreview::Box* FlightPreview::FirstBox(float x, float y, float vx, float vy, float& t,
                                                  bool& across) const {
    const Box* first = nullptr;
    t = kNoHit;
    for (const Box& box : mBoxes) {
        float enterX, leaveX, enterY, leaveY;
        Slab(x, vx, box.left, box.right, enterX, leaveX);
        Slab(y, vy, box.bottom, box.top, enterY, leaveY);
        const float enter = std::max(enterX, enterY);
        const float leave = std::min(leaveX, leaveY);
        // A box the ball stands in already is one it is leaving.
        if (enter > leave || enter < 1e-4f || enter >= t) continue;
        t = enter;
        across = enterX > enterY;
        first = &box;
    }
    return first;
}

FlightPreview::Flight FlightPreview::Fly(float x, float y, float vx, float vy, float maxLength,
                                         bool stopAtTargets) const {
    Flight flight;
    for (int bounce = 0; bounce <= kMostBounces && flight.length < maxLength; ++bounce) {
        float toBox = kNoHit;
        bool across = false;
        const Box* box = FirstBox(x, y, vx, vy, toBox, across);
        // The walls hold the ball's centre; the paddle's height ends a descent.
        float toWall = kNoHit;
        int wall = 0;  // 1 a side wall, 2 the top, 3 the paddle's height
        if (vx > 0.0f && (mRight - x) / vx < toWall) toWall = (mRight - x) / vx, wall = 1;
        if (vx < 0.0f && (mLeft - x) / vx < toWall) toWall = (mLeft - x) / vx, wall = 1;
        if (vy > 0.0f && (mTop - y) / vy < toWall) toWall = (mTop - y) / vy, wall = 2;
        if (vy < 0.0f && (mPaddleHeight - y) / vy < toWall) {
            toWall = (mPaddleHeight - y) / vy;
            wall = 3;
        }
        const float step = std::max(0.0f, std::min(toBox, toWall));
        x += vx * step;
        y += vy * step;
        flight.length += step;
        flight.x = x;
        flight.y = y;
        flight.vx = vx;
        flight.vy = vy;
        if (box && toBox <= toWall) {
            // A partial brick met on a face that does not wear it only deflects.
            const bool wears = box->face == 0 || (!across && (box->face > 0) == (vy < 0.0f));
            if (box->breaks && stopAtTargets && wears) {
                flight.end = End::Target;
                flight.target = box->target;
                return flight;
            }
            if (!mThroughBricks) (across ? vx : vy) = -(across ? vx : vy);
        } else if (wall == 3) {
            flight.end = End::Paddle;
            return flight;
        } else if (wall == 1) {
            vx = -vx;
            Steepen(vx, vy);
        } else if (wall == 2) {
            vy = -vy;
            Steepen(vx, vy);
        } else {
            break;
        }
        ++flight.bounces;
    }
    flight.end = End::Long;
    return flight;
}
