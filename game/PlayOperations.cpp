// The game's operations on all balls at once, the loss of the paddle, the keys
// typed during play and the particle textures.
#include <cmath>
#include <iterator>
#include <memory>
#include <utility>

#include "engine/Log.h"
#include "engine/MusicManager.h"
#include "game/Game.h"
#include "game/objects/Target.h"
#include "game/objects/balls/Ball.h"
#include "game/objects/balls/BallKind.h"
#include "game/objects/balls/FireBall.h"
#include "game/objects/balls/PlasmaBall.h"
#include "game/objects/effects/Explosion.h"
#include "game/objects/particles/ParticleSystem.h"

namespace {

// Headings are angles in radians from the direction of growing x. Between kHalfPi and kThreeHalfPi
// a ball goes towards smaller x, elsewhere towards larger x.
constexpr float kPi = 3.1415927f;
constexpr float kTwoPi = 6.2831855f;
constexpr float kHalfPi = 1.5707964f;
constexpr float kThreeHalfPi = 4.712389f;
// A heading this close to straight up or down gets the steepest slope.
constexpr float kUprightHeading = 0.1f;
// At 0.1 from upright the tangent is about 10 in size already, so this fixed slope takes over near
// that value while the tangent itself would grow without bound.
constexpr float kSteepSlope = 10.0f;

// Bricks of one column stand this close across, and neighbours leave a gap
// narrower than this between their facing faces.
constexpr float kSameColumn = 0.5f;
constexpr float kNeighbourGap = 1.0f;

constexpr float kExplosionSize = 10.0f;
constexpr float kExplosionFramePeriod = 0.01f;

// Key codes in the order they are typed. They are compared exactly, so only the capital letters'
// codes match.
const int32_t kEndLevelKeys[4] = {'T', 'O', 'P', 'Z'};
const int32_t kExtraLifeKeys[4] = {'G', 'R', 'U', 'M'};

// The cast is unchecked, so it relies on the list of balls holding nothing but CBall objects.
CBall* BallAt(const std::vector<CGameObject*>& balls, size_t i) {
    return static_cast<CBall*>(balls[i]);
}

// This form takes no direction and no z, so a caller that needs a certain direction sets it on the
// result, as splitBalls does.
std::unique_ptr<CBall> NewBallOfKind(int32_t kind, float x, float y, float slope, float intercept,
                                     float speed, int32_t held, int32_t leaving,
                                     float previousStep) {
    if (kind == BALL_FIRE) {
        return std::make_unique<CFireBall>(x, y, slope, intercept, speed, held, leaving,
                                           previousStep);
    }
    if (kind == BALL_PLASMA) {
        return std::make_unique<CPlasmaBall>(x, y, slope, intercept, speed, held, leaving,
                                             previousStep);
    }
    return std::make_unique<CBall>(x, y, slope, intercept, speed, held, leaving, previousStep);
}

// Carries over z and direction as well as the path, speed and held state, so the replacement goes
// on exactly where the old ball was. The old ball must still be alive here.
std::unique_ptr<CBall> RebuiltBall(int32_t kind, const CBall& old) {
    const float speed = old.speedFunctor.speed;
    const float previous = old.speedFunctor.previousStep;
    if (kind == BALL_FIRE) {
        return std::make_unique<CFireBall>(old.x, old.y, old.z, old.slope, old.intercept,
                                           old.direction, speed, old.held, old.leaving, previous);
    }
    if (kind == BALL_PLASMA) {
        return std::make_unique<CPlasmaBall>(old.x, old.y, old.z, old.slope, old.intercept,
                                             old.direction, speed, old.held, old.leaving, previous);
    }
    return std::make_unique<CBall>(old.x, old.y, old.z, old.slope, old.intercept, old.direction,
                                   speed, old.held, old.leaving, previous);
}

bool WindowHolds(const int32_t (&window)[4], const int32_t (&keys)[4]) {
    for (int i = 0; i < 4; ++i) {
        if (window[i] != keys[i]) return false;
    }
    return true;
}

}  // namespace

