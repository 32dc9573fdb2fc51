// The level flow: the states of a game and how they follow each other, the
// progress a completed level opens, the stages open on the map, the
// preparation and the serve, the paddle's leave and the end screens.
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/HighScores.h"
#include "game/FlowTestBoard.h"
#include "game/GameTestAccess.h"
#include "game/GameTestObjects.h"
#include "game/objects/balls/BallKind.h"
#include "game/objects/effects/Effect.h"
#include "game/objects/robots/RobotAppear.h"
#include "platform/KeyCodes.h"

using flow_test::FlowBoard;
using game_test::DeleteRecord;
using game_test::TestObject;
using game_test::TestTarget;

namespace {

// A target that notes that the level's end took it away.
class VanishingTarget : public TestTarget {
public:
    using TestTarget::TestTarget;
    // Counts the calls, so a test can show that the end of the level vanished this target once and
    // not again on later frames.
    void vanish() override { ++vanished; }
    int vanished = 0;
};

// A falling object that the board counts as a bonus.
class TestBonus : public TestObject {
public:
    using TestObject::TestObject;
};

}  // namespace

// Drives the level flow by calling the state handlers directly, one call for one frame. Part of
// the state lies outside the game object, in globals such as BricksLeft, FieldBorders,
// CurrentApplicationMode and gPlayerList, so a test that depends on one of them sets it itself.
class LevelFlow : public FlowBoard {
public:
    // Runs the handler of the current state n times.
    void Frames(int n) {
        // A handler that changes the state ends its frame there; the new state's handler runs at
        // the next call. A test that wants to see both steps therefore needs two frames.
        for (int i = 0; i < n; ++i) mGame->updateGameMode();
    }
    // A game in PLAY with a paddle, one ball on it and one brick to go.
    void InPlay() {
        // Reaches PLAY through a real BEGIN frame, so the ball, the paddle and the lists stand as
        // a serve leaves them. Callers change lives, Intermission or BricksLeft afterwards, before
        // the next frame reads them.
        MakePaddle();
        AddPanelRunner();
        mGame->addBrick(game_test::Owned(new TestTarget("brick", nullptr)));
        // With a count of zero the first PLAY frame would take the level for completed and go to
        // DEVICE_LEAVE.
        BricksLeft = 1;
        mGame->lives = 3;
        mGame->GameMode = BEGIN;
        Frames(1);
    }
    // The paddle's leave acts at its next frame.
    void EndTheLeaveWait() {
        // With the flag set, the leave handler counts down from the value given here and does not
        // load Intermission first. A wait of zero has already run out when the next frame looks at
        // it, so that frame acts at once.
        CGameTestAccess::leaveWaitTaken(*mGame) = true;
        CGameTestAccess::leaveWait(*mGame) = 0.0f;
    }
    // Filled by the destructors of the test objects that were given its address, in the order of
    // their deletion. Objects built with a null record leave no entry.
    DeleteRecord mDeleted;
};

// ---- The state machine ----

