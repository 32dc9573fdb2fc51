// The particle systems: their points, flames, exhausts and trails.
#include "game/objects/particles/ParticleSystem.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <vector>

#include "engine/Random.h"
#include "game/objects/BoardFixture.h"
#include "game/objects/EffectQuality.h"
#include "game/objects/particles/Exhaust.h"
#include "game/objects/particles/Flame.h"
#include "game/objects/particles/Trail.h"
#include "support/TestImages.h"

namespace {

using Sexy::ColorRGBA;
using Sexy::Graphics;
using Sexy::Rect;

// Particle systems are checked by replaying their random numbers: a test builds a system from a
// known seed, seeds again, and draws the same numbers in the same order to predict each point.
// After that it ticks or draws the system and compares ages, places, colours and the recorded
// calls. Age runs from 0 to 1 at the system's rate per second; a point that reaches 1 is removed,
// and a tick that leaves no points marks the system dead. Flames, exhausts and trails share this
// life but differ in what they draw at random and how their points move.
constexpr unsigned kSeed = 4242;
// The top byte is 0, so as a start colour it gives a start age of 0.
constexpr uint32_t kBlue = 0x007F7FFFu;

// A displacement as the systems draw it: -spread..+spread in steps of 0.01.
float Displacement(float spread) {
    // Each call takes exactly one RandomInt, so the number and order of calls must match the
    // constructor's. For a spread of 7 the draw is 0 to 1400, giving -7.00 to 7.00.
    return static_cast<float>(RandomInt(0, static_cast<int>(spread * 200.0f))) * 0.01f - spread;
}

std::vector<float> Xs(const CParticleSystem& system) {
    std::vector<float> xs;
    for (const Particle& particle : system.particles) xs.push_back(particle.x);
    return xs;
}

class ParticleSystemTest : public board_test::BoardFixture {
protected:
    ParticleSystemTest() { mHardware3D = true; }
    void SetUp() override {
        BoardFixture::SetUp();
        for (const char* file : {"Graphics/particle.jpg", "Graphics/flame.png"}) {
            ASSERT_TRUE(test_images::WritePng(file, 8, 8, 0xFFFFFFFF));
        }
        // Seeding last lets a test that builds its system first replay the constructor by seeding
        // with kSeed again.
        std::srand(kSeed);
    }

