// The game object's registry: adding within the limits, removing, the purge
// of the dead and the clearing of the board.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "game/Game.h"
#include "game/GameTestObjects.h"
#include "support/TempFolder.h"

namespace {

using game_test::DeleteRecord;
using game_test::TestObject;
using game_test::TestParticles;
using game_test::TestTarget;

// Checks who owns a board object and when it is deleted, using test objects that write their name
// to mDeleted as they go. Objects handed to the add methods belong to the master list, while the
// typed lists hold further pointers to the same objects; waiting robots and particle systems stand
// outside the master list and are owned by their own lists. The tests therefore compare three
// things after a step: the master list, the typed lists and the order of names in mDeleted.
// Refusals are counted from the log, whose lines add up over a test.
class GameRegistryTest : public testing::Test {
protected:
    void SetUp() override {
        // The walls are a global, not part of the game object, so they are emptied on both sides
        // of a test to keep one test's walls from the next.
        FieldBorders.clear();
        mGame = std::make_unique<CGame>(0);
    }
    void TearDown() override {
        mGame.reset();
        FieldBorders.clear();
    }

    // These helpers return plain pointers so that a test can still compare an object after giving
    // it away. The test must hand the object over, through game_test::Owned or by putting it in a
    // list the game deletes from, or nothing deletes it.
    TestTarget* Target(const std::string& name) { return new TestTarget(name, &mDeleted); }
    TestObject* Object(const std::string& name) { return new TestObject(name, &mDeleted); }
    TestParticles* Particles(const std::string& name) { return new TestParticles(name, &mDeleted); }
    // Fills the master list to its 600 entries.
    void FillObjects() {
        // The fillers have no record, so mDeleted names only the objects a test cares about. A
        // refused add ends the loop too, because the assertion returns from this helper.
        while (mGame->objects.size() < CGame::kMaxObjects) {
            ASSERT_TRUE(mGame->addObject(game_test::Owned(new TestObject("filler", nullptr))));
        }
    }
    size_t TooManyLines() const {
        return CountOf(ReadTextFile("app.log"), "Level error: too many objects.\n");
    }

