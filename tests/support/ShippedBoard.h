#pragma once
// The game object on a copy of the shipped data, in a folder of its own,
// under a headless 800 by 600 window: for benchmarks that measure the real
// levels. One board per process (the log stays in the first one's folder).
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <utility>

#include "engine/GraphicsEngine.h"
#include "engine/LangText.h"
#include "game/Game.h"
#include "platform/SexyAppBase.h"
#include "support/HeadlessApp.h"
#include "support/TempFolder.h"

class ShippedBoard {
public:
    ShippedBoard() : mFolder(MakeTempFolder()) {
        // Headless: SDL's dummy drivers unless the caller chose others.
        setenv("SDL_VIDEODRIVER", "dummy", 0);
        setenv("SDL_AUDIODRIVER", "dummy", 0);
        std::filesystem::current_path(mFolder);
        CopyGameData();
        SetLanguageName("ENGLISH");
        StartHeadless(app);
        FieldBorders.clear();
        game = std::make_unique<CGame>(0);
        gGame = game.get();
    }
    ~ShippedBoard() {
        gGame = nullptr;
        game.reset();
        FieldBorders.clear();
        SetGraphics(0, nullptr);
        DeleteAllTexturesMIPMAP();
        std::filesystem::current_path(std::filesystem::temp_directory_path());
        std::filesystem::remove_all(mFolder);
    }
    ShippedBoard(const ShippedBoard&) = delete;
    ShippedBoard& operator=(const ShippedBoard&) = delete;

    void Build(int mission, int level) {
        game->missionNumber = mission;
        game->levelNumber = level;
        game->buildLevel(mission, level);
    }

    // The mission and level of the 90 whose built board the measure rates
    // highest (the first of equals).
    std::pair<int, int> Busiest(const std::function<size_t(const CGame&)>& measure) {
        std::pair<int, int> busiest{1, 1};
        size_t most = 0;
        for (int mission = 1; mission <= 3; ++mission) {
            for (int level = 1; level <= 30; ++level) {
                Build(mission, level);
                const size_t value = measure(*game);
                if (value > most) {
                    most = value;
                    busiest = {mission, level};
                }
            }
        }
        return busiest;
    }

    Sexy::SexyAppBase app;
    std::unique_ptr<CGame> game;

private:
    std::string mFolder;
};
