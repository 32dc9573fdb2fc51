// The play harness: the real game on its shipped data, played through input
// events only (pointer moves, buttons, keys) with a fixed seed, clock and
// frame step, so that a run repeats exactly. Each run writes a short trace of
// what happened (the frame of every change of state, score, lives, bricks
// left, and the bonuses caught, robots destroyed and shots fired at the
// paddle) and compares it with its committed file under tests/game/traces/.
// A change of play shows there as a diff; to record the files anew on
// purpose, run the tests with ORBALO_RECORD_TRACES=1 and review the diff.
//
// The guided player reads the board only to decide where to move the pointer,
// as a player looks at the screen; everything it does reaches the game as
// input. The run over every shipped level is long: it runs only with
// ORBALO_ALL_LEVELS=1 and prints its table.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <map>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "engine/MusicManager.h"
#include "engine/XMLMenu.h"
#include "game/ApplicationMode.h"
#include "game/Game.h"
#include "game/objects/balls/Ball.h"
#include "game/objects/bricks/AlwaysBrick.h"
#include "game/objects/bricks/Brick.h"
#include "game/objects/paddle/DeviceComplex.h"
#include "game/objects/paddle/DevicePart.h"
#include "platform/KeyCodes.h"
#include "support/GameDriver.h"
#include "support/RecordingSounds.h"

namespace {

constexpr int kFramesPerSecond = GameDriver::kRefreshRate;
// Board units a bonus falls per second with the shipped settings.
constexpr float kBonusFall = 20.0f;

// What the trace counts by the sounds the game plays.
const std::map<std::string, std::string> kCountedSounds = {
    {"lifebonus", "bonus"},
    {"slowbonus", "bonus"},
    {"fastbonus", "bonus"},
    {"3bonus", "bonus"},
    {"7bonus", "bonus"},
    {"smallbonus", "bonus"},
    {"bigbonus", "bonus"},
    {"usualballbonus", "bonus"},
    {"plasmabonus", "bonus"},
    {"fireballbonus", "bonus"},
    {"bulletbonus", "bonus"},
    {"missilebonus", "bonus"},
    {"supermissilebonus", "bonus"},
    {"magnetbonus", "bonus"},
    {"shieldbonus", "bonus"},
    {"wallbonus", "bonus"},
    {"robotexplode", "robot"},
    {"enemybullet", "enemyshot"},
    {"enemybomb", "enemyshot"},
    {"deviceexplode", "paddlelost"},
};

// The base name of a sound file path ("Sound\lifebonus.wav" -> "lifebonus").
std::string BaseName(const char* path) {
    std::string name(path);
    size_t slash = name.find_last_of("\\/");
    if (slash != std::string::npos) name = name.substr(slash + 1);
    size_t dot = name.find('.');
    if (dot != std::string::npos) name = name.substr(0, dot);
    return name;
}

class Trace {
public:
    // Writes a line when the screen, the state or the level changed.
    void Observe(uint64_t frame, const CGame& game) {
        const int32_t appMode = CurrentApplicationMode;
        if (appMode == mAppMode && game.GameMode == mGameMode && game.levelNumber == mLevel &&
            game.missionNumber == mMission) {
            return;
        }
        mAppMode = appMode;
        mGameMode = game.GameMode;
        mLevel = game.levelNumber;
        mMission = game.missionNumber;
        std::ostringstream line;
        line << frame << " mode " << appMode << " state " << game.GameMode << " m"
             << game.missionNumber << " l" << game.levelNumber << " score " << game.score
             << " lives " << game.lives << " bricks " << BricksLeft;
        mLines.push_back(line.str());
    }

    void Count(const std::map<std::string, int>& counts) {
        std::ostringstream line;
        line << "counted";
        for (const auto& [what, n] : counts) line << " " << what << " " << n;
        mLines.push_back(line.str());
    }

