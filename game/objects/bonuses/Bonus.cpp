// A bonus's fall, its glow, its catch by the paddle and its end.
#include "game/objects/bonuses/Bonus.h"

#include <cmath>

#include "engine/GraphicsEngine.h"
#include "engine/MusicManager.h"
#include "game/Game.h"
#include "game/objects/BoardCoordinates.h"
#include "game/objects/EllipseHitsSegment.h"
#include "game/objects/paddle/DeviceBottom.h"
#include "game/objects/paddle/DeviceComplex.h"
#include "game/objects/paddle/DevicePart.h"

namespace {

constexpr float kPi = 3.1415927f;
// Bonuses fall in front of the bricks, 8 units nearer than the board's depth.
constexpr float kBonusDepth = DeviceComplex::kBoardDepth - 8.0f;
constexpr float kTickPeriod = 0.02f;

constexpr float kSpeedChangeLimit = 0.03f;
constexpr float kSpeedTimeUnit = 0.02f;

constexpr float kSwayStep = kPi / 100.0f;
constexpr float kSwayLimit = kPi / 6.0f;

constexpr float kGlowSmallest = 6.0f;
constexpr float kGlowLargest = 8.0f;
const char* const kGlowImage = "Graphics\\sparkle.png";

// Far enough below the field that nobody sees it go.
constexpr float kGoneBelowY = -45.0f;

constexpr int32_t kCatchPoints = 5;
// Beyond these the bonus is nowhere near the paddle.
// A bonus that the paddle jumped onto lies inside the outline: this circle
// about the contact centre still catches it.
constexpr float kInnerRadius = 3.5f;
// The bonus's edge: eight points this far from its centre, 45 degrees apart.
constexpr float kProbeRadius = 2.0f;
constexpr int kProbeCount = 8;

}  // namespace

CBonus::CBonus(float x, float y, float)
    : speed(gGame->BonusSpeed, -1.0f, gGame->BonusSpeed, gGame->BonusSpeed, kSpeedChangeLimit,
            kSpeedTimeUnit),
      swayStep(kSwayStep) {
    this->x = x;
    this->y = y;
    z = kBonusDepth;
    period = kTickPeriod;
}

void CBonus::tick(float) {
    swayStepOnce();
    glowStepOnce();
    if (y < kGoneBelowY) removeFromWorld();
}

void CBonus::swayStepOnce() {
    swayAngle += swayStep;
    if (swayAngle >= kSwayLimit) {
        swayAngle = kSwayLimit;
        swayStep = -swayStep;
    } else if (swayAngle <= -kSwayLimit) {
        swayAngle = -kSwayLimit;
        swayStep = -swayStep;
    }
}

void CBonus::glowStepOnce() {
    glowSize += glowStep;
    if (glowStep > 0.0f && glowSize >= kGlowLargest) {
        glowSize = kGlowLargest;
        glowStep = -glowStep;
    } else if (glowStep < 0.0f && glowSize <= kGlowSmallest) {
        glowSize = kGlowSmallest;
        glowStep = -glowStep;
    }
}

void CBonus::move(float dt) {
    y -= speed(dt);
}

void CBonus::draw(int32_t layer) {
    DrawSprite(GetTexture(kGlowImage), BoardToWindowX(x), BoardToWindowY(y),
               BoardWidthToWindow(glowSize), BoardHeightToWindow(glowSize), 0.0f, 0.0f, 1.0f, 1.0f,
               kNoTint, SPRITE_NORMAL, 0.0f);
    CGameObject::draw(layer);
}

int32_t CBonus::touchesDevice(DeviceComplex* device) {
    if (!device || !device->top || !touchesPaddleOutline(*device)) return 0;
    gGame->score += kCatchPoints;
    onCatch();
    removeFromWorld();
    return 1;
}

bool CBonus::touchesPaddleOutline(const DeviceComplex& device) const {
    float dx = 0.0f, dy = 0.0f;
    if (!device.withinFallingReach(x, y, dx, dy)) return false;
    const float halfWidth = device.width / 2.0f;
    for (int i = 0; i < kProbeCount; ++i) {
        const float angle = static_cast<float>(i) * kPi / 4.0f;
        const float px = dx + kProbeRadius * std::cos(angle);
        const float py = dy + kProbeRadius * std::sin(angle);
        if (EllipseHitsSegment(halfWidth, DeviceComplex::kOutlineHalfHeight, px, py, dx, dy) ||
            EllipseHitsSegment(kInnerRadius, kInnerRadius, px, py, dx, dy)) {
            return true;
        }
    }
    return false;
}

void CBonus::removeFromWorld() {
    gGame->removeBonus(this);
}

void CBonus::announce(const char* sound, const char* message) {
    PlaySoundEvent(sound);
    gGame->postMessage(message);
}

void CBonus::armPaddle(const char* bottomModel, int32_t gun) {
    DeviceComplex* device = gGame->device;
    if (!device) return;
    if (device->bottom) device->bottom->setModel(bottomModel);
    device->gun = gun;
}
