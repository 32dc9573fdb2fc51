// Building a level from a mission file: the rows and moving bricks, the
// block grammar, headers, the level's time and instructions, the object limit,
// bad files and the log.
#include <gtest/gtest.h>

#include <memory>
#include <sstream>
#include <string>
#include <typeinfo>
#include <vector>

#include "game/Game.h"
#include "game/GameTestObjects.h"
#include "game/LevelLine.h"
#include "game/objects/bricks/AlwaysBrick.h"
#include "game/objects/bricks/AnimatedBrick.h"
#include "game/objects/bricks/BombBrick.h"
#include "game/objects/bricks/Brick.h"
#include "game/objects/bricks/BrotherBrick.h"
#include "game/objects/bricks/PartialBrick.h"
#include "game/objects/bricks/SurpriseBrick.h"
#include "game/objects/bricks/SwitchBrick.h"
#include "game/objects/bricks/TransparentBrick.h"
#include "game/objects/bricks/TripleSwitchBrick.h"
#include "game/objects/bricks/UPartialBrick.h"
#include "game/objects/bricks/UsualBrick.h"
#include "game/objects/effects/PanelRunner.h"
#include "game/objects/robots/Robot.h"
#include "game/objects/robots/RobotBomb.h"
#include "game/objects/robots/RobotFire.h"
#include "game/objects/robots/RobotOkr.h"
#include "support/TempFolder.h"

namespace {

// Where a level stops placing bricks and robots: the rest is kept for play.
constexpr size_t kLevelLimit = CGame::kMaxObjects - CGame::kPlayPlaces;

// Builds levels from mission files written for each test and checks the CGame that comes out: its
// lists, time, instructions and log. Most tests go through buildLevel by way of Build or
// BuildBlock, while others hand one line directly to parseBrickLine or parseRobotLine and call
// clear between cases. Each test has its own game, but builds within one test share it, which is
// how the tests see what a new build keeps and what it resets. The log is a file on disk, so it
// must be removed before the step whose lines are counted.
class LevelLoaderTest : public testing::Test {
protected:
    // mGame owns the game; gGame is only a second pointer to it and must be set before a test
    // builds anything.
    void SetUp() override {
        mGame = std::make_unique<CGame>(0);
        gGame = mGame.get();
    }
    // The global is cleared first, so that it is already null while the game is destroyed and does
    // not point at freed memory afterwards.
    void TearDown() override {
        gGame = nullptr;
        mGame.reset();
    }

    // Writing the same mission again replaces its file, which lets one test build several texts in
    // turn.
    void WriteMission(int mission, const std::string& text) {
        WriteTextFile("Levels/mission" + std::to_string(mission) + ".txt", text);
    }
    // Removes the old log, so that LogLines and LogCount see this build alone. The mission is the
    // game's current one, 1 unless a test changes it. A failed ASSERT leaves only this helper; the
    // calling test goes on.
    void Build(int level) {
        std::remove("app.log");
        ASSERT_TRUE(mGame->buildLevel(mGame->missionNumber, level));
    }
    // A file of one level block holding the lines.
    void BuildBlock(const std::string& lines) {
        // The lines must end with a line feed, or the closing brace would be joined to the last of
        // them and no longer stand in the first column, where it ends the block.
        WriteMission(1, "LEVEL (1)\n{\n" + lines + "}\n");
        Build(1);
    }

    CBrick* BrickAt(size_t i) const { return dynamic_cast<CBrick*>(mGame->bricks.at(i)); }
    // Turns board x back into columns with its own arithmetic instead of calling GridToBoardX:
    // 4.51 gives (4.51 - 55) / 5.61 + 9 = 0. The result carries rounding, so compare it with a
    // tolerance.
    std::vector<float> GridXs() const {
        std::vector<float> xs;
        for (CTarget* brick : mGame->bricks) xs.push_back((brick->x - 55.0f) / 5.61f + 9.0f);
        return xs;
    }
    // The log without its time stamps and without the images that a test
    // without a window cannot load.
    static std::vector<std::string> LogLines() {
        std::istringstream log(ReadTextFile("app.log"));
        std::vector<std::string> lines;
        for (std::string line; std::getline(log, line);) {
            if (line.find("Loading image:") != std::string::npos) continue;
            // A stamp is eight characters followed by " : ", eleven in all. Lines without that
            // pattern are kept whole.
            if (line.size() > 11 && line.compare(8, 3, " : ") == 0) line = line.substr(11);
            lines.push_back(line);
        }
        return lines;
    }
    // Counts lines equal to the whole text, not lines that merely contain it, and reads the file
    // anew at each call.
    static size_t LogCount(const std::string& text) {
        size_t count = 0;
        for (const std::string& line : LogLines()) count += line == text;
        return count;
    }

