// The ball's flight, its bounces off walls, paddle, bricks and robots, its spin and trail.
#include "game/objects/balls/Ball.h"

#include <algorithm>
#include <cmath>
#include <new>

#include "engine/GraphicsEngine.h"
#include "engine/MusicManager.h"
#include "engine/Random.h"
#include "game/Game.h"
#include "game/objects/BoardCoordinates.h"
#include "game/objects/EffectQuality.h"
#include "game/objects/EllipseHitsSegment.h"
#include "game/objects/HitSide.h"
#include "game/objects/Target.h"
#include "game/objects/balls/BallKind.h"
#include "game/objects/paddle/DeviceComplex.h"
#include "game/objects/paddle/DevicePart.h"
#include "game/objects/particles/ParticleSystem.h"
#include "game/objects/particles/Trail.h"
#include "game/objects/robots/RobotBase.h"

namespace {

const CBall::Look kUsualLook = {"ball.x", 0x3F3FFF, 0x7F7FFF};

constexpr float kTickPeriod = 0.01f;  // seconds; the ball's speeds count in it
constexpr float kRadius = 1.2f;
// New balls fly a little in front of the bricks, which stand at depth 65.
constexpr float kNewBallDepth = 65.0f - 4.0f;
constexpr float kSpeedChangeSteps = 5.0f;  // DBallSpeed steps of the first limited frame

// The flight is cut into steps no longer than this, well under the ball's
// diameter of 2.4, so that no brick is flown through.
constexpr float kMaxFlightStep = 0.5f;
// A ball put back inside a wall stands this far from it.
constexpr float kWallGap = 0.01f;

constexpr float kSteepestSlope = 10.0f;
// A slope this flat or flatter asks setSlope for a reflection.
constexpr float kReflectionSlope = 0.1f;
constexpr float kReflectionDrift = 0.1f;

constexpr float kTwoPi = 6.2831855f;
constexpr int kSpinFrames = 16;

constexpr float kLostBelowY = -5.0f;

constexpr uint32_t kSparkColour = 0x7F7FFF;
constexpr float kSparkSize = 2.0f;
constexpr float kSparkSpread = 7.0f;
constexpr float kBottomSparkSpread = 5.0f;
constexpr float kSparkRate = 0.75f;
const char* const kParticleTexture = "Graphics\\particle.jpg";

constexpr float kTrailSize = 4.0f;
constexpr float kTrailSpreadInside = 0.5f;  // the trail keeps this far inside the rim

constexpr float kDecorativeTrailPeriod = 0.007f;

// Every way out of a contact is walked back along the line in steps of this.
constexpr float kStepBack = 0.2f;

// A ball lower than this above the top part's point meets the paddle from
// below or from the side.
constexpr float kPaddleTopLevel = DeviceComplex::kContactHeight + 1.5f;
constexpr int kPaddleRimPoints = 8;
constexpr float kQuarterPi = 0.7853982f;
// More steps than any line needs to cross the paddle's contact box, so that a
// ball whose point no step can change (an endless line) never holds the frame.
constexpr int kMaxPaddleStepsAway = 200;

// Bricks whose boxes are further than this along both axes are not looked at.
constexpr float kBrickReach = 1.0f;
// A rim this close to a face touches it.
constexpr float kFaceContact = 0.2f;
// How far back along its line a ball that grazes a top or bottom face may
// go; a flatter line is put off the face across instead, which keeps the
// ball from being carried far back over the bricks.
constexpr int kMaxFaceStepsBack = 10;
// The most steps that walk a ball back out of a box, whatever its size.
constexpr int kMaxStepsOutOfBox = 1000;

constexpr float kRobotReach = 10.0f;
constexpr float kRobotHalfWidth = 6.0f;
constexpr float kRobotHalfHeight = 4.0f;
constexpr float kSinSixty = 0.8660254f;
// More steps than a line needs to leave a robot's reach.
constexpr int kMaxRobotStepsBack = 150;

// Reflections drift away from a flat line while the slope is moderate, and
// back from a steep one.
float Reflected(float slope, float drift) {
    if (std::fabs(slope) < kSteepestSlope) {
        return slope < 0.0f ? std::fabs(slope) + drift : -(slope + drift);
    }
    return slope < 0.0f ? std::fabs(slope) - drift : -(slope - drift);
}

void PlayWallSound() {
    PlaySoundEvent("ballwall.wav");
}

// How far the ball's box stands from a brick's box along each axis: negative
// where they overlap. The half height is that of the face on the ball's side.
struct BrickGaps {
    float halfHeight;
    float across;
    float upright;
};

BrickGaps GapsTo(const CBall& ball, const CTarget& brick) {
    const float halfHeight = ball.y < brick.y ? brick.halfHeightDown : brick.halfHeightUp;
    return {halfHeight, std::fabs(ball.x - brick.x) - ball.radius - brick.halfWidth,
            std::fabs(ball.y - brick.y) - ball.radius - halfHeight};
}

bool Overlaps(const BrickGaps& gaps) {
    return gaps.across < 0.0f && gaps.upright < 0.0f;
}

// Enough steps back to cross the ball's and the brick's boxes together from
// corner to corner.
int StepsOutOfBox(const CBall& ball, const CTarget& brick) {
    const float across = 2.0f * (brick.halfWidth + ball.radius);
    const float upright = brick.halfHeightUp + brick.halfHeightDown + 2.0f * ball.radius;
    const float steps = (across + upright) / kStepBack + 1.0f;
    if (!(steps < static_cast<float>(kMaxStepsOutOfBox))) return kMaxStepsOutOfBox;
    return static_cast<int>(steps);
}

DeviceComplex* Paddle() {
    DeviceComplex* paddle = gGame->device;
    return paddle && paddle->top ? paddle : nullptr;
}

}  // namespace

