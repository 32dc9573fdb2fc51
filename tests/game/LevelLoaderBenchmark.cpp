// The cost of building the largest shipped level, with the game's images in
// the texture table as they are in play.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <string>

#include "game/Game.h"
#include "support/ShippedBoard.h"

namespace {

void BM_BuildLargestLevel(benchmark::State& state) {
    static ShippedBoard board;
    auto [mission, level] = board.Busiest(
        [](const CGame& game) { return game.objects.size() + game.pendingRobots.size(); });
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
