// The level loader: a level of a mission file built into bricks, robots and instructions.
#include <algorithm>
#include <cstdio>
#include <cstring>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/Log.h"
#include "engine/TextCell.h"
#include "game/FormatScanner.h"
#include "game/Game.h"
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
#include "platform/FileSystem.h"

namespace {

// The level files hold lines of at most 254 characters. A longer line is cut
// there and the rest of it, up to its line feed, is skipped, so that it can
// neither run into the next line nor stop the reading.
constexpr size_t kMaxLineLength = 254;

// The lines of a mission file: each ends at a line feed, a carriage return
// before it is dropped. A file that cannot be read has no lines.
std::vector<std::string> SplitLines(const std::string& contents) {
    std::vector<std::string> lines;
    size_t start = 0;
    while (start < contents.size()) {
        size_t end = contents.find('\n', start);
        if (end == std::string::npos) end = contents.size();
        std::string_view line(contents.data() + start, end - start);
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        // A line is read as text: a zero byte ends it.
        line = line.substr(0, std::min(line.find('\0'), line.size()));
        lines.emplace_back(line.substr(0, std::min(line.size(), kMaxLineLength)));
        start = end + 1;
    }
    return lines;
}

bool BeginsWith(const std::string& line, const char* word) {
    return line.compare(0, std::strlen(word), word) == 0;
}

// A header is a line beginning with "LEVEL" that reads a number.
bool ReadHeader(const std::string& line, int32_t& number) {
    return BeginsWith(line, "LEVEL") && CFormatScanner::Scan(line, "LEVEL (%d)", &number) == 1;
}

enum class BrickClass {
    Usual,
    Bomb,
    Always,
    Switch,
    TripleSwitch,
    Transparent,
    Brother,
    Partial,
    UPartial,
    Animated,
    Surprise
};

struct BrickKind {
    const char* word;
    BrickClass brickClass;
    int32_t hitPoints;      // the usual and the hard brick
    const char* bonusName;  // the surprise bricks
};

const BrickKind kBrickKinds[] = {
    {"Usual", BrickClass::Usual, 1, nullptr},
    {"Hard", BrickClass::Usual, 2, nullptr},
    {"Bomb", BrickClass::Bomb, 0, nullptr},
    {"Always", BrickClass::Always, 0, nullptr},
    {"Switch", BrickClass::Switch, 0, nullptr},
    {"3Switch", BrickClass::TripleSwitch, 0, nullptr},
    {"Transparent", BrickClass::Transparent, 0, nullptr},
    {"Brother", BrickClass::Brother, 0, nullptr},
    {"Partial", BrickClass::Partial, 0, nullptr},
    {"UPartial", BrickClass::UPartial, 0, nullptr},
    {"Animated", BrickClass::Animated, 0, nullptr},
    {"LifeSurprise", BrickClass::Surprise, 0, "Life"},
    {"SlowSurprise", BrickClass::Surprise, 0, "Slow"},
    {"FastSurprise", BrickClass::Surprise, 0, "Fast"},
    {"3Surprise", BrickClass::Surprise, 0, "3"},
    {"7Surprise", BrickClass::Surprise, 0, "7"},
    {"SmallSurprise", BrickClass::Surprise, 0, "Small"},
    {"BigSurprise", BrickClass::Surprise, 0, "Big"},
    {"UsualBallSurprise", BrickClass::Surprise, 0, "UsualBall"},
    {"PlasmaSurprise", BrickClass::Surprise, 0, "Plasma"},
    {"FireBallSurprise", BrickClass::Surprise, 0, "FireBall"},
    {"BulletSurprise", BrickClass::Surprise, 0, "Bullet"},
    {"MissileSurprise", BrickClass::Surprise, 0, "Missile"},
    {"SuperMissileSurprise", BrickClass::Surprise, 0, "SuperMissile"},
    {"MagnetSurprise", BrickClass::Surprise, 0, "Magnet"},
    {"ShieldSurprise", BrickClass::Surprise, 0, "Shield"},
    {"WallSurprise", BrickClass::Surprise, 0, "Wall"},
};

const BrickKind* FindBrickKind(const std::string& word) {
    for (const BrickKind& kind : kBrickKinds) {
        if (word == kind.word) return &kind;
    }
    return nullptr;
}

CBrick* CreateBrick(const BrickKind& kind, float x, float y, const std::string& suffix) {
    const float z = kPlayingPlaneZ;
    switch (kind.brickClass) {
        case BrickClass::Usual:
            return new CUsualBrick(x, y, z, kind.hitPoints, suffix);
        case BrickClass::Bomb:
            return new CBombBrick(x, y, z, suffix);
        case BrickClass::Always:
            return new CAlwaysBrick(x, y, z, suffix);
        case BrickClass::Switch:
            return new CSwitchBrick(x, y, z, suffix);
        case BrickClass::TripleSwitch:
            return new CTripleSwitchBrick(x, y, z, suffix);
        case BrickClass::Transparent:
            return new CTransparentBrick(x, y, z, suffix);
        case BrickClass::Brother:
            return new CBrotherBrick(x, y, z, suffix);
        case BrickClass::Partial:
            return new CPartialBrick(x, y, z, suffix);
        case BrickClass::UPartial:
            return new CUPartialBrick(x, y, z, suffix);
        case BrickClass::Animated:
            return new CAnimatedBrick(x, y, z, suffix);
        case BrickClass::Surprise:
            return new CSurpriseBrick(x, y, z, kind.bonusName, suffix);
    }
    return nullptr;
}

BrickPoint BoardPoint(float gridX, float gridY) {
    return BrickPoint{GridToBoardX(gridX), GridToBoardY(gridY), kPlayingPlaneZ};
}

void MakeMoving(CBrick& brick, const BrickLine& line) {
    BrickPoint from = BoardPoint(line.x1, line.y1);
    brick.x = from.x;
    brick.y = from.y;
    brick.z = from.z;
    brick.motionFrom = from;
    brick.motionTo = BoardPoint(line.x2, line.y2);
    brick.motionSpeed = line.motionSpeed;
    brick.moving = 1;
    brick.period = 0.02f;
}

std::vector<float> BoardXs(const std::vector<float>& gridXs) {
    std::vector<float> xs;
    for (float x : gridXs) xs.push_back(GridToBoardX(x));
    return xs;
}

std::vector<float> BoardYs(const std::vector<float>& gridYs) {
    std::vector<float> ys;
    for (float y : gridYs) ys.push_back(GridToBoardY(y));
    return ys;
}

// A robot is drawn with one square per hit point; a level that gives it more
// than the row can show plays with the most it can show.
void BoundHitPoints(RobotLine& line) {
    if (line.hitPoints <= CRobotBase::kMostHitPointsShown) return;
    char text[kTextCell];
    std::snprintf(text, sizeof text, "Level error: robot hit points %d bounded to %d.",
                  line.hitPoints, CRobotBase::kMostHitPointsShown);
    WriteLog(text, 0);
    line.hitPoints = CRobotBase::kMostHitPointsShown;
}

CTarget* CreateRobot(const RobotLine& line) {
    const float x = GridToBoardX(line.startX);
    const float y = GridToBoardY(line.startY);
    const float z = kPlayingPlaneZ;
    const std::vector<float> pathX = BoardXs(line.waypointsX);
    const std::vector<float> pathY = BoardYs(line.waypointsY);
    switch (line.kind) {
        case RobotKind::Plain:
            return new CRobot(x, y, z, pathX, pathY, line.speed, line.suffix, line.width,
                              line.height, line.hitPoints);
        case RobotKind::Fire:
            return new CRobotFire(x, y, z, pathX, pathY, line.speed, line.suffix, line.width,
                                  line.height, line.hitPoints, line.firePeriod);
        case RobotKind::Okr:
            return new CRobotOkr(x, y, z, pathX, pathY, line.speed, line.suffix, line.width,
                                 line.height, line.hitPoints);
        case RobotKind::Bomb:
            return new CRobotBomb(x, y, z, pathX, pathY, line.speed, line.suffix, line.width,
                                  line.height, line.hitPoints, line.firePeriod);
    }
    return nullptr;
}

// The text between the first and the second double quote, or to the end of
// the line when there is no second one; nothing without a first quote.
bool ReadInstruction(const std::string& line, std::string& text) {
    size_t open = line.find('"');
    if (open == std::string::npos) return false;
    size_t close = line.find('"', open + 1);
    text = line.substr(open + 1, close == std::string::npos ? std::string::npos : close - open - 1);
    return true;
}

// One line of the wanted block; false at the block end.
bool ReadBlockLine(CGame& game, const std::string& line) {
    if (BeginsWith(line, "}")) return false;
    if (BeginsWith(line, "//")) return true;
    if (BeginsWith(line, "DefaultTime")) {
        float time = 0.0f;
        if (CFormatScanner::Scan(line, "DefaultTime (%f)", &time) == 1) game.DefaultTime = time;
    } else if (BeginsWith(line, "Instruction")) {
        std::string instruction;
        // An Instruction beyond the last slot has nowhere to go and is dropped.
        if (game.instructionCount < CGame::kMaxInstructions && ReadInstruction(line, instruction)) {
            CopyText(game.instructions[game.instructionCount], instruction.c_str());
            ++game.instructionCount;
        }
    }
    std::string word;
    float x = 0.0f, y = 0.0f;
    std::string rest;
    if (CFormatScanner::Scan(line, "%s (%f, %f) %s", &word, &x, &y, &rest) < 1) return true;
    if (word == "Brick") {
        game.parseBrickLine(line.c_str());
    } else if (IsRobotWord(word)) {
        game.parseRobotLine(line.c_str());
    }
    return true;
}

}  // namespace

