// The cost of one frame of play on the shipped levels: the level with the
// most bricks with seven balls in flight, and the level with the most robots
// with bonuses falling and shots flying both ways. The board is built again,
// untimed, whenever play has changed it too much to stand for the level.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "game/BoardWidget.h"
#include "game/Game.h"
#include "game/GameTestObjects.h"
#include "game/objects/balls/Ball.h"
#include "game/objects/bonuses/LifeBonus.h"
#include "game/objects/bonuses/SlowBonus.h"
#include "game/objects/paddle/DeviceComplex.h"
#include "game/objects/shots/Bullet.h"
#include "game/objects/shots/EnemyBullet.h"
#include "game/objects/shots/Missile.h"
#include "support/ShippedBoard.h"

namespace {

constexpr int kFramesPerBoard = 600;  // ten seconds at 60 Hz

ShippedBoard& Board() {
    static ShippedBoard board;
    return board;
}

// The level built, the paddle at rest and the first ball in flight.
void Serve(int mission, int level) {
    CGame& game = *Board().game;
    Board().Build(mission, level);
    game.device = new DeviceComplex(44.0f, DeviceComplex::kRestY, DeviceComplex::kBoardDepth);
    for (CTarget* robot : game.pendingRobots) game.addBrick(game_test::Owned(robot));
    game.pendingRobots.clear();
    auto* ball = new CBall(44.0f, 20.0f, 1.5f, 20.0f - 1.5f * 44.0f, 0.6f, 0, 0, -1.0f);
    game.addBall(game_test::Owned(ball));
    game.GameMode = PLAY;
    game.lives = 1000;
    game.playTime = 0.0f;  // no polled input in the frames measured
    FrameStep = 1.0f / 60.0f;
}

void SevenBalls(int mission, int level) {
    Serve(mission, level);
    Board().game->splitBalls(7);
}

// Falling bonuses and a pair of shots each way, beside the paddle so that
// the enemy shots fall past it.
void Crossfire(int mission, int level) {
    Serve(mission, level);
    CGame& game = *Board().game;
    game.splitBalls(3);
    for (float x = 10.0f; x < 80.0f; x += 20.0f) {
        game.addBonus(game_test::Owned(new CLifeBonus(x, 70.0f, 65.0f)));
        game.addBonus(game_test::Owned(new CSlowBonus(x + 10.0f, 50.0f, 65.0f)));
    }
}

void AddShots(CGame& game) {
    if (game.shots.size() >= 8) return;
    game.addShot(std::make_unique<CMissile>(20.0f, 12.0f, 65.0f, 0));
    game.addShot(std::make_unique<CBullet>(68.0f, 12.0f, 65.0f, 0));
    game.addShot(std::make_unique<CEnemyBullet>(80.0f, 80.0f, 61.0f, 0));
    game.addShot(std::make_unique<CEnemyBullet>(8.0f, 80.0f, 61.0f, 0));
}

template <typename Setup>
void MeasurePlay(benchmark::State& state, int mission, int level, Setup setup, bool shots) {
    CGame& game = *Board().game;
    setup(mission, level);
    int frames = 0;
    for (auto _ : state) {
        if (shots) AddShots(game);
        game.playUpdate();
        if (++frames % kFramesPerBoard == 0 || game.balls.empty()) {
            state.PauseTiming();
            setup(mission, level);
            state.ResumeTiming();
        }
    }
    state.SetLabel("mission " + std::to_string(mission) + " level " + std::to_string(level));
}

void BM_PlayUpdateMostBricksSevenBalls(benchmark::State& state) {
    auto [mission, level] = Board().Busiest([](const CGame& g) { return g.bricks.size(); });
    MeasurePlay(state, mission, level, SevenBalls, false);
}
BENCHMARK(BM_PlayUpdateMostBricksSevenBalls)->Unit(benchmark::kMicrosecond);

void BM_PlayUpdateMostRobotsBonusesAndShots(benchmark::State& state) {
    auto [mission, level] =
        Board().Busiest([](const CGame& g) { return g.robots.size() + g.pendingRobots.size(); });
    MeasurePlay(state, mission, level, Crossfire, true);
}
BENCHMARK(BM_PlayUpdateMostRobotsBonusesAndShots)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
