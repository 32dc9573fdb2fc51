// Whole games of the real game on its shipped data, played through input as
// a player would: every level of the three missions in order to the game's
// completion, and a game on Hard that loses its three balls. The runs repeat
// exactly (fixed pacing, clock and random seed).
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

#include "engine/HighScores.h"
#include "engine/LangText.h"
#include "engine/Settings.h"
#include "engine/XMLMenu.h"
#include "game/ApplicationMode.h"
#include "game/Game.h"
#include "game/PlayerList.h"
#include "game/objects/Target.h"
#include "game/objects/balls/Ball.h"
#include "game/objects/balls/BallKind.h"
#include "game/objects/paddle/DeviceComplex.h"
#include "game/objects/paddle/DevicePart.h"
#include "platform/KeyCodes.h"
#include "support/GameDriver.h"
#include "support/TempFolder.h"

namespace {

// One frame at 60 Hz is 1/60 s: the end screens' 3.0 s are 180 frames.
constexpr int kEndScreenFrames = 181;

// The players as "players.ini" holds them now.
std::vector<PlayerRecord> SavedPlayers() {
    PlayersBlock block = {};
    if (!ReadSettingStruct("PLAYERS", "Data", block.data(), block.size(), "players.ini")) {
        return {};
    }
    return DecodePlayers(block);
}

class GameFlow : public testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(driver.Start()); }

    CGame& game() { return driver.Game(); }

    // From the main menu to the map, and a stage started with its button.
    void StartStage(const char* button) {
        ASSERT_TRUE(driver.ClickButton(MAIN_MENU_SCREEN, "btnClassic"));
        ASSERT_EQ(CurrentApplicationMode, GAME_SELECTION);
        ASSERT_TRUE(driver.ClickButton(MAP_SCREEN, button));
        ASSERT_EQ(CurrentApplicationMode, GAME);
    }

    // Holds Space through the level's preparation until the serve.
    void SkipPreparation() {
        ASSERT_TRUE(driver.StepUntil([&] { return game().GameMode == PREPARE_LEVEL; }, 10));
        driver.Press(Sexy::KEYCODE_SPACE);
        ASSERT_TRUE(driver.StepUntil([&] { return game().GameMode == PLAY; }, 200));
        driver.Release(Sexy::KEYCODE_SPACE);
        driver.Step();
    }

    GameDriver driver;
};

}  // namespace

TEST_F(GameFlow, EveryLevelOfTheThreeMissionsInOrderThenTheGameIsComplete) {
    StartStage("btnStage1");
    for (int mission = 1; mission <= 3; ++mission) {
        for (int level = 1; level <= 30; ++level) {
            SkipPreparation();
            ASSERT_EQ(game().missionNumber, mission);
            ASSERT_EQ(game().levelNumber, level);
            ASSERT_FALSE(game().bricks.empty()) << mission << "-" << level << " has bricks";
            ASSERT_EQ(game().balls.size(), 1u);
            driver.Type("TOPZ");
            if (mission == 3 && level == 30) break;
            ASSERT_TRUE(driver.StepUntil([&] { return game().GameMode == PREPARE_LEVEL; }, 5))
                << mission << "-" << level;
        }
    }
    ASSERT_TRUE(driver.StepUntil([&] { return game().GameMode == GAME_COMPLETE; }, 5));
    driver.Step();
    ASSERT_FALSE(game().pendingMessages.empty());
    EXPECT_EQ(game().pendingMessages.back(), GetLangText("Game Complete"));

    // "Game Complete" for 3.0 s, then the score goes to the player's table.
    driver.Step(kEndScreenFrames - 3);
    EXPECT_EQ(CurrentApplicationMode, GAME);
    ASSERT_TRUE(driver.StepUntil([&] { return CurrentApplicationMode != GAME; }, 5));
    EXPECT_EQ(gHighScores.CurrentList(), 1) << "the guest plays on Normal";
    EXPECT_EQ(CurrentApplicationMode, game().score > 0 ? SCORES : MENU);
    EXPECT_EQ(game().device, nullptr) << "the board is cleared";

    const std::vector<PlayerRecord> players = SavedPlayers();
    ASSERT_EQ(players.size(), 1u);
    EXPECT_EQ(players[0].name, "Guest");
    EXPECT_EQ(players[0].missionReached, 3);
    EXPECT_EQ(players[0].stageReached, 4);
    // Every stage of the map is open now.
    for (int stage = 0; stage < 9; ++stage) EXPECT_TRUE(game().isStageOpen(stage / 3, stage % 3));
}