// Turns the first ball into n balls spread evenly round the circle: the ball itself keeps its
// heading and n - 1 new ones join it. With n = 4, slope 1 and direction 1, the heading is 0.79 and
// the new ones are 2.36, 3.93 and 5.50, which gives slopes -1, 1, -1 and directions -1, -1, 1.
void CGame::splitBalls(int32_t n) {
    if (balls.empty()) return;
    CBall* reference = BallAt(balls, 0);
    if (reference->leaving) return;
    if (reference->held) {
        // A held ball splits only once it is free, so the request is stored. Requests add up by
        // the balls they add: 3 and then 3 make 5, as each adds two. playUpdate clears the count
        // before it calls here, so while the ball stays held the same number is stored again.
        pendingSplits = pendingSplits == 0 ? n : pendingSplits + n - 1;
        return;
    }
    // The arctangent covers only the half circle towards larger x; the direction tells whether to
    // turn by half a circle.
    float heading = std::atan(reference->slope);
    if (reference->direction == -1) heading += kPi;
    // One ball or fewer asks for no new ball, and a zero must not reach the division below.
    if (n < 2) return;
    const float step = kTwoPi / static_cast<float>(n);
    for (int32_t i = 1; i < n; ++i) {
        heading += step;
        if (heading > kTwoPi) heading -= kTwoPi;
        float slope = std::tan(heading);
        if (std::fabs(heading - kHalfPi) < kUprightHeading) slope = kSteepSlope;
        if (std::fabs(heading - kThreeHalfPi) < kUprightHeading) slope = -kSteepSlope;
        // Chosen so that the new line passes through the reference ball's position. With slope 1,
        // intercept 2 and x 3 the ball is at y 5; a new slope of -1 gets the intercept 2 + 2 * 3 =
        // 8, and 8 - 3 is 5 again.
        const float intercept = reference->intercept + (reference->slope - slope) * reference->x;
        std::unique_ptr<CBall> ball = NewBallOfKind(
            ballKind, reference->x, reference->y, slope, intercept, reference->speedFunctor.speed,
            reference->held, reference->leaving, reference->speedFunctor.previousStep);
        ball->direction = heading > kHalfPi && heading < kThreeHalfPi ? -1 : 1;
        addBall(std::move(ball));
    }
}

namespace {

// Each old ball leaves the board before its replacement joins it, so a board
// that had room for the old ball has room for the new one. Only a board
// already past its limit refuses them all; that counts as the last ball lost,
// so that play never goes on without a ball.
void RebuildBalls(CGame& game, int32_t kind) {
    // Stored on the game so that balls made by later splits are of the same kind.
    game.ballKind = kind;
    std::vector<CGameObject*> old;
    // The swap empties the game's list first, so the walk below runs over a list that addBall does
    // not lengthen.
    old.swap(game.balls);
    for (CGameObject* ball : old) {
        // The copy is made before removeObject, because it reads the old ball.
        std::unique_ptr<CBall> rebuilt = RebuiltBall(kind, *static_cast<CBall*>(ball));
        game.removeObject(ball);
        game.addBall(std::move(rebuilt));
    }
    if (!old.empty() && game.balls.empty()) game.ballLost(nullptr);
}

}  // namespace

void CGame::setUsualBalls() {
    RebuildBalls(*this, BALL_USUAL);
}

// Like the other two changes of kind, this puts new objects in the list, even for balls that were
// of this kind already. Pointers read from the list before the call must not be used after it.
void CGame::setPlasmaBalls() {
    RebuildBalls(*this, BALL_PLASMA);
}

void CGame::setFireBalls() {
    RebuildBalls(*this, BALL_FIRE);
}

// A held ball outside the left and right borders stays held, so it cannot start from beyond the
// field; a ball exactly on a border is let go. Once the first ball is free, a stored split is
// carried out at the next check in playUpdate.
void CGame::releaseBalls() {
    for (size_t i = 0; i < balls.size(); ++i) {
        CBall* ball = BallAt(balls, i);
        if (ball->x >= FieldBorders[0] && ball->x <= FieldBorders[2]) ball->held = 0;
    }
}

