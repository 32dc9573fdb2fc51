// What every robot shares: its box, the hits it takes, its end and its drawing.
#include "game/objects/robots/RobotBase.h"

#include <cmath>
#include <memory>

#include "engine/GraphicsEngine.h"
#include "engine/MusicManager.h"
#include "engine/Random.h"
#include "game/Game.h"
#include "game/objects/BoardCoordinates.h"
#include "game/objects/EffectQuality.h"
#include "game/objects/balls/BallKind.h"
#include "game/objects/effects/RobotExplosion.h"
#include "game/objects/particles/ParticleSystem.h"
#include "game/objects/robots/RobotAppear.h"

namespace {

// Turns hits on a robot into lost hit points and finally into its explosion, score and debris.
// Hits reach destroy through damage, or directly for plasma, while vanish ends a robot without any
// score. Both ends mark the robot with dead rather than deleting it, and destroy checks that flag
// first. Path robots call fireNowAndThen from their tick, and the kinds that shoot override fire,
// which does nothing here.
constexpr float kTickPeriod = 0.03f;
constexpr float kChangeLimit = 0.03f;
constexpr float kSpeedTimeUnit = 0.02f;

constexpr float kExplosionFramePeriod = 0.05f;
constexpr float kDebrisSize = 3.0f;
constexpr float kDebrisSpread = 10.0f;
constexpr float kDebrisRate = 0.75f;
constexpr uint32_t kDebrisColour = 0x007F7FFF;

// The squares stand one unit apart, 1.5 units above the top of the box.
constexpr float kSquareLift = 1.5f;
constexpr float kSquareSize = 1.0f;
constexpr float kSpriteSize = 5.0f;

// Near the centre a ball leaves almost straight away, to the side it met.
constexpr float kSteepZone = 0.5f;
constexpr float kSteepSlope = 10.0f;
constexpr float kSlopeFactor = 5.0f;

}  // namespace

CRobotBase::CRobotBase(float x, float y, float z, float speed, const std::string& suffix,
                       float width, float height, int32_t hitPoints)
    : speedFunctor(speed, -1.0f, speed, speed, kChangeLimit, kSpeedTimeUnit), suffix(suffix) {
    this->x = x;
    this->y = y;
    this->z = z;
    this->hitPoints = hitPoints;
    halfWidth = width * 0.5f;
    halfHeightUp = height * 0.5f;
    halfHeightDown = height * 0.5f;
    period = kTickPeriod;
    // Needs suffix, already set in the initializer list. Derived constructors call setKindModel
    // again with their own base name, which replaces this model.
    setKindModel("robot");
}

void CRobotBase::setKindModel(const char* base) {
    setModel((base + suffix + ".x").c_str());
}

void CRobotBase::draw(int32_t) {
    Sexy::Image* square = GetTexture("Graphics\\redrect.jpg");
    const float squareY = BoardToWindowY(y + halfHeightUp + kSquareLift);
    for (int32_t i = 0; i < hitPoints; ++i) {
        // With x 50, halfWidth 4 and 3 hit points the squares are placed at 46, 47 and 48.
        DrawSprite(square, BoardToWindowX(x - halfWidth + static_cast<float>(i)), squareY,
                   BoardWidthToWindow(kSquareSize), BoardHeightToWindow(kSquareSize), 0.0f, 0.0f,
                   1.0f, 1.0f, kNoTint, SPRITE_ADDITIVE | SPRITE_NATIVE_SIZE, 0.0f);
    }
    if (!texture) return;
    DrawSprite(texture, BoardToWindowX(x), BoardToWindowY(y), BoardWidthToWindow(kSpriteSize),
               BoardHeightToWindow(kSpriteSize), 0.0f, 0.0f, 1.0f, 1.0f, kNoTint,
               SPRITE_NORMAL | SPRITE_NATIVE_SIZE, 0.0f);
}

void CRobotBase::countDestroyed() {}

void CRobotBase::destroy() {
    if (dead) return;  // already destroyed in this frame: scores and acts once
    gGame->addEffect(std::make_unique<CRobotExplosion>(x, y, z, "Graphics\\explosionr.png",
                                                       4.0f * halfWidth, kExplosionFramePeriod));
    gGame->score += points;
    gGame->particleSystems.push_back(new CParticleSystem(
        x, y, z, kDebrisSize, kDebrisSpread, kDebrisRate, EffectQuality.RobotBlastParticles,
        kDebrisColour, kDebrisColour, "Graphics\\particle.jpg"));
    dead = 1;
    PlaySoundEvent("robotexplode.wav");
}

void CRobotBase::vanish() {
    // Both comparisons are strict, so a robot exactly on a side wall leaves without the glow.
    if (FieldBorders[0] < x && x < FieldBorders[2]) {
        gGame->addEffect(std::make_unique<CRobotAppear>(x, y, z));
    }
    dead = 1;
}

void CRobotBase::damage() {
    // The test is <= 1 because fireHit has already taken one point: a robot with 1 arrives here
    // with 0 and must still be destroyed, while one with 3 arrives with 2 and survives with 1.
    if (hitPoints <= 1) {
        destroy();
    } else {
        --hitPoints;
    }
}

void CRobotBase::playHitSound() {
    PlaySoundEvent("ballrobot.wav");
}

void CRobotBase::fireHit() {
    --hitPoints;
    damage();
}

float CRobotBase::ballHit(int32_t kind, int32_t, float slope) {
    playHitSound();
    if (kind == BALL_PLASMA) {
        destroy();
    } else if (kind != BALL_FIRE) {
        damage();
    }
    // The slope is mirrored whatever the kind. Bullets and missiles pass 0 and ignore the result.
    return -slope;
}

void CRobotBase::fire() {}

void CRobotBase::fireNowAndThen() {
    if (RandomInt(1, firePeriod) == 1 && gGame->GameMode != DEVICE_LEAVE) fire();
}

float CRobotBase::bounceSlope(float x, float y) const {
    const float d = x - this->x;
    const float away = y - this->y < 0.0f ? -1.0f : 1.0f;
    // The steep zone also keeps d = 0 out of the division below. The two cases join smoothly,
    // since 5 / 0.5 is the steep slope of 10. Two units right of the centre and below it, the
    // slope is -5 / 2 = -2.5.
    if (std::fabs(d) < kSteepZone) return d > 0.0f ? away * kSteepSlope : away * -kSteepSlope;
    return away * kSlopeFactor / d;
}
