// The cost of building the largest shipped level, with the game's images in
// the texture table as they are in play.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>
#include <utility>

#include "engine/GraphicsEngine.h"
#include "game/Game.h"
#include "platform/SexyAppBase.h"
#include "support/TempFolder.h"

namespace {

// A headless window over a copy of the game's data, in a folder of its own.
class LevelBoard {
public:
    LevelBoard() : mFolder(MakeTempFolder()) {
        std::filesystem::current_path(mFolder);
        CopyGameData();
        mApp.mChangeDirToProgramFolder = false;
        mApp.mWidth = 800;
        mApp.mHeight = 600;
        mApp.Init();
        FieldBorders.clear();
        game = std::make_unique<CGame>(0);
        gGame = game.get();
    }
    ~LevelBoard() {
        gGame = nullptr;
        game.reset();
        FieldBorders.clear();
        DeleteAllTexturesMIPMAP();
        std::filesystem::current_path(std::filesystem::temp_directory_path());
        std::filesystem::remove_all(mFolder);
    }

    void Build(int mission, int level) {
        game->missionNumber = mission;
        game->levelNumber = level;
        game->buildLevel(mission, level);
    }

    // The mission and level with the most objects on the board.
    std::pair<int, int> LargestLevel() {
        std::pair<int, int> largest{1, 1};
        size_t most = 0;
        for (int mission = 1; mission <= 3; ++mission) {
            for (int level = 1; level <= 30; ++level) {
                Build(mission, level);
                size_t objects = game->objects.size() + game->pendingRobots.size();
                if (objects > most) {
                    most = objects;
                    largest = {mission, level};
                }
            }
        }
        return largest;
    }

    std::unique_ptr<CGame> game;

private:
    std::string mFolder;
    Sexy::SexyAppBase mApp;
};

// One board for the whole run: the log stays in the folder of the first one.
LevelBoard& Board() {
    static LevelBoard board;
    return board;
}

void BM_BuildLargestLevel(benchmark::State& state) {
    LevelBoard& board = Board();
    auto [mission, level] = board.LargestLevel();
    board.Build(mission, level);
    state.SetLabel("mission " + std::to_string(mission) + " level " + std::to_string(level) + ", " +
                   std::to_string(board.game->objects.size()) + " objects");
    unsigned builds = 0;
    for (auto _ : state) {
        board.Build(mission, level);
        // Every build writes four lines to the log.
        if (++builds % 4096 == 0) std::remove("app.log");
    }
}
BENCHMARK(BM_BuildLargestLevel)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