    // Declared before mGame and so destroyed after it: objects the game deletes at its end still
    // have a record to write to.
    DeleteRecord mDeleted;
    std::unique_ptr<CGame> mGame;
};

TEST_F(GameRegistryTest, AddsAppendToTheirListAndTheMasterList) {
    TestTarget* brick = Target("brick");
    TestObject* shot = Object("shot");
    TestObject* effect = Object("effect");
    TestObject* bonus = Object("bonus");
    TestObject* ball = Object("ball");
    TestObject* other = Object("other");
    EXPECT_TRUE(mGame->addBrick(game_test::Owned(brick)));
    EXPECT_TRUE(mGame->addShot(game_test::Owned(shot)));
    EXPECT_TRUE(mGame->addEffect(game_test::Owned(effect)));
    EXPECT_TRUE(mGame->addBonus(game_test::Owned(bonus)));
    EXPECT_TRUE(mGame->addBall(game_test::Owned(ball)));
    EXPECT_TRUE(mGame->addObject(game_test::Owned(other)));
    // The master list keeps one common order of adding across all kinds, which is also the order
    // in which clear deletes.
    EXPECT_EQ(mGame->objects, (std::vector<CEntity*>{brick, shot, effect, bonus, ball, other}));
    EXPECT_EQ(mGame->bricks, (std::vector<CTarget*>{brick}));
    EXPECT_EQ(mGame->shots, (std::vector<CGameObject*>{shot}));
    EXPECT_EQ(mGame->effects, (std::vector<CGameObject*>{effect}));
    EXPECT_EQ(mGame->bonuses, (std::vector<CGameObject*>{bonus}));
    EXPECT_EQ(mGame->balls, (std::vector<CGameObject*>{ball}));
    EXPECT_EQ(TooManyLines(), 0u);
    // A null object is refused and takes no place, so the master list stays at 6.
    EXPECT_FALSE(mGame->addBall(nullptr));
    EXPECT_FALSE(mGame->addBrick(nullptr));
    EXPECT_EQ(mGame->objects.size(), 6u);
}

// A refused object is in no list, and the registry deletes it at once.
TEST_F(GameRegistryTest, FullMasterListRefusesWithOneLogLineAndDeletes) {
    FillObjects();
    EXPECT_FALSE(mGame->addBrick(game_test::Owned(Target("brick"))));
    EXPECT_EQ(TooManyLines(), 1u);
    EXPECT_EQ(mDeleted, (DeleteRecord{"brick"}));
    EXPECT_FALSE(mGame->addShot(game_test::Owned(Object("shot"))));
    EXPECT_FALSE(mGame->addEffect(game_test::Owned(Object("effect"))));
    EXPECT_FALSE(mGame->addBonus(game_test::Owned(Object("bonus"))));
    EXPECT_FALSE(mGame->addBall(game_test::Owned(Object("ball"))));
    EXPECT_FALSE(mGame->addObject(game_test::Owned(Object("other"))));
    // Each refused add writes its own line: 1 for the brick and 5 for the others make 6.
    EXPECT_EQ(TooManyLines(), 6u);
    EXPECT_EQ(mDeleted, (DeleteRecord{"brick", "shot", "effect", "bonus", "ball", "other"}));

    EXPECT_EQ(mGame->objects.size(), CGame::kMaxObjects);
    EXPECT_TRUE(mGame->bricks.empty());
    EXPECT_TRUE(mGame->shots.empty());
    EXPECT_TRUE(mGame->effects.empty());
    EXPECT_TRUE(mGame->bonuses.empty());
    EXPECT_TRUE(mGame->balls.empty());
}

// The board's contents stop one place short of the limit, which only a ball
// may take: a serve on a board without balls always finds room.
TEST_F(GameRegistryTest, TheLastPlaceIsKeptForABall) {
    const struct {
        const char* add;
        // Every entry takes a TestTarget, because addBrick needs a target and the other adds
        // accept one as well, so one table can drive all four.
        bool (*call)(CGame&, TestTarget*);
    } contents[] = {
        {"addBrick", [](CGame& g, TestTarget* o) { return g.addBrick(game_test::Owned(o)); }},
        {"addShot", [](CGame& g, TestTarget* o) { return g.addShot(game_test::Owned(o)); }},
        {"addEffect", [](CGame& g, TestTarget* o) { return g.addEffect(game_test::Owned(o)); }},
        {"addBonus", [](CGame& g, TestTarget* o) { return g.addBonus(game_test::Owned(o)); }},
    };
    // Counting from 1 leaves one place free below the contents' limit: with 600 entries and one
    // kept for a ball, the limit is 599 and the loop adds 598.
    for (size_t i = 1; i < CGame::kMaxObjects - CGame::kBallPlaces; ++i) {
        ASSERT_TRUE(mGame->addObject(game_test::Owned(Object("filler"))));
    }
    for (const auto& c : contents) {
        SCOPED_TRACE(c.add);
        // The previous round ended by deleting its "last content", which would otherwise stand
        // before "refused" in the record.
        mDeleted.clear();
        ASSERT_TRUE(c.call(*mGame, Target("last content")));
        EXPECT_EQ(mGame->objects.size(), CGame::kMaxObjects - CGame::kBallPlaces);
        EXPECT_FALSE(c.call(*mGame, Target("refused")));
        EXPECT_EQ(mDeleted, (DeleteRecord{"refused"}));
        // Frees the 599th place for the next kind of content. The typed lists are then emptied by
        // hand, so that none of them keeps a pointer to the deleted object.
        mGame->removeObject(mGame->objects.back());
        mGame->bricks.clear();
        mGame->shots.clear();
        mGame->effects.clear();
        mGame->bonuses.clear();
    }
    // Fills the 599th place again, so that the ball takes the 600th and last.
    ASSERT_TRUE(mGame->addObject(game_test::Owned(Object("filler"))));
    TestObject* ball = Object("ball");
    EXPECT_TRUE(mGame->addBall(game_test::Owned(ball)));
    EXPECT_EQ(mGame->objects.size(), CGame::kMaxObjects);
    EXPECT_EQ(mGame->balls, (std::vector<CGameObject*>{ball}));
}

// The paddle cannot play without its parts: they enter even a full master
// list, the refusal logged, and the clearing deletes them with the rest.
TEST_F(GameRegistryTest, PaddlePartsEnterEvenAFullMasterList) {
    TestObject* room = Object("room");
    EXPECT_TRUE(mGame->addDevicePart(game_test::Owned(room)));
    FillObjects();
    TestObject* past = Object("past");
    // False here reports the full list, not a refusal to take the object: the part is registered
    // and owned by the game all the same, so a caller must not treat it as deleted.
    EXPECT_FALSE(mGame->addDevicePart(game_test::Owned(past)));
    EXPECT_EQ(TooManyLines(), 1u);
    EXPECT_EQ(mGame->objects.front(), room);
    EXPECT_EQ(mGame->objects.back(), past);
    EXPECT_TRUE(mDeleted.empty());
    mGame->clear();
    // The fillers between the two parts are deleted as well but leave no name.
    EXPECT_EQ(mDeleted, (DeleteRecord{"room", "past"}));
}

// A level leaves room for play: the panel runner, the paddle and a ball.
TEST_F(GameRegistryTest, LevelHasRoomUntilOnlyThePlacesForPlayAreLeft) {
    // Stops one object short of the level's limit, so that the brick added below is the one that
    // reaches it.
    while (mGame->objects.size() < CGame::kMaxObjects - CGame::kPlayPlaces - 1) {
        ASSERT_TRUE(mGame->addObject(game_test::Owned(Object("filler"))));
    }
    EXPECT_TRUE(mGame->levelHasRoom());
    ASSERT_TRUE(mGame->addBrick(game_test::Owned(Target("last brick"))));
    EXPECT_EQ(TooManyLines(), 0u);
    // Room ends when the size reaches kMaxObjects - kPlayPlaces, not one past it. The question
    // itself writes the log line when the answer is no; the adds up to here wrote none.
    EXPECT_FALSE(mGame->levelHasRoom());
    EXPECT_EQ(TooManyLines(), 1u);
}

TEST_F(GameRegistryTest, FullOwnListRefusesBeforeTheMasterList) {
    struct {
        const char* list;
        bool (CGame::*add)(std::unique_ptr<CGameObject>);
        std::vector<CGameObject*> CGame::*entries;
    } cases[] = {
        {"shots", &CGame::addShot, &CGame::shots},
        {"effects", &CGame::addEffect, &CGame::effects},
    };
    // One object on the stack stands in for all 600 entries of a typed list. It is never
    // registered in the master list, so the game does not own it, and the lists are emptied before
    // it goes out of scope.
    TestObject placeholder("placeholder", nullptr);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.list);
        auto& entries = (*mGame).*c.entries;
        // Only the typed list is full while the master list is empty, so a refusal can come from
        // nothing but the list's own limit.
        entries.assign(CGame::kMaxObjects, &placeholder);
        mDeleted.clear();
        EXPECT_FALSE(((*mGame).*c.add)(game_test::Owned(Object("new"))));
        EXPECT_EQ(mDeleted, (DeleteRecord{"new"}));
        EXPECT_EQ(entries.size(), CGame::kMaxObjects);
        EXPECT_TRUE(mGame->objects.empty());
        entries.clear();
    }
    TestTarget placeholderBrick("placeholder", nullptr);
    mGame->bricks.assign(CGame::kMaxObjects, &placeholderBrick);
    EXPECT_FALSE(mGame->addBrick(game_test::Owned(Target("new brick"))));
    // "new" is left from the last round of the loop, since the record is cleared only at the start
    // of a round.
    EXPECT_EQ(mDeleted, (DeleteRecord{"new", "new brick"}));
    EXPECT_EQ(mGame->bricks.size(), CGame::kMaxObjects);
    EXPECT_TRUE(mGame->objects.empty());
    // One line for the shots, one for the effects and one for the bricks: a full typed list logs
    // the same message as a full master list.
    EXPECT_EQ(TooManyLines(), 3u);
    mGame->bricks.clear();
}

