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
// input. Every shipped level is a test of its own, which writes its row of
// the table of frames played and lives lost under the build folder.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <utility>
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
#include "support/GuidedPlayer.h"
#include "support/RecordingSounds.h"

namespace {

constexpr int kFramesPerSecond = GameDriver::kRefreshRate;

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

// The bricks left on the board in the level grid, top row first: '#' for an
// unbreakable brick, 'o' for one still to break, 'r' for a robot.
std::string BoardPicture(const CGame& game) {
    constexpr float kCellWidth = 5.61f;
    constexpr float kCellHeight = 3.42f;
    constexpr int kColumns = 16;
    constexpr int kRows = 26;
    std::vector<std::string> rows(kRows, std::string(kColumns, '.'));
    for (const CTarget* brick : game.bricks) {
        const int column = static_cast<int>(std::lround((brick->x - 4.51f) / kCellWidth));
        const int row = static_cast<int>(std::lround(brick->y / kCellHeight));
        if (column < 0 || column >= kColumns || row < 0 || row >= kRows) continue;
        char mark = 'r';
        if (dynamic_cast<const CAlwaysBrick*>(brick)) {
            mark = '#';
        } else if (dynamic_cast<const CBrick*>(brick)) {
            mark = 'o';
        }
        rows[row][column] = mark;
    }
    std::string picture;
    for (int row = kRows - 1; row >= 0; --row) picture += "  |" + rows[row] + "|\n";
    return picture;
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

    // One frame of the guided player: it looks at the board and answers
    // with a pointer move or a tap of Space.
    void GuidedFrame() {
        CGame& g = game();
        if (CurrentApplicationMode != GAME || !g.device || g.GameMode != PLAY) {
            Step();
            return;
        }
        const GuidedPlayer::Move move = player.Decide(g, driver.Steps());
        if (move.launch) {
            // A tap in every third of a second, as the game reads the keys
            // only every half second after a press.
            if (driver.Steps() % 20 == 0) {
                Tap(Sexy::KEYCODE_SPACE);
                return;
            }
        } else {
            SteerTowards(move.paddleX);
        }
        Step();
    }

    void SteerTowards(float targetX) {
        const float unitsToPixels = (1.0f - game().mouseSensitivity) * 20.0f;
        const float dx = (targetX - game().device->top->x) * unitsToPixels;
        const int pixels = std::clamp(static_cast<int>(std::lround(dx)), -390, 390);
        if (pixels != 0) driver.Steer(pixels);
    }

    // Plays the current level with the guided player until it is left.
    // Returns true when the level was cleared (the next one came, or the
    // game was complete).
    bool PlayLevelGuided(int maxFrames) {
        const int32_t mission = game().missionNumber;
        const int32_t level = game().levelNumber;
        const uint64_t start = driver.Steps();
        while (driver.Steps() - start < static_cast<uint64_t>(maxFrames)) {
            if (CurrentApplicationMode != GAME && CurrentApplicationMode != GAME_PAUSE) {
                return false;
            }
            if (game().levelNumber != level || game().missionNumber != mission) {
                return CurrentApplicationMode == GAME;
            }
            // After the last level the game is complete instead.
            if (game().GameMode == GAME_COMPLETE) return true;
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

    GuidedPlayer player;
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

// After the last brick the shipped settings take the paddle up and away in a
// few seconds; the leave's sounds come in their order, then the next level
// is prepared.
TEST_F(PlayHarness, ACompletedLevelIsLeftInAFewSecondsThenTheNextIsPrepared) {
    StartStage("btnEasy", "btnStage1");
    const uint64_t limit = 10 * 60 * kFramesPerSecond;
    while (BricksLeft > 0 && driver.Steps() < limit && CurrentApplicationMode == GAME) {
        GuidedFrame();
    }
    ASSERT_EQ(BricksLeft, 0);
    const uint64_t lastBrick = driver.Steps();
    std::vector<std::pair<uint64_t, std::string>> heard;
    size_t seen = sounds->plays.size();
    uint64_t nextLevel = 0;
    const uint64_t giveUp = lastBrick + 60 * kFramesPerSecond;
    while (driver.Steps() < giveUp && !(nextLevel != 0 && game().GameMode == PLAY)) {
        Step();
        for (; seen < sounds->plays.size(); ++seen) {
            heard.emplace_back(driver.Steps(),
                               BaseName(gMusicManager.GetSoundPath(sounds->plays[seen])));
        }
        if (nextLevel == 0 && game().levelNumber == 2) nextLevel = driver.Steps();
    }
    ASSERT_NE(nextLevel, 0u) << "the next level never came";
    auto firstHeard = [&](const std::string& name) {
        for (const auto& [frame, sound] : heard) {
            if (sound == name) return frame;
        }
        return uint64_t{0};
    };
    const uint64_t complete = firstHeard("levelcomplete");
    const uint64_t prepare = firstHeard("shipprepare");
    const uint64_t start = firstHeard("shipstart");
    const uint64_t brickAppears = firstHeard("brickappear");
    ASSERT_NE(complete, 0u);
    EXPECT_LE(complete, prepare);
    EXPECT_LT(prepare, start);
    EXPECT_LT(start, nextLevel);
    EXPECT_LT(nextLevel, brickAppears) << "the next level is prepared after the leave";
    const double leaveSeconds = static_cast<double>(nextLevel - lastBrick) / kFramesPerSecond;
    EXPECT_GE(leaveSeconds, 3.0);
    EXPECT_LE(leaveSeconds, 5.0);
}

// The shipped levels that the guided player cannot clear yet, as mission and
// level: each waits for its rework, and leaves the list once it is cleared.
const std::set<std::pair<int, int>> kLevelsStillToRework = {};

// A row of the table of every level's play, written next to the build.
void WriteLevelRow(int mission, int level, bool cleared, int livesLost, uint64_t frames) {
    const std::filesystem::path folder = std::filesystem::path(ORBALO_BINARY_DIR) / "level-play";
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    char name[32];
    std::snprintf(name, sizeof name, "m%d-l%02d.txt", mission, level);
    char row[128];
    std::snprintf(row, sizeof row, "m%d l%02d  %-11s  frames %6llu  lives lost %2d\n", mission,
                  level, cleared ? "cleared" : "NOT cleared",
                  static_cast<unsigned long long>(frames), livesLost);
    std::ofstream(folder / name, std::ios::binary) << row;
}

// Every shipped level with the guided player: each is cleared within 10
// minutes of game time, from a fresh stock of lives. The levels are reached
// with the end-the-level keys; a game that ends is lost for the level.
class EveryShippedLevel : public PlayHarness, public testing::WithParamInterface<int> {
protected:
    std::string BricksLeftOnTheBoard() {
        std::ostringstream text;
        text << BricksLeft << " bricks left:";
        for (const CTarget* brick : game().bricks) {
            if (!dynamic_cast<const CBrick*>(brick) || dynamic_cast<const CAlwaysBrick*>(brick)) {
                continue;
            }
            text << " " << brick->modelName << " at (" << brick->x << ", " << brick->y << ")";
        }
        return text.str();
    }
};

TEST_P(EveryShippedLevel, IsClearedByTheGuidedPlayerWithinTenMinutes) {
    const int mission = GetParam() / 30 + 1;
    const int level = GetParam() % 30 + 1;
    ASSERT_TRUE(ReachLevel(mission, level));
    while (game().lives < 7) driver.Type("GRUM");
    const int32_t livesBefore = game().lives;
    const uint64_t start = driver.Steps();
    const bool cleared = PlayLevelGuided(10 * 60 * kFramesPerSecond);
    const std::string left = cleared ? "" : BricksLeftOnTheBoard();
    const int lost = std::max(0, livesBefore - game().lives);
    WriteLevelRow(mission, level, cleared, lost, driver.Steps() - start);
    if (kLevelsStillToRework.count({mission, level})) {
        EXPECT_FALSE(cleared) << "cleared now: take it off kLevelsStillToRework";
        if (!cleared) GTEST_SKIP() << "still to rework; " << left;
        return;
    }
    EXPECT_TRUE(cleared) << "m" << mission << " l" << level << " not cleared; " << left;
}

INSTANTIATE_TEST_SUITE_P(Mission, EveryShippedLevel, testing::Range(0, 90),
                         [](const testing::TestParamInfo<int>& info) {
                             char name[16];
                             std::snprintf(name, sizeof name, "m%d_l%02d", info.param / 30 + 1,
                                           info.param % 30 + 1);
                             return std::string(name);
                         });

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
    std::cout << trace.Text() << BoardPicture(game());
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
