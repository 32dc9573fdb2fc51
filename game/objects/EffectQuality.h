#pragma once
// The particle counts of the effects, by the 3D-hardware switch.

// How many particles the effects make, chosen by the 3D-hardware switch.
struct EffectQualityValues {
    int SparkParticles = 0;
    int PlasmaTrailParticles = 0;
    int ShotSparkParticles = 0;
    int FlameParticles = 0;
    int RobotBlastParticles = 0;
    int Unused6 = 0;
    int Unused7 = 0;
    int ExhaustParticles = 0;
    int FlyInParticles = 0;
    float TrailFactor = 0.0f;
};

extern EffectQualityValues EffectQuality;

// Sets every value for 3D hardware on or off.
void ApplyEffectQuality(bool hardware3D);

// Without 3D hardware the trails thin out: one frame in 1 / TrailFactor
// carries a trail point.
bool TrailPointDue(int frame);
