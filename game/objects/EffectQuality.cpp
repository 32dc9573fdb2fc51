// The particle counts of the effects with and without 3D hardware.
#include "game/objects/EffectQuality.h"

EffectQualityValues EffectQuality;

void ApplyEffectQuality(bool hardware3D) {
    EffectQuality.SparkParticles = hardware3D ? 5 : 2;
    EffectQuality.PlasmaTrailParticles = hardware3D ? 15 : 5;
    EffectQuality.ShotSparkParticles = hardware3D ? 5 : 2;
    EffectQuality.FlameParticles = hardware3D ? 10 : 4;
    EffectQuality.RobotBlastParticles = hardware3D ? 20 : 10;
    EffectQuality.Unused6 = hardware3D ? 20 : 10;
    EffectQuality.Unused7 = hardware3D ? 20 : 10;
    EffectQuality.ExhaustParticles = hardware3D ? 30 : 10;
    EffectQuality.FlyInParticles = hardware3D ? 20 : 6;
    EffectQuality.TrailFactor = hardware3D ? 1.0f : 0.3f;
}

// Before the quality is chosen (a factor of 0) every frame carries one.
bool TrailPointDue(int frame) {
    const float factor = EffectQuality.TrailFactor;
    // A factor of 1 leaves here too, which keeps the divisor below at 1 or more.
    if (!(factor > 0.0f && factor < 1.0f)) return true;
    // For 0.3 the quotient 3.33 is cut to 3, so frames 0, 3 and 6 carry a point.
    return frame % static_cast<int>(1.0f / factor) == 0;
}