float CBall::decorativeTrailTimer = 0.0f;

CBall::CBall(float x, float y, float slope, float intercept, float speed, int32_t held,
             int32_t leaving, float previousStep)
    : CBall(kUsualLook, x, y, slope, intercept, speed, held, leaving, previousStep) {}

CBall::CBall(float x, float y, float z, float slope, float intercept, int32_t direction,
             float speed, int32_t held, int32_t leaving, float previousStep)
    : CBall(kUsualLook, x, y, z, slope, intercept, direction, speed, held, leaving, previousStep) {}

CBall::CBall(const Look& look, float x, float y, float slope, float intercept, float speed,
             int32_t held, int32_t leaving, float previousStep)
    : CBall(look, x, y, kNewBallDepth, slope, intercept, 1, speed, held, leaving, previousStep) {}

CBall::CBall(const Look& look, float x, float y, float z, float slope, float intercept,
             int32_t direction, float speed, int32_t held, int32_t leaving, float previousStep)
    : speedFunctor(speed, previousStep, gGame->MaxBallSpeed, gGame->MinBallSpeed,
                   kSpeedChangeSteps * gGame->DBallSpeed, kTickPeriod),
      radius(kRadius),
      trailColourA(look.trailColourA),
      trailColourB(look.trailColourB),
      held(held),
      leaving(leaving),
      slope(slope),
      intercept(intercept),
      direction(direction) {
    period = kTickPeriod;
    this->x = x;
    this->y = y;
    this->z = z;
    setModel(look.model);
}

void CBall::tick(float) {
    emitTrail();
    // A ball whose height is no number any more is lost too, never left unseen.
    if (!(y >= kLostBelowY)) gGame->ballLost(this);
}

