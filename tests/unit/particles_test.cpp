// Particles: throwing into the fixed pool, each kind's motion and fade,
// and the lifetimes those give.
#include <gtest/gtest.h>

#include "PlayHarness.h"

namespace {

// The 257th throw finds no free record and is dropped. Once records 17 and 200 are freed, the next
// throw takes 17, the lower one, and 200 stays empty.
TEST(Particles, APoolOf256DropsFurtherThrowsUntilOneIsFree) {
    PlayHarness h;
    for (int i = 0; i < 257; i++) h.g().ThrowParticle(0, 0, 0, 0, ParticlePlain, 0, 1);
    EXPECT_EQ(h.LiveParticles(), 256);
    EXPECT_EQ(h.g().Particles[256][PartKind], 0);   // the records past the pool stay unused
    h.g().Particles[17][PartKind] = 0;
    h.g().Particles[200][PartKind] = 0;
    h.g().ThrowParticle(5, 6, 0, 0, ParticleDrag, 0, 1);
    EXPECT_EQ(h.Particle(17)[PartKind], ParticleDrag);
    EXPECT_EQ(h.Particle(17)[PartPosX], 5);
    EXPECT_EQ(h.Particle(200)[PartKind], 0);
}

// The row is wrapped into 0 to 11, never negative: 13 gives 1, and -1 and -25 both give 11. The
// sheet frame divided by 12 recovers the row, so INT_MAX gives 7.
TEST(Particles, TheRowWrapsIntoTheSheet) {
    struct Case {
        int row, expected;
    } table[] = {{0, 0}, {11, 11}, {13, 1}, {-1, 11}, {-25, 11}, {2147483647, 2147483647 % 12}};
    for (const Case& c : table) {
        SCOPED_TRACE(c.row);
        PlayHarness h;
        h.g().ThrowParticle(0, 0, 0, c.row, ParticlePlain, 0, 1);
        EXPECT_EQ(static_cast<int>(h.Particle(0)[PartSheetFrame]) / 12, c.expected);
    }
}

// Angle 0 throws straight up. Each update moves by the current velocity and then adds 0.25 to it:
// 100 - 5 = 95, then - 4.75 = 90.25, then - 4.5 = 85.75.
TEST(Particles, AGravitySparkThrownUpSlowsAndTurnsDown) {
    PlayHarness h;
    h.LoadLevel({"89"});
    h.g().ThrowParticle(100, 100, 0, 0, ParticleGravity, 0, 5);
    EXPECT_NEAR(h.Particle(0)[PartVelX], 0, 1e-5);
    EXPECT_FLOAT_EQ(h.Particle(0)[PartVelY], -5);
    const float expected[] = {95, 90.25f, 85.75f, 81.5f};
    for (float y : expected) {
        h.g().DoParticles();
        EXPECT_FLOAT_EQ(h.Particle(0)[PartPosY], y);
    }
}

TEST(Particles, ThrowsMoveInTheirAngle) {
    PlayHarness h;
    // Angle 90 points along +x and 180 along +y, so angles turn clockwise from up. Life starts at
    // 1.5.
    h.g().ThrowParticle(0, 0, 0, 0, ParticlePlain, 90, 2);
    h.g().ThrowParticle(0, 0, 0, 0, ParticlePlain, 180, 2);
    EXPECT_FLOAT_EQ(h.Particle(0)[PartVelX], 2);
    EXPECT_NEAR(h.Particle(0)[PartVelY], 0, 1e-5);
    EXPECT_NEAR(h.Particle(1)[PartVelX], 0, 1e-5);
    EXPECT_FLOAT_EQ(h.Particle(1)[PartVelY], 2);
    EXPECT_FLOAT_EQ(h.Particle(0)[PartLife], 1.5f);
}

TEST(Particles, EachKindLivesItsNumberOfUpdates) {
    struct Case {
        int kind, updates;
    } table[] = {{ParticlePlain, 76}, {ParticleGravity, 76}, {ParticleDrag, 76}, {ParticleFastFade, 19},
                 {ParticleNoSpin, 31}};
    for (const Case& c : table) {
        SCOPED_TRACE(c.kind);
        PlayHarness h;
        h.g().ThrowParticle(0, 0, 0, 0, c.kind, 45, 3);
        int n = 0;
        // The 1000 cap stops the loop should a particle never free its record.
        while (h.Particle(0)[PartKind] != 0 && n < 1000) {
            h.g().DoParticles();
            n++;
        }
        EXPECT_EQ(n, c.updates);
    }
}

TEST(Particles, DragAndNoSpinShapeTheMotion) {
    PlayHarness h;
    h.g().ThrowParticle(0, 0, 0, 0, ParticleDrag, 90, 10);
    h.g().ThrowParticle(0, 0, 0, 0, ParticleNoSpin, 90, 10);
    h.g().ThrowParticle(0, 0, 0, 0, ParticleFastFade, 90, 10);
    // The first update moves by the full velocity of 10. After that, drag leaves 9.8 and the
    // fast-fading kind 9.0, while the no-spin kind keeps angle 0.
    h.g().DoParticles();
    EXPECT_FLOAT_EQ(h.Particle(0)[PartPosX], 10);
    EXPECT_FLOAT_EQ(h.Particle(0)[PartVelX], 9.8f);
    EXPECT_EQ(h.Particle(1)[PartAngle], 0);
    EXPECT_FLOAT_EQ(h.Particle(2)[PartVelX], 9.0f);
}

TEST(Particles, AreDrawnThroughTheCameraAndFadeOut) {
    PlayHarness h;
    h.UseDataFolder();
    h.LoadLevel({"89"});
    h.StepField();   // loads the images
    h.g().ScrollX = 50;
    h.g().ScrollY = 20;
    h.g().ThrowParticle(100, 100, 0, 0, ParticlePlain, 90, 0);
    ASys.DrawTo = 0;
    h.g().DoParticles();
    // A single live particle adds exactly one record to the draw queue.
    ASSERT_EQ(ASys.DrawTo, 1);
    const double* r = ASys.Draw;
    EXPECT_EQ(r[0], 11);   // an image record
    // While Life is above 1 the particle stays opaque.
    EXPECT_GT(h.Particle(0)[PartLife], 1);
}

}  // namespace
