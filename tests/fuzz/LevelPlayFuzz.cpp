// Plays arbitrary bytes as a mission file: a game starts at the stage of the
// first level the file names, as from the map, and runs a few hundred frames
// of the level flow at 60 Hz: the level is built and prepared, the ball
// served and launched, and the paddle follows the ball. Every input plays the
// same way from a fresh game object, a fixed seed and a fixed clock. What
// the loader accepts must also play: no crash, no leak, and every object on
// the board in the registry that owns it.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <unordered_set>

#include "engine/GraphicsEngine.h"
#include "game/ApplicationMode.h"
#include "game/BoardWidget.h"
#include "game/Game.h"
#include "game/PlayerList.h"
#include "game/objects/Entity.h"
#include "game/objects/Target.h"
#include "game/objects/paddle/DeviceComplex.h"
#include "game/objects/paddle/DevicePart.h"
#include "platform/Clock.h"
#include "platform/Input.h"
#include "platform/KeyCodes.h"
#include "tests/fuzz/FuzzSupport.h"
#include "tests/fuzz/FuzzWindow.h"
#include "tests/support/RecordingGraphics.h"

namespace {

constexpr int kFrames = 400;  // about 6.7 seconds of play
constexpr int kRefreshRate = 60;
constexpr int kDrawEvery = 16;
constexpr int kCheckEvery = 8;
constexpr unsigned kSeed = 1;
// The options slider's default, as the application hands it to the game.
constexpr float kMouseSpeed = 0.75f;
// The most pixels the pointer moves in one frame.
constexpr float kMaxSteer = 40.0f;

// The clock of the played game: one frame's time per frame, from a start
// well past 0, as the game driver of the tests runs it.
double clockMs = 100000.0;

uint32_t FuzzClock() {
    return static_cast<uint32_t>(clockMs);
}

Sexy::RecordingGraphics& Recorder() {
    static Sexy::RecordingGraphics recorder;
    return recorder;
}

void SetUpOnce() {
    static bool done = false;
    if (done) return;
    done = true;
    fuzz::TakeGameData({"config.ini", "language.ini", "Graphics", "English"});
    SetGraphics(fuzz::Window().mHWnd, &Recorder());
    Sexy::SetClockForTesting(FuzzClock);
}

// The first level header of the file, within a mission's 30 levels.
int32_t FirstLevel(const std::string& text) {
    size_t pos = 0;
    while (pos < text.size()) {
        size_t end = std::min(text.find('\n', pos), text.size());
        int level = 0;
        if (text.compare(pos, 5, "LEVEL") == 0 &&
            std::sscanf(text.substr(pos, end - pos).c_str(), "LEVEL (%d)", &level) == 1) {
            return std::max(1, std::min(30, level));
        }
        pos = end + 1;
    }
    return 1;
}

// A new game of the guest player, at the stage that holds the level, with
// that level to be built first. The hard serve is the fastest: the ball meets
// more of the board in the frames played.
CGame* StartGame(int32_t level) {
    Sexy::ReleaseAllKeys();
    clockMs = 100000.0;
    std::srand(kSeed);
    FrameStep = 100.0f / kRefreshRate * 0.01f;
    CurrentApplicationMode = MENU;

    auto* game = new CGame(0);
    gGame = game;
    game->setMouseSpeed(kMouseSpeed);
    PlayerRecord guest;
    guest.name = "Guest";
    guest.difficulty = 2;
    guest.missionReached = 1;
    guest.stageReached = 1;
    gPlayerList.records = {guest};
    gPlayerList.current = 0;
    game->player = guest;
    game->startStage(1, (level - 1) / 10 + 1);
    game->levelNumber = level;
    return game;
}

void EndGame(CGame* game) {
    gGame = nullptr;
    delete game;
    gPlayerList.records.clear();
    Sexy::ReleaseAllKeys();
    CurrentApplicationMode = MENU;
}

// The pointer as a player moves it: towards the first ball, with a sway so
// that the paddle also runs into balls from the side.
void Steer(CGame& game, int frame) {
    const bool steering =
        game.GameMode == PREPARE_LEVEL || game.GameMode == PLAY || game.GameMode == DEVICE_LEAVE;
    if (!steering || !game.device || !game.device->top) return;
    float target = 44.0f + 30.0f * std::sin(frame * 0.05f);
    if (!game.balls.empty()) target = static_cast<CEntity*>(game.balls.front())->x;
    const float pixelsPerUnit = (1.0f - kMouseSpeed) * 20.0f;
    float dx = (target - game.device->top->x) * pixelsPerUnit + 6.0f * std::sin(frame * 0.3f);
    if (!std::isfinite(dx)) dx = 0.0f;
    game.mouseDx = std::max(-kMaxSteer, std::min(kMaxSteer, dx));
}

// The launch button: held for a third of every second, from the frame at
// which the preparation takes it.
void Launch(int frame) {
    Sexy::SetKeyDown(Sexy::KEYCODE_SPACE, frame >= 36 && frame % 60 < 20);
}

void CheckBoard(const CGame& game) {
    fuzz::Require(game.GameMode >= GAME_OVER && game.GameMode <= BEGIN);
    fuzz::Require(game.objects.size() <= CGame::kMaxObjects);
    fuzz::Require(game.lives >= 0);
    std::unordered_set<const CEntity*> registered(game.objects.begin(), game.objects.end());
    fuzz::Require(registered.size() == game.objects.size());
    auto owned = [&](const CEntity* object) { return registered.count(object) == 1; };
    for (const CTarget* brick : game.bricks) fuzz::Require(owned(brick));
    for (const CTarget* robot : game.robots) fuzz::Require(owned(robot));
    for (const CGameObject* bonus : game.bonuses) fuzz::Require(owned(bonus));
    for (const CGameObject* shot : game.shots) fuzz::Require(owned(shot));
    for (const CGameObject* effect : game.effects) fuzz::Require(owned(effect));
    for (const CTarget* robot : game.pendingRobots) fuzz::Require(!owned(robot));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::EnterScratchFolder();
    SetUpOnce();
    fuzz::WriteInputFile("Levels/mission1.txt", data, size);
    const std::string text(reinterpret_cast<const char*>(data), size);

    CGame* game = StartGame(FirstLevel(text));
    for (int frame = 0; frame < kFrames && CurrentApplicationMode == GAME; ++frame) {
        Steer(*game, frame);
        Launch(frame);
        game->updateGameMode();
        clockMs += 1000.0 / kRefreshRate;
        if (frame % kDrawEvery == 0) {
            game->drawGame();
            Recorder().Clear();
        }
        if (frame % kCheckEvery == 0) CheckBoard(*game);
    }
    CheckBoard(*game);
    EndGame(game);
    fuzz::TrimLog();
    return 0;
}