TEST_F(GameRegistryTest, BonusesHaveNoLimitOfTheirOwn) {
    TestObject placeholder("placeholder", nullptr);
    mGame->bonuses.assign(CGame::kMaxObjects, &placeholder);
    TestObject* bonus = Object("bonus");
    EXPECT_TRUE(mGame->addBonus(game_test::Owned(bonus)));
    // The 601st entry is accepted, so for bonuses the master list is the only limit.
    EXPECT_EQ(mGame->bonuses.size(), CGame::kMaxObjects + 1);
    EXPECT_EQ(mGame->bonuses.back(), bonus);
    EXPECT_EQ(mGame->objects, (std::vector<CEntity*>{bonus}));
    mGame->bonuses.clear();
}

TEST_F(GameRegistryTest, RemoveObjectDeletesOnlyWhatIsRegistered) {
    TestObject* a = Object("a");
    TestObject* b = Object("b");
    TestObject* c = Object("c");
    for (CEntity* object : {a, b, c}) mGame->addObject(game_test::Owned(object));
    mGame->removeObject(b);
    EXPECT_EQ(mDeleted, (DeleteRecord{"b"}));
    EXPECT_EQ(mGame->objects, (std::vector<CEntity*>{a, c}));

    // An object the master list does not hold is left alone; this one lives on the stack and must
    // not be deleted by the game. Null is ignored in the same way.
    TestObject stranger("stranger", &mDeleted);
    mGame->removeObject(&stranger);
    mGame->removeObject(nullptr);
    EXPECT_EQ(mDeleted, (DeleteRecord{"b"}));
    EXPECT_EQ(mGame->objects.size(), 2u);
}