bool CGame::buildLevel(int32_t missionNumber, int32_t levelNumber) {
    char text[kTextCell];
    std::snprintf(text, sizeof text, "buildLevel(missionNumber=%d, levelNumber=%d) Start",
                  missionNumber, levelNumber);
    WriteLog(text, LOG_TIME);

    char fileName[32];
    std::snprintf(fileName, sizeof fileName, "mission%d.txt", this->missionNumber);
    std::snprintf(levelPath, sizeof levelPath, "Levels\\%s", fileName);
    playTime = 0.0f;
    inputStamp = 0.0f;
    instructionCount = 0;

    float runnerY = effects.empty() ? 0.0f : effects.front()->y;
    if (!objects.empty()) clear();

    std::string contents;
    bool opened = Sexy::ReadWholeFile(levelPath, contents);
    WriteLog(opened ? "Reading level data..." : "The level file does not exist!", 0);
    std::vector<std::string> lines = SplitLines(contents);

    for (const std::string& line : lines) {
        int32_t number = 0;
        if (ReadHeader(line, number) && number > levelsFound) levelsFound = number;
    }
    std::snprintf(text, sizeof text, "%s%d", "Levels found: ", levelsFound);
    WriteLog(text, 0);

    size_t at = 0;
    for (; at < lines.size(); ++at) {
        int32_t number = 0;
        if (ReadHeader(lines[at], number) && number == levelNumber) break;
    }
    for (++at; at < lines.size(); ++at) {
        if (!ReadBlockLine(*this, lines[at])) break;
    }

    playTime = 0.0f;
    inputStamp = 0.0f;
    addEffect(std::make_unique<CPanelRunner>(runnerY));
    reloadParticleTextures();
    WriteLog("buildLevel() End", LOG_TIME);
    return true;
}

