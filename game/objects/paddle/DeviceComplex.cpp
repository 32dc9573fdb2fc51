// The paddle: its parts, moves, sizes, bounce slope, gun, magnet, shield and drawing.
#include "game/objects/paddle/DeviceComplex.h"

#include <cmath>
#include <memory>
#include <utility>

#include "engine/GraphicsEngine.h"
#include "engine/Log.h"
#include "engine/MusicManager.h"
#include "engine/Random.h"
#include "game/Game.h"
#include "game/objects/BoardCoordinates.h"
#include "game/objects/EffectQuality.h"
#include "game/objects/effects/DeviceExplosion.h"
#include "game/objects/paddle/DeviceBottom.h"
#include "game/objects/paddle/DevicePart.h"
#include "game/objects/particles/Exhaust.h"
#include "game/objects/shots/Bullet.h"
#include "game/objects/shots/Missile.h"
#include "game/objects/shots/SuperMissile.h"
#include "platform/Clock.h"

namespace {

const char* const kTopModel = "top.x";
const char* const kSmallTopModel = "top-small.x";
const char* const kBigTopModel = "top-big.x";
const char* const kMiddleModel = "middle.x";
const char* const kBottomModel = "bottom.x";

constexpr float kPi = 3.14159265f;

constexpr float kPositionDepth = 8.0f;
constexpr float kRecoilDepth = 0.3f;
// The top's point keeps this far inside the side walls, whatever the width.
constexpr float kWallMargin = 2.0f;
// A new paddle fires at the first press.
constexpr float kFirstFireTimer = 0.9f;
constexpr float kAnimationPeriod = 0.07f;
// The sparkle keeps 2.5 units off either end of the top.
constexpr float kSparkleEnds = 5.0f;
constexpr int kRandMax = 32767;
constexpr float kSparkleHeight = 3.1f;
constexpr float kSparkleSize = 0.02f;
constexpr float kExhaustDrop = 7.0f;
constexpr float kExhaustSize = 1.5f;
constexpr float kExhaustSpread = 1.0f;
constexpr float kExhaustRate = 6.5f;
// Near the top's centre a ball leaves almost straight up, to the side it met.
constexpr float kSteepZone = 0.75f;
constexpr float kSteepSlope = 10.0f;
constexpr float kSlopeFactor = 7.5f;
// A destroyed paddle waits out of sight above the field for the next serve.
constexpr float kOutOfSight = 100.0f;
// The gun's shots leave on either side of the bottom part.
constexpr float kShotSpacing = 5.0f;
constexpr float kShotLift = 1.0f;
constexpr float kOverlayHeight = 5.0f;
constexpr float kOverlayExtraWidth = 0.04f;          // 4.4 units beyond the paddle
constexpr float kOverlayWindowHeight = 0.10444444f;  // 9.4 units

// Left shot first, five units either side of the bottom, a unit above it.
void LaunchPair(int32_t gun, const CDevicePart& bottom) {
    const float y = bottom.y + kShotLift;
    const float z = bottom.z;
    for (float x : {bottom.x - kShotSpacing, bottom.x + kShotSpacing}) {
        if (gun == DeviceComplex::GUN_BULLETS) {
            gGame->addShot(std::make_unique<CBullet>(x, y, z, 1));
        } else if (gun == DeviceComplex::GUN_MISSILES) {
            gGame->addShot(std::make_unique<CMissile>(x, y, z, 1));
        } else if (gun == DeviceComplex::GUN_SUPER_MISSILES) {
            gGame->addShot(std::make_unique<CSuperMissile>(x, y, z));
        }
    }
}

// The game's registry owns the part; the paddle only points to it. A part that
// came past the registry's last place is still taken, and the failure logged.
template <typename Part>
Part* Register(std::unique_ptr<Part> part, const char* failure) {
    Part* registered = part.get();
    if (!gGame->addDevicePart(std::move(part))) WriteLog(failure, 0);
    return registered;
}

template <typename Part>
void ReleasePart(Part*& part) {
    if (part && gGame) gGame->removeObject(part);
    part = nullptr;
}

}  // namespace

DeviceComplex::DeviceComplex(float x, float y, float z) {
    top = Register(std::make_unique<CDevicePart>(x, y, z, kTopModel),
                   "DeviceComplex Top creation FAILED");
    middle = Register(std::make_unique<CDevicePart>(x, y, z, kMiddleModel),
                      "DeviceComplex Middle creation FAILED");
    bottom = Register(std::make_unique<CDeviceBottom>(x, y, z, kBottomModel),
                      "DeviceComplex Bottom creation FAILED");

    position = {x, y + kContactHeight, z - kPositionDepth};
    recoilOffsets = {-kRecoilDepth, kRecoilDepth};
    resetValues();
}