TEST_F(GameRegistryTest, TypedRemovesDeleteWhatTheMasterListHolds) {
    struct {
        const char* list;
        void (CGame::*remove)(CGameObject*);
        std::vector<CGameObject*> CGame::*entries;
    } cases[] = {
        {"balls", &CGame::removeBall, &CGame::balls},
        {"bonuses", &CGame::removeBonus, &CGame::bonuses},
        {"effects", &CGame::removeEffect, &CGame::effects},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.list);
        auto& entries = (*mGame).*c.entries;
        // Calls the remove method of the current row through its member pointer, so the steps
        // below read the same for all three lists.
        auto remove = [&](CGameObject* object) { ((*mGame).*c.remove)(object); };
        // Wipes the names left by the previous round: clear deletes "kept", and the stack objects
        // end with the round.
        mDeleted.clear();

        TestObject* both = Object("both");
        TestObject* kept = Object("kept");
        mGame->addObject(game_test::Owned(both));
        // The typed list is filled directly rather than by its add method, which lets the steps
        // below put an object in one list, in both or in neither.
        entries = {both, kept};
        mGame->addObject(game_test::Owned(kept));
        remove(both);
        EXPECT_EQ(entries, (std::vector<CGameObject*>{kept}));
        EXPECT_EQ(mGame->objects, (std::vector<CEntity*>{kept}));
        EXPECT_EQ(mDeleted, (DeleteRecord{"both"}));

        // Being in the master list is what decides deletion: an object missing from the typed list
        // is still deleted.
        TestObject* masterOnly = Object("masterOnly");
        mGame->addObject(game_test::Owned(masterOnly));
        remove(masterOnly);
        EXPECT_EQ(mDeleted, (DeleteRecord{"both", "masterOnly"}));

        // The opposite case: the typed list lets go of its pointer, but without an entry in the
        // master list nothing is deleted.
        TestObject listOnly("listOnly", &mDeleted);
        entries.push_back(&listOnly);
        remove(&listOnly);
        EXPECT_EQ(entries, (std::vector<CGameObject*>{kept}));
        EXPECT_EQ(mDeleted, (DeleteRecord{"both", "masterOnly"}));

        TestObject neither("neither", &mDeleted);
        remove(&neither);
        EXPECT_EQ(mDeleted, (DeleteRecord{"both", "masterOnly"}));
        mGame->clear();
    }
}

