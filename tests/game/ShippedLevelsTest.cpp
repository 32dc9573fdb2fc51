// Every level the game ships builds whole: the bricks and robots its design in
// tools/author_levels.py holds, within the object limit, with bricks to
// destroy and no error in the log.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <utility>

#include "game/Game.h"
#include "game/objects/bricks/Brick.h"
#include "support/TempFolder.h"

namespace {

// Runs the level script as a child process for the expected counts, then builds each listed level
// and compares the outcome with them. The counts travel as text through a pipe into a map keyed by
// mission and level, and the test walks that map. One game object serves the whole walk, so a
// build that kept bricks or robots of the level before would fail the counts.
struct LevelCounts {
    size_t bricks = 0;
    size_t robots = 0;
};

using Level = std::pair<int, int>;  // mission, level

// The counts the level designs give, one line "mission level bricks robots"
// per level.
std::map<Level, LevelCounts> DesignedCounts() {
    std::map<Level, LevelCounts> counts;
    std::string command = std::string("/usr/bin/python3 -B ") + ORBALO_SOURCE_DIR +
                          "/tools/author_levels.py --counts";
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe) return counts;
    std::string output;
    char buffer[4096];
    for (size_t read; (read = std::fread(buffer, 1, sizeof buffer, pipe)) > 0;) {
        output.append(buffer, read);
    }
    pclose(pipe);
    std::istringstream lines(output);
    int mission = 0, level = 0;
    LevelCounts entry;
    // Reading stops at the first token that is not a number, so broken output leaves a short or
    // empty map for the caller's size check.
    while (lines >> mission >> level >> entry.bricks >> entry.robots) {
        counts[{mission, level}] = entry;
    }
    return counts;
}

TEST(ShippedLevelsTest, EveryLevelBuildsAsDesigned) {
    std::filesystem::copy(GameFolder() + "/Levels", "Levels",
                          std::filesystem::copy_options::recursive);
    std::map<Level, LevelCounts> designed = DesignedCounts();
    ASSERT_EQ(designed.size(), 90u);

    FieldBorders.clear();
    auto game = std::make_unique<CGame>(0);
    gGame = game.get();
    for (const auto& [level, counts] : designed) {
        const std::string where =
            "mission " + std::to_string(level.first) + " level " + std::to_string(level.second);
        game->missionNumber = level.first;
        game->levelNumber = level.second;
        // The log starts anew for each level; otherwise the lines expected below could come from
        // an earlier build.
        std::remove("app.log");
        game->buildLevel(level.first, level.second);
        std::string log = ReadTextFile("app.log");
        EXPECT_EQ(log.find("Level error"), std::string::npos) << where;
        EXPECT_NE(log.find("Reading level data..."), std::string::npos) << where;
        EXPECT_NE(log.find("Levels found: 30\n"), std::string::npos) << where;
        EXPECT_EQ(game->bricks.size(), counts.bricks) << where;
        EXPECT_EQ(game->robots.size() + game->pendingRobots.size(), counts.robots) << where;
        // Waiting robots are added because they are not among the objects yet: the limit has to
        // hold once they all enter.
        EXPECT_LE(game->objects.size() + game->pendingRobots.size(), CGame::kMaxObjects) << where;
        EXPECT_GT(BricksLeft, 0) << where;
        EXPECT_EQ(game->effects.size(), 1u) << where;
    }
    gGame = nullptr;
    game.reset();
    FieldBorders.clear();
}

}  // namespace
