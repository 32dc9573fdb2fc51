#pragma once
// The falling bonus, the base of the sixteen kinds.
#include <cstdint>

#include "game/objects/GameObject.h"
#include "game/objects/SpeedFunctor.h"

class DeviceComplex;

// A bonus falling from a surprise brick with a pulsing glow around it. The
// paddle catches it for 5 points and its effect; one that falls far below the
// field is gone. The kinds differ only in their model and their effect.
//
// The game owns a bonus through its registry. A bonus ends itself, from its
// own tick or touchesDevice: it is taken out of the registry and deleted at
// once, so the caller must not touch it after those calls.
class CBonus : public CGameObject {
public:
    // In front of the bricks whatever z says: the bonus carries a depth of its own.
    CBonus(float x, float y, float z);

    // Every 0.02 s: the sway, the glow, and the end below the field.
    void tick(float dt) override;
    // The fall; a bonus does not move sideways.
    void move(float dt) override;
    // The glow, then the model.
    void draw(int32_t layer) override;
    // The catch: points, effect and the end of the bonus; 1 when caught.
    int32_t touchesDevice(DeviceComplex* device) override;
    // The effect of the kind: its sound, its message, then the change.
    virtual void onCatch() = 0;
    // Out of the game's lists, and deleted.
    virtual void removeFromWorld();

    CSpeedFunctor speed;
    float glowStep = 0.1f;  // the glow's change per tick; turns at both ends
    float glowSize = 6.5f;  // board units, within 6 to 8
    // The bonus sways to and fro by this angle, but it is drawn upright: no
    // drawing or contact of the game turns it.
    float swayAngle = 0.0f;
    float swayStep = 0.0f;

protected:
    // The sound event and the message of a catch, in that order.
    static void announce(const char* sound, const char* message);
    // The paddle's gun and the bottom part's look that shows it; the later gun
    // replaces an earlier one.
    static void armPaddle(const char* bottomModel, int32_t gun);

private:
    void swayStepOnce();
    void glowStepOnce();
    bool touchesPaddleOutline(const DeviceComplex& device) const;
};