    std::string Text() const {
        std::string text;
        for (const std::string& line : mLines) text += line + "\n";
        return text;
    }

private:
    int32_t mAppMode = -1;
    int32_t mGameMode = -1;
    int32_t mLevel = -1;
    int32_t mMission = -1;
    std::vector<std::string> mLines;
};

std::string TracePath(const std::string& name) {
    return std::string(ORBALO_SOURCE_DIR) + "/tests/game/traces/" + name + ".txt";
}

void CompareWithCommittedTrace(const std::string& name, const std::string& text) {
    const std::string path = TracePath(name);
    if (std::getenv("ORBALO_RECORD_TRACES")) {
        std::ofstream(path, std::ios::binary) << text;
        return;
    }
    std::ifstream file(path, std::ios::binary);
    ASSERT_TRUE(file) << "no committed trace " << path << "; record it with ORBALO_RECORD_TRACES=1";
    std::stringstream expected;
    expected << file.rdbuf();
    EXPECT_EQ(text, expected.str()) << "the play of " << name << " changed; trace:\n" << text;
}

class PlayHarness : public testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(driver.Start(sounds)); }

    CGame& game() { return driver.Game(); }

    void StartStage(const char* difficulty, const char* stage) {
        ASSERT_TRUE(driver.ClickButton(MAIN_MENU_SCREEN, "btnClassic"));
        ASSERT_EQ(CurrentApplicationMode, GAME_SELECTION);
        ASSERT_TRUE(driver.ClickButton(MAP_SCREEN, difficulty));
        ASSERT_TRUE(driver.ClickButton(MAP_SCREEN, stage));
        ASSERT_EQ(CurrentApplicationMode, GAME);
    }

    void Step() {
        driver.Step();
        trace.Observe(driver.Steps(), game());
    }

    // A key held down for one frame, as a quick press of a player's.
    void Tap(int key) {
        driver.Press(key);
        Step();
        driver.Release(key);
        Step();
    }

    // The end-the-level keys, then the frames until the next level is loaded.
    void SkipLevel() {
        const int32_t mission = game().missionNumber;
        const int32_t level = game().levelNumber;
        driver.Type("TOPZ");
        for (int i = 0; i < 10 && game().levelNumber == level && game().missionNumber == mission;
             ++i) {
            Step();
        }
    }

    // One frame of the guided player: the pointer moves so that the paddle
    // comes under the ball that falls first, meeting it off centre so that
    // it flies towards the bricks that are left; a ball resting on the paddle
    // is launched.
    void GuidedFrame() {
        CGame& g = game();
        if (CurrentApplicationMode != GAME || !g.device) {
            Step();
            return;
        }
        if (g.GameMode == PLAY && g.anyBallHeld() && driver.Steps() % 20 == 0) {
            Tap(Sexy::KEYCODE_SPACE);
            return;
        }
        if (g.GameMode == PLAY) SteerTowards(TargetX(g));
        Step();
    }

    float TargetX(const CGame& g) {
        const CBall* first = nullptr;
        float firstTime = 1e9f;
        const float paddleY = g.device->top->y + 1.6f + 1.2f;
        for (CGameObject* object : g.balls) {
            const auto* ball = static_cast<const CBall*>(object);
            if (ball->leaving || ball->held) continue;
            const float time = SecondsToPaddle(*ball, paddleY);
            if (time < firstTime) {
                firstTime = time;
                first = ball;
            }
        }
        // A bonus that reaches the paddle well before the ball is caught first.
        for (const CGameObject* bonus : g.bonuses) {
            const float bonusTime = (bonus->y - paddleY) / kBonusFall;
            if (bonus->y > paddleY - 3.0f && bonusTime + 0.3f < firstTime) {
                mLockedTarget.reset();
                return std::clamp(bonus->x, FieldBorders[0] + 2.1f, FieldBorders[2] - 2.1f);
            }
        }
        if (!first) return g.device->top->x;
        // Close to the paddle the place is kept: a paddle that jumps at the
        // last moment would meet the ball with its side.
        if (first->y < paddleY + 8.0f && mLockedTarget) return *mLockedTarget;
        const float landingX = LandingX(*first, paddleY);
        // The paddle stops 2 units inside the walls.
        const float target = std::clamp(landingX - AimOffset(g, landingX, paddleY),
                                        FieldBorders[0] + 2.1f, FieldBorders[2] - 2.1f);
        mLockedTarget = target;
        return target;
    }

    // Seconds until the ball comes down to the paddle's height; a rising ball
    // counts the way up and down again.
    static float SecondsToPaddle(const CBall& ball, float paddleY) {
        const float perSecond = ball.speedFunctor.speed / 0.01f;
        const float steep = std::fabs(ball.slope) / std::sqrt(ball.slope * ball.slope + 1.0f);
        const float up = std::max(0.01f, perSecond * steep);
        const bool rising = ball.slope * static_cast<float>(ball.direction) > 0.0f;
        const float height = std::max(0.0f, ball.y - paddleY);
        if (!rising) return height / up;
        return (2.0f * (FieldBorders[1] - ball.y) + height) / up;
    }

    // Where the ball's line meets the paddle's height, folded between the walls.
    static float LandingX(const CBall& ball, float paddleY) {
        if (std::fabs(ball.slope) < 0.05f || ball.y < paddleY) return ball.x;
        const float left = FieldBorders[0];
        const float right = FieldBorders[2];
        float x = (paddleY - ball.intercept) / ball.slope;
        const float width = right - left;
        float folded = std::fmod(x - left, 2.0f * width);
        if (folded < 0.0f) folded += 2.0f * width;
        x = folded <= width ? left + folded : right - (folded - width);
        return x;
    }

    // The paddle sends the ball off with the slope 7.5 / d, d being where
    // the ball meets it from its centre: the offset that sends the ball
    // straight at a brick still to break. The brick aimed at changes every
    // ten seconds, so that no brick stays out of reach for long.
    float AimOffset(const CGame& g, float landingX, float paddleY) const {
        std::vector<const CTarget*> targets;
        for (const CTarget* brick : g.bricks) {
            if (!dynamic_cast<const CBrick*>(brick) || dynamic_cast<const CAlwaysBrick*>(brick)) {
                continue;
            }
            targets.push_back(brick);
        }
        if (targets.empty()) return 0.0f;
        const CTarget* target =
            targets[(driver.Steps() / (10 * kFramesPerSecond)) % targets.size()];
        const float dx = target->x - landingX;
        const float dy = std::max(1.0f, target->y - paddleY);
        const float reach = g.device->width * 0.5f - 0.8f;
        return std::clamp(7.5f * dx / dy, -reach, reach);
    }

    void SteerTowards(float targetX) {
        const float unitsToPixels = (1.0f - game().mouseSensitivity) * 20.0f;
        const float dx = (targetX - game().device->top->x) * unitsToPixels;
        const int pixels = std::clamp(static_cast<int>(std::lround(dx)), -390, 390);
        if (pixels != 0) driver.Steer(pixels);
    }

    // Plays the current level with the guided player until it is left.
    // Returns true when the level was cleared (the next one came).
    bool PlayLevelGuided(int maxFrames) {
        const int32_t mission = game().missionNumber;
        const int32_t level = game().levelNumber;
        for (int i = 0; i < maxFrames; ++i) {
            if (CurrentApplicationMode != GAME && CurrentApplicationMode != GAME_PAUSE) {
                return false;
            }
            if (game().levelNumber != level || game().missionNumber != mission) {
                return CurrentApplicationMode == GAME;
            }
            GuidedFrame();
        }
        return false;
    }

    // In a game at the start of the level: a game that ended is left for the
    // main menu and begun anew on Easy; then the end-the-level keys.
    bool ReachLevel(int mission, int level) {
        if (CurrentApplicationMode != GAME) {
            driver.StepUntil([] { return CurrentApplicationMode != GAME; }, 600);
            if (CurrentApplicationMode == SCORES)
                driver.ClickButton(HIGH_SCORES_SCREEN, "btnClose");
            if (CurrentApplicationMode != MENU) return false;
            StartStage("btnEasy", "btnStage1");
        }
        while (game().missionNumber < mission ||
               (game().missionNumber == mission && game().levelNumber < level)) {
            SkipLevel();
        }
        return CurrentApplicationMode == GAME && game().missionNumber == mission &&
               game().levelNumber == level;
    }

    std::map<std::string, int> CountedSounds() const {
        std::map<std::string, int> counts;
        for (const auto& [sound, what] : kCountedSounds) counts[what] += 0;
        for (unsigned id : sounds->plays) {
            if (id >= gMusicManager.GetSoundCount()) continue;
            auto found = kCountedSounds.find(BaseName(gMusicManager.GetSoundPath(id)));
            if (found != kCountedSounds.end()) ++counts[found->second];
        }
        return counts;
    }

    std::optional<float> mLockedTarget;
    RecordingSounds* sounds = new RecordingSounds;  // owned by the game
    GameDriver driver;
    Trace trace;
};