namespace {

// Launches the ball on the paddle and keeps the paddle away from it until it
// is lost; false when it was not lost within the frames given. lastX is the
// ball's place in the frame before its loss.
bool LoseTheBall(GameDriver& driver, int maxFrames, float& lastX) {
    CGame& game = driver.Game();
    const int32_t lives = game.lives;
    driver.Press(Sexy::KEYCODE_SPACE);
    if (!driver.StepUntil(
            [&] { return game.balls.empty() || !static_cast<CBall*>(game.balls[0])->held; }, 120)) {
        return false;
    }
    driver.Release(Sexy::KEYCODE_SPACE);
    return driver.StepUntil(
        [&] {
            if (game.lives != lives || game.GameMode != PLAY) return true;
            if (!game.balls.empty() && game.device) {
                // Away from the ball: the pointer's distance from the centre
                // moves the paddle.
                lastX = game.balls[0]->x;
                const float paddleX = game.device->top->x;
                if (std::fabs(lastX - paddleX) < 25.0f) driver.Steer(lastX < 44.0f ? 40 : -40);
            }
            return false;
        },
        maxFrames);
}

// What a game on Hard that loses its balls leaves to compare: the steps at
// each loss, the lives after it, and the lost ball's last place.
struct HardGameTrace {
    std::vector<uint64_t> lossSteps;
    std::vector<int32_t> livesAfterLoss;
    std::vector<float> lastBallX;
    bool operator==(const HardGameTrace& other) const {
        return lossSteps == other.lossSteps && livesAfterLoss == other.livesAfterLoss &&
               lastBallX == other.lastBallX;
    }
};

void PlayHardGameToItsEnd(GameDriver& driver, HardGameTrace& trace) {
    CGame& game = driver.Game();
    ASSERT_TRUE(driver.ClickButton(MAIN_MENU_SCREEN, "btnClassic"));
    ASSERT_TRUE(driver.ClickButton(MAP_SCREEN, "btnHard"));
    EXPECT_EQ(game.player.difficulty, 2);
    EXPECT_EQ(SavedPlayers().at(0).difficulty, 2) << "the choice is saved";
    ASSERT_TRUE(driver.ClickButton(MAP_SCREEN, "btnStage1"));
    ASSERT_EQ(CurrentApplicationMode, GAME);
    EXPECT_EQ(game.lives, 3);
    EXPECT_FLOAT_EQ(game.startBallSpeed, game.HardStartBallSpeed);
    ASSERT_TRUE(driver.StepUntil([&] { return game.GameMode == PREPARE_LEVEL; }, 10));
    driver.Press(Sexy::KEYCODE_SPACE);
    ASSERT_TRUE(driver.StepUntil([&] { return game.GameMode == PLAY; }, 200));
    driver.Release(Sexy::KEYCODE_SPACE);
    driver.Step();

    for (int ball = 0; ball < 3; ++ball) {
        ASSERT_TRUE(driver.StepUntil([&] { return game.GameMode == PLAY; }, 10)) << ball;
        float lastX = 0.0f;
        ASSERT_TRUE(LoseTheBall(driver, 6000, lastX)) << "ball " << ball;
        trace.lossSteps.push_back(driver.Steps());
        trace.livesAfterLoss.push_back(game.lives);
        trace.lastBallX.push_back(lastX);
        driver.Step();
    }
    EXPECT_EQ(trace.livesAfterLoss, (std::vector<int32_t>{2, 1, 0}));
    EXPECT_EQ(game.GameMode, GAME_OVER) << "no serve after the last ball";

    driver.Step(kEndScreenFrames - 3);
    EXPECT_EQ(CurrentApplicationMode, GAME);
    ASSERT_TRUE(driver.StepUntil([&] { return CurrentApplicationMode != GAME; }, 5));
    EXPECT_EQ(gHighScores.CurrentList(), 2) << "the table of Hard";
    EXPECT_EQ(CurrentApplicationMode, game.score > 0 ? SCORES : MENU);
}

}  // namespace