TEST_F(LevelFlow, EveryStateLeadsWhereItsConditionSays) {
    // One row of the transition table: setUp brings a fresh game to the edge of a transition, and
    // expected is the state after exactly one update.
    struct Case {
        const char* name;
        std::function<void(LevelFlow&)> setUp;
        int32_t expected;
    };
    const std::vector<Case> cases = {
        {"START_LEVEL loads and prepares", [](LevelFlow& t) { t.mGame->GameMode = START_LEVEL; },
         PREPARE_LEVEL},
        {"PREPARE_LEVEL ends when only the panel runner is left",
         [](LevelFlow& t) {
             // The panel runner sits in the effects list as well, so an empty list cannot be the
             // sign that the appearances are over. With robotsShown at 1 and the runner alone in
             // the list, the preparation is done.
             t.AddPanelRunner();
             t.MakePaddle();
             t.mGame->GameMode = PREPARE_LEVEL;
             t.mGame->robotsShown = 1;
         },
         BEGIN},
        {"PREPARE_LEVEL goes on while an appearance runs",
         [](LevelFlow& t) {
             t.AddPanelRunner();
             // A second effect beside the runner keeps the preparation going; an appearance lasts
             // far longer than the single frame this case runs.
             t.mGame->addEffect(game_test::Owned(new CRobotAppear(10.0f, 50.0f, 65.0f)));
             t.MakePaddle();
             t.mGame->GameMode = PREPARE_LEVEL;
             t.mGame->robotsShown = 1;
         },
         PREPARE_LEVEL},
        {"PREPARE_LEVEL ends with Space after half a second",
         [](LevelFlow& t) {
             t.mGame->GameMode = PREPARE_LEVEL;
             // One frame of 0.01 s brings the clock to 0.51, past the half second. The next case
             // starts at 0.48 and reaches just 0.49, so there the same key does nothing.
             t.mGame->prepareTime = 0.5f;
             t.Press(Sexy::KEYCODE_SPACE);
         },
         BEGIN},
        {"PREPARE_LEVEL ignores Space in its first half second",
         [](LevelFlow& t) {
             t.mGame->GameMode = PREPARE_LEVEL;
             t.mGame->prepareTime = 0.48f;
             t.Press(Sexy::KEYCODE_SPACE);
         },
         PREPARE_LEVEL},
        {"BEGIN serves", [](LevelFlow& t) { t.mGame->GameMode = BEGIN; }, PLAY},
        {"PLAY goes on while bricks are left",
         [](LevelFlow& t) {
             t.mGame->GameMode = PLAY;
             // The counter decides, not the brick list: neither this case nor the next puts a
             // brick on the board, and they differ in BricksLeft alone.
             BricksLeft = 1;
         },
         PLAY},
        {"PLAY ends when no brick is left",
         [](LevelFlow& t) {
             t.mGame->GameMode = PLAY;
             BricksLeft = 0;
         },
         DEVICE_LEAVE},
        {"a lost paddle with lives left serves again",
         [](LevelFlow& t) {
             t.mGame->GameMode = DEVICE_LEAVE;
             t.EndTheLeaveWait();
             // Bricks still to go mark the leave as that of a lost paddle; with none left, the
             // paddle would fly away as after a completed level. The life was taken before the
             // leave began, so a count of 1 here still allows a serve.
             BricksLeft = 3;
             t.mGame->lives = 1;
         },
         BEGIN},
        {"a lost paddle without lives ends the game",
         [](LevelFlow& t) {
             t.mGame->GameMode = DEVICE_LEAVE;
             t.EndTheLeaveWait();
             BricksLeft = 3;
             t.mGame->lives = 0;
         },
         GAME_OVER},
        {"the paddle that has flown out leads to the next level",
         [](LevelFlow& t) {
             // The paddle counts as gone when its y plus 1.6 reaches 110. From 108.5 that gives
             // 110.1; the 108.0 of the next case gives 109.6, and one more frame must not close
             // that gap.
             t.MakePaddle().setPosition(44.0f, 108.5f, 65.0f);
             t.mGame->GameMode = DEVICE_LEAVE;
             t.EndTheLeaveWait();
         },
         NEXT_LEVEL},
        {"the paddle still in the field flies on",
         [](LevelFlow& t) {
             t.MakePaddle().setPosition(44.0f, 108.0f, 65.0f);
             t.mGame->GameMode = DEVICE_LEAVE;
             t.EndTheLeaveWait();
         },
         DEVICE_LEAVE},
        {"NEXT_LEVEL starts the next level",
         [](LevelFlow& t) {
             t.mGame->GameMode = NEXT_LEVEL;
             // The handler itself moves on to level 8 and asks for START_LEVEL; the loading is
             // left to the following frame.
             t.mGame->levelNumber = 7;
         },
         START_LEVEL},
        {"NEXT_LEVEL after the last level of the last mission completes the game",
         [](LevelFlow& t) {
             t.mGame->GameMode = NEXT_LEVEL;
             // Level 30 completes the game in mission 3 alone. In missions 1 and 2 it leads to
             // level 1 of the next mission.
             t.mGame->missionNumber = 3;
             t.mGame->levelNumber = 30;
         },
         GAME_COMPLETE},
    };
    for (const Case& c : cases) {
        // Without a fresh game the paddles and effects that one case adds would still be on the
        // board in the next and change its outcome.
        ResetGame();
        c.setUp(*this);
        // True says that the mode named a known state, whether or not the state changed.
        EXPECT_TRUE(mGame->updateGameMode()) << c.name;
        EXPECT_EQ(mGame->GameMode, c.expected) << c.name;
    }
}

TEST_F(LevelFlow, TheLastBallLostServesAgainOrEndsTheGame) {
    // Losing a ball while another is on the board costs nothing. The last ball costs a life, and
    // play goes on if one remains: 3 lives become 2 and a new serve, 1 becomes 0 and the end. The
    // row with 0 lives checks that the count does not drop to -1.
    struct Case {
        int32_t ballsOnBoard;
        int32_t lives;
        int32_t expectedMode;
        int32_t expectedLives;
    };
    for (Case c : {Case{2, 3, PLAY, 3}, Case{1, 3, BEGIN, 2}, Case{1, 1, GAME_OVER, 0},
                   Case{1, 0, GAME_OVER, 0}}) {
        ResetGame();
        mGame->GameMode = PLAY;
        mGame->lives = c.lives;
        for (int i = 0; i < c.ballsOnBoard; ++i) AddBall(40.0f, 30.0f);
        CGameObject* lost = mGame->balls.front();
        mGame->ballLost(lost);
        // The ball has to leave both the ball list and the master list; left in one of them, it
        // would still be counted or updated there.
        EXPECT_EQ(mGame->balls.size(), static_cast<size_t>(c.ballsOnBoard - 1));
        EXPECT_EQ(mGame->objects.size(), static_cast<size_t>(c.ballsOnBoard - 1));
        // Unlike loseLife(), which goes through DEVICE_LEAVE and its wait, ballLost() sets BEGIN
        // or GAME_OVER directly.
        EXPECT_EQ(mGame->GameMode, c.expectedMode) << c.ballsOnBoard << " " << c.lives;
        EXPECT_EQ(mGame->lives, c.expectedLives);
    }
}

TEST_F(LevelFlow, TheEndOfLevelKeysLeadToTheNextLevelFromAnyState) {
    for (int32_t mode : {GAME_OVER, PREPARE_LEVEL, PLAY, DEVICE_LEAVE, BEGIN}) {
        // The game is not reset between the rounds, so the keys of the previous round are still
        // remembered. Typing the four again has to match anew, whatever the state was set to.
        mGame->GameMode = mode;
        for (int32_t key : {'T', 'O', 'P', 'Z'}) mGame->onKeyDown(key);
        EXPECT_EQ(mGame->GameMode, NEXT_LEVEL) << mode;
    }
}