void CBall::move(float dt) {
    if (held || leaving || !(dt > 0.0f)) return;
    speedUp(dt);
    const float startSlope = slope;
    float distance = speedFunctor(dt);
    if (!(distance > 0.0f)) return;  // NaN included
    do {
        const float step = std::min(distance, kMaxFlightStep);
        const float rest = distance - kMaxFlightStep;
        advance(step, startSlope);
        const bool touchedPaddle = stepOutOfDevice();
        bounceOffWalls();
        updateSpin(dt);
        // Each pass walks its own copy of the list, taken here: strikes, and
        // the fire ball's purge and blast, change the game's lists.
        hitBricks(gGame->bricks);
        hitRobots(gGame->robots);
        if (touchedPaddle) bounceOffDevice();
        keepInsideField();

        // A distance too large to count down in half units (an endless one from
        // absurd settings) would never end the frame: it flies one step only.
        if (!(rest < distance)) break;
        distance = rest;
    } while (distance > 0.0f && !held && !leaving);
}

void CBall::draw(int32_t) {
    if (!texture) return;
    const float phase = 1.0f - spinAngle / kTwoPi;
    DrawAnimatedSprite(texture, BoardToWindowX(x), BoardToWindowY(y),
                       BoardWidthToWindow(2.0f * radius), BoardHeightToWindow(2.0f * radius),
                       SPRITE_NORMAL | SPRITE_NATIVE_SIZE | SPRITE_PHASE, kSpinFrames, 1, phase,
                       kNoTint);
}

void CBall::emitTrail() {
    emitTrailPoint(4.0f);
}

void CBall::setSlope(float s) {
    const float drift = kReflectionDrift * static_cast<float>(RandomInt(0, 2));
    if (s > kSteepestSlope) s = kSteepestSlope;
    slope = std::fabs(s) > kReflectionSlope ? s : Reflected(slope, drift);
    updateIntercept();
}

void CBall::updateSpin(float dt) {
    const float turn = dt / period * gGame->DBallRotationAngle;
    spinAngle += slope < 0.0f ? turn : -turn;
    if (spinAngle > kTwoPi) spinAngle -= kTwoPi;
    if (spinAngle < 0.0f) spinAngle += kTwoPi;
}

void CBall::moveDecorative(float dt) {
    advance(speedFunctor(dt), slope);
    decorativeTrailTimer += dt;
    if (decorativeTrailTimer < kDecorativeTrailPeriod) return;
    emitTrail();
    decorativeTrailTimer -= kDecorativeTrailPeriod;
    if (decorativeTrailTimer > kDecorativeTrailPeriod) decorativeTrailTimer = 0.0f;
}

void CBall::emitTrailPoint(float rate) {
    const int32_t count = TrailPointDue(gGame->frameCounter) ? 1 : 0;
    addParticleSystem(new (std::nothrow) CTrail(x, y, z, kTrailSize, radius - kTrailSpreadInside,
                                                rate, count, trailColourA, trailColourB));
}

void CBall::addParticleSystem(CEntity* system) {
    if (system) gGame->particleSystems.push_back(system);
}

// DBallSpeed a second at the tick period of 0.01 s.
void CBall::speedUp(float dt) {
    float& speed = speedFunctor.speed;
    speed += gGame->DBallSpeed * dt / period * 0.01f;
    if (speed > speedFunctor.maximum) speed = speedFunctor.maximum;
}

void CBall::advance(float distance, float startSlope) {
    x += distance * static_cast<float>(direction) / std::sqrt(startSlope * startSlope + 1.0f);
    y = slope * x + intercept;
}

// Top first, so that a ball in a corner meets both walls in one step. The
// bottom wall stands only while the Wall bonus holds; a ball already more than
// a radius below its line falls on.
void CBall::bounceOffWalls() {
    const float left = FieldBorders[0];
    const float top = FieldBorders[1];
    const float right = FieldBorders[2];
    if (y > top) {
        y = top - kWallGap;
        reflectAtWall(x, top + radius, kSparkSpread);
    }
    if (FieldBorders.size() > 3) {
        const float bottom = FieldBorders[3];
        if (bottom - radius < y && y < bottom) {
            y = bottom + kWallGap;
            reflectAtWall(x, bottom - radius, kBottomSparkSpread);
        }
    }
    if (x > right) {
        x = right - kWallGap;
        direction = -direction;
        reflectAtWall(right + radius, y, kSparkSpread);
    }
    if (x < left) {
        x = left + kWallGap;
        direction = -direction;
        reflectAtWall(left - radius, y, kSparkSpread);
    }
}

