// The brick and robot lines as read: fields, suffix and motion, the robot's
// kind, size, path and fire period.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "game/LevelLine.h"

namespace {

// Feeds single lines of text to ReadBrickLine and ReadRobotLine and compares the filled BrickLine
// or RobotLine field by field, with no game object involved. The variants stand in tables whose
// loops add the line's text to a failure message. Points stay in grid units in these results; only
// this first test turns them into board units. The count in fields is checked for refused lines as
// well, since it shows how far the reading got before it stopped.
TEST(LevelLineTest, GridPointsBecomeBoardPoints) {
    // The expected numbers fit 5.61 per column around column 9 at 55, and 3.42 per row around row
    // 10 at 45: column 0 gives 55 - 9 * 5.61 = 4.51, row 22 gives 45 + 12 * 3.42 = 86.04.
    EXPECT_NEAR(GridToBoardX(0.0f), 4.51f, 1e-4f);
    EXPECT_FLOAT_EQ(GridToBoardY(10.0f), 45.0f);
    EXPECT_NEAR(GridToBoardX(14.0f), 83.05f, 1e-4f);
    EXPECT_NEAR(GridToBoardY(22.0f), 86.04f, 1e-4f);
    EXPECT_FLOAT_EQ(GridToBoardX(9.0f), 55.0f);
}

// For a refused line only fields and read are compared, so the other members of such a row are
// fillers.
struct BrickCase {
    const char* line;
    // Counts the values read before the first mismatch: "(3 , 20)" gives 2, the word and the 3,
    // because a blank stands where the comma must follow. Six are needed for a brick; words after
    // the eighth are not counted.
    int fields;
    bool read;
    const char* kind;
    const char* suffix;
    bool moving;
    float motionSpeed;
};

// The 7th word is a motion field when it holds a capital D; with 8 words the
// 8th always is, and a field that is no "D:<number>" gives speed 0.
const BrickCase kBrickCases[] = {
    {"Brick (3, 20) - (0, 20) Usual", 6, true, "Usual", "", false, 0.0f},
    {"Brick (1, 5) - (10, 5) Usual D:0.5", 7, true, "Usual", "", true, 0.5f},
    {"Brick (1, 5) - (3, 5) Usual 2", 7, true, "Usual", "2", false, 0.0f},
    {"Brick (1, 5) - (3, 5) Usual D1", 7, true, "Usual", "", true, 0.0f},
    {"Brick (1, 5) - (3, 5) Usual xD", 7, true, "Usual", "", true, 0.0f},
    {"Brick (1, 5) - (3, 5) Usual d:0.5", 7, true, "Usual", "d:0.5", false, 0.0f},
    {"Brick (1, 5) - (3, 5) Hard r x", 8, true, "Hard", "r", true, 0.0f},
    {"Brick (1, 5) - (3, 5) Hard r D:0.12", 8, true, "Hard", "r", true, 0.12f},
    {"Brick (1, 5) - (3, 5) Hard r D:0.12 extra", 8, true, "Hard", "r", true, 0.12f},
    // Without blanks the word runs on to the end: the line is one word.
    {"Brick(1,5)-(3,5)Usual", 1, false, "", "", false, 0.0f},
    {"Brick (1,5)-(3,5)Usual", 6, true, "Usual", "", false, 0.0f},
    {"   Brick (1, 5) - (3, 5) Usual", 6, true, "Usual", "", false, 0.0f},
    {"Brick (3 , 20) - (0, 20) Usual", 2, false, "", "", false, 0.0f},
    {"Brick (1, 5) - (3 , 5) Usual", 4, false, "", "", false, 0.0f},
    {"Brick (1, 5) (3, 5) Usual", 3, false, "", "", false, 0.0f},
    {"Brick (1, 5) - (3, 5)", 5, false, "", "", false, 0.0f},
    {"Brick", 1, false, "", "", false, 0.0f},
    {"", 0, false, "", "", false, 0.0f},
};

TEST(LevelLineTest, BrickLinesByTheirFields) {
    for (const BrickCase& c : kBrickCases) {
        // A new result for each case, so that no value of an earlier line can pass for one of this
        // line.
        BrickLine brick;
        EXPECT_EQ(ReadBrickLine(c.line, brick), c.read) << c.line;
        EXPECT_EQ(brick.fields, c.fields) << c.line;
        if (!c.read) continue;
        EXPECT_EQ(brick.kind, c.kind) << c.line;
        EXPECT_EQ(brick.suffix, c.suffix) << c.line;
        EXPECT_EQ(brick.moving, c.moving) << c.line;
        EXPECT_FLOAT_EQ(brick.motionSpeed, c.motionSpeed) << c.line;
    }
}

// Half steps and negative columns come through unchanged: the reader neither rounds nor limits a
// point.
TEST(LevelLineTest, BrickPointsAreKeptAsWritten) {
    BrickLine brick;
    ASSERT_TRUE(ReadBrickLine("Brick (11, 5.5) - (-1, 6) Usual D:0.3", brick));
    EXPECT_FLOAT_EQ(brick.x1, 11.0f);
    EXPECT_FLOAT_EQ(brick.y1, 5.5f);
    EXPECT_FLOAT_EQ(brick.x2, -1.0f);
    EXPECT_FLOAT_EQ(brick.y2, 6.0f);
}

TEST(LevelLineTest, RobotLineWithPathAndFirePeriod) {
    RobotLine robot;
    // The path is one word without blanks, so the blank after "(4,15)" ends it and 150 becomes the
    // eighth field.
    ASSERT_TRUE(ReadRobotLine("RobotFires 1 0.15 3 (4, 15) -(14,15)-(4,15) 150", robot));
    EXPECT_EQ(robot.fields, 8);
    EXPECT_EQ(robot.kind, RobotKind::Fire);
    EXPECT_EQ(robot.suffix, "1");
    EXPECT_FLOAT_EQ(robot.speed, 0.15f);
    EXPECT_EQ(robot.hitPoints, 3);
    EXPECT_FLOAT_EQ(robot.startX, 4.0f);
    EXPECT_FLOAT_EQ(robot.startY, 15.0f);
    // The start point is not among the waypoints; it has its own fields, and the robot built from
    // the line gets it as the first point of its path.
    EXPECT_EQ(robot.waypointsX, (std::vector<float>{14.0f, 4.0f}));
    EXPECT_EQ(robot.waypointsY, (std::vector<float>{15.0f, 15.0f}));
    EXPECT_EQ(robot.firePeriod, 150);
}

// Without a waypoint word the fire period is taken as one: no points, and the
// period stays 200.
TEST(LevelLineTest, FirePeriodOnlyAfterAWaypointWord) {
    RobotLine robot;
    ASSERT_TRUE(ReadRobotLine("RobotFires 1 0.15 3 (4, 15) 150", robot));
    // The 150 still counts as the seventh field although no point comes out of it.
    EXPECT_EQ(robot.fields, 7);
    EXPECT_TRUE(robot.waypointsX.empty());
    EXPECT_TRUE(robot.waypointsY.empty());
    EXPECT_EQ(robot.firePeriod, 200);

    ASSERT_TRUE(ReadRobotLine("Robots 1 0.08 2 (2,10)", robot));
    EXPECT_EQ(robot.fields, 6);
    EXPECT_TRUE(robot.waypointsX.empty());
    EXPECT_EQ(robot.firePeriod, 200);
}

// The two lists run in parallel: waypoint i is xs[i], ys[i], so they must have the same length.
struct WaypointCase {
    const char* word;
    std::vector<float> xs;
    std::vector<float> ys;
};

// The groups follow each other directly; the first that does not read ends
// the path quietly.
const WaypointCase kWaypointCases[] = {
    {"-(12,10)", {12.0f}, {10.0f}},
    {"-(1,2)-(3.5,-4)-(0,0)", {1.0f, 3.5f, 0.0f}, {2.0f, -4.0f, 0.0f}},
    {"-(1,2)x-(3,4)", {1.0f}, {2.0f}},
    {"-(1,2)-(3", {1.0f}, {2.0f}},
    {"-(1,2)-(3,4", {1.0f, 3.0f}, {2.0f, 4.0f}},
    {"(1,2)", {}, {}},
    {"-(1;2)", {}, {}},
    {"-(1,2)-", {1.0f}, {2.0f}},
};

// A group counts once both its numbers are read: "-(3,4" adds a point without its closing bracket,
// while "-(3" adds neither an x nor a y. A group must begin with its dash, so "(1,2)" gives
// nothing.
TEST(LevelLineTest, WaypointWords) {
    for (const WaypointCase& c : kWaypointCases) {
        RobotLine robot;
        std::string line = std::string("Robotb 2 0.1 4 (7,12) ") + c.word;
        // The line is accepted even if its path word yields no point; a bad path never refuses the
        // robot.
        ASSERT_TRUE(ReadRobotLine(line.c_str(), robot)) << line;
        EXPECT_EQ(robot.waypointsX, c.xs) << line;
        EXPECT_EQ(robot.waypointsY, c.ys) << line;
    }
}

TEST(LevelLineTest, StartPointRules) {
    RobotLine robot;
    EXPECT_FALSE(ReadRobotLine("Robots 1 0.08 2 (2 ,10) -(12,10)", robot));
    // Word, suffix, speed, hit points and the start x make five; the blank before the comma stops
    // the read there. Blanks before a number, as in the next line, do no harm.
    EXPECT_EQ(robot.fields, 5);
    EXPECT_TRUE(ReadRobotLine("Robots 1 0.08 2 ( 2, 10) -(12,10)", robot));
    EXPECT_FLOAT_EQ(robot.startX, 2.0f);
    EXPECT_FLOAT_EQ(robot.startY, 10.0f);
    EXPECT_EQ(robot.waypointsX, (std::vector<float>{12.0f}));
    // A line that stops before its start point builds nothing.
    EXPECT_FALSE(ReadRobotLine("Robots 1 0.08 2", robot));
    // These three fail for different reasons: a speed that is no number, a word without its size
    // letter, and a lower-case first letter.
    EXPECT_FALSE(ReadRobotLine("Robots 1 fast 2 (2,10)", robot));
    EXPECT_FALSE(ReadRobotLine("Robot 1 0.08 2 (2,10)", robot));
    EXPECT_FALSE(ReadRobotLine("robots 1 0.08 2 (2,10)", robot));
}

// Full extents; the robot object holds halves, so 7 by 3.7 here becomes 3.5 and 1.85 there.
struct Size {
    float width, height;
};

struct RobotKindCase {
    const char* stem;
    RobotKind kind;
    Size small, big;
};

// A robot line's word is its kind's stem and a last letter: s for the small
// robot, b for the big one.
const RobotKindCase kRobotKinds[] = {
    {"Robot", RobotKind::Plain, {7.0f, 4.0f}, {9.0f, 6.0f}},
    {"RobotFire", RobotKind::Fire, {7.0f, 4.0f}, {9.0f, 6.0f}},
    {"RobotOkr", RobotKind::Okr, {7.0f, 3.7f}, {12.0f, 6.0f}},
    {"RobotBomb", RobotKind::Bomb, {7.0f, 3.7f}, {12.0f, 6.0f}},
};

TEST(LevelLineTest, RobotWordsGiveKindAndSize) {
    for (const RobotKindCase& c : kRobotKinds) {
        // Four stems with two letters make eight words, each of which must give its own kind and
        // size.
        for (const auto& [letter, size] : {std::pair{"s", c.small}, std::pair{"b", c.big}}) {
            const std::string word = std::string(c.stem) + letter;
            const std::string line = word + " 1 0.1 2 (1,1) -(5,1) 120";
            RobotLine robot;
            ASSERT_TRUE(ReadRobotLine(line.c_str(), robot)) << line;
            EXPECT_TRUE(IsRobotWord(word));
            EXPECT_EQ(robot.word, word);
            EXPECT_EQ(robot.kind, c.kind) << line;
            EXPECT_FLOAT_EQ(robot.width, size.width) << line;
            EXPECT_FLOAT_EQ(robot.height, size.height) << line;
        }
        RobotLine robot;
        const std::string stemOnly = std::string(c.stem) + " 1 0.1 2 (1,1)";
        // RobotBomb is the delicate stem, as it already ends in b: it must not be taken for the
        // big robot of a kind "RobotBom".
        EXPECT_FALSE(ReadRobotLine(stemOnly.c_str(), robot)) << "no size letter: " << c.stem;
    }
    EXPECT_FALSE(IsRobotWord("Brick"));
    EXPECT_FALSE(IsRobotWord("RobotOkr"));
}

}  // namespace
