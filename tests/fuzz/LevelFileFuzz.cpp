// Builds levels from arbitrary bytes as a mission file. The loader must never
// crash, leak or write past a text cell, and must keep the board within its
// object limit and every registered object owned, whatever the file holds.
#include <stdlib.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <system_error>

#include "game/Game.h"
#include "game/objects/Entity.h"
#include "game/objects/Target.h"

namespace {

// The loader reads and logs in the current folder: the run gets a folder of
// its own, removed when the run ends.
std::string scratchFolder;

void RemoveScratchFolder() {
    std::error_code ignored;
    std::filesystem::current_path(std::filesystem::temp_directory_path(), ignored);
    std::filesystem::remove_all(scratchFolder, ignored);
}

void EnterScratchFolder() {
    if (!scratchFolder.empty()) return;
    std::string pattern = (std::filesystem::temp_directory_path() / "orbalo-fuzz-XXXXXX").string();
    if (!mkdtemp(pattern.data())) std::abort();
    scratchFolder = pattern;
    std::filesystem::current_path(scratchFolder);
    std::filesystem::create_directory("Levels");
    std::atexit(RemoveScratchFolder);
}

void Require(bool condition) {
    if (!condition) __builtin_trap();
}

template <size_t N>
void RequireTerminated(const char (&field)[N]) {
    Require(std::memchr(field, '\0', N) != nullptr);
}

bool Registered(const CGame& game, const CEntity* object) {
    return std::find(game.objects.begin(), game.objects.end(), object) != game.objects.end();
}

void CheckBoard(const CGame& game) {
    Require(game.objects.size() <= CGame::kMaxObjects);
    Require(game.bricks.size() <= CGame::kMaxObjects);
    Require(game.instructionCount >= 0 && game.instructionCount <= CGame::kMaxInstructions);
    RequireTerminated(game.levelPath);
    for (const auto& instruction : game.instructions) RequireTerminated(instruction);
    // Everything on the board is owned by the master list; the waiting robots
    // stand outside it.
    for (const CTarget* brick : game.bricks) Require(Registered(game, brick));
    for (const CTarget* robot : game.robots) Require(Registered(game, robot));
    for (const CGameObject* effect : game.effects) Require(Registered(game, effect));
    Require(game.effects.size() <= 1);
    for (const CTarget* robot : game.pendingRobots) Require(!Registered(game, robot));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    EnterScratchFolder();
    if (FILE* file = std::fopen("Levels/mission1.txt", "wb")) {
        if (size > 0) std::fwrite(data, 1, size, file);
        std::fclose(file);
    }
    // One game for the whole run, so that each level is also built over the
    // remains of the one before, as in play.
    static CGame* game = [] {
        auto* made = new CGame(0);
        gGame = made;
        return made;
    }();
    const int32_t chosen = size > 0 ? data[0] % 32 : 0;
    for (int32_t level : {1, 2, chosen}) {
        game->levelNumber = std::max(1, std::min(30, level));
        game->buildLevel(game->missionNumber, level);
        CheckBoard(*game);
    }
    // Every build appends to the log; keep it from filling the disk.
    static unsigned builds = 0;
    if (++builds % 256 == 0) std::remove("app.log");
    return 0;
}