TEST_F(LevelFlow, AStateThatIsNoneIsLoggedAndDoesNothing) {
    // The values 8 and -1 lie on either side of the states in use. The handler must refuse both
    // with false and not fall into a neighbouring state.
    mGame->GameMode = 8;
    mGame->score = 77;
    EXPECT_FALSE(mGame->updateGameMode());
    mGame->GameMode = -1;
    EXPECT_FALSE(mGame->updateGameMode());
    EXPECT_EQ(mGame->score, 77);
    const std::string log = ReadTextFile("app.log");
    size_t first = log.find("GameMode not defined\n");
    ASSERT_NE(first, std::string::npos);
    // The search starts one character past the first hit, so it succeeds only on a second entry:
    // the message is logged for each bad frame, not just once in a run.
    EXPECT_NE(log.find("GameMode not defined\n", first + 1), std::string::npos);
}

// ---- Progress, stages and the start of a game ----

TEST_F(LevelFlow, ACompletedLevelOpensStagesAndMissionsByItsNumber) {
    // The first row of fields holds the player's progress and the level just completed; the second
    // holds the progress, the next level and the state expected after one NEXT_LEVEL frame.
    struct Case {
        int32_t reached, stage, mission, level;
        int32_t newReached, newStage, newMission, newLevel, nextMode;
    };
    // In the mission last reached, level 10 opens stage 2, level 20 opens stage 3, and level 30
    // opens the next mission at stage 1. For example, progress 1/1 with level 10 completed gives
    // progress 1/2 and level 11. After level 30 of mission 3 the stage becomes 4, one past the
    // last, while mission and level stay where they are.
    const Case cases[] = {
        {1, 1, 1, 1, 1, 1, 1, 2, START_LEVEL},
        {1, 1, 1, 9, 1, 1, 1, 10, START_LEVEL},
        {1, 1, 1, 10, 1, 2, 1, 11, START_LEVEL},
        {1, 2, 1, 20, 1, 3, 1, 21, START_LEVEL},
        {1, 3, 1, 29, 1, 3, 1, 30, START_LEVEL},
        {1, 3, 1, 30, 2, 1, 2, 1, START_LEVEL},
        // A mission below the one reached changes no progress and still
        // leads on to the next mission.
        {2, 1, 1, 30, 2, 1, 2, 1, START_LEVEL},
        {2, 2, 1, 10, 2, 2, 1, 11, START_LEVEL},
        {3, 1, 2, 30, 3, 1, 3, 1, START_LEVEL},
        {3, 2, 1, 30, 3, 2, 2, 1, START_LEVEL},
        {2, 3, 1, 30, 2, 3, 2, 1, START_LEVEL},
        // A stage already open stays open.
        {2, 3, 2, 10, 2, 3, 2, 11, START_LEVEL},
        {3, 3, 3, 20, 3, 3, 3, 21, START_LEVEL},
        {3, 3, 3, 30, 3, 4, 3, 30, GAME_COMPLETE},
    };
    for (const Case& c : cases) {
        // The game is not reset between the cases, so progress, mission, level and mode are all
        // set again. The list's record and the game's own copy must start out equal, since both
        // are compared afterwards.
        gPlayerList.records[0].missionReached = c.reached;
        gPlayerList.records[0].stageReached = c.stage;
        mGame->player = gPlayerList.records[0];
        mGame->missionNumber = c.mission;
        mGame->levelNumber = c.level;
        mGame->GameMode = NEXT_LEVEL;
        mGame->updateGameMode();
        const std::string name = "R" + std::to_string(c.reached) + " S" + std::to_string(c.stage) +
                                 " mission " + std::to_string(c.mission) + " level " +
                                 std::to_string(c.level);
        EXPECT_EQ(mGame->player.missionReached, c.newReached) << name;
        EXPECT_EQ(mGame->player.stageReached, c.newStage) << name;
        // Progress is held twice: isStageOpen() reads the game's copy, while saving works from the
        // player list. If one moved without the other, the map would show different stages after a
        // reload.
        EXPECT_EQ(gPlayerList.records[0].missionReached, c.newReached) << name;
        EXPECT_EQ(gPlayerList.records[0].stageReached, c.newStage) << name;
        EXPECT_EQ(mGame->missionNumber, c.newMission) << name;
        EXPECT_EQ(mGame->levelNumber, c.newLevel) << name;
        EXPECT_EQ(mGame->GameMode, c.nextMode) << name;
    }
}

TEST_F(LevelFlow, TheProgressIsSavedForTheCurrentPlayer) {
    PlayerRecord other;
    other.name = "Ada";
    other.difficulty = 2;
    other.missionReached = 1;
    other.stageReached = 1;
    gPlayerList.records.push_back(other);
    // The second player is the current one, so a handler that always wrote to the first record
    // would fail here.
    gPlayerList.current = 1;
    mGame->player = other;
    mGame->missionNumber = 1;
    // Level 30 opens mission 2 although this player's stage stands at 1; the mission counts here,
    // not whether stage 3 had been opened.
    mGame->levelNumber = 30;
    mGame->GameMode = NEXT_LEVEL;
    mGame->updateGameMode();

    // Emptying the list first makes sure that what is compared below came from the saved file and
    // not from memory.
    gPlayerList.records.clear();
    gPlayerList.Load();
    ASSERT_EQ(gPlayerList.records.size(), 2u);
    EXPECT_EQ(gPlayerList.current, 1);
    EXPECT_EQ(gPlayerList.records[0].missionReached, 1);
    EXPECT_EQ(gPlayerList.records[1].name, "Ada");
    EXPECT_EQ(gPlayerList.records[1].missionReached, 2);
    EXPECT_EQ(gPlayerList.records[1].stageReached, 1);
    EXPECT_EQ(mGame->player.name, "Ada");
    EXPECT_EQ(mGame->player.missionReached, 2);
}