TEST_F(GameFlow, OnHardThreeLostBallsEndTheGameTheSameWayEveryRun) {
    HardGameTrace first;
    PlayHardGameToItsEnd(driver, first);
    ASSERT_EQ(first.lossSteps.size(), 3u);

    driver.Stop();
    ASSERT_TRUE(driver.Start());
    HardGameTrace second;
    PlayHardGameToItsEnd(driver, second);
    EXPECT_TRUE(first == second) << first.lossSteps[0] << " " << first.lossSteps[2];
}

TEST_F(GameFlow, ALevelLeftToItselfShowsEveryBrickAndBegins) {
    StartStage("btnStage1");
    ASSERT_TRUE(driver.StepUntil([&] { return game().GameMode == PREPARE_LEVEL; }, 10));
    const int32_t bricks = static_cast<int32_t>(game().bricks.size());
    ASSERT_GT(bricks, 0);
    int32_t mostShown = 0;
    ASSERT_TRUE(driver.StepUntil(
        [&] {
            mostShown = std::max(mostShown, game().bricksShown);
            return game().GameMode != PREPARE_LEVEL;
        },
        3000));
    EXPECT_EQ(mostShown, bricks);
    driver.Step();
    EXPECT_EQ(game().GameMode, PLAY);
    ASSERT_EQ(game().balls.size(), 1u);
    EXPECT_EQ(static_cast<CBall*>(game().balls[0])->held, 1);
}

// The master pass on the real objects at their busiest: seven fire balls
// that blast bricks and purge shots inside their flight, super missiles, the
// bonuses and effects that end themselves, robots, and the levels that
// follow. Every ball on the board must stay registered, and the run must
// stay clean under the sanitizers.
TEST_F(GameFlow, ABusyBoardOfFireBallsShotsAndBonusesRunsCleanly) {
    StartStage("btnStage1");
    SkipPreparation();
    driver.Press(Sexy::KEYCODE_SPACE);  // held: every serve is launched, the gun fires
    ASSERT_TRUE(driver.StepUntil(
        [&] { return !game().balls.empty() && !static_cast<CBall*>(game().balls[0])->held; }, 120));
    game().splitBalls(7);
    const int32_t startScore = game().score;
    for (int frame = 0; frame < 3000; ++frame) {
        CGame& g = game();
        if (g.GameMode == PLAY && g.device && !g.balls.empty()) {
            // The paddle follows the lowest ball, five pixels to the unit.
            const CGameObject* lowest = g.balls[0];
            for (const CGameObject* ball : g.balls) {
                if (ball->y < lowest->y) lowest = ball;
            }
            const float dx = lowest->x - g.device->top->x;
            driver.Steer(static_cast<int>(std::max(-100.0f, std::min(100.0f, dx * 5.0f))));
            // Each serve and level brings the usual ball and no gun: the
            // board is armed again.
            if (g.ballKind != BALL_FIRE) g.setFireBalls();
            if (g.device->gun == DeviceComplex::GUN_NONE) {
                g.device->gun = DeviceComplex::GUN_SUPER_MISSILES;
            }
            if (g.balls.size() < 3) g.splitBalls(3);
        }
        driver.Step();
        ASSERT_LE(game().objects.size(), CGame::kMaxObjects);
        for (CGameObject* ball : game().balls) {
            ASSERT_NE(std::find(game().objects.begin(), game().objects.end(), ball),
                      game().objects.end());
        }
        if (CurrentApplicationMode != GAME) break;
    }
    driver.Release(Sexy::KEYCODE_SPACE);
    EXPECT_GT(game().score, startScore) << "the balls destroyed bricks";
}