TEST_F(GameRegistryTest, MarkShotDeadOnlyMarksRegisteredShots) {
    TestObject* shot = Object("shot");
    TestObject other("other", nullptr);
    mGame->addShot(game_test::Owned(shot));
    mGame->markShotDead(shot);
    mGame->markShotDead(&other);
    // Marking only sets the flag; the shot stays registered until a purge.
    EXPECT_EQ(shot->dead, 1);
    EXPECT_EQ(other.dead, 0);
}

TEST_F(GameRegistryTest, PurgeTakesDeadTargetsOutOfPlayAndDeletesDeadShotsAndParticles) {
    TestTarget* brick1 = Target("brick1");
    TestTarget* brick2 = Target("brick2");
    TestTarget* brick3 = Target("brick3");
    TestTarget* robot = Target("robot");
    TestObject* shot1 = Object("shot1");
    TestObject* shot2 = Object("shot2");
    TestObject* shot3 = Object("shot3");
    for (TestTarget* brick : {brick1, brick2, brick3}) mGame->addBrick(game_test::Owned(brick));
    // A robot is owned through the master list and put in robots by hand, so the purge can find it
    // among the targets in play.
    mGame->addObject(game_test::Owned(robot));
    mGame->robots.push_back(robot);
    for (TestObject* shot : {shot1, shot2, shot3}) mGame->addShot(game_test::Owned(shot));
    TestParticles* flame1 = Particles("flame1");
    TestParticles* flame2 = Particles("flame2");
    TestParticles* flame3 = Particles("flame3");
    // Particle systems never enter the master list; this list alone owns them.
    mGame->particleSystems = {flame1, flame2, flame3};

    // Dead entries side by side: the walk must not step over the second.
    for (CEntity* dead :
         std::vector<CEntity*>{brick1, brick2, robot, shot1, shot2, flame1, flame2}) {
        dead->dead = 1;
    }
    // A position other than 200, so that the check below shows the purge itself moved the brick.
    brick1->x = 10.0f;
    mGame->removeDeadObjects();

    EXPECT_EQ(mGame->bricks, (std::vector<CTarget*>{brick3}));
    EXPECT_TRUE(mGame->robots.empty());
    EXPECT_EQ(mGame->destroyedTargets, (std::vector<CTarget*>{brick1, brick2, robot}));
    for (TestTarget* target : {brick1, brick2, robot}) {
        EXPECT_EQ(target->counted, 1);
        EXPECT_EQ(target->x, 200.0f);
    }
    EXPECT_EQ(brick3->counted, 0);
    EXPECT_EQ(mGame->shots, (std::vector<CGameObject*>{shot3}));
    EXPECT_EQ(mGame->particleSystems, (std::vector<CEntity*>{flame3}));
    EXPECT_EQ(mDeleted, (DeleteRecord{"shot1", "shot2", "flame1", "flame2"}));
    // Dead targets leave the bricks and robots but stay in the master list, still alive, because
    // destroyedTargets points to them. Only clear deletes them, while dead shots and particles go
    // at once.
    EXPECT_EQ(mGame->objects, (std::vector<CEntity*>{brick1, brick2, brick3, robot, shot3}));

    // Counted once: the next purge no longer sees them.
    mGame->removeDeadObjects();
    EXPECT_EQ(brick1->counted, 1);
    EXPECT_EQ(mGame->destroyedTargets.size(), 3u);

    mDeleted.clear();
    mGame->clear();
    EXPECT_EQ(mDeleted, (DeleteRecord{"brick1", "brick2", "brick3", "robot", "shot3", "flame3"}));
}