void CBall::reflectAtWall(float sparkX, float sparkY, float sparkSpread) {
    updateIntercept();
    setSlope(0.0f);
    addSparks(sparkX, sparkY, sparkSpread);
    PlayWallSound();
}

void CBall::addSparks(float sparkX, float sparkY, float spread) {
    addParticleSystem(new (std::nothrow) CParticleSystem(
        sparkX, sparkY, z, kSparkSize, spread, kSparkRate, EffectQuality.SparkParticles,
        kSparkColour, kSparkColour, kParticleTexture));
}

void CBall::updateIntercept() {
    intercept = y - slope * x;
}

void CBall::keepInsideField() {
    const float left = FieldBorders[0];
    const float top = FieldBorders[1];
    const float right = FieldBorders[2];
    const float startX = x;
    const float startY = y;
    if (y > top) y = top - kWallGap;
    if (x > right) x = right - kWallGap;
    if (x < left) x = left + kWallGap;
    if (x != startX || y != startY) updateIntercept();
}

void CBall::stepBack() {
    x -= kStepBack * static_cast<float>(direction) / std::sqrt(slope * slope + 1.0f);
    y = slope * x + intercept;
}

// ---- Paddle ----

bool CBall::overlapsDevice() const {
    const DeviceComplex* paddle = Paddle();
    if (!paddle) return false;
    const float halfWidth = paddle->width / 2.0f;
    const float dx = x - paddle->top->x;
    const float dy = y - (paddle->top->y + DeviceComplex::kContactHeight);
    if (std::fabs(dx) > halfWidth + radius ||
        std::fabs(dy) > radius + DeviceComplex::kOutlineHalfHeight) {
        return false;
    }
    for (int i = 0; i < kPaddleRimPoints; ++i) {
        const float angle = static_cast<float>(i) * kQuarterPi;
        if (EllipseHitsSegment(halfWidth, DeviceComplex::kOutlineHalfHeight, dx, dy,
                               dx + radius * std::cos(angle), dy + radius * std::sin(angle))) {
            return true;
        }
    }
    return false;
}

// A ball that climbs is carried on up when it is over the paddle and back
// down when it came in low; one that falls low is turned up first.
void CBall::stepAwayFromDevice() {
    const DeviceComplex* paddle = Paddle();
    if (!paddle) return;
    const bool climbing = (slope > 0.0f && direction > 0) || (slope < 0.0f && direction < 0);
    const float topLevel = paddle->top->y + kPaddleTopLevel;
    float step = -kStepBack;
    if (climbing) {
        if (y > topLevel) step = kStepBack;
    } else if (y < topLevel) {
        setSlope(0.0f);
    }
    x += step * static_cast<float>(direction) / std::sqrt(slope * slope + 1.0f);
    y = slope * x + intercept;
}

// While a ball rests on the paddle, the others keep a step further off it.
bool CBall::stepOutOfDevice() {
    if (!overlapsDevice()) return false;
    for (int i = 0; i < kMaxPaddleStepsAway && overlapsDevice(); ++i) stepAwayFromDevice();
    if (gGame->anyBallHeld()) stepAwayFromDevice();
    return true;
}