// The serve speeds come from "config.ini": a game whose balls may fly far
// beyond what the panel's numbers hold plays on, drawn frame by frame, until
// its balls are lost.
namespace {

// The first stage started on Easy, with these [GAMEPLAY] settings in
// "config.ini".
void StartFirstStageOnEasy(GameDriver& driver,
                           std::initializer_list<std::pair<const char*, const char*>> gameplay) {
    CopyGameData();
    for (const auto& [key, value] : gameplay) ASSERT_TRUE(WriteSetting("GAMEPLAY", key, value));
    ASSERT_TRUE(driver.Start());
    ASSERT_TRUE(driver.ClickButton(MAIN_MENU_SCREEN, "btnClassic"));
    ASSERT_TRUE(driver.ClickButton(MAP_SCREEN, "btnEasy"));
    ASSERT_TRUE(driver.ClickButton(MAP_SCREEN, "btnStage1"));
}

}  // namespace

TEST(GameFlowSettings, AServeSpeedBeyondThePanelsNumbersPlaysToTheEnd) {
    GameDriver driver;
    ASSERT_NO_FATAL_FAILURE(
        StartFirstStageOnEasy(driver, {{"MaxBallSpeed", "3e7"}, {"EasyStartBallSpeed", "3e7"}}));
    CGame& game = driver.Game();
    EXPECT_EQ(game.startBallSpeed, 3e7f);
    driver.Press(Sexy::KEYCODE_SPACE);  // held: every serve is launched
    ASSERT_TRUE(driver.StepUntil([&] { return game.GameMode == PLAY; }, 200));
    EXPECT_TRUE(driver.StepUntil([&] { return game.GameMode == GAME_OVER; }, 6000));
    EXPECT_EQ(game.lives, 0);
}

// A serve speed beyond the balls' own range is held within it, with a log
// line: the first serve does not fly out of the field.
TEST(GameFlowSettings, AServeSpeedBeyondTheBallsRangeIsHeldWithinIt) {
    GameDriver driver;
    ASSERT_NO_FATAL_FAILURE(StartFirstStageOnEasy(driver, {{"EasyStartBallSpeed", "3e7"}}));
    CGame& game = driver.Game();
    EXPECT_FLOAT_EQ(game.startBallSpeed, game.MaxBallSpeed);
    EXPECT_NE(
        ReadTextFile("app.log").find("Setting [GAMEPLAY] EasyStartBallSpeed=30000000.000000 "
                                     "is outside MinBallSpeed..MaxBallSpeed: 1.200000 is used"),
        std::string::npos);
    driver.Press(Sexy::KEYCODE_SPACE);
    ASSERT_TRUE(driver.StepUntil([&] { return game.GameMode == PLAY; }, 200));
    const int lives = game.lives;
    driver.Step(30);
    EXPECT_EQ(game.lives, lives) << "the served ball is still in play";
    EXPECT_EQ(game.balls.size(), 1u);
}

// A level may give a robot more hit points than its row of squares shows:
// the level plays with the most the row shows.
TEST(GameFlowLevels, ARobotWithMoreHitPointsThanItsSquaresShowPlays) {
    CopyGameData();
    WriteTextFile("Levels/mission1.txt",
                  "LEVEL (1)\n{\nBrick (2, 20) - (6, 20) Usual\n"
                  "RobotOkrs 1 0.3 2147483647 (9,15)-(14,15)-(4,15)\n}\n");
    GameDriver driver;
    ASSERT_TRUE(driver.Start());
    CGame& game = driver.Game();
    ASSERT_TRUE(driver.ClickButton(MAIN_MENU_SCREEN, "btnClassic"));
    ASSERT_TRUE(driver.ClickButton(MAP_SCREEN, "btnStage1"));
    driver.Press(Sexy::KEYCODE_SPACE);
    ASSERT_TRUE(driver.StepUntil([&] { return game.GameMode == PLAY; }, 200));
    driver.Step(60);
    ASSERT_EQ(game.robots.size(), 1u);
    EXPECT_EQ(game.robots[0]->hitPoints, 110);
    EXPECT_NE(
        ReadTextFile("app.log").find("Level error: robot hit points 2147483647 bounded to 110."),
        std::string::npos);
}

namespace {

// A screen file cut short inside a name: the screen loads nothing, so it has
// no button to leave it by.
void DamageScreenFile(const char* name) {
    CopyGameData();
    WriteTextFile(std::string("Menu/English/") + name,
                  "<?xml version=\"1.0\"?>\n<Screen xc=\"0.5\"><Button \xC3");
}

}  // namespace