TEST_F(LevelFlow, TheStagesOpenAreThoseBelowTheProgress) {
    struct Case {
        int32_t reached, stage;
        const char* open;  // the nine stages, mission by mission: 1 open
    };
    // A stage is open if its mission lies below the one reached, or if it is in that mission and
    // not above the stage reached. Progress 2/1 opens the three stages of mission 1 and the first
    // of mission 2. The extreme values need plain comparisons, mission first: a sum such as
    // (reached - 1) * 3 + stage would overflow.
    for (Case c : {Case{1, 1, "100000000"}, Case{1, 2, "110000000"}, Case{1, 3, "111000000"},
                   Case{2, 1, "111100000"}, Case{2, 3, "111111000"}, Case{3, 2, "111111110"},
                   Case{3, 4, "111111111"},
                   // A damaged "players.ini" may hold any progress.
                   Case{INT32_MIN, INT32_MIN, "000000000"}, Case{1, INT32_MIN, "000000000"},
                   Case{INT32_MAX, INT32_MIN, "111111111"}, Case{3, INT32_MAX, "111111111"},
                   Case{INT32_MIN, INT32_MAX, "000000000"}}) {
        mGame->player.missionReached = c.reached;
        mGame->player.stageReached = c.stage;
        std::string open;
        for (int m = 0; m < 3; ++m) {
            // The indexes count from 0 while the progress counts from 1, so m = 0, k = 0 asks for
            // mission 1, stage 1.
            for (int k = 0; k < 3; ++k) open += mGame->isStageOpen(m, k) ? '1' : '0';
        }
        EXPECT_EQ(open, c.open) << c.reached << " " << c.stage;
    }
    // Indexes that name no stage of the map are never open.
    mGame->player.missionReached = 3;
    // With the highest progress set, nothing but the check of the indexes can refuse. The pair 1,
    // 5 matters most: flattened to 1 * 3 + 5 it would give 8, which looks like a valid stage.
    mGame->player.stageReached = 4;
    for (auto [m, k] :
         {std::pair{-1, 0}, std::pair{3, 0}, std::pair{0, -1}, std::pair{0, 3}, std::pair{1, 5}}) {
        EXPECT_FALSE(mGame->isStageOpen(m, k)) << m << " " << k;
    }
}

TEST_F(LevelFlow, AGameStartsWithTheLivesAndServeSpeedOfTheDifficulty) {
    struct Case {
        int32_t difficulty;
        int32_t lives;
        float speed;
    };
    mGame->EasyStartBallSpeed = 0.25f;
    mGame->NormalStartBallSpeed = 0.45f;
    mGame->HardStartBallSpeed = 0.65f;
    // Difficulty 5 is none of the known ones: it gets 3 lives and leaves the serve speed as it
    // was, which is why the speed is set to 0.123 before each start.
    for (Case c : {Case{0, 7, 0.25f}, Case{1, 5, 0.45f}, Case{2, 3, 0.65f}, Case{5, 3, 0.123f}}) {
        mGame->startBallSpeed = 0.123f;
        mGame->player.difficulty = c.difficulty;
        // Leftovers of an earlier game, none of them zero, so that the resets below can be seen.
        mGame->score = 900;
        mGame->prepareTime = 1.0f;
        mGame->bricksShown = 4;
        CurrentApplicationMode = GAME_SELECTION;
        // Here mission and stage count from 1, unlike the indexes of isStageOpen(). The first
        // level is (stage - 1) * 10 + 1, so stage 3 starts at level 21.
        mGame->startStage(2, 3);
        EXPECT_EQ(mGame->lives, c.lives) << c.difficulty;
        EXPECT_FLOAT_EQ(mGame->startBallSpeed, c.speed) << c.difficulty;
        EXPECT_EQ(mGame->missionNumber, 2);
        EXPECT_EQ(mGame->levelNumber, 21);
        EXPECT_EQ(mGame->score, 0);
        EXPECT_EQ(mGame->prepareTime, 0.0f);
        EXPECT_EQ(mGame->bricksShown, 0);
        EXPECT_EQ(mGame->GameMode, START_LEVEL);
        EXPECT_EQ(CurrentApplicationMode, GAME);
    }
    for (auto [column, level] : {std::pair{1, 1}, std::pair{2, 11}, std::pair{3, 21}}) {
        mGame->startStage(1, column);
        EXPECT_EQ(mGame->levelNumber, level);
    }
}