    std::unique_ptr<CGame> mGame;
};

void ExpectGridXs(const std::vector<float>& actual, const std::vector<float>& expected,
                  const std::string& line) {
    // The sizes are asserted first because the loop indexes both lists; a mismatch returns before
    // it could read past the end.
    ASSERT_EQ(actual.size(), expected.size()) << line;
    for (size_t i = 0; i < actual.size(); ++i) EXPECT_NEAR(actual[i], expected[i], 1e-4f) << line;
}

// For a refused line gridXs is empty, so the loop over the bricks does not run and gridY and model
// are not looked at.
struct RowCase {
    const char* line;
    bool placed;
    std::vector<float> gridXs;
    float gridY;
    const char* model;  // of every brick of the row
};

// A row runs from the smaller x to the larger in steps of 1.0; x2 and y2 play
// no other part.
const RowCase kRowCases[] = {
    {"Brick (3, 20) - (0, 20) Usual", true, {0, 1, 2, 3}, 20, "brick.x"},
    {"Brick (0, 20) - (3, 7) Usual", true, {0, 1, 2, 3}, 20, "brick.x"},
    {"Brick (0.5, 20) - (2.2, 20) Usual", true, {0.5f, 1.5f}, 20, "brick.x"},
    {"Brick (2, 5) - (2, 5) Hard", true, {2}, 5, "hardbrick.x"},
    {"Brick (1, 5) - (3, 5) Usual 2", true, {1, 2, 3}, 5, "brick2.x"},
    {"Brick (1,5)-(2,5)Usual", true, {1, 2}, 5, "brick.x"},
    {"Brick (-2, 5) - (-1, 5) Hard r", true, {-2, -1}, 5, "hardbrickr.x"},
    {"Brick (3 , 20) - (0, 20) Usual", false, {}, 0, ""},
    {"Brick (1, 5) - (3, 5)", false, {}, 0, ""},
    {"Brick (1, 5) - (3, 5) Glass", false, {}, 0, ""},
    {"Brick (1, 5) - (3, 5) usual", false, {}, 0, ""},
};

TEST_F(LevelLoaderTest, RowsOfBricks) {
    for (const RowCase& c : kRowCases) {
        // Empties the lists and sets BricksLeft back, so that the counts below belong to this line
        // alone.
        mGame->clear();
        // Lines are refused for two reasons: fields that do not read, as in "(3 , 20)", or a kind
        // that is not known, such as Glass or the lower-case usual.
        EXPECT_EQ(mGame->parseBrickLine(c.line), c.placed) << c.line;
        // From 0.5 to 2.2 the row holds 0.5 and 1.5; the next step, 2.5, would pass the end and is
        // left out.
        ExpectGridXs(GridXs(), c.gridXs, c.line);
        EXPECT_EQ(mGame->objects.size(), c.gridXs.size()) << c.line;
        EXPECT_EQ(BricksLeft, static_cast<int32_t>(c.gridXs.size())) << c.line;
        for (size_t i = 0; i < mGame->bricks.size(); ++i) {
            CBrick* brick = BrickAt(i);
            EXPECT_NEAR(brick->y, GridToBoardY(c.gridY), 1e-4f) << c.line;
            EXPECT_FLOAT_EQ(brick->z, 65.0f) << c.line;
            // The suffix stands between the kind's base name and ".x": "Usual 2" gives brick2.x
            // and "Hard r" gives hardbrickr.x.
            EXPECT_EQ(brick->modelName, c.model) << c.line;
            EXPECT_EQ(brick->moving, 0) << c.line;
            EXPECT_FLOAT_EQ(brick->period, 0.1f) << c.line;
        }
    }
}

// Points are in grid units and are converted when compared; speed is compared as written in the
// line.
struct MovingCase {
    const char* line;
    float fromX, fromY, toX, toY;
    float speed;
    const char* model;
};

// One brick however far apart the points are, starting at point 1 as written.
const MovingCase kMovingCases[] = {
    {"Brick (1, 5) - (11, 5) Usual D:0.5", 1, 5, 11, 5, 0.5f, "brick.x"},
    {"Brick (11, 5) - (1, 5) Usual D:0.3", 11, 5, 1, 5, 0.3f, "brick.x"},
    {"Brick (1, 5) - (3, 8) Hard g D:0.12", 1, 5, 3, 8, 0.12f, "hardbrickg.x"},
    {"Brick (1, 5) - (3, 5) Usual D1", 1, 5, 3, 5, 0.0f, "brick.x"},
    {"Brick (1, 5) - (3, 5) Usual b x", 1, 5, 3, 5, 0.0f, "brickb.x"},
};

TEST_F(LevelLoaderTest, MovingBricks) {
    for (const MovingCase& c : kMovingCases) {
        mGame->clear();
        EXPECT_TRUE(mGame->parseBrickLine(c.line)) << c.line;
        // Without the motion field the first line's points would give a row of eleven bricks,
        // columns 1 to 11.
        ASSERT_EQ(mGame->bricks.size(), 1u) << c.line;
        CBrick* brick = BrickAt(0);
        // A motion field makes the brick a moving one even if no speed can be read from it: "D1"
        // gives moving 1 with speed 0.
        EXPECT_EQ(brick->moving, 1) << c.line;
        // Bricks of a row have 0.1 here; the motion field changes the period as well as the flag.
        EXPECT_FLOAT_EQ(brick->period, 0.02f) << c.line;
        EXPECT_FLOAT_EQ(brick->motionSpeed, c.speed) << c.line;
        // The points are not sorted as they are for a row: "(11, 5) - (1, 5)" starts at column 11
        // and moves towards column 1.
        EXPECT_FLOAT_EQ(brick->x, GridToBoardX(c.fromX)) << c.line;
        EXPECT_FLOAT_EQ(brick->y, GridToBoardY(c.fromY)) << c.line;
        EXPECT_FLOAT_EQ(brick->motionFrom.x, GridToBoardX(c.fromX)) << c.line;
        EXPECT_FLOAT_EQ(brick->motionFrom.y, GridToBoardY(c.fromY)) << c.line;
        EXPECT_FLOAT_EQ(brick->motionTo.x, GridToBoardX(c.toX)) << c.line;
        EXPECT_FLOAT_EQ(brick->motionTo.y, GridToBoardY(c.toY)) << c.line;
        EXPECT_FLOAT_EQ(brick->motionFrom.z, 65.0f) << c.line;
        EXPECT_FLOAT_EQ(brick->motionTo.z, 65.0f) << c.line;
        EXPECT_EQ(brick->modelName, c.model) << c.line;
    }
}

struct KindCase {
    const char* word;
    // A reference, since type_info cannot be copied; the objects that typeid names last for the
    // whole program, so the table may keep it.
    const std::type_info& type;
    const char* bonus;  // surprise bricks only
};

const KindCase kKinds[] = {
    {"Usual", typeid(CUsualBrick), nullptr},
    {"Hard", typeid(CUsualBrick), nullptr},
    {"Bomb", typeid(CBombBrick), nullptr},
    {"Always", typeid(CAlwaysBrick), nullptr},
    {"Switch", typeid(CSwitchBrick), nullptr},
    {"3Switch", typeid(CTripleSwitchBrick), nullptr},
    {"Transparent", typeid(CTransparentBrick), nullptr},
    {"Brother", typeid(CBrotherBrick), nullptr},
    {"Partial", typeid(CPartialBrick), nullptr},
    {"UPartial", typeid(CUPartialBrick), nullptr},
    {"Animated", typeid(CAnimatedBrick), nullptr},
    {"LifeSurprise", typeid(CSurpriseBrick), "Life"},
    {"SlowSurprise", typeid(CSurpriseBrick), "Slow"},
    {"FastSurprise", typeid(CSurpriseBrick), "Fast"},
    {"3Surprise", typeid(CSurpriseBrick), "3"},
    {"7Surprise", typeid(CSurpriseBrick), "7"},
    {"SmallSurprise", typeid(CSurpriseBrick), "Small"},
    {"BigSurprise", typeid(CSurpriseBrick), "Big"},
    {"UsualBallSurprise", typeid(CSurpriseBrick), "UsualBall"},
    {"PlasmaSurprise", typeid(CSurpriseBrick), "Plasma"},
    {"FireBallSurprise", typeid(CSurpriseBrick), "FireBall"},
    {"BulletSurprise", typeid(CSurpriseBrick), "Bullet"},
    {"MissileSurprise", typeid(CSurpriseBrick), "Missile"},
    {"SuperMissileSurprise", typeid(CSurpriseBrick), "SuperMissile"},
    {"MagnetSurprise", typeid(CSurpriseBrick), "Magnet"},
    {"ShieldSurprise", typeid(CSurpriseBrick), "Shield"},
    {"WallSurprise", typeid(CSurpriseBrick), "Wall"},
};

TEST_F(LevelLoaderTest, EveryKindWordBuildsItsClass) {
    for (const KindCase& c : kKinds) {
        mGame->clear();
        std::string line = std::string("Brick (4, 12) - (4, 12) ") + c.word;
        ASSERT_TRUE(mGame->parseBrickLine(line.c_str())) << c.word;
        ASSERT_EQ(mGame->bricks.size(), 1u) << c.word;
        CTarget* brick = mGame->bricks[0];
        // typeid on the object compares its exact class. A dynamic_cast would also accept a
        // derived class and so could miss a wrong one.
        EXPECT_TRUE(typeid(*brick) == c.type) << c.word;
        if (c.bonus) {
            // The bonus is the kind word without its ending "Surprise": UsualBallSurprise gives
            // UsualBall.
            EXPECT_EQ(static_cast<CSurpriseBrick*>(brick)->bonusName, c.bonus);
        }
    }
    mGame->clear();
    // Usual and Hard build the same class, so the type check above cannot tell them apart; the hit
    // points can.
    ASSERT_TRUE(mGame->parseBrickLine("Brick (4, 12) - (4, 12) Hard"));
    EXPECT_EQ(mGame->bricks[0]->hitPoints, 2);
}

// The level's limit, short of the registry's by the places kept for play, ends
// a row; the bricks before stay, and no brick is left standing outside the
// registry or counted without being placed.
TEST_F(LevelLoaderTest, TheObjectLimitEndsARowAndKeepsTheBricksBefore) {
    // Leaves exactly four places below the level's limit for a row that asks for ten.
    for (size_t i = 0; i < kLevelLimit - 4; ++i) {
        mGame->addObject(game_test::Owned(new game_test::TestObject("filler", nullptr)));
    }
    // The result is false although four bricks were placed, so false does not mean that the board
    // is unchanged.
    EXPECT_FALSE(mGame->parseBrickLine("Brick (0, 5) - (9, 5) Usual"));
    ExpectGridXs(GridXs(), {0, 1, 2, 3}, "row");
    EXPECT_EQ(mGame->objects.size(), kLevelLimit);
    EXPECT_EQ(BricksLeft, 4);
    // One line for the whole row, not one for each of the six bricks that found no place.
    EXPECT_EQ(LogCount("Level error: too many objects."), 1u);
}

TEST_F(LevelLoaderTest, TheBlockGoesOnAfterARowIsCutByTheLimit) {
    std::string lines;
    for (int y = 0; y < 5; ++y) lines += "Brick (0, " + std::to_string(y) + ") - (99, 0) Usual\n";
    lines += "Brick (0, 9) - (90, 9) Usual\n";  // 591 bricks in all
    // This row is the one that is cut: places 0 to 590 are taken, so its first brick has index 591
    // and the row ends at the limit. Being Hard, its bricks are known by their 2 hit points.
    lines += "Brick (0, 10) - (9, 10) Hard\n";
    lines += "DefaultTime (77)\n";
    BuildBlock(lines);
    ASSERT_EQ(mGame->bricks.size(), kLevelLimit);
    for (size_t i = 591; i < kLevelLimit; ++i) EXPECT_EQ(mGame->bricks[i]->hitPoints, 2);
    EXPECT_EQ(BricksLeft, static_cast<int32_t>(kLevelLimit));
    // The time stands after the cut row in the block, so reading it shows that the limit ends a
    // row and not the block.
    EXPECT_FLOAT_EQ(mGame->DefaultTime, 77.0f);
    EXPECT_EQ(LogCount("Level error: too many objects."), 1u);
    // The room kept for play takes the panel's runner.
    EXPECT_EQ(mGame->objects.size(), kLevelLimit + 1);
    // The runner is added after the bricks and goes one past the level's limit, which binds bricks
    // and robots but not this object.
    ASSERT_EQ(mGame->effects.size(), 1u);
    EXPECT_NE(dynamic_cast<CPanelRunner*>(mGame->effects[0]), nullptr);
}

TEST_F(LevelLoaderTest, ALevelBuildsWithTheLogLinesInOrder) {
    mGame->missionNumber = 2;
    WriteMission(2,
                 "LEVEL (1)\n{\nBrick (0, 10) - (1, 10) Usual\n}\nLEVEL (2)\n{\n"
                 "Brick (0, 10) - (2, 10) Hard\n}\n");
    // This test calls buildLevel itself, so it must remove the old log as Build does.
    std::remove("app.log");
    ASSERT_TRUE(mGame->buildLevel(2, 2));
    // The game keeps the path with a backslash, while WriteMission writes it with a forward slash.
    EXPECT_STREQ(mGame->levelPath, "Levels\\mission2.txt");
    EXPECT_EQ(LogLines(), (std::vector<std::string>{
                              "buildLevel(missionNumber=2, levelNumber=2) Start",
                              "Reading level data...",
                              "Levels found: 2",
                              "buildLevel() End",
                          }));
    ASSERT_EQ(mGame->bricks.size(), 3u);
    // Two hit points mark the Hard bricks of block 2; block 1 would have given two Usual ones.
    EXPECT_EQ(mGame->bricks[0]->hitPoints, 2);
    // The bricks, then the panel's runner.
    ASSERT_EQ(mGame->objects.size(), 4u);
    ASSERT_EQ(mGame->effects.size(), 1u);
    EXPECT_EQ(mGame->objects.back(), mGame->effects[0]);
    EXPECT_NE(dynamic_cast<CPanelRunner*>(mGame->effects[0]), nullptr);
}

TEST_F(LevelLoaderTest, AMissingFileBuildsAnEmptyLevelWithTheRunner) {
    // A value set beforehand shows that a missing file leaves the level count as it was instead of
    // setting it to zero.
    mGame->levelsFound = 12;
    // buildLevel still returns true without a file, since Build asserts it; the log is where the
    // failure shows.
    Build(3);
    EXPECT_EQ(LogLines(), (std::vector<std::string>{
                              "buildLevel(missionNumber=1, levelNumber=3) Start",
                              "The level file does not exist!",
                              "Levels found: 12",
                              "buildLevel() End",
                          }));
    EXPECT_TRUE(mGame->bricks.empty());
    EXPECT_TRUE(mGame->pendingRobots.empty());
    ASSERT_EQ(mGame->objects.size(), 1u);
    EXPECT_NE(dynamic_cast<CPanelRunner*>(mGame->objects[0]), nullptr);
}

TEST_F(LevelLoaderTest, TheBoardIsClearedAndTheRunnerKeepsItsPlace) {
    BuildBlock("Brick (0, 10) - (4, 10) Usual\n");
    ASSERT_EQ(mGame->effects.size(), 1u);
    // A mark on the runner: it must be found again after the next build, although the bricks
    // around it are replaced. The times below are set to values other than zero so that their
    // reset can be seen.
    mGame->effects[0]->y = 0.35f;
    mGame->playTime = 12.0f;
    mGame->inputStamp = 3.0f;
    BuildBlock("Brick (0, 10) - (1, 10) Usual\n");
    EXPECT_EQ(mGame->bricks.size(), 2u);
    EXPECT_EQ(BricksLeft, 2);
    ASSERT_EQ(mGame->effects.size(), 1u);
    EXPECT_FLOAT_EQ(mGame->effects[0]->y, 0.35f);
    EXPECT_FLOAT_EQ(mGame->playTime, 0.0f);
    EXPECT_FLOAT_EQ(mGame->inputStamp, 0.0f);
}

TEST_F(LevelLoaderTest, HeadersCountAndTheLevelCountIsNeverLowered) {
    std::string thirty;
    for (int i = 1; i <= 30; ++i) thirty += "LEVEL (" + std::to_string(i) + ")\n{\n}\n";
    WriteMission(1, thirty);
    Build(1);
    EXPECT_EQ(LogCount("Levels found: 30"), 1u);
    std::string ten;
    for (int i = 1; i <= 10; ++i) ten += "LEVEL (" + std::to_string(i) + ")\n{\n}\n";
    // The same mission now has only ten levels, yet the count stays at 30, in the game and in the
    // log line of this second build.
    WriteMission(1, ten);
    Build(1);
    EXPECT_EQ(mGame->levelsFound, 30);
    EXPECT_EQ(LogCount("Levels found: 30"), 1u);
}

// Only a line that begins with "LEVEL" and reads a number is a header.
TEST_F(LevelLoaderTest, LinesThatAreNoHeaders) {
    WriteMission(1,
                 "LEVEL (x)\nBrick (0, 1) - (0, 1) Usual\n}\n"
                 "LEVEL 7\nBrick (0, 2) - (0, 2) Usual\n}\n"
                 " LEVEL (7)\nBrick (0, 3) - (0, 3) Usual\n}\n"
                 "level (7)\nBrick (0, 4) - (0, 4) Usual\n}\n"
                 "LEVEL(7)\nBrick (0, 5) - (5, 5) Usual\n}\n");
    // The first block with a matching number is the one built, so six bricks prove that the blocks
    // above, with one brick each, were not taken for level 7. The blank before the bracket may be
    // missing.
    Build(7);
    // There is one header, numbered 7, and the count becomes 7: it follows the highest number, not
    // how many headers there are.
    EXPECT_EQ(mGame->levelsFound, 7);
    EXPECT_EQ(mGame->bricks.size(), 6u);
    // "LEVEL (x)" must not pass for level 0 because its number did not read.
    Build(0);
    EXPECT_TRUE(mGame->bricks.empty());
}

TEST_F(LevelLoaderTest, TheFirstOfTwoBlocksWithOneNumberIsBuilt) {
    WriteMission(1,
                 "LEVEL (2)\n{\nBrick (0, 1) - (2, 1) Usual\n}\n"
                 "LEVEL (2)\n{\nBrick (0, 1) - (6, 1) Usual\n}\n");
    Build(2);
    // Three bricks come from the first block alone; the second would give seven and both together
    // ten.
    EXPECT_EQ(mGame->bricks.size(), 3u);
}

// Without its end a block runs into the next: that header is an ignored line.
TEST_F(LevelLoaderTest, ABlockWithoutItsEndTakesInTheNextBlock) {
    WriteMission(1,
                 "LEVEL (4)\n{\nBrick (0, 1) - (1, 1) Usual\n"
                 "LEVEL (5)\n{\nBrick (0, 2) - (2, 2) Hard\n}\n"
                 "LEVEL (6)\n{\nBrick (0, 3) - (3, 3) Usual\n}\n");
    Build(4);
    // Block 4 runs on to the first closing brace, the one written for block 5: 2 + 3 = 5 bricks.
    // Block 6 stays out.
    EXPECT_EQ(mGame->bricks.size(), 5u);
    // Headers are counted through the whole file, also past the end of the block that is built.
    EXPECT_EQ(mGame->levelsFound, 6);
    // The header that was an ignored line inside block 4 still opens its own block when level 5 is
    // asked for.
    Build(5);
    EXPECT_EQ(mGame->bricks.size(), 3u);
    // A level whose header is missing builds empty.
    Build(9);
    EXPECT_TRUE(mGame->bricks.empty());
    EXPECT_EQ(mGame->objects.size(), 1u);
}

struct BlockCase {
    const char* lines;
    size_t bricks;
};

// Block ends and comments count only from the first column; brick lines may
// be indented; everything else is ignored without a word.
const BlockCase kBlockCases[] = {
    {"   Brick (0, 1) - (2, 1) Usual\n", 3},
    {"\tBrick (0, 1) - (2, 1) Usual\n", 3},
    {"  }\nBrick (0, 1) - (2, 1) Usual\n", 3},
    {"}\nBrick (0, 1) - (2, 1) Usual\n", 0},
    {"}Brick (0, 1) - (2, 1) Usual\n", 0},
    {"//Brick (0, 1) - (2, 1) Usual\n", 0},
    {"  // Brick (0, 1) - (2, 1) Usual\nBrick (0, 2) - (0, 2) Usual\n", 1},
    {"Bricks (0, 1) - (2, 1) Usual\nbrick (0, 1) - (2, 1) Usual\n", 0},
    {"{\n\n   \nnonsense here\nBrick (0, 1) - (0, 1) Usual\n", 1},
    {"Brick (0, 1) - (2, 1) Usual\r\nBrick (0, 2) - (1, 2) Hard 3\r\n", 5},
    {"Brick (0, 1) - (2, 1) Usual", 3},
};

TEST_F(LevelLoaderTest, LinesOfABlock) {
    for (const BlockCase& c : kBlockCases) {
        // No closing brace is added, so a case without its own ends with the file; the last case
        // has no line feed either and its brick must still be built.
        WriteMission(1, std::string("LEVEL (1)\n{\n") + c.lines);
        Build(1);
        EXPECT_EQ(mGame->bricks.size(), c.bricks) << c.lines;
    }
    // The carriage return before a line feed is no part of the suffix.
    WriteMission(1, "LEVEL (1)\r\n{\r\nBrick (0, 2) - (1, 2) Hard 3\r\n}\r\n");
    Build(1);
    ASSERT_EQ(mGame->bricks.size(), 2u);
    // A carriage return kept as part of the suffix would end up inside the model name, before
    // ".x".
    EXPECT_EQ(mGame->bricks[0]->modelName, "hardbrick3.x");
}

// A line is cut after 254 characters and the rest of it skipped: what stands
// beyond is neither read with the line nor taken as a line of its own.
TEST_F(LevelLoaderTest, OverLongLinesAreCut) {
    // Longer than the cut by itself, so whatever follows it is lost wherever the line begins.
    std::string padding(260, ' ');
    std::string longSuffix(300, 'k');
    BuildBlock("Brick (0, 1) - (1, 1)" + padding + "Usual\n" + "Brick (0, 2) - (0, 2) Usual" +
               padding + "Brick (0, 3) - (5, 3) Usual\n" + "Brick (0, 4) - (0, 4) Usual " +
               longSuffix + "\n" + "Brick (0, 5) - (2, 5) Hard\n");
    // The first line loses its kind and builds nothing, the second gives one brick and not the six
    // written behind its padding, the third one and the last three: 0 + 1 + 1 + 3 = 5.
    ASSERT_EQ(mGame->bricks.size(), 5u);
    // The text before the suffix takes 28 characters, so 254 - 28 = 226 letters of the 300 are
    // left.
    std::string cutSuffix(254 - std::string("Brick (0, 4) - (0, 4) Usual ").size(), 'k');
    EXPECT_EQ(mGame->bricks[1]->modelName, "brick" + cutSuffix + ".x");
    EXPECT_EQ(mGame->bricks[4]->hitPoints, 2);
}

TEST_F(LevelLoaderTest, TimeAndInstructions) {
    // Differs from the 90 in the block, so that the check proves the line was read.
    mGame->DefaultTime = 5.0f;
    BuildBlock(
        "DefaultTime (90)\nInstruction \"Destroy all the bricks\"\n"
        "Instruction \"Mind the \"robots\"\n");
    EXPECT_FLOAT_EQ(mGame->DefaultTime, 90.0f);
    EXPECT_EQ(mGame->instructionCount, 2);
    EXPECT_STREQ(mGame->instructions[0], "Destroy all the bricks");
    // The text ends at the next quote, so an instruction cannot hold quotes of its own.
    EXPECT_STREQ(mGame->instructions[1], "Mind the ");

    // The time is kept when the block has none or it does not read; the
    // instructions start again from the first slot.
    BuildBlock("DefaultTime (soon)\nDefaultTime(\nInstruction \"Again\n");
    EXPECT_FLOAT_EQ(mGame->DefaultTime, 90.0f);
    EXPECT_EQ(mGame->instructionCount, 1);
    // Without a closing quote the text runs to the end of the line.
    EXPECT_STREQ(mGame->instructions[0], "Again");

    // An instruction without quotes and an indented one take no slot. The time reads without a
    // blank before its bracket, and the brick behind it is not built: a line serves one purpose
    // only.
    BuildBlock(
        "Instruction without quotes\nInstruction \"\"\n  Instruction \"indented\"\n"
        "DefaultTime(60) Brick (0, 1) - (0, 1) Usual\n");
    EXPECT_EQ(mGame->instructionCount, 1);
    EXPECT_STREQ(mGame->instructions[0], "");
    EXPECT_FLOAT_EQ(mGame->DefaultTime, 60.0f);
    EXPECT_TRUE(mGame->bricks.empty());
}

TEST_F(LevelLoaderTest, InstructionsBeyondTheTenthAreDropped) {
    std::string lines;
    for (int i = 0; i < 12; ++i) lines += "Instruction \"line " + std::to_string(i) + "\"\n";
    BuildBlock(lines);
    EXPECT_EQ(mGame->instructionCount, CGame::kMaxInstructions);
    EXPECT_STREQ(mGame->instructions[9], "line 9");
}

struct RobotCase {
    const char* line;
    const std::type_info& type;
    bool inPlay;  // in the game's lists at once, else waiting for the serve
    const char* model;
    int32_t hitPoints;
    // Halves of the sizes that ReadRobotLine gives: 7 by 4 becomes 3.5 and 2.
    float halfWidth, halfHeight;
    // 200 is the value for a line that gives no period, or gives one without a path before it, as
    // the big fire robot's line does.
    int32_t firePeriod;
    std::vector<float> gridXs, gridYs;  // the path, the start point first
};

// Okr and Bomb robots are in play as soon as the level is built; Plain and Fire ones wait in
// pendingRobots. A waypoint equal to the start point is kept, so the Bomb lines give a path of two
// equal points.
const RobotCase kRobotCases[] = {
    {"Robots 1 0.08 2 (2,10) -(12,10)",
     typeid(CRobot),
     false,
     "robot1.x",
     2,
     3.5f,
     2.0f,
     200,
     {2, 12},
     {10, 10}},
    {"Robotb 2 0.1 4 (1, 9) -(13,9)-(13,11)-(1,11)",
     typeid(CRobot),
     false,
     "robot2.x",
     4,
     4.5f,
     3.0f,
     200,
     {1, 13, 13, 1},
     {9, 9, 11, 11}},
    {"RobotFires 1 0.15 3 (4, 15) -(14,15)-(4,15) 150",
     typeid(CRobotFire),
     false,
     "robot-fire1.x",
     3,
     3.5f,
     2.0f,
     150,
     {4, 14, 4},
     {15, 15, 15}},
    {"RobotFireb 2 0.15 3 (4, 15) 150",
     typeid(CRobotFire),
     false,
     "robot-fire2.x",
     3,
     4.5f,
     3.0f,
     200,
     {4},
     {15}},
    {"RobotOkrs 1 0.18 3 (2,8) -(12,8)",
     typeid(CRobotOkr),
     true,
     "robot-okr1.x",
     3,
     3.5f,
     1.85f,
     200,
     {2, 12},
     {8, 8}},
    {"  RobotOkrb 2 0.12 6 (3,11) -(11,11)",
     typeid(CRobotOkr),
     true,
     "robot-okr2.x",
     6,
     6.0f,
     3.0f,
     200,
     {3, 11},
     {11, 11}},
    {"RobotBombs 1 -0.2 3 (13,21) -(13,21) 250",
     typeid(CRobotBomb),
     true,
     "robot-bomb1.x",
     3,
     3.5f,
     1.85f,
     250,
     {13, 13},
     {21, 21}},
    {"RobotBombb 2 0.12 5 (1,21) -(1,21)",
     typeid(CRobotBomb),
     true,
     "robot-bomb2.x",
     5,
     6.0f,
     3.0f,
     200,
     {1, 1},
     {21, 21}},
};

TEST_F(LevelLoaderTest, RobotLinesBuildTheirRobots) {
    for (const RobotCase& c : kRobotCases) {
        BuildBlock(std::string(c.line) + "\n");
        // Both lists are checked, so that a robot held in the wrong one, or in both, is noticed.
        std::vector<CTarget*>& list = c.inPlay ? mGame->robots : mGame->pendingRobots;
        std::vector<CTarget*>& other = c.inPlay ? mGame->pendingRobots : mGame->robots;
        ASSERT_EQ(list.size(), 1u) << c.line;
        EXPECT_TRUE(other.empty()) << c.line;
        EXPECT_TRUE(mGame->bricks.empty()) << c.line;
        // The robots in play stand before the panel's runner in the master list.
        EXPECT_EQ(mGame->objects.size(), c.inPlay ? 2u : 1u) << c.line;
        if (c.inPlay) {
            EXPECT_EQ(mGame->objects[0], list[0]) << c.line;
        }
        CTarget* target = list[0];
        EXPECT_TRUE(typeid(*target) == c.type) << c.line;
        auto* robot = static_cast<CRobot*>(target);
        EXPECT_EQ(robot->modelName, c.model) << c.line;
        EXPECT_EQ(robot->hitPoints, c.hitPoints) << c.line;
        EXPECT_FLOAT_EQ(robot->halfWidth, c.halfWidth) << c.line;
        EXPECT_FLOAT_EQ(robot->halfHeightUp, c.halfHeight) << c.line;
        EXPECT_FLOAT_EQ(robot->z, 65.0f) << c.line;
        EXPECT_EQ(robot->firePeriod, c.firePeriod) << c.line;
        // The sizes are asserted because the loop below indexes the lists on both sides.
        ASSERT_EQ(robot->pathX.size(), c.gridXs.size()) << c.line;
        ASSERT_EQ(robot->pathY.size(), c.gridYs.size()) << c.line;
        for (size_t i = 0; i < c.gridXs.size(); ++i) {
            EXPECT_FLOAT_EQ(robot->pathX[i], GridToBoardX(c.gridXs[i])) << c.line;
            EXPECT_FLOAT_EQ(robot->pathY[i], GridToBoardY(c.gridYs[i])) << c.line;
        }
        // The robot stands on the first point of its path, which is the start point and not the
        // first waypoint.
        EXPECT_FLOAT_EQ(robot->x, GridToBoardX(c.gridXs[0])) << c.line;
        EXPECT_FLOAT_EQ(robot->y, GridToBoardY(c.gridYs[0])) << c.line;
    }
}

// A robot shows one square per hit point in a row across the board: a level
// gives it at most what that row shows, with a log line, and it plays.
TEST_F(LevelLoaderTest, RobotHitPointsAreBoundedToTheRowOfSquares) {
    // The values lie around the bound of 110: the largest 32-bit integer and 111 are cut, while
    // 110 is kept and gives no log line.
    BuildBlock(
        "Brick (2, 20) - (6, 20) Usual\n"
        "RobotOkrs 1 0.3 2147483647 (9,15)-(14,15)-(4,15)\n"
        "RobotFireb 1 0.2 111 (2,8) -(12,8) 50\n"
        "RobotBombs 1 0.2 110 (2,8) -(12,8)\n");
    ASSERT_EQ(mGame->robots.size(), 2u);
    ASSERT_EQ(mGame->pendingRobots.size(), 1u);
    EXPECT_EQ(mGame->robots[0]->hitPoints, CRobotBase::kMostHitPointsShown);
    EXPECT_EQ(mGame->robots[1]->hitPoints, 110);
    // The bound holds for waiting robots too, not only for those already in play.
    EXPECT_EQ(mGame->pendingRobots[0]->hitPoints, CRobotBase::kMostHitPointsShown);
    EXPECT_EQ(LogCount("Level error: robot hit points 2147483647 bounded to 110."), 1u);
    EXPECT_EQ(LogCount("Level error: robot hit points 111 bounded to 110."), 1u);
    for (CTarget* robot : mGame->robots) robot->draw(0);

    CTarget* robot = mGame->robots[0];
    // The loop strikes 109 times, one short of the bound, so the robot is still alive after it and
    // the next hit destroys it.
    for (int hit = 1; hit < CRobotBase::kMostHitPointsShown; ++hit) robot->damage();
    EXPECT_FALSE(robot->dead);
    robot->damage();
    EXPECT_TRUE(robot->dead) << "destroyed by its last hit point";
}

TEST_F(LevelLoaderTest, RobotLinesThatBuildNothing) {
    // In order: a blank before the comma, no start point, a speed that is no number, a lower-case
    // word and a comment. None of them may leave a robot in either list.
    BuildBlock(
        "Robots 1 0.08 2 (2 ,10) -(12,10)\nRobotOkrs 1 0.08 2\nRobotOkrs 1 x 2 (1,1)\n"
        "robots 1 0.08 2 (2,10)\n// Robots 1 0.08 2 (2,10)\n");
    EXPECT_TRUE(mGame->robots.empty());
    EXPECT_TRUE(mGame->pendingRobots.empty());
    EXPECT_EQ(mGame->objects.size(), 1u);
}

// Only the robots that play from the start count against the limit; the
// others wait outside the master list.
TEST_F(LevelLoaderTest, TheObjectLimitRefusesTheRobotsInPlay) {
    // Takes up the level's whole share, so that not even one robot in play fits.
    for (size_t i = 0; i < kLevelLimit; ++i) {
        mGame->addObject(game_test::Owned(new game_test::TestObject("filler", nullptr)));
    }
    std::remove("app.log");
    EXPECT_FALSE(mGame->parseRobotLine("RobotOkrs 1 0.18 3 (2,8) -(12,8)"));
    EXPECT_FALSE(mGame->parseRobotLine("RobotBombs 1 0.2 3 (2,8) -(12,8)"));
    // The result is false here too, yet this robot and the next are kept, as the two entries in
    // pendingRobots show. Do not read false as a robot that was dropped.
    EXPECT_FALSE(mGame->parseRobotLine("Robots 1 0.18 3 (2,8) -(12,8)"));
    EXPECT_FALSE(mGame->parseRobotLine("RobotFireb 1 0.18 3 (2,8) -(12,8)"));
    EXPECT_TRUE(mGame->robots.empty());
    EXPECT_EQ(mGame->pendingRobots.size(), 2u);
    EXPECT_EQ(mGame->objects.size(), kLevelLimit);
    // Two lines for four robots: the waiting ones never met the limit.
    EXPECT_EQ(LogCount("Level error: too many objects."), 2u);

    mGame->clear();
    // The same line that was refused above succeeds once there is room, so the full list alone was
    // the reason.
    EXPECT_TRUE(mGame->parseRobotLine("RobotOkrs 1 0.18 3 (2,8) -(12,8)"));
    EXPECT_EQ(mGame->robots.size(), 1u);
}

}  // namespace