// From the top the ball always leaves upwards, steeper the nearer the centre
// it lands; from below it is only reflected.
void CBall::bounceOffDevice() {
    DeviceComplex* paddle = Paddle();
    if (!paddle) return;
    if (y < paddle->top->y + kPaddleTopLevel) {
        PlaySoundEvent("balldevicebottom.wav");
        setSlope(0.0f);
        return;
    }
    setSlope(paddle->bounceSlope(x));
    direction = x - paddle->top->x > 0.0f ? 1 : -1;
    paddle->recoilActive = 1;
    if (paddle->magnet) {
        held = 1;
        PlaySoundEvent("balldevicemagnet.wav");
        return;
    }
    PlaySoundEvent("balldevice.wav");
}

// ---- Bricks ----

void CBall::hitBricks(std::vector<CTarget*> bricks) {
    for (CTarget* brick : bricks) collideWithBrick(brick);
    emitBounceSparks();
}

// The dead flag is not looked at: a brick struck in this frame stays in the
// list until the purge and is met again.
bool CBall::collideWithBrick(CTarget* brick) {
    BrickGaps gaps = GapsTo(*this, *brick);
    if (gaps.across > kBrickReach && gaps.upright > kBrickReach) return false;
    for (int i = StepsOutOfBox(*this, *brick); i > 0 && Overlaps(gaps); --i) {
        stepBack();
        gaps = GapsTo(*this, *brick);
    }
    const float halfWidth = brick->halfWidth;
    const float halfHeight = gaps.halfHeight;
    if (brick->x - halfWidth < x && x < brick->x + halfWidth && gaps.upright < kFaceContact) {
        hitTopOrBottomFace(brick, halfHeight, kFaceContact);
        return true;
    }
    if (brick->y - halfHeight < y && y < brick->y + halfHeight && gaps.across < kFaceContact) {
        hitLeftOrRightFace(brick, halfWidth, kFaceContact);
        return true;
    }
    // A corner counts only while no face of this pass has decided the bounce.
    if (!(gaps.upright < kFaceContact) || !(gaps.across < kFaceContact) || pendingSide != -1) {
        return false;
    }
    if (cornerMeetsSideFace(*brick)) {
        hitLeftOrRightFace(brick, halfWidth, kFaceContact);
    } else {
        hitTopOrBottomFace(brick, halfHeight, kFaceContact);
    }
    return true;
}

// A ball that runs at the brick sideways while it draws away from it upright
// meets the side; so does one whose top or bottom face is closed by another
// brick in the same column.
bool CBall::cornerMeetsSideFace(const CTarget& brick) const {
    const bool leftOfBrick = x < brick.x;
    const bool belowBrick = y < brick.y;
    const bool runsAtSide = leftOfBrick ? direction > 0 : direction < 0;
    const float climb = static_cast<float>(direction) * slope;
    const bool drawsAway = belowBrick ? climb < 0.0f : climb > 0.0f;
    if (runsAtSide && drawsAway) return true;
    return gGame->hasNeighbourBrick(&brick, belowBrick);
}

float CBall::strikeBrick(int32_t side, CTarget* brick) {
    return brick->ballHit(BALL_USUAL, side, slope);
}

// The strike comes first, while the ball still touches the face; then the rim
// is put 0.4 off the face, y kept.
void CBall::hitLeftOrRightFace(CTarget* brick, float halfWidth, float margin) {
    const float gap = std::fabs(x - brick->x) - radius - halfWidth;
    if (x > brick->x) {
        pendingSlope = strikeBrick(SIDE_RIGHT, brick);
        pendingSide = SIDE_RIGHT;
        x = x - gap + 2.0f * margin;
    } else {
        pendingSlope = strikeBrick(SIDE_LEFT, brick);
        pendingSide = SIDE_LEFT;
        x = x + gap - 2.0f * margin;
    }
    updateIntercept();
}

