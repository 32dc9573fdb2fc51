// The game driven through input events at a fixed pace.
#include "support/GameDriver.h"

#include <atomic>
#include <cstdlib>
#include <cstring>
#include <filesystem>

#include "platform/Clock.h"
#include "platform/InputEvent.h"
#include "support/HeadlessGame.h"
#include "support/TempFolder.h"

namespace {

// The clock of the driven game: a step's time per step, from a start well
// past 0 so that no "half a second since 0" guard holds at the start.
constexpr double kStartMs = 100000.0;
// Atomic, so that a thread other than the stepping one can read the time without a data race.
std::atomic<uint32_t> clockMs{static_cast<uint32_t>(kStartMs)};
// Kept as a double because a step is 16.67 ms: the game reads 100016, then 100033. Adding whole
// milliseconds, 16 a step, would lose 40 ms in every 60 steps.
double exactClockMs = kStartMs;

uint32_t DriverClock() {
    return clockMs.load();
}

}  // namespace

GameDriver::GameDriver(unsigned seed) : mSeed(seed) {}

GameDriver::~GameDriver() {
    Stop();
}

bool GameDriver::Start(Sexy::SoundManager* sounds) {
    Stop();
    exactClockMs = kStartMs;
    clockMs.store(static_cast<uint32_t>(kStartMs));
    // Installed before the application starts, so that times taken during startup already come
    // from the driven clock.
    Sexy::SetClockForTesting(DriverClock);
    mSteps = 0;
    // Drivers that follow each other in one folder share its copy.
    if (!std::filesystem::exists("language.ini")) CopyGameData();
    AppStart start;
    start.stage = AppStage::kInitialised;
    start.sounds = sounds;
    mApp = StartApplication(start);
    mApp->FixRefreshRate(kRefreshRate);
    mApp->StartLoadingThread();
    mApp->WaitForLoadingThread();
    // Seeded only after loading has ended, since random draws made while loading would shift the
    // sequence that play sees.
    std::srand(mSeed);
    Step();
    return CurrentApplicationMode == MENU;
}

void GameDriver::Stop() {
    if (!mApp) return;
    // The application goes first, so its destructor still runs under the driven clock.
    mApp.reset();
    Sexy::SetClockForTesting(nullptr);
}

void GameDriver::Step(int n) {
    for (int i = 0; i < n; ++i) {
        exactClockMs += 1000.0 / kRefreshRate;
        clockMs.store(static_cast<uint32_t>(exactClockMs));
        mApp->Step();
        ++mSteps;
    }
}

uint32_t GameDriver::ClockMs() {
    return clockMs.load();
}

int GameDriver::X(float xc) {
    return static_cast<int>(xc * 800.0f);
}

int GameDriver::Y(float yc) {
    return static_cast<int>(yc * 600.0f);
}

void GameDriver::MoveTo(float xc, float yc) {
    mApp->QueueInput(Sexy::InputEvent::MouseMove(X(xc), Y(yc)));
    Step();
}

// Takes two steps: the pointer arrives in the first, and the button goes down and up within the
// second.
void GameDriver::Click(float xc, float yc) {
    MoveTo(xc, yc);
    mApp->QueueInput(Sexy::InputEvent::MouseDown(X(xc), Y(yc), 1));
    mApp->QueueInput(Sexy::InputEvent::MouseUp(X(xc), Y(yc), 1));
    Step();
}

bool GameDriver::ClickButton(MenuScreenId screen, const char* name) {
    const CXMLMenu& menu = gMenuScreens[screen];
    for (int32_t i = 0; i < menu.buttonCount; ++i) {
        if (std::strcmp(menu.buttons[i].name, name) != 0) continue;
        Click(menu.buttons[i].xc, menu.buttons[i].yc);
        return true;
    }
    return false;
}

void GameDriver::Press(int key) {
    mApp->QueueInput(Sexy::InputEvent::KeyDown(key));
}

void GameDriver::Release(int key) {
    mApp->QueueInput(Sexy::InputEvent::KeyUp(key));
}

// Each character is passed on as a key code, so letters must be upper case: 'A' is the A key's
// virtual-key code, while 'a' is that of numpad 1.
void GameDriver::Type(const std::string& keys) {
    for (char key : keys) {
        Press(key);
        Release(key);
        Step();
    }
}

void GameDriver::Steer(int dx) {
    mApp->QueueInput(Sexy::InputEvent::MouseMove(400 + dx, 300));
}
