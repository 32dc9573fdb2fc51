// One whole frame of the game scene on the shipped data, drawn by SDL's
// software renderer at 800 by 600: the level of the three missions with the
// most bricks, the paddle, a ball, the walls, the panel and a typing log.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "engine/GraphicsEngine.h"
#include "engine/LangText.h"
#include "game/Game.h"
#include "game/objects/Ball.h"
#include "game/objects/DeviceComplex.h"
#include "platform/RenderTarget.h"
#include "platform/RendererGraphics.h"
#include "platform/SexyAppBase.h"
#include "support/HeadlessApp.h"
#include "support/TempFolder.h"

namespace {

// Headless: SDL's dummy video and audio drivers, set before anything starts.
const bool kDummyDrivers = [] {
    setenv("SDL_VIDEODRIVER", "dummy", 0);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    return true;
}();

class BusiestLevel {
public:
    BusiestLevel() : mFolder(MakeTempFolder()) {
        std::filesystem::current_path(mFolder);
        CopyGameData();
        SetLanguageName("ENGLISH");
        StartHeadless(mApp);
        mGraphics = std::make_unique<Sexy::RendererGraphics>(mApp.GetRenderTarget());
        SetGraphics(mApp.mHWnd, mGraphics.get());
        mGame = std::make_unique<CGame>(0);
        gGame = mGame.get();
        BuildBusiestLevel();
        mGame->device = new DeviceComplex(44.0f, DeviceComplex::kRestY, DeviceComplex::kBoardDepth);
        auto* ball = new CBall(46.0f, 18.3f, 0.3f, 18.3f - 0.3f * 46.0f, 0.4f, 0, 0, -1.0f);
        mGame->balls.push_back(ball);
        mGame->addObject(ball);
        mGame->GameMode = PLAY;
        mGame->frameTime = 0.01;
        mGame->score = 12345;
        mGame->lives = 3;
        mGame->playTime = 75.0f;
        mGame->postMessage("Level 1");
        mGame->postMessage("Get ready!");
    }
    ~BusiestLevel() {
        gGame = nullptr;
        mGame.reset();
        SetGraphics(0, nullptr);
        DeleteAllTexturesMIPMAP();
        std::filesystem::current_path(std::filesystem::temp_directory_path());
        std::filesystem::remove_all(mFolder);
    }

    void Frame() {
        mApp.GetRenderTarget()->Clear();
        mGame->drawGame();
        mApp.GetRenderTarget()->Present();
    }
    int32_t Bricks() const { return static_cast<int32_t>(mGame->bricks.size()); }
    int32_t Mission() const { return mGame->missionNumber; }
    int32_t Level() const { return mGame->levelNumber; }

private:
    void BuildBusiestLevel() {
        size_t most = 0;
        int32_t bestMission = 1, bestLevel = 1;
        for (int32_t mission = 1; mission <= 3; ++mission) {
            for (int32_t level = 1; level <= 30; ++level) {
                Build(mission, level);
                if (mGame->bricks.size() > most) {
                    most = mGame->bricks.size();
                    bestMission = mission;
                    bestLevel = level;
                }
            }
        }
        Build(bestMission, bestLevel);
    }
    void Build(int32_t mission, int32_t level) {
        mGame->missionNumber = mission;
        mGame->levelNumber = level;
        mGame->buildLevel(mission, level);
    }

    std::string mFolder;
    Sexy::SexyAppBase mApp;
    std::unique_ptr<Sexy::RendererGraphics> mGraphics;
    std::unique_ptr<CGame> mGame;
};

void BM_BusiestLevelFrame(benchmark::State& state) {
    BusiestLevel scene;
    scene.Frame();  // the textures are loaded and made once
    for (auto _ : state) scene.Frame();
    state.counters["bricks"] = scene.Bricks();
    state.counters["mission"] = scene.Mission();
    state.counters["level"] = scene.Level();
}
BENCHMARK(BM_BusiestLevelFrame)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
