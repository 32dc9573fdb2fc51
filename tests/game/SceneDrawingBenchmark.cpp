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
#include "game/GameTestObjects.h"
#include "game/objects/balls/Ball.h"
#include "game/objects/paddle/DeviceComplex.h"
#include "platform/RenderTarget.h"
#include "platform/RendererGraphics.h"
#include "platform/SexyAppBase.h"
#include "support/ShippedBoard.h"

namespace {

class BusiestLevel {
public:
    BusiestLevel() {
        mGraphics = std::make_unique<Sexy::RendererGraphics>(mBoard.app.GetRenderTarget());
        SetGraphics(mBoard.app.mHWnd, mGraphics.get());
        CGame& game = *mBoard.game;
        auto [mission, level] = mBoard.Busiest([](const CGame& g) { return g.bricks.size(); });
        mBoard.Build(mission, level);
        game.device = new DeviceComplex(44.0f, DeviceComplex::kRestY, DeviceComplex::kBoardDepth);
        auto* ball = new CBall(46.0f, 18.3f, 0.3f, 18.3f - 0.3f * 46.0f, 0.4f, 0, 0, -1.0f);
        game.addBall(game_test::Owned(ball));
        game.GameMode = PLAY;
        game.frameTime = 0.01;
        game.score = 12345;
        game.lives = 3;
        game.playTime = 75.0f;
        game.postMessage("Level 1");
        game.postMessage("Get ready!");
    }

    void Frame() {
        mBoard.app.GetRenderTarget()->Clear();
        mBoard.game->drawGame();
        mBoard.app.GetRenderTarget()->Present();
    }
    int32_t Bricks() const { return static_cast<int32_t>(mBoard.game->bricks.size()); }
    int32_t Mission() const { return mBoard.game->missionNumber; }
    int32_t Level() const { return mBoard.game->levelNumber; }

private:
    ShippedBoard mBoard;
    std::unique_ptr<Sexy::RendererGraphics> mGraphics;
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