void CGame::moveHeldBalls(float dx) {
    for (size_t i = 0; i < balls.size(); ++i) {
        CBall* ball = BallAt(balls, i);
        if (!ball->held) continue;
        ball->x += dx;
        // Shifts the line along with the ball so that its height stays the same. At slope 2,
        // intercept 1 and x 3 the height is 7; after dx = 1 the intercept is -1 and 2 * 4 - 1 is 7
        // again.
        ball->intercept -= dx * ball->slope;
    }
}

bool CGame::anyBallHeld() const {
    for (size_t i = 0; i < balls.size(); ++i) {
        if (BallAt(balls, i)->held) return true;
    }
    return false;
}

void CGame::slowDownBalls() {
    for (size_t i = 0; i < balls.size(); ++i) {
        CBallSpeedFunctor& speed = BallAt(balls, i)->speedFunctor;
        // The bonus is in hundredths of a speed unit, not a share of the current speed: 25 takes
        // off 0.25 whatever the speed is. Each ball stops at its own minimum.
        speed.speed -= SlowBonus * 0.01f;
        if (speed.speed < speed.minimum) speed.speed = speed.minimum;
    }
}

// Mirrors slowDownBalls, with each ball's own maximum as the limit.
void CGame::speedUpBalls() {
    for (size_t i = 0; i < balls.size(); ++i) {
        CBallSpeedFunctor& speed = BallAt(balls, i)->speedFunctor;
        speed.speed += FastBonus * 0.01f;
        if (speed.speed > speed.maximum) speed.speed = speed.maximum;
    }
}

void CGame::loseLife() {
    // The list shrinks with each removal, so the front is read afresh every round. The explosion
    // takes its position from the ball and must be made before the ball goes.
    while (!balls.empty()) {
        CGameObject* ball = balls.front();
        addEffect(std::make_unique<CExplosion>(ball->x, ball->y, ball->z, "Graphics\\explosion.jpg",
                                               kExplosionSize, kExplosionFramePeriod));
        removeBall(ball);
    }
    // Lives stop at 0 and never turn negative.
    if (lives > 0) --lives;
    beginDeviceLeave();
}

void CGame::onKeyDown(int32_t key) {
    // Drops the oldest key and moves the rest down, so the window holds the last four keys in
    // typing order. The next key shifts a matched word out, so each typing of it counts once.
    std::copy(std::begin(keyWindow) + 1, std::end(keyWindow), std::begin(keyWindow));
    keyWindow[3] = key;
    if (WindowHolds(keyWindow, kEndLevelKeys)) {
        PlaySoundEvent("choose.wav");
        GameMode = NEXT_LEVEL;
        // Taken off only when something remains: 201 becomes 1, while 200 stays 200. The 50 below
        // follows the same rule.
        if (score > 200) score -= 200;
    }
    if (WindowHolds(keyWindow, kExtraLifeKeys)) {
        PlaySoundEvent("choose.wav");
        lives += 1;
        if (score > 50) score -= 50;
    }
}

// Only particle systems stand in the list in the game; anything else there
// has no texture to look up.
void CGame::reloadParticleTextures() {
    for (CEntity* entity : particleSystems) {
        if (auto* system = dynamic_cast<CParticleSystem*>(entity)) system->reloadTexture();
    }
}

// Looks for a brick of the same column whose facing side is close to this one's, on the side asked
// for; below means a smaller y.
bool CGame::hasNeighbourBrick(const CTarget* brick, bool below) const {
    for (const CTarget* other : bricks) {
        if (other == brick || !(std::fabs(other->x - brick->x) < kSameColumn)) continue;
        const float distance = std::fabs(other->y - brick->y);
        const bool onThatSide = below ? other->y < brick->y : other->y > brick->y;
        // Only the two halves that face each other count, as a brick may reach up and down by
        // different amounts. With facing halves of 1 each the limit is 3: centres 2.5 apart are
        // neighbours, centres 3 apart are not.
        const float facingHalves = below ? other->halfHeightUp + brick->halfHeightDown
                                         : other->halfHeightDown + brick->halfHeightUp;
        if (onThatSide && distance < facingHalves + kNeighbourGap) return true;
    }
    return false;
}