// A click on a screen that did not load leads back out of it.
TEST(GameFlowScreens, AMapThatDidNotLoadLeadsBackToTheMainMenu) {
    DamageScreenFile("menu-map.xml");
    GameDriver driver;
    ASSERT_TRUE(driver.Start());
    ASSERT_TRUE(driver.ClickButton(MAIN_MENU_SCREEN, "btnClassic"));
    ASSERT_EQ(CurrentApplicationMode, GAME_SELECTION);
    driver.MoveTo(0.3f, 0.7f);
    EXPECT_EQ(CurrentApplicationMode, GAME_SELECTION) << "a move stays";
    driver.Click(0.3f, 0.7f);
    EXPECT_EQ(CurrentApplicationMode, MENU);
    EXPECT_NE(
        ReadTextFile("app.log").find("Screen of 'GAME_SELECTION' has no button: back to 'MENU'"),
        std::string::npos);
}

TEST(GameFlowScreens, APauseThatDidNotLoadLeadsBackToPlay) {
    DamageScreenFile("menu-pause.xml");
    GameDriver driver;
    ASSERT_TRUE(driver.Start());
    ASSERT_TRUE(driver.ClickButton(MAIN_MENU_SCREEN, "btnClassic"));
    ASSERT_TRUE(driver.ClickButton(MAP_SCREEN, "btnStage1"));
    driver.Step(30);
    driver.Press(Sexy::KEYCODE_ESCAPE);
    driver.Step();
    driver.Release(Sexy::KEYCODE_ESCAPE);
    ASSERT_EQ(CurrentApplicationMode, GAME_PAUSE);
    driver.Press(Sexy::KEYCODE_RETURN);
    driver.Step();
    EXPECT_EQ(CurrentApplicationMode, GAME);
    EXPECT_NE(ReadTextFile("app.log").find("Screen of 'GAME_PAUSE' has no button: back to 'GAME'"),
              std::string::npos);
}

TEST_F(GameFlow, EscapePausesPlayWhichStandsStillUntilResumed) {
    StartStage("btnStage1");
    SkipPreparation();
    driver.Step(40);
    driver.Press(Sexy::KEYCODE_ESCAPE);
    driver.Step();
    driver.Release(Sexy::KEYCODE_ESCAPE);
    ASSERT_EQ(CurrentApplicationMode, GAME_PAUSE);
    const float playTime = game().playTime;
    driver.Step(30);
    EXPECT_EQ(game().playTime, playTime) << "play stands still";
    ASSERT_TRUE(driver.ClickButton(PAUSE_SCREEN, "btnResume"));
    ASSERT_EQ(CurrentApplicationMode, GAME);
    driver.Step(5);
    EXPECT_GT(game().playTime, playTime);
    EXPECT_EQ(game().GameMode, PLAY);

    // Half a second after play stood still, keys are polled again.
    driver.Press(Sexy::KEYCODE_ESCAPE);
    driver.Step();
    EXPECT_EQ(CurrentApplicationMode, GAME) << "the guard after the pause";
    ASSERT_TRUE(driver.StepUntil([] { return CurrentApplicationMode == GAME_PAUSE; }, 40));
    driver.Release(Sexy::KEYCODE_ESCAPE);
    ASSERT_TRUE(driver.ClickButton(PAUSE_SCREEN, "btnEnd"));
    EXPECT_EQ(CurrentApplicationMode, MENU) << "a score of 0 enters no table";
    EXPECT_EQ(game().device, nullptr);
}

TEST_F(GameFlow, AClosedStageStartsNothing) {
    ASSERT_TRUE(driver.ClickButton(MAIN_MENU_SCREEN, "btnClassic"));
    ASSERT_TRUE(driver.ClickButton(MAP_SCREEN, "btnStage2"));
    EXPECT_EQ(CurrentApplicationMode, GAME_SELECTION);
    ASSERT_TRUE(driver.ClickButton(MAP_SCREEN, "btnStage9"));
    EXPECT_EQ(CurrentApplicationMode, GAME_SELECTION);
}