    CParticleSystem Sparks(int32_t count) {
        // The numbers are the origin x, y and z, the size, the spread, and the rate; then come the
        // count, the start colour whose alpha sets the age, and the points' own colour.
        return CParticleSystem(30.0f, 40.0f, -8.0f, 2.0f, 7.0f, 0.75f, count, kBlue, kBlue,
                               "Graphics\\particle.jpg");
    }
};

TEST_F(ParticleSystemTest, ParticlesStartAtTheOriginWithRandomDisplacements) {
    CParticleSystem system = Sparks(5);
    // Rewinds the generator to where it stood before the system was built; a draw in between would
    // not matter, but one inside the loop would shift all later values.
    std::srand(kSeed);
    ASSERT_EQ(system.particles.size(), 5u);
    for (const Particle& particle : system.particles) {
        // Two statements fix the order, vx before vy, which a single expression with both calls
        // would not.
        float vx = Displacement(7.0f);
        float vy = Displacement(7.0f);
        EXPECT_EQ(particle.vx, vx);
        EXPECT_EQ(particle.vy, vy);
        EXPECT_GE(particle.vx, -7.0f);
        EXPECT_LE(particle.vx, 7.0f);
        EXPECT_EQ(particle.x, 30.0f);
        EXPECT_EQ(particle.y, 40.0f);
        EXPECT_EQ(particle.age, 0.0f);
        EXPECT_EQ(particle.colour, kBlue);
    }
    EXPECT_EQ(system.originZ, -8.0f);
    EXPECT_EQ(system.textureFile, "Graphics\\particle.jpg");
    EXPECT_EQ(system.texture, GetTexture("Graphics\\particle.jpg"));
    EXPECT_NE(system.texture, nullptr);
    // The entity's own position stays 0; the system ticks every frame.
    EXPECT_EQ(system.x, 0.0f);
    EXPECT_EQ(system.y, 0.0f);
    EXPECT_EQ(system.period, 0.0f);
    EXPECT_EQ(system.layer, -1);
    EXPECT_EQ(system.dead, 0);
}

TEST_F(ParticleSystemTest, StartColoursAlphaGivesTheStartAge) {
    CParticleSystem system(0.0f, 0.0f, 0.0f, 2.0f, 1.0f, 1.0f, 2, 0x80000000u, kBlue,
                           "Graphics\\particle.jpg");
    for (const Particle& particle : system.particles) {
        // The start colour's alpha is 0x80, which is 128 of 255 or about 0.502, so these points
        // begin half way through their life. The colour itself comes from the other argument.
        EXPECT_FLOAT_EQ(particle.age, 128.0f / 255.0f);
        EXPECT_EQ(particle.colour, kBlue);
    }
}

TEST_F(ParticleSystemTest, ParticlesFlyOutAndAllExpireWhenTheirLifeIsUp) {
    // Rate 0.75: a life of 1.333 s, over at the 14th frame of 0.1 s.
    CParticleSystem system = Sparks(5);
    std::vector<Particle> start = system.particles;
    // Thirteen frames age the points by 13 * 0.1 * 0.75 = 0.975; the fourteenth brings them to
    // 1.05.
    for (int frame = 1; frame <= 13; ++frame) {
        system.tick(0.1f);
        ASSERT_EQ(system.particles.size(), 5u) << "frame " << frame;
        ASSERT_EQ(system.dead, 0);
    }
    for (size_t i = 0; i < start.size(); ++i) {
        const Particle& particle = system.particles[i];
        EXPECT_NEAR(particle.age, 0.975f, 1e-5f);
        // The place is origin plus age times velocity, so a velocity is the distance covered in a
        // whole life and not in a second.
        EXPECT_FLOAT_EQ(particle.x, 30.0f + particle.age * start[i].vx);
        EXPECT_FLOAT_EQ(particle.y, 40.0f + particle.age * start[i].vy);
    }
    system.tick(0.1f);
    EXPECT_TRUE(system.particles.empty());
    EXPECT_EQ(system.dead, 1);
}

TEST_F(ParticleSystemTest, ExpiredParticlesLeaveAndTheRestKeepTheirOrder) {
    CParticleSystem system = Sparks(5);
    // After the tick the ages are 0.975, 0.175, 1.025, 1.065 and 0.275. Two neighbours expire
    // together, which would show a removal loop that skips the point after an erased one.
    const float ages[] = {0.9f, 0.1f, 0.95f, 0.99f, 0.2f};
    for (size_t i = 0; i < 5; ++i) {
        system.particles[i].age = ages[i];
        // The colour serves as a tag to tell which points are left.
        system.particles[i].colour = static_cast<uint32_t>(i);
    }
    system.tick(0.1f);  // +0.075
    ASSERT_EQ(system.particles.size(), 3u);
    EXPECT_EQ(system.particles[0].colour, 0u);
    EXPECT_EQ(system.particles[1].colour, 1u);
    EXPECT_EQ(system.particles[2].colour, 4u);
    EXPECT_EQ(system.dead, 0);
}

TEST_F(ParticleSystemTest, ParticleExpiresWhenItsAgeReachesExactlyOne) {
    CParticleSystem system(0.0f, 0.0f, 0.0f, 2.0f, 1.0f, 1.0f, 1, 0, kBlue,
                           "Graphics\\particle.jpg");
    // Both steps of 0.5 are exact in binary, so the sum is exactly 1.0 and the limit itself is
    // tested.
    system.tick(0.5f);
    ASSERT_EQ(system.particles.size(), 1u);
    system.tick(0.5f);
    EXPECT_TRUE(system.particles.empty());
    EXPECT_EQ(system.dead, 1);
}

TEST_F(ParticleSystemTest, SystemOfNoParticlesDiesAtItsFirstTick) {
    CParticleSystem system = Sparks(0);
    EXPECT_TRUE(system.particles.empty());
    // An empty system is not dead when made; it takes a tick to find that no points are left.
    EXPECT_EQ(system.dead, 0);
    system.tick(0.01f);
    EXPECT_EQ(system.dead, 1);
}

TEST_F(ParticleSystemTest, ParticlesAreDrawnAdditivelyAndFadeToBlack) {
    CParticleSystem system(55.0f, 45.0f, 0.0f, 2.2f, 1.0f, 1.0f, 1, 0, 0x00FF7F00u,
                           "Graphics\\particle.jpg");
    system.particles[0].age = 0.5f;
    system.draw(-1);
    ASSERT_EQ(Calls().size(), 1u);
    const auto& call = Calls()[0];
    EXPECT_EQ(call.name, "DrawImageStretched");
    EXPECT_EQ(call.image, system.texture);
    EXPECT_EQ(call.src, Rect(0, 0, 8, 8));
    // 2.2 units: 16 pixels across, 14.67 high, round the point (402, 302).
    EXPECT_EQ(call.dest, Rect(393, 294, 16, 14));
    EXPECT_EQ(call.drawMode, Graphics::DRAWMODE_ADDITIVE);
    EXPECT_TRUE(call.colorize);
    // Half of 0xFF is 127.5 and half of 0x7F is 63.5, truncated to 0x7F and 0x3F.
    EXPECT_EQ(call.color, ColorRGBA::FromARGB(0x007F3F00u));
}

TEST_F(ParticleSystemTest, FadeScalesEveryByteOfTheColour) {
    struct Case {
        uint32_t colour;
        float age;
        uint32_t drawn;
    };
    // Each byte is multiplied by 1 - age and truncated, the top one too: at age 0.99, 255 gives
    // 2.55 and so 2, while 0x80 at age 0.5 gives 0x40.
    const Case cases[] = {
        {0x00FF7F00u, 0.0f, 0x00FF7F00u},  {0x00FF7F00u, 0.5f, 0x007F3F00u},
        {0x00FF7F00u, 0.99f, 0x00020100u}, {0x807F7FFFu, 0.5f, 0x403F3F7Fu},
        {0x00FFFFFFu, 0.25f, 0x00BFBFBFu},
    };
    CParticleSystem system(55.0f, 45.0f, 0.0f, 2.0f, 1.0f, 1.0f, 1, 0, 0, "Graphics\\particle.jpg");
    for (const Case& c : cases) {
        mRecorder.Clear();
        system.particles[0].colour = c.colour;
        system.particles[0].age = c.age;
        system.draw(-1);
        ASSERT_EQ(Calls().size(), 1u);
        EXPECT_EQ(Calls()[0].color, ColorRGBA::FromARGB(c.drawn))
            << std::hex << c.colour << " at age " << c.age;
    }
}

TEST_F(ParticleSystemTest, OnlyTheFlameDrawsOnAnotherLayer) {
    CParticleSystem sparks = Sparks(2);
    CTrail trail(30.0f, 40.0f, 0.0f, 4.0f, 0.7f, 4.0f, 2, 0, kBlue);
    CExhaust exhaust(30.0f, 10.0f, 0.0f, 1.5f, 1.0f, 6.5f, 2);
    CFlame flame(30.0f, 40.0f, 0.0f);
    // These three stay on their own layer, -1, and ignore a draw for layer 3; the flame draws its
    // ten points whatever the layer.
    for (CParticleSystem* system : std::vector<CParticleSystem*>{&sparks, &trail, &exhaust}) {
        system->draw(3);
    }
    EXPECT_TRUE(Calls().empty());
    flame.draw(3);
    EXPECT_EQ(Calls().size(), 10u);

    mRecorder.Clear();
    sparks.layer = 3;
    sparks.draw(3);
    EXPECT_EQ(Calls().size(), 2u);
    // The recorder is not cleared before this, so an unchanged count of 2 means that the draw for
    // layer -1 added nothing.
    sparks.draw(-1);
    EXPECT_EQ(Calls().size(), 2u);
}

TEST_F(ParticleSystemTest, DrawsNothingWithoutParticles) {
    CTrail trail(30.0f, 40.0f, 0.0f, 4.0f, 0.7f, 4.0f, 0, 0, kBlue);
    trail.draw(-1);
    EXPECT_TRUE(Calls().empty());
    trail.tick(0.01f);
    EXPECT_EQ(trail.dead, 1);
}

TEST_F(ParticleSystemTest, ReloadTakesTheTextureTablesImageOfTheFile) {
    CParticleSystem system = Sparks(1);
    ASSERT_NE(system.texture, nullptr);
    // Empties the texture table, so the system must look its file up again; the pointer it holds
    // from before must not be used until then.
    DeleteAllTexturesMIPMAP();
    system.reloadTexture();
    Sexy::Image* reloaded = system.texture;
    EXPECT_NE(reloaded, nullptr);
    EXPECT_EQ(reloaded, GetTexture("Graphics\\particle.jpg"));

    system.textureFile = "Graphics\\gone.jpg";
    system.reloadTexture();
    // A file that cannot be found leaves null and not the image held before.
    EXPECT_EQ(system.texture, nullptr);
}

TEST_F(ParticleSystemTest, FlameHasColouredPointsOfTheirOwnSizes) {
    for (bool hardware : {true, false}) {
        SCOPED_TRACE(hardware);
        ApplyEffectQuality(hardware);
        std::srand(kSeed);
        CFlame flame(55.0f, 45.0f, 1.0f);
        std::srand(kSeed);
        // The effect quality sets the count when the flame is made, so it has to be applied first.
        ASSERT_EQ(flame.particles.size(), hardware ? 10u : 4u);
        for (const Particle& particle : flame.particles) {
            EXPECT_EQ(particle.vx, Displacement(10.0f));
            EXPECT_EQ(particle.vy, Displacement(10.0f));
            const uint32_t colours[] = {0x00FF1F1Fu, 0x00FFEA00u, 0x000090FFu};
            // Each point takes four numbers in a row: vx, vy, colour, size. The colour draw is 1
            // to 3, hence the - 1 for the index.
            EXPECT_EQ(particle.colour, colours[RandomInt(1, 3) - 1]);
            EXPECT_EQ(particle.size, static_cast<float>(RandomInt(1, 3)));
            EXPECT_EQ(particle.x, 55.0f);
            EXPECT_EQ(particle.y, 45.0f);
            EXPECT_EQ(particle.age, 0.0f);
        }
        EXPECT_EQ(flame.size, 2.0f);
        EXPECT_EQ(flame.spread, 10.0f);
        EXPECT_EQ(flame.rate, 0.75f);
        EXPECT_EQ(flame.textureFile, "Graphics\\flame.png");
        EXPECT_EQ(flame.texture, GetTexture("Graphics\\flame.png"));
    }
}

TEST_F(ParticleSystemTest, FlameAgesAtTheBrickParticleSpeed) {
    // The flame takes its rate from the game when it is made, so this must be set beforehand. At
    // 0.75 each tick of a third of a second adds 0.25 to the age.
    mGame->BrickParticlesSpeed = 0.75f;
    CFlame flame(55.0f, 45.0f, 0.0f);
    std::vector<Particle> start = flame.particles;
    // Two thirds of a second: halfway through a life of 1.333 s.
    flame.tick(1.0f / 3.0f);
    flame.tick(1.0f / 3.0f);
    ASSERT_EQ(flame.particles.size(), start.size());
    for (size_t i = 0; i < start.size(); ++i) {
        EXPECT_FLOAT_EQ(flame.particles[i].age, 0.5f);
        EXPECT_FLOAT_EQ(flame.particles[i].x, 55.0f + 0.5f * start[i].vx);
        EXPECT_FLOAT_EQ(flame.particles[i].y, 45.0f + 0.5f * start[i].vy);
    }

    mGame->BrickParticlesSpeed = 2.0f;
    CFlame fast(55.0f, 45.0f, 0.0f);
    EXPECT_EQ(fast.rate, 2.0f);
    // At rate 2 half a second is a whole life: 0.5 * 2 = 1.
    fast.tick(0.5f);
    EXPECT_EQ(fast.dead, 1);
}

TEST_F(ParticleSystemTest, FlamePointsAreDrawnAtTheirOwnSizes) {
    CFlame flame(55.0f, 45.0f, 0.0f);
    const float sizes[] = {1.1f, 2.2f, 3.3f};
    // Sizes repeat every three points, and as the calls come in the order of the points, the same
    // index finds the expected size: about 8, 16 and 24 pixels wide.
    for (size_t i = 0; i < flame.particles.size(); ++i) flame.particles[i].size = sizes[i % 3];
    flame.draw(-1);
    ASSERT_EQ(Calls().size(), flame.particles.size());
    for (size_t i = 0; i < Calls().size(); ++i) {
        float size = sizes[i % 3];
        EXPECT_EQ(Calls()[i].dest.mWidth, static_cast<int>(size / 110.0f * 800.0f)) << i;
        EXPECT_EQ(Calls()[i].drawMode, Graphics::DRAWMODE_ADDITIVE);
    }
}

TEST_F(ParticleSystemTest, ExhaustIsAnOrangeRowAcrossItsSpread) {
    CExhaust exhaust(20.0f, 10.0f, 0.0f, 1.5f, 1.0f, 6.5f, 10);
    std::srand(kSeed);
    // The base constructor draws two displacements for each of the ten points before the exhaust
    // draws its own numbers, so twenty must be thrown away to reach them.
    for (int i = 0; i < 20; ++i) Displacement(1.0f);  // the base's displacements
    ASSERT_EQ(exhaust.particles.size(), 10u);
    for (size_t i = 0; i < 10; ++i) {
        const Particle& particle = exhaust.particles[i];
        SCOPED_TRACE(i);
        EXPECT_NEAR(particle.x, 19.0f + 0.2f * static_cast<float>(i), 1e-5f);
        // The heights lie between 9 and 11, one spread either side of the origin, and vy between 0
        // and 6. Each point draws y first and then vy.
        EXPECT_EQ(particle.y, 9.0f + static_cast<float>(RandomInt(0, 200)) * 0.01f);
        EXPECT_EQ(particle.vy, static_cast<float>(RandomInt(0, 200)) * 0.03f);
        EXPECT_EQ(particle.colour, 0x00FF7F00u);
        EXPECT_EQ(particle.age, 0.0f);
    }
    EXPECT_EQ(exhaust.size, 1.5f);
    EXPECT_EQ(exhaust.rate, 6.5f);
    EXPECT_EQ(exhaust.textureFile, "Graphics\\flame.png");
    EXPECT_EQ(exhaust.texture, GetTexture("Graphics\\flame.png"));
}

TEST_F(ParticleSystemTest, ExhaustSinksBelowItsOrigin) {
    CExhaust exhaust(20.0f, 10.0f, 0.0f, 1.5f, 1.0f, 6.5f, 10);
    std::vector<float> row = Xs(exhaust);
    std::vector<Particle> start = exhaust.particles;
    exhaust.tick(0.1f);
    ASSERT_EQ(exhaust.particles.size(), 10u);
    for (size_t i = 0; i < 10; ++i) {
        EXPECT_FLOAT_EQ(exhaust.particles[i].age, 0.65f);
        // The height is worked out anew from the origin's 10.0 and not from the point's random
        // start height, which is therefore gone after the first tick. The minus sign makes a
        // positive vy sink.
        EXPECT_FLOAT_EQ(exhaust.particles[i].y, 10.0f - 0.65f * start[i].vy);
    }
    // The board has no paddle here, so the row keeps its place sideways.
    EXPECT_EQ(Xs(exhaust), row);
    // Adds 0.06 * 6.5 = 0.39 to 0.65, which takes all points past 1.
    exhaust.tick(0.06f);
    EXPECT_EQ(exhaust.dead, 1);
}

TEST_F(ParticleSystemTest, ExhaustOfNoParticlesIsEmpty) {
    CExhaust exhaust(20.0f, 10.0f, 0.0f, 1.5f, 1.0f, 6.5f, 0);
    EXPECT_TRUE(exhaust.particles.empty());
    exhaust.tick(0.01f);
    EXPECT_EQ(exhaust.dead, 1);
}

TEST_F(ParticleSystemTest, TrailPointsLieAroundTheOriginAndNeverMove) {
    CTrail trail(30.0f, 40.0f, 0.0f, 4.0f, 0.7f, 4.0f, 3, 0, 0x00FF7F00u);
    std::srand(kSeed);
    ASSERT_EQ(trail.particles.size(), 3u);
    for (const Particle& particle : trail.particles) {
        // The displacement goes into the place itself, so the points lie within 0.7 units of the
        // origin on each axis.
        EXPECT_EQ(particle.x, 30.0f + Displacement(0.7f));
        EXPECT_EQ(particle.y, 40.0f + Displacement(0.7f));
        EXPECT_EQ(particle.colour, 0x00FF7F00u);
    }
    EXPECT_EQ(trail.textureFile, "Graphics\\flame.png");
    EXPECT_EQ(trail.texture, GetTexture("Graphics\\flame.png"));

    std::vector<float> xs = Xs(trail);
    std::vector<Particle> start = trail.particles;
    trail.tick(0.1f);
    trail.tick(0.1f);
    ASSERT_EQ(trail.particles.size(), 3u);
    EXPECT_EQ(Xs(trail), xs);
    for (size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(trail.particles[i].y, start[i].y);
        // At rate 4 each tenth of a second adds 0.4 to the age; the last tick of 0.05 adds the
        // missing 0.2.
        EXPECT_FLOAT_EQ(trail.particles[i].age, 0.8f);
    }
    trail.tick(0.05f);
    EXPECT_EQ(trail.dead, 1);
}

}  // namespace