TEST_F(PlayHarness, UnguardedGameLosesEveryBallAndEndsInTheHighScores) {
    StartStage("btnNormal", "btnStage1");
    const int maxFrames = 60 * 60 * kFramesPerSecond;
    for (int i = 0; i < maxFrames; ++i) {
        if (CurrentApplicationMode == SCORES || CurrentApplicationMode == MENU) break;
        if (driver.Steps() % 90 == 0) {
            Tap(Sexy::KEYCODE_SPACE);
        } else {
            Step();
        }
    }
    EXPECT_TRUE(CurrentApplicationMode == SCORES || CurrentApplicationMode == MENU);
    EXPECT_EQ(game().lives, 0);
    trace.Count(CountedSounds());
    CompareWithCommittedTrace("unguarded", trace.Text());
}

TEST_F(PlayHarness, GuidedPlayerClearsTheFirstLevelOfEachMissionOnEasy) {
    StartStage("btnEasy", "btnStage1");
    const int maxFrames = 10 * 60 * kFramesPerSecond;
    for (int mission = 1; mission <= 3; ++mission) {
        ASSERT_EQ(game().missionNumber, mission);
        ASSERT_EQ(game().levelNumber, 1);
        EXPECT_TRUE(PlayLevelGuided(maxFrames)) << "mission " << mission << " level 1";
        if (mission == 3) break;
        while (game().missionNumber == mission) SkipLevel();
    }
    trace.Count(CountedSounds());
    CompareWithCommittedTrace("guided-first-levels", trace.Text());
}