TEST_F(LevelFlow, StartingALevelEmptiesTheBoardAndResetsThePlayClocks) {
    MakePaddle();
    AddBall(30.0f, 30.0f);
    mGame->playTime = 12.0f;
    mGame->inputStamp = 99.0f;
    mGame->GameMode = START_LEVEL;
    mGame->updateGameMode();
    // The board starts without a paddle; the preparation builds one when its first step is due.
    EXPECT_EQ(mGame->device, nullptr);
    EXPECT_TRUE(mGame->balls.empty());
    EXPECT_EQ(mGame->playTime, 0.0f);
    EXPECT_EQ(mGame->inputStamp, 0.0f);
    EXPECT_EQ(mGame->GameMode, PREPARE_LEVEL);
    const std::string log = ReadTextFile("app.log");
    // If the start entry were absent, find() would return npos and this comparison would fail. An
    // absent end entry would let it pass, because npos is the largest value, so the end entry gets
    // a check of its own.
    EXPECT_LT(log.find("startLevel() Start"), log.find("startLevel() End"));
    EXPECT_NE(log.find("startLevel() End"), std::string::npos);
}

// ---- Preparation and serve ----

TEST_F(LevelFlow, ThePreparationFliesThePaddleInShowsTheBricksThenTheRobots) {
    AddPanelRunner();
    for (int i = 0; i < 3; ++i) mGame->addBrick(game_test::Owned(new TestTarget("brick", nullptr)));
    auto* waiting = new TestTarget("waiting robot", &mDeleted);
    // The position tells this robot's appearance from the other's when the effects are looked at
    // further down.
    waiting->x = 20.0f;
    mGame->pendingRobots.push_back(waiting);
    auto* playing = new TestTarget("robot", nullptr);
    mGame->addBrick(game_test::Owned(playing));  // the robots in play sit in the master list too
    // addBrick() puts the robot into the master list and the brick list. Taking it out of the
    // latter and adding it to robots keeps it registered without making it a fourth brick to show.
    mGame->bricks.pop_back();
    mGame->robots.push_back(playing);
    // A fourth border stands for the bottom wall; the preparation has to cut the list back to
    // three.
    FieldBorders.push_back(5.0f);
    mGame->GameMode = PREPARE_LEVEL;

    Frames(1);
    EXPECT_EQ(mGame->device, nullptr) << "the first step comes after more than one interval";
    Frames(1);
    ASSERT_NE(mGame->device, nullptr);
    // The paddle is built 10 below its rest height and takes its first step in the same frame, so
    // one DeviceFly is already added.
    EXPECT_NEAR(mGame->device->top->y, DeviceComplex::kRestY - 10.0f + mGame->DeviceFly, 1e-4f);
    EXPECT_EQ(FieldBorders.size(), 3u) << "no bottom wall while a level is prepared";
    int flight = 2;
    // The exact comparison works because the arriving step puts the paddle on kRestY itself. The
    // limit of 1000 frames ends the loop if it never arrives.
    while (mGame->device->top->y != DeviceComplex::kRestY && flight < 1000) {
        Frames(1);
        ++flight;
    }
    EXPECT_GT(flight, 270) << "one fly-in step of DeviceFly a frame";
    // The step that arrives shows the first brick.
    EXPECT_EQ(mGame->bricksShown, 1);
    EXPECT_EQ(Count(TakeSounds(), "brickappear.wav"), 1u);

    // One brick every PrepareLevel seconds, each with its sound.
    std::vector<int> shownAt;
    for (int frame = 1; frame <= 40 && mGame->bricksShown < 3; ++frame) {
        int before = mGame->bricksShown;
        Frames(1);
        if (mGame->bricksShown != before) shownAt.push_back(frame);
    }
    // The first brick came with the paddle's arrival, so two intervals remain for three bricks.
    ASSERT_EQ(shownAt.size(), 2u);
    EXPECT_EQ(Count(TakeSounds(), "brickappear.wav"), 2u);
    EXPECT_NEAR(shownAt[1] - shownAt[0], 7, 1) << "PrepareLevel apart";
    EXPECT_EQ(mGame->robotsShown, 0);

    // Then the robots appear, the waiting ones first, with one more sound.
    for (int frame = 0; frame < 10 && mGame->robotsShown == 0; ++frame) Frames(1);
    ASSERT_EQ(mGame->robotsShown, 1);
    ASSERT_EQ(mGame->effects.size(), 3u);
    // Index 0 is the panel runner, so the appearances start at 1. An x of 20 there proves that the
    // waiting robot came before the one in play.
    EXPECT_EQ(mGame->effects[1]->x, 20.0f);
    EXPECT_EQ(Count(TakeSounds(), "robotappear.wav"), 3u) << "one of the flow, one each";
    EXPECT_EQ(mGame->GameMode, PREPARE_LEVEL);

    // When the appearances have ended, the level begins.
    int frames = 0;
    while (mGame->GameMode == PREPARE_LEVEL && frames < 200) {
        Frames(1);
        ++frames;
    }
    EXPECT_EQ(mGame->GameMode, BEGIN);
    // Sixteen steps of 0.05 s make 0.8 s, which is 80 frames of 0.01 s.
    EXPECT_NEAR(frames, 80, 2) << "sixteen frames of 0.05 s";
    // Both have to be back at zero here, or the next level's preparation would begin half done.
    EXPECT_EQ(mGame->robotsShown, 0);
    EXPECT_EQ(mGame->prepareTime, 0.0f);
    ASSERT_FALSE(mGame->pendingMessages.empty());
    EXPECT_EQ(mGame->pendingMessages.back(), " 1");  // "Level" has no translation here
    // An appearance shows a waiting robot but leaves the object alone; it enters play at the
    // serve.
    EXPECT_TRUE(mDeleted.empty());
}