DeviceComplex::~DeviceComplex() {
    releaseParts();
}

// A registered part may already be gone, deleted by the clearing of the
// board; removeObject then finds nothing and deletes nothing.
void DeviceComplex::releaseParts() {
    ReleasePart(top);
    ReleasePart(middle);
    ReleasePart(bottom);
    std::vector<float>().swap(recoilOffsets);
}

std::array<CDevicePart*, 3> DeviceComplex::parts() const {
    return {top, middle, bottom};
}

void DeviceComplex::resetValues() {
    sparkleOffset = 0.0f;
    recoilActive = 0;
    recoilIndex = 0;
    direction = NOT_MOVED;
    fireTimer = kFirstFireTimer;
    lastFireTime = 0.0f;
    animClock = 0.0f;
    tilt = 0.0f;
    width = kNormalWidth;
    gun = GUN_NONE;
    lastDx = 0.0f;
    magnet = 0;
    shield = 0;
    shareTiltWithParts();
}

// The range test is written so that a step that is not a number is refused too.
int32_t DeviceComplex::moveBy(float dx) {
    float newX = top->x + dx;
    bool inside = newX >= FieldBorders[0] + kWallMargin && newX <= FieldBorders[2] - kWallMargin;
    if (!inside) return 0;

    lastDx = dx;
    if (dx > 0.0f) direction = MOVED_RIGHT;
    if (dx < 0.0f) direction = MOVED_LEFT;
    for (CDevicePart* part : parts()) part->x += dx;
    gGame->moveHeldBalls(dx);
    return 0;
}

int32_t DeviceComplex::changeTop(const char* model, float newWidth) {
    top->setModel(model);
    width = newWidth;
    return 1;
}

int32_t DeviceComplex::makeSmaller() {
    if (top->modelName == kBigTopModel) return changeTop(kTopModel, kNormalWidth);
    if (top->modelName == kTopModel) return changeTop(kSmallTopModel, kSmallWidth);
    return 0;
}

int32_t DeviceComplex::makeBigger() {
    if (top->modelName == kSmallTopModel) return changeTop(kTopModel, kNormalWidth);
    if (top->modelName == kTopModel) return changeTop(kBigTopModel, kBigWidth);
    return 0;
}

void DeviceComplex::resetParts() {
    top->setModel(kTopModel);
    middle->setModel(kMiddleModel);
    bottom->setModel(kBottomModel);
    resetValues();
}

void DeviceComplex::setPosition(float x, float y, float z) {
    for (CDevicePart* part : parts()) {
        part->x = x;
        part->y = y;
        part->z = z;
    }
}

DeviceComplex::Point DeviceComplex::exhaustOrigin() const {
    return {top->x, top->y - kExhaustDrop, top->z};
}

bool DeviceComplex::withinFallingReach(float x, float y, float& dx, float& dy) const {
    constexpr float kReachBeside = 2.0f;
    constexpr float kReachUpright = 7.0f;
    dx = x - top->x;
    dy = y - (top->y + kContactHeight);
    return std::fabs(dx) <= width / 2.0f + kReachBeside && std::fabs(dy) <= kReachUpright;
}

float DeviceComplex::bounceSlope(float x) const {
    float d = x - top->x;
    if (std::fabs(d) < kSteepZone) return d > 0.0f ? kSteepSlope : -kSteepSlope;
    return kSlopeFactor / d;
}

// A frame that animates does not add its own time: the paddle animates at most
// once per frame and drops a backlog of more than one step.
int32_t DeviceComplex::update(float dt) {
    if (animClock > kAnimationPeriod) {
        animClock -= kAnimationPeriod;
        if (animClock > kAnimationPeriod) animClock = 0.0f;
        animate();
    } else {
        animClock += dt;
    }
    return 1;
}

void DeviceComplex::animate() {
    recoilStep();
    tiltStep();
    direction = NOT_MOVED;
    shareTiltWithParts();

    float range = width - kSparkleEnds;
    sparkleOffset =
        static_cast<float>(RandomInt(0, kRandMax)) * range / static_cast<float>(kRandMax) -
        range / 2.0f;
    addExhaust(EffectQuality.ExhaustParticles);
}

