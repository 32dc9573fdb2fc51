#pragma once
// The brick and robot lines of the level files, as read.
#include <cstdint>
#include <string>
#include <vector>

// The brick and robot lines of the level files as read, before anything is
// built from them. Points are on the level grid (x across, y up).

// The board point (and the playing plane's depth) of a grid point.
float GridToBoardX(float gridX);
float GridToBoardY(float gridY);
constexpr float kPlayingPlaneZ = 65.0f;

// "Brick (x1, y1) - (x2, y2) Kind [suffix] [D:speed]": a row of bricks at y1
// from the smaller x to the larger, or one brick running from point 1 to
// point 2.
struct BrickLine {
    int fields = 0;  // fields read; a line of fewer than 6 builds nothing
    float x1 = 0.0f, y1 = 0.0f, x2 = 0.0f, y2 = 0.0f;
    std::string kind;
    std::string suffix;
    bool moving = false;
    float motionSpeed = 0.0f;  // board units per tick; a field that is no "D:<number>" gives 0
};

// False for a line of fewer than 6 fields.
bool ReadBrickLine(const char* line, BrickLine& brick);

enum class RobotKind { Plain, Fire, Okr, Bomb };

// "Kind suffix speed hitPoints (x,y) -(x,y)-(x,y)... firePeriod".
struct RobotLine {
    int fields = 0;  // fields read
    std::string word;
    RobotKind kind = RobotKind::Plain;
    float width = 0.0f, height = 0.0f;  // board units, from the word
    std::string suffix;
    float speed = 0.0f;
    int32_t hitPoints = 0;
    float startX = 0.0f, startY = 0.0f;
    std::vector<float> waypointsX, waypointsY;  // the path after the start point
    int32_t firePeriod = 200;
};

// True when word is one of the eight robot words.
bool IsRobotWord(const std::string& word);
// False for a line that is no robot's word or that stops before its start
// point is read: such a line builds nothing.
bool ReadRobotLine(const char* line, RobotLine& robot);
