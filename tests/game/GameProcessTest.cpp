// The built game run as a process and ended by a signal.
#include <gtest/gtest.h>

#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <thread>

#include "support/TempFolder.h"

extern char** environ;

namespace {

// A game folder of the test's own: a copy of the program and of the files the
// game writes, the rest of the data linked, so that the build's folder stays
// as it was built.
std::string MakeGameCopy() {
    namespace fs = std::filesystem;
    fs::path copy = fs::current_path() / "game";
    fs::create_directory(copy);
    for (const fs::directory_entry& entry : fs::directory_iterator(GameFolder())) {
        std::string name = entry.path().filename().string();
        if (name == "orbalo" || name == "config.ini") {
            fs::copy_file(entry.path(), copy / name);
        } else if (name != "app.log" && name != "players.ini" && name != "scores.ini") {
            fs::create_symlink(entry.path(), copy / name);
        }
    }
    return (copy / "orbalo").string();
}

// Starts the game from the current folder and ends it with SIGTERM once its
// log shows the line awaited.
int RunGameUntil(const std::string& awaited, std::chrono::seconds limit) {
    std::string program = MakeGameCopy();
    char* argv[] = {program.data(), nullptr};
    pid_t pid = 0;
    if (posix_spawn(&pid, program.c_str(), nullptr, nullptr, argv, environ) != 0) return -1;
    auto deadline = std::chrono::steady_clock::now() + limit;
    while (std::chrono::steady_clock::now() < deadline &&
           ReadTextFile("app.log").find(awaited) == std::string::npos) {
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    kill(pid, SIGTERM);
    int status = 0;
    waitpid(pid, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
}

// Starts the game and waits for it to end by itself; a game still running at
// the limit is ended with SIGKILL.
int RunGameToItsEnd(std::chrono::seconds limit) {
    std::string program = MakeGameCopy();
    char* argv[] = {program.data(), nullptr};
    pid_t pid = 0;
    if (posix_spawn(&pid, program.c_str(), nullptr, nullptr, argv, environ) != 0) return -1;
    auto deadline = std::chrono::steady_clock::now() + limit;
    int status = 0;
    while (waitpid(pid, &status, WNOHANG) == 0) {
        if (std::chrono::steady_clock::now() > deadline) {
            kill(pid, SIGKILL);
            waitpid(pid, &status, 0);
            break;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
}

}  // namespace

// Started from a desktop, the game has no console: why it cannot start is in
// its log.
TEST(GameProcess, AVideoSystemThatCannotStartIsLogged) {
    ASSERT_TRUE(std::filesystem::exists(GameFolder() + "/orbalo"));
    const char* driver = std::getenv("SDL_VIDEODRIVER");
    const std::string previous = driver ? driver : "";
    setenv("SDL_VIDEODRIVER", "no-such-driver", 1);
    int code = RunGameToItsEnd(std::chrono::seconds(60));
    setenv("SDL_VIDEODRIVER", previous.c_str(), 1);
    EXPECT_EQ(code, 1);
    std::string log = ReadTextFile("app.log");
    EXPECT_NE(log.find(" : cannot start the video system: "), std::string::npos) << log;
}

TEST(GameProcess, EndedBySigtermWritesTheWholeSessionLog) {
    ASSERT_TRUE(std::filesystem::exists(GameFolder() + "/orbalo"));
    EXPECT_EQ(RunGameUntil("SetApplicationMode: 'MENU'", std::chrono::seconds(60)), 0);
    std::string log = ReadTextFile("app.log");
    const std::string stars(74, '*');
    EXPECT_EQ(log.rfind(stars + "\n", 0), 0u);
    size_t started = log.find(" : *** SESSION STARTED ***\n" + stars + "\n");
    size_t init = log.find(" : Init()\n", started);
    size_t intro = log.find(" : SetApplicationMode: 'INTRODUCTION'\n", init);
    size_t menu = log.find(" : SetApplicationMode: 'MENU'\n", intro);
    size_t finished = log.find(" : *** Session finished ***\n" + stars + "\n", menu);
    EXPECT_NE(started, std::string::npos);
    EXPECT_NE(init, std::string::npos);
    EXPECT_NE(intro, std::string::npos);
    EXPECT_NE(menu, std::string::npos);
    EXPECT_NE(finished, std::string::npos) << log;
    EXPECT_NE(ReadTextFile("config.ini").find("Name=ENGLISH"), std::string::npos);
    EXPECT_NE(log.find("Loading music: 'Sound\\maintheme\\maintheme.ogg' ... OK"),
              std::string::npos);
}
