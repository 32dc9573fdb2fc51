// A target struck again after its destruction in the same frame (a plasma ball
// steps back into a brick it destroyed, a missile blasts the brick it hit)
// scores, drops and blasts only once.
#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "game/Game.h"
#include "game/GameTestObjects.h"
#include "game/objects/HitSide.h"
#include "game/objects/balls/BallKind.h"
#include "game/objects/bricks/AlwaysBrick.h"
#include "game/objects/bricks/BombBrick.h"
#include "game/objects/bricks/SurpriseBrick.h"
#include "game/objects/bricks/UsualBrick.h"
#include "game/objects/robots/Robot.h"
#include "game/objects/robots/RobotTestBoard.h"

namespace {

// The target comes from a factory, not a stored pointer, because the parameter values are made
// before any fixture exists. Calling make in the test body builds a new target once SetUp has put
// the board in place.
struct DestroyCase {
    const char* name;
    std::function<CTarget*()> make;
};

// googletest finds this by argument-dependent lookup, so it has to stay in the namespace of
// DestroyCase. Without it a failure would show the parameter as raw bytes.
void PrintTo(const DestroyCase& c, std::ostream* os) {
    *os << c.name;
}

class DestroyOnce : public robot_test::RobotBoard,
                    public testing::WithParamInterface<DestroyCase> {};

// Counts only: an effect that is swapped for another between two snapshots leaves them equal.
struct Traces {
    int32_t score;
    size_t effects;
    size_t bonuses;
    size_t particleSystems;
};

Traces TracesOf(const CGame& game) {
    return {game.score, game.effects.size(), game.bonuses.size(), game.particleSystems.size()};
}

// The first strike has to destroy the target, otherwise the later calls would prove nothing.
// Destruction only marks the target dead and leaves it allocated, which is why the same pointer
// can be struck again.
TEST_P(DestroyOnce, ASecondStrikeOrBlastChangesNothing) {
    CTarget* target = GetParam().make();
    ASSERT_TRUE(mGame->addBrick(game_test::Owned(target)));
    target->ballHit(BALL_PLASMA, SIDE_NONE, 1.0f);
    ASSERT_TRUE(target->dead);
    // Whatever the first strike scored or dropped is the baseline, so no amounts are written here
    // and each kind of target may give its own.
    const Traces once = TracesOf(*mGame);

    target->ballHit(BALL_PLASMA, SIDE_NONE, 1.0f);
    target->fireHit();
    target->destroy();

    const Traces after = TracesOf(*mGame);
    EXPECT_EQ(after.score, once.score);
    EXPECT_EQ(after.effects, once.effects);
    EXPECT_EQ(after.bonuses, once.bonuses);
    EXPECT_EQ(after.particleSystems, once.particleSystems);
}

const std::vector<float> kNoWaypoints;

// The last argument turns the case name into the end of the test name, such as "bomb". Names must
// therefore be unique and hold only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Targets, DestroyOnce,
    testing::Values(
        DestroyCase{"usual", [] { return new CUsualBrick(40.0f, 50.0f, 65.0f, 1, ""); }},
        DestroyCase{"always", [] { return new CAlwaysBrick(40.0f, 50.0f, 65.0f, ""); }},
        DestroyCase{"bomb", [] { return new CBombBrick(40.0f, 50.0f, 65.0f, ""); }},
        DestroyCase{"surprise", [] { return new CSurpriseBrick(40.0f, 50.0f, 65.0f, "Life", ""); }},
        DestroyCase{"robot",
                    [] {
                        return new CRobot(40.0f, 50.0f, 65.0f, kNoWaypoints, kNoWaypoints, 0.1f,
                                          "1", 7.0f, 4.0f, 3);
                    }}),
    [](const testing::TestParamInfo<DestroyCase>& info) { return std::string(info.param.name); });

}  // namespace