// A brick is only built when the level has room for it, so that a refused
// brick never counts itself into the bricks left. The level stops short of the
// registry's limit, leaving room for the play that follows.
bool CGame::parseBrickLine(const char* line) {
    BrickLine brickLine;
    if (!line || !ReadBrickLine(line, brickLine)) return false;
    const BrickKind* kind = FindBrickKind(brickLine.kind);
    if (!kind) return false;
    float xmin = std::min(brickLine.x1, brickLine.x2);
    float xmax = std::max(brickLine.x1, brickLine.x2);
    for (float x = xmin; x <= xmax; x += 1.0f) {
        if (!levelHasRoom()) return false;
        std::unique_ptr<CBrick> brick(
            CreateBrick(*kind, GridToBoardX(x), GridToBoardY(brickLine.y1), brickLine.suffix));
        CBrick* placed = brick.get();
        if (!addBrick(std::move(brick))) return false;
        if (brickLine.moving) {
            MakeMoving(*placed, brickLine);
            return true;
        }
    }
    return true;
}

bool CGame::parseRobotLine(const char* line) {
    RobotLine robotLine;
    if (!line || !ReadRobotLine(line, robotLine)) return false;
    BoundHitPoints(robotLine);
    // The path robots wait for the first serve of the level and are counted
    // against the limit only then.
    if (robotLine.kind == RobotKind::Plain || robotLine.kind == RobotKind::Fire) {
        pendingRobots.push_back(CreateRobot(robotLine));
        return false;
    }
    if (!levelHasRoom()) return false;
    CTarget* robot = CreateRobot(robotLine);
    objects.push_back(robot);
    robots.push_back(robot);
    return true;
}
