// The brick and robot lines read word by word, and the level grid on the board.
#include "game/LevelLine.h"

#include <string_view>

#include "game/FormatScanner.h"

namespace {

// One grid cell is 5.61 by 3.42 board units; grid (9, 10) is the board's
// point (55, 45).
constexpr float kCellWidth = 5.61f;
constexpr float kCellHeight = 3.42f;

struct RobotWord {
    const char* word;
    RobotKind kind;
    float width;
    float height;
};

// The last letter tells the small (s) or the big (b) robot.
const RobotWord kRobotWords[] = {
    {"Robots", RobotKind::Plain, 7.0f, 4.0f},    {"Robotb", RobotKind::Plain, 9.0f, 6.0f},
    {"RobotFires", RobotKind::Fire, 7.0f, 4.0f}, {"RobotFireb", RobotKind::Fire, 9.0f, 6.0f},
    {"RobotOkrs", RobotKind::Okr, 7.0f, 3.7f},   {"RobotOkrb", RobotKind::Okr, 12.0f, 6.0f},
    {"RobotBombs", RobotKind::Bomb, 7.0f, 3.7f}, {"RobotBombb", RobotKind::Bomb, 12.0f, 6.0f},
};

const RobotWord* FindRobotWord(const std::string& word) {
    for (const RobotWord& entry : kRobotWords) {
        if (word == entry.word) return &entry;
    }
    return nullptr;
}

// The waypoint word is a chain of "-(x,y)" groups; the first group that does
// not read ends the path.
void ReadWaypoints(std::string rest, RobotLine& robot) {
    while (!rest.empty()) {
        float x = 0.0f, y = 0.0f;
        std::string next;
        int read = CFormatScanner::Scan(rest, "-(%f,%f)%s", &x, &y, &next);
        if (read < 2) return;
        robot.waypointsX.push_back(x);
        robot.waypointsY.push_back(y);
        rest = read == 3 ? next : std::string();
    }
}

}  // namespace

float GridToBoardX(float gridX) {
    return (gridX - 9.0f) * kCellWidth + 55.0f;
}

float GridToBoardY(float gridY) {
    return (gridY - 10.0f) * kCellHeight + 45.0f;
}

// The 7th word is a motion field only when it holds a capital D; with 8
// words the 8th always is, whatever it holds.
bool ReadBrickLine(const char* line, BrickLine& brick) {
    brick = BrickLine();
    std::string word, seventh, eighth;
    brick.fields =
        CFormatScanner::Scan(line, "%s (%f, %f) - (%f, %f) %s %s %s", &word, &brick.x1, &brick.y1,
                             &brick.x2, &brick.y2, &brick.kind, &seventh, &eighth);
    if (brick.fields < 6) return false;
    std::string motion;
    if (brick.fields == 7 && seventh.find('D') != std::string::npos) {
        motion = seventh;
    } else if (brick.fields == 7) {
        brick.suffix = seventh;
    } else if (brick.fields == 8) {
        brick.suffix = seventh;
        motion = eighth;
    }
    brick.moving = brick.fields > 6 && !motion.empty();
    if (brick.moving && CFormatScanner::Scan(motion, "D:%f", &brick.motionSpeed) != 1) {
        brick.motionSpeed = 0.0f;
    }
    return true;
}

bool IsRobotWord(const std::string& word) {
    return FindRobotWord(word) != nullptr;
}

bool ReadRobotLine(const char* line, RobotLine& robot) {
    robot = RobotLine();
    std::string waypoints;
    robot.fields = CFormatScanner::Scan(
        line, "%s %s %f %d (%f,%f)%s %d", &robot.word, &robot.suffix, &robot.speed,
        &robot.hitPoints, &robot.startX, &robot.startY, &waypoints, &robot.firePeriod);
    const RobotWord* kind = FindRobotWord(robot.word);
    if (!kind || robot.fields < 6) return false;
    robot.kind = kind->kind;
    robot.width = kind->width;
    robot.height = kind->height;
    ReadWaypoints(waypoints, robot);
    return true;
}