TEST_F(GameRegistryTest, ClearEmptiesTheBoardAndKeepsTheGame) {
    mGame->addBrick(game_test::Owned(Target("brick")));
    TestTarget* robot = Target("robot");
    mGame->addObject(game_test::Owned(robot));
    mGame->robots.push_back(robot);
    // Waiting robots are not registered in the master list, so clear has to delete them
    // separately.
    mGame->pendingRobots = {Target("waiting1"), Target("waiting2")};
    mGame->addBall(game_test::Owned(Object("ball")));
    mGame->addShot(game_test::Owned(Object("shot")));
    mGame->addBonus(game_test::Owned(Object("bonus")));
    mGame->addEffect(game_test::Owned(Object("effect")));
    mGame->particleSystems.push_back(Particles("flame"));
    mGame->shownMessages = {"old"};
    mGame->pendingMessages = {"new"};
    mGame->typedChars = 2;
    // A fourth wall besides the three the constructor sets; clearing the board must leave it
    // standing.
    FieldBorders.push_back(5.0f);
    mGame->GameMode = DEVICE_LEAVE;
    mGame->score = 1234;
    mGame->lives = 2;
    mGame->levelNumber = 17;

    mGame->clear();
    // The six registered objects go first, in the order they were added, then the two waiting
    // robots, then the particle system: 9 names, and a second clear adds none.
    EXPECT_EQ(mDeleted, (DeleteRecord{"brick", "robot", "ball", "shot", "bonus", "effect",
                                      "waiting1", "waiting2", "flame"}));
    EXPECT_TRUE(mGame->objects.empty());
    EXPECT_TRUE(mGame->bricks.empty());
    EXPECT_TRUE(mGame->robots.empty());
    EXPECT_TRUE(mGame->pendingRobots.empty());
    EXPECT_TRUE(mGame->balls.empty());
    EXPECT_TRUE(mGame->shots.empty());
    EXPECT_TRUE(mGame->bonuses.empty());
    EXPECT_TRUE(mGame->effects.empty());
    EXPECT_TRUE(mGame->destroyedTargets.empty());
    EXPECT_TRUE(mGame->particleSystems.empty());
    EXPECT_TRUE(mGame->shownMessages.empty());
    EXPECT_TRUE(mGame->pendingMessages.empty());
    EXPECT_EQ(mGame->typedChars, 0);
    EXPECT_EQ(FieldBorders, (std::vector<float>{3.0f, 87.0f, 84.5f, 5.0f}));
    // The mode, score, lives and level number belong to the game, not to the board, and outlast
    // the clearing.
    EXPECT_EQ(mGame->GameMode, DEVICE_LEAVE);
    EXPECT_EQ(mGame->score, 1234);
    EXPECT_EQ(mGame->lives, 2);
    EXPECT_EQ(mGame->levelNumber, 17);

    mGame->clear();  // an empty board stays as it is
    EXPECT_EQ(mDeleted.size(), 9u);
    EXPECT_EQ(FieldBorders.size(), 4u);
}

TEST_F(GameRegistryTest, EndOfTheGameObjectDeletesTheBoard) {
    mGame->addBrick(game_test::Owned(Target("brick")));
    mGame->pendingRobots.push_back(Target("waiting"));
    mGame->particleSystems.push_back(Particles("flame"));
    mGame.reset();
    // One object from each owning list: the end of the game must delete from the master list, the
    // waiting robots and the particle systems alike.
    EXPECT_EQ(mDeleted, (DeleteRecord{"brick", "waiting", "flame"}));
}

}  // namespace
