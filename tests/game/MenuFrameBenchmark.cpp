// One frame of the main menu with the shipped data on SDL's software
// renderer: what a machine without 3D hardware pays at every display refresh.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "engine/Settings.h"
#include "game/Application.h"
#include "game/ApplicationMode.h"
#include "support/HeadlessGame.h"
#include "support/TempFolder.h"

namespace {

// Headless: SDL's dummy video and audio drivers, set before anything starts.
const bool kDummyDrivers = [] {
    setenv("SDL_VIDEODRIVER", "dummy", 0);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    return true;
}();

// The game loaded up to its main menu, in a folder of its own.
class MainMenu {
public:
    MainMenu() : mFolder(MakeTempFolder()) {
        std::filesystem::current_path(mFolder);
        setenv("XDG_CONFIG_HOME", mFolder.c_str(), 1);
        CopyGameData();
        WriteSetting("OPTIONS", "btnFullScreen", "0");
        app = StartApplication();
    }
    ~MainMenu() {
        app.reset();
        std::filesystem::current_path(std::filesystem::temp_directory_path());
        std::filesystem::remove_all(mFolder);
    }

    std::unique_ptr<CApplication> app;

private:
    std::string mFolder;
};

// One update step: input, the menu's update, the draw and the present.
void BM_MainMenuFrame(benchmark::State& state) {
    MainMenu menu;
    if (CurrentApplicationMode != MENU || menu.app->Is3D()) {
        state.SkipWithError("the main menu on the software renderer did not come up");
        return;
    }
    for (auto _ : state) menu.app->Step();
}
BENCHMARK(BM_MainMenuFrame)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