// The strike comes first; then the ball goes back along its line until its rim
// is 0.4 off the face. A ball that did not come at the face, or whose line
// runs too flat for a few steps to lift it off, is put 0.4 off the face
// across instead, x kept: going back along its line would carry it into the
// brick or far back over the others.
void CBall::hitTopOrBottomFace(CTarget* brick, float halfHeight, float margin) {
    const int32_t side = y > brick->y ? SIDE_TOP : SIDE_BOTTOM;
    pendingSlope = strikeBrick(side, brick);
    pendingSide = side;
    const float wanted = 2.0f * margin;
    auto gapToFace = [&] { return std::fabs(y - brick->y) - radius - halfHeight; };
    float gap = gapToFace();
    const float climb = static_cast<float>(direction) * slope;
    const bool cameAtFace = side == SIDE_TOP ? climb < 0.0f : climb > 0.0f;
    for (int i = 0; cameAtFace && i < kMaxFaceStepsBack && gap < wanted; ++i) {
        stepBack();
        gap = gapToFace();
    }
    if (gap >= wanted) return;
    const float offFace = halfHeight + radius + wanted;
    y = side == SIDE_TOP ? brick->y + offFace : brick->y - offFace;
    updateIntercept();
}

void CBall::emitBounceSparks() {
    if (pendingSide == -1) {
        pendingSlope = 0.0f;
        return;
    }
    setSlope(pendingSlope);
    const float rim = radius + kWallGap;
    float sparkX = x;
    float sparkY = y;
    switch (pendingSide) {
        case SIDE_RIGHT:
            direction = 1;
            sparkX = x - rim;
            break;
        case SIDE_LEFT:
            direction = -1;
            sparkX = x + rim;
            break;
        case SIDE_TOP:  // flies up
            direction = slope > 0.0f ? 1 : -1;
            sparkY = y - rim;
            break;
        default:  // the bottom face: flies down
            direction = slope > 0.0f ? -1 : 1;
            sparkY = y + rim;
            break;
    }
    addSparks(sparkX, sparkY, kSparkSpread);
    pendingSide = -1;
    pendingSlope = 0.0f;
}

// ---- Robots ----

// The rim points of the quarter of the ball that faces the robot, the one
// nearest the robot's level first when the ball is right of it.
bool CBall::hitTest(const CTarget* robot) const {
    const float dx = x - robot->x;
    const float dy = y - robot->y;
    if (std::fabs(dx) > kRobotReach || std::fabs(dy) > kRobotReach) return false;
    const float sy = y < robot->y ? -1.0f : 1.0f;
    const float r = radius;
    const float q = kSinSixty;
    struct Offset {
        float x;
        float y;
    };
    const Offset right[] = {
        {-r, 0.0f}, {-q * r, -sy * r / 2.0f}, {-r / 2.0f, -q * sy * r}, {0.0f, -sy * r}};
    const Offset left[] = {
        {0.0f, -sy * r}, {r / 2.0f, -q * sy * r}, {q * r, -sy * r / 2.0f}, {r, 0.0f}};
    const Offset* rim = x > robot->x ? right : left;
    for (int i = 0; i < 4; ++i) {
        if (EllipseHitsSegment(kRobotHalfWidth, kRobotHalfHeight, dx, dy, dx + rim[i].x,
                               dy + rim[i].y)) {
            return true;
        }
    }
    return false;
}

CTarget* CBall::firstRobotTouched(const std::vector<CTarget*>& robots) {
    for (CTarget* robot : robots) {
        if (!hitTest(robot)) continue;
        for (int i = 0; i < kMaxRobotStepsBack && hitTest(robot); ++i) stepBack();
        return robot;
    }
    return nullptr;
}

void CBall::hitRobots(std::vector<CTarget*> robots) {
    CTarget* robot = firstRobotTouched(robots);
    if (!robot) return;
    bounceOffRobot(robot);
    robot->damage();
    robot->playHitSound();
}

// Away from the robot's centre: upwards from above it, downwards from below.
void CBall::bounceOffRobot(const CTarget* robot) {
    setSlope(static_cast<const CRobotBase*>(robot)->bounceSlope(x, y));
    direction = x - robot->x > 0.0f ? 1 : -1;
}