// A level with firing robots and surprise bricks: the guided player catches
// bonuses, is shot at and destroys robots.
TEST_F(PlayHarness, GuidedPlayerThroughALevelWithRobotsAndBonuses) {
    StartStage("btnEasy", "btnStage1");
    while (game().levelNumber < 16) SkipLevel();
    ASSERT_EQ(game().levelNumber, 16);
    EXPECT_TRUE(PlayLevelGuided(10 * 60 * kFramesPerSecond));
    const std::map<std::string, int> counts = CountedSounds();
    EXPECT_GT(counts.at("bonus"), 0);
    EXPECT_GT(counts.at("enemyshot"), 0);
    trace.Count(counts);
    CompareWithCommittedTrace("guided-robots-and-bonuses", trace.Text());
}

// Every shipped level with the guided player, 10 minutes of game time each:
// cleared or not, lives lost and frames played. A game that ends is begun
// anew from the map and taken to the next level with the end-the-level keys.
// Long; not part of the tests that CI runs.
TEST_F(PlayHarness, GuidedPlayerOverEveryShippedLevel) {
    if (!std::getenv("ORBALO_ALL_LEVELS")) GTEST_SKIP() << "set ORBALO_ALL_LEVELS=1 to run";
    int cleared = 0;
    int livesLost = 0;
    uint64_t frames = 0;
    std::ostringstream table;
    for (int mission = 1; mission <= 3; ++mission) {
        for (int level = 1; level <= 30; ++level) {
            ASSERT_TRUE(ReachLevel(mission, level)) << "m" << mission << " l" << level;
            // A fresh stock of lives for every level, typed in as a player may.
            while (game().lives < 7) driver.Type("GRUM");
            const int32_t livesBefore = game().lives;
            const uint64_t start = driver.Steps();
            const bool done = PlayLevelGuided(10 * 60 * kFramesPerSecond);
            const int lost = std::max(0, livesBefore - game().lives);
            table << "m" << mission << " l" << level << (done ? " cleared" : " NOT cleared")
                  << " lives lost " << lost << " frames " << driver.Steps() - start << "\n";
            cleared += done ? 1 : 0;
            livesLost += lost;
            frames += driver.Steps() - start;
        }
    }
    std::cout << table.str() << "cleared " << cleared << " of 90, lives lost " << livesLost
              << ", frames " << frames << "\n";
}

// One level with the guided player, for looking into a level it cannot
// clear: ORBALO_LEVEL=mission,level. Prints the bricks left and where the
// balls are at the end.
TEST_F(PlayHarness, GuidedPlayerOnOneLevel) {
    const char* chosen = std::getenv("ORBALO_LEVEL");
    int mission = 0, level = 0;
    if (!chosen || std::sscanf(chosen, "%d,%d", &mission, &level) != 2) {
        GTEST_SKIP() << "set ORBALO_LEVEL=mission,level to run";
    }
    StartStage("btnEasy", "btnStage1");
    ASSERT_TRUE(ReachLevel(mission, level));
    while (game().lives < 7) driver.Type("GRUM");
    const bool done = PlayLevelGuided(10 * 60 * kFramesPerSecond);
    std::cout << "m" << mission << " l" << level << (done ? " cleared" : " NOT cleared") << " in "
              << driver.Steps() << " frames, lives " << game().lives << "\n";
    for (const CTarget* brick : game().bricks) {
        std::cout << "  left: " << brick->modelName << " at " << brick->x << ", " << brick->y
                  << " hit points " << brick->hitPoints << "\n";
    }
    for (const CGameObject* object : game().balls) {
        const auto* ball = static_cast<const CBall*>(object);
        std::cout << "  ball at " << ball->x << ", " << ball->y << " slope " << ball->slope
                  << " direction " << ball->direction << "\n";
    }
}

}  // namespace