TEST_F(LevelFlow, NothingButEffectsAndParticlesMovesDuringThePreparation) {
    AddPanelRunner();
    auto* brick = new TestTarget("brick", nullptr);
    mGame->addBrick(game_test::Owned(brick));
    CBall* ball = AddBall(30.0f, 30.0f, 0.5f);
    mGame->GameMode = PREPARE_LEVEL;
    const float runnerY = mGame->effects[0]->y;
    // Twenty frames are 0.2 s, while the paddle is still flying in, so the state is PREPARE_LEVEL
    // throughout.
    Frames(20);
    EXPECT_EQ(ball->x, 30.0f);
    EXPECT_EQ(ball->y, 30.0f);
    EXPECT_EQ(brick->accumulator, 0.0f);
    EXPECT_NE(mGame->effects[0]->y, runnerY) << "the panel runner moves";
}

TEST_F(LevelFlow, SpaceEndsThePreparationAtOnceAfterHalfASecond) {
    AddPanelRunner();
    for (int i = 0; i < 30; ++i)
        mGame->addBrick(game_test::Owned(new TestTarget("brick", nullptr)));
    mGame->GameMode = PREPARE_LEVEL;
    // Pressed once, before the first frame: the key is not lost during the first half second but
    // takes effect as soon as that has passed.
    Press(Sexy::KEYCODE_SPACE);
    int frames = 0;
    while (mGame->GameMode == PREPARE_LEVEL && frames < 100) {
        Frames(1);
        ++frames;
    }
    // Fifty frames make 0.50 s, which is not yet more than half a second; the next one is.
    EXPECT_EQ(frames, 51) << "more than 0.5 s at 0.01 s a frame";
    EXPECT_EQ(mGame->GameMode, BEGIN);
    EXPECT_EQ(mGame->pendingMessages.size(), 1u);
    // The serve follows although the paddle was still on its way in and the bricks were not shown;
    // it puts the paddle at its rest height itself.
    Frames(1);
    EXPECT_EQ(mGame->GameMode, PLAY);
}

TEST_F(LevelFlow, TheServeResetsThePaddleAndPutsANewBallOnIt) {
    DeviceComplex& paddle = MakePaddle(30.0f);
    // Away from the rest height, enlarged, armed and magnetic, so that the serve has something to
    // undo. It must keep x and bring back y.
    paddle.setPosition(30.0f, 50.0f, 65.0f);
    paddle.makeBigger();
    paddle.gun = DeviceComplex::GUN_MISSILES;
    paddle.magnet = 1;
    auto* robot = new TestTarget("robot", &mDeleted);
    mGame->pendingRobots.push_back(robot);
    FieldBorders.push_back(5.0f);
    mGame->ballKind = BALL_FIRE;
    mGame->startBallSpeed = 0.6f;
    mGame->mouseDx = 12.0f;
    mGame->GameMode = BEGIN;
    Frames(1);

    EXPECT_EQ(paddle.top->x, 30.0f);
    EXPECT_EQ(paddle.top->y, DeviceComplex::kRestY);
    EXPECT_EQ(paddle.width, DeviceComplex::kNormalWidth);
    EXPECT_EQ(paddle.gun, DeviceComplex::GUN_NONE);
    EXPECT_EQ(paddle.magnet, 0);
    ASSERT_EQ(mGame->balls.size(), 1u);
    auto* ball = static_cast<CBall*>(mGame->balls[0]);
    EXPECT_FLOAT_EQ(ball->x, 32.0f);
    EXPECT_FLOAT_EQ(ball->y, DeviceComplex::kRestY + 8.0f);
    EXPECT_FLOAT_EQ(ball->slope, 3.75f);
    // The flight line is y = slope * x + intercept. At x = 32 the slope of 3.75 gives 120, so the
    // intercept is the ball's y less 120; a wrong one would make the ball jump when it starts to
    // move.
    EXPECT_FLOAT_EQ(ball->intercept, ball->y - 3.75f * ball->x);
    // The ball is held even though the magnet was just switched off; a serve does not depend on
    // it.
    EXPECT_EQ(ball->held, 1);
    EXPECT_EQ(ball->leaving, 0);
    EXPECT_FLOAT_EQ(ball->speedFunctor.speed, 0.6f);
    EXPECT_EQ(ball->speedFunctor.previousStep, -1.0f);
    EXPECT_EQ(Count(TakeSounds(), "ballappear.wav"), 1u);
    // The waiting robot plays from now on, with the bricks.
    EXPECT_TRUE(mGame->pendingRobots.empty());
    ASSERT_EQ(mGame->bricks.size(), 1u);
    // The same object moves from the waiting list to the brick list and the master list; the empty
    // deletion record at the end confirms that nothing was replaced.
    EXPECT_EQ(mGame->bricks[0], robot);
    EXPECT_EQ(mGame->objects.back(), robot);
    EXPECT_EQ(mGame->ballKind, BALL_USUAL);
    EXPECT_EQ(FieldBorders.size(), 3u);
    // Mouse movement gathered before the serve must not push the paddle on the first frame of
    // play.
    EXPECT_EQ(mGame->mouseDx, 0.0f);
    EXPECT_EQ(mGame->GameMode, PLAY);
    EXPECT_EQ(mGame->pendingMessages.size(), 1u);
    EXPECT_TRUE(mDeleted.empty());
}

TEST_F(LevelFlow, AServeWithoutPaddleMakesOneAtTheRight) {
    mGame->GameMode = BEGIN;
    Frames(1);
    ASSERT_NE(mGame->device, nullptr);
    EXPECT_EQ(mGame->device->top->x, 55.0f);
    EXPECT_EQ(mGame->device->top->y, DeviceComplex::kRestY);
    EXPECT_EQ(mGame->balls.size(), 1u);
}