// A bounce lowers the top for one step and raises it at the next.
void DeviceComplex::recoilStep() {
    if (!recoilActive) return;
    const size_t steps = recoilOffsets.size();
    // A ball caught on the paddle keeps the top down until it leaves.
    if (static_cast<size_t>(recoilIndex) == steps / 2 && gGame->anyBallHeld()) return;
    top->y += recoilOffsets[static_cast<size_t>(recoilIndex)];
    ++recoilIndex;
    if (static_cast<size_t>(recoilIndex) >= steps) {
        recoilActive = 0;
        recoilIndex = 0;
    }
}

// The paddle leans into its sideways motion and straightens up when it stops.
void DeviceComplex::tiltStep() {
    const float step = kPi / gGame->DDeviceAngle;
    const float bound = kPi / gGame->DeviceAngle;
    switch (direction) {
        case MOVED_LEFT:
            if (tilt < bound) tilt += step;
            break;
        case MOVED_RIGHT:
            if (tilt > -bound) tilt -= step;
            break;
        default:
            if (tilt > 0.0f) {
                tilt -= step;
            } else if (tilt < 0.0f) {
                tilt += step;
            }
            if (std::fabs(tilt) < 0.1f) tilt = 0.0f;
            break;
    }
}

void DeviceComplex::shareTiltWithParts() {
    middle->angle = tilt;
    bottom->angle = tilt;
    middle->recoiling = recoilActive;
}

void DeviceComplex::addExhaust(int32_t particles) {
    Point origin = exhaustOrigin();
    gGame->particleSystems.push_back(new CExhaust(origin.x, origin.y, origin.z, kExhaustSize,
                                                  kExhaustSpread, kExhaustRate, particles));
}

// The step is fixed, not scaled by the frame time. The flight ends when the
// contact centre comes within one step of the rest height; the parts then
// settle at the rest height itself.
int32_t DeviceComplex::flyIn() {
    lastDx = 0.0f;
    const float step = gGame->DeviceFly;
    float contactY = top->y + kContactHeight;
    if (std::fabs(kRestY - contactY) > step && contactY < kRestY) {
        for (CDevicePart* part : parts()) part->y += step;
        addExhaust(EffectQuality.FlyInParticles);
        return 0;
    }
    setPosition(top->x, kRestY, kBoardDepth);
    return 1;
}

// The timer gathers clock time between calls, so the first press after a
// pause longer than the bullet period fires at once.
void DeviceComplex::fire() {
    float now = static_cast<float>(Sexy::GetMilliseconds() * 0.001);
    if (gun == GUN_NONE) return;
    fireTimer += now - lastFireTime;
    lastFireTime = now;
    if (fireTimer <= gGame->BulletPeriod) return;
    fireTimer = 0.0f;
    LaunchPair(gun, *bottom);
}

void DeviceComplex::hitByShot(int32_t respectShield) {
    if (shield && respectShield) {
        PlaySoundEvent("bulletshield.wav");
        return;
    }
    gGame->addEffect(std::make_unique<CDeviceExplosion>(bottom->x, bottom->y, bottom->z));
    for (CDevicePart* part : parts()) part->y += kOutOfSight;
    gGame->loseLife();
}

void DeviceComplex::draw() {
    middle->draw(-1);
    top->draw(-1);
    bottom->draw(-1);
    if (magnet) drawOverlay("Graphics\\magnet.png");
    if (shield) drawOverlay("Graphics\\shield.png");

    position.x = BoardToWindowX(top->x + sparkleOffset);
    position.y = BoardToWindowY(top->y + kSparkleHeight);
    DrawSprite(GetTexture("Graphics\\sparkle.png"), position.x, position.y, kSparkleSize,
               kSparkleSize, 0.0f, 0.0f, 1.0f, 1.0f, kNoTint, SPRITE_NORMAL, 0.0f);
}

// Where the overlay reaches past the window's left edge, that part is cut off
// with its share of the texture rather than squeezed into the window.
void DeviceComplex::drawOverlay(const char* image) {
    float centreX = BoardToWindowX(top->x);
    float centreY = BoardToWindowY(top->y + kOverlayHeight);
    float overlayWidth = BoardWidthToWindow(width) + kOverlayExtraWidth;
    float uLeft = 0.0f;
    if (centreX - overlayWidth / 2.0f <= 0.0f) {
        float cut = overlayWidth / 2.0f - centreX;
        uLeft = cut / overlayWidth;
        centreX += cut / 2.0f;
        overlayWidth -= cut;
    }
    DrawSprite(GetTexture(image), centreX, centreY, overlayWidth, kOverlayWindowHeight, uLeft, 0.0f,
               1.0f, 1.0f, kNoTint, SPRITE_NORMAL, 0.0f);
}