// ---- The paddle's leave ----

TEST_F(LevelFlow, ALostPaddleWaitsWhilePlayGoesOnThenServesAgain) {
    InPlay();
    // Set before the first leave frame, which is when the wait is taken from it. At 0.01 s a
    // frame, 0.05 s takes five frames to run out, and the sixth acts.
    mGame->Intermission = 0.05f;
    mGame->loseLife();
    ASSERT_EQ(mGame->GameMode, DEVICE_LEAVE);
    EXPECT_EQ(mGame->lives, 2);
    const size_t effects = mGame->effects.size();
    EXPECT_EQ(effects, 2u) << "the runner and the ball's explosion";
    int frames = 0;
    while (mGame->GameMode == DEVICE_LEAVE && frames < 100) {
        Frames(1);
        ++frames;
    }
    EXPECT_NEAR(frames, 6, 1) << "Intermission at the first leave of the run";
    EXPECT_EQ(mGame->GameMode, BEGIN);
    // The end of this leave already sets the wait for the next one, whichever kind that will be.
    EXPECT_FLOAT_EQ(CGameTestAccess::leaveWait(*mGame), 2.0f);
    EXPECT_EQ(Count(TakeSounds(), "shipprepare.wav"), 0u) << "only after a completed level";
    EXPECT_GT(mGame->playTime, 0.04f) << "play went on during the wait";
}

TEST_F(LevelFlow, ALostPaddleWithoutLivesEndsTheGameAfterTheWait) {
    InPlay();
    mGame->lives = 1;
    mGame->loseLife();
    EXPECT_EQ(mGame->lives, 0);
    CGameTestAccess::leaveWaitTaken(*mGame) = true;
    // Each frame looks at the wait before taking its 0.01 s off: 0.015 becomes 0.005, then -0.005,
    // and the third frame finds it used up.
    CGameTestAccess::leaveWait(*mGame) = 0.015f;
    Frames(2);
    EXPECT_EQ(mGame->GameMode, DEVICE_LEAVE);
    Frames(1);
    EXPECT_EQ(mGame->GameMode, GAME_OVER);
}

TEST_F(LevelFlow, ACompletedLevelEmptiesTheBoardAndThePaddleFliesAway) {
    InPlay();
    mGame->Intermission = 0.03f;
    auto* brick = new VanishingTarget("vanishing", nullptr);
    mGame->addBrick(game_test::Owned(brick));
    auto* robot = new VanishingTarget("robot", nullptr);
    mGame->addObject(game_test::Owned(robot));
    // addObject() registers the robot in the master list; the robots list is filled by hand, as
    // the end of the level has to reach its members too.
    mGame->robots.push_back(robot);
    auto* shot = new TestObject("shot", &mDeleted);
    mGame->addShot(game_test::Owned(shot));
    auto* bonus = new TestBonus("bonus", &mDeleted);
    mGame->addBonus(game_test::Owned(bonus));
    FieldBorders.push_back(5.0f);
    mGame->device->gun = DeviceComplex::GUN_BULLETS;
    // The level counts as completed with bricks still on the board, so the fly-away has something
    // to make vanish.
    BricksLeft = 0;
    // Drops the sounds of the serve, so the counts below cover new ones alone.
    TakeSounds();

    Frames(1);  // PLAY sees the level complete
    ASSERT_EQ(mGame->GameMode, DEVICE_LEAVE);
    EXPECT_EQ(mGame->score, 100);
    EXPECT_EQ(Count(TakeSounds(), "levelcomplete.wav"), 1u);
    ASSERT_EQ(mGame->balls.size(), 1u);
    // The ball is marked as leaving at once but stays in the list until the wait is over.
    EXPECT_EQ(static_cast<CBall*>(mGame->balls[0])->leaving, 1);

    Frames(3);  // the wait
    EXPECT_EQ(Count(TakeSounds(), "shipprepare.wav"), 1u) << "once per completed level";
    EXPECT_EQ(mGame->balls.size(), 1u);
    EXPECT_TRUE(mDeleted.empty());

    Frames(1);  // the first fly-away frame
    EXPECT_TRUE(mGame->balls.empty());
    EXPECT_TRUE(mGame->shots.empty());
    EXPECT_TRUE(mGame->bonuses.empty());
    // The bonus goes first although the shot was added before it: the order is that of clearing
    // the lists, not of adding.
    EXPECT_EQ(mDeleted, (DeleteRecord{"bonus", "shot"}));
    // Bricks and robots are told to vanish, unlike shots and bonuses, which are deleted outright.
    EXPECT_EQ(brick->vanished, 1);
    EXPECT_EQ(robot->vanished, 1);
    EXPECT_EQ(FieldBorders.size(), 3u);
    EXPECT_EQ(mGame->device->gun, DeviceComplex::GUN_NONE);
    EXPECT_EQ(Count(TakeSounds(), "shipstart.wav"), 1u);
    const float y = mGame->device->top->y;

    Frames(1);
    // The step scales with the frame time: 0.01 s times 100 is 1, so a frame of this length moves
    // the paddle by exactly DeviceFlyAway.
    EXPECT_NEAR(mGame->device->top->y - y, 0.01f * 100.0f * mGame->DeviceFlyAway, 1e-4f);
    EXPECT_EQ(Count(TakeSounds(), "shipstart.wav"), 0u);
    int frames = 0;
    while (mGame->GameMode == DEVICE_LEAVE && frames < 5000) {
        Frames(1);
        ++frames;
    }
    EXPECT_EQ(mGame->GameMode, NEXT_LEVEL);
    EXPECT_GE(mGame->device->top->y + 1.6f, 110.0f);
    EXPECT_FLOAT_EQ(CGameTestAccess::leaveWait(*mGame), mGame->Intermission);
    // Back at zero, so that the next completed level plays its leave sounds again.
    EXPECT_EQ(CGameTestAccess::leaveSoundState(*mGame), 0);
}

TEST_F(LevelFlow, TheLeaveWaitIsIntermissionButTwoSecondsAfterALostPaddle) {
    mGame->Intermission = 0.3f;
    // The order of the steps matters, because each leave sets the wait of the one after it: the
    // lost paddle of step 1 gives step 2 its 2 s, and the fly-away of step 2 gives step 3
    // Intermission again.
    struct Step {
        bool levelComplete;
        float expectedWait;
    };
    // Intermission at the first leave of the run; 2 s after a lost paddle for
    // the next leave of either kind; Intermission again after a fly-away.
    for (Step step : {Step{false, 0.3f}, Step{true, 2.0f}, Step{false, 0.3f}, Step{false, 2.0f}}) {
        // Empties the board but keeps the leave wait, which has to carry over from step to step.
        mGame->clear();
        InPlay();
        if (step.levelComplete) {
            BricksLeft = 0;
            Frames(1);  // the level complete
        } else {
            mGame->loseLife();
        }
        ASSERT_EQ(mGame->GameMode, DEVICE_LEAVE);
        Frames(1);  // the first frame of the leave
        // The first frame has already taken its own time off the wait, so that time is added back
        // before comparing.
        EXPECT_NEAR(CGameTestAccess::leaveWait(*mGame) + static_cast<float>(mGame->frameTime),
                    step.expectedWait, 1e-4f)
            << step.levelComplete;
        int frames = 0;
        // The leave has to run to its end, since that is where the next wait is set. The high
        // limit leaves room for 200 frames of waiting plus the flight.
        while (mGame->GameMode == DEVICE_LEAVE && frames < 20000) {
            Frames(1);
            ++frames;
        }
    }
}

// ---- The end screens ----

TEST_F(LevelFlow, TheEndScreensLastThreeSecondsThenTheScoreGoesToThePlayersTable) {
    struct Case {
        int32_t mode;
        int32_t difficulty;
        int32_t score;
        const char* sound;
        int32_t expectedApplicationMode;
    };
    for (Case c : {Case{GAME_OVER, 0, 500, "gameover.wav", SCORES},
                   Case{GAME_OVER, 1, 600, "gameover.wav", SCORES},
                   Case{GAME_COMPLETE, 2, 700, "gamecomplete.wav", SCORES},
                   Case{GAME_OVER, 2, 0, "gameover.wav", MENU}}) {
        ResetGame();
        // Scores entered by an earlier case would otherwise show up in the lists that must stay
        // empty.
        gHighScores.ClearHighScores();
        MakePaddle();
        AddBall(20.0f, 20.0f);
        mGame->player.difficulty = c.difficulty;
        mGame->player.name = "Lin";
        mGame->score = c.score;
        mGame->GameMode = c.mode;
        mGame->frameTime = 0.0;  // the end screens count the frame step themselves
        TakeSounds();
        // 2.9 s, just short of the end, so the screen must still be up with the board untouched.
        Frames(290);
        EXPECT_EQ(CurrentApplicationMode, GAME);
        EXPECT_EQ(mGame->balls.size(), 1u) << "the board stays until the end";
        EXPECT_EQ(mGame->pendingMessages.size(), 1u) << "the message is posted once";
        std::vector<std::string> sounds = TakeSounds();
        EXPECT_EQ(Count(sounds, c.sound), 1u);
        int frames = 290;
        while (CurrentApplicationMode == GAME && frames < 400) {
            Frames(1);
            ++frames;
        }
        // The clock has to pass 3.0 s, so frame 300 may not be enough; the tolerance of one covers
        // rounding.
        EXPECT_NEAR(frames, 301, 1) << "3.0 s of 0.01 s frames";
        EXPECT_EQ(CurrentApplicationMode, c.expectedApplicationMode) << c.score;
        EXPECT_EQ(mGame->device, nullptr);
        EXPECT_TRUE(mGame->balls.empty());
        EXPECT_EQ(CGameTestAccess::gameOverClock(*mGame), 0.0f);
        EXPECT_EQ(CGameTestAccess::gameCompleteClock(*mGame), 0.0f);
        // The list of the player's difficulty is selected even when the score is 0 and nothing is
        // entered.
        EXPECT_EQ(gHighScores.CurrentList(), c.difficulty);
        for (int list = 0; list < 3; ++list) {
            // A score of 0 enters no list and leads to the menu instead of the scores. Any other
            // score goes to the list of its difficulty, and the other two must stay at 0.
            const bool entered = list == c.difficulty && c.score > 0;
            EXPECT_EQ(gHighScores.Entry(list, 0).score,
                      entered ? static_cast<uint32_t>(c.score) : 0u)
                << list;
            if (entered) {
                EXPECT_STREQ(gHighScores.Entry(list, 0).name, "Lin");
            }
        }
    }
}
