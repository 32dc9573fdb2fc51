// A game killed while it saves (a power cut, a killed process) must leave
// every save file whole: "config.ini", "scores.ini" and "players.ini" hold
// either the version before the save or the one after it, never a mix or a
// cut file. A child process saves in a loop through the game's own save
// functions and is killed at random moments.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <memory>
#include <random>
#include <string>
#include <thread>

#include "engine/HighScores.h"
#include "engine/Settings.h"
#include "engine/XMLMenu.h"
#include "game/Game.h"
#include "game/PlayerList.h"
#include "platform/Profile.h"
#include "support/TempFolder.h"

namespace {

constexpr int kKills = 300;
// Each child numbers its versions from its own base, so that versions only
// grow over the whole test.
constexpr long kVersionsPerChild = 1000000;

std::string ScoreName(uint32_t score) {
    return "Player " + std::to_string(score);
}

// One save of everything, as version n: a setting, a placed high score and
// the players with their progress.
void SaveVersion(long n, CHighScores& scores) {
    ASSERT_TRUE(Sexy::WritePrivateProfileString("OPTIONS", "Version", std::to_string(n).c_str(),
                                                CurrentFolderFile("config.ini")));
    auto score = static_cast<uint32_t>(n + 1);
    scores.AddHighScore(score, ScoreName(score).c_str());
    gPlayerList.records[1].stageReached = static_cast<int32_t>(n % 1000000);
    gPlayerList.SaveCurrent();
}

[[noreturn]] void SaveForever(long base, CHighScores& scores) {
    ::prctl(PR_SET_PDEATHSIG, SIGKILL);
    for (long n = base;; ++n) SaveVersion(n, scores);
}

// The readers trust a file whose time, size and inode are unchanged; a file
// renamed into place within one tick of the file clock can keep all three.
void MakeReadersLookAgain(const char* file) {
    static long checks = 0;
    ++checks;
    struct timespec times[2] = {{946684800 + checks, 0}, {946684800 + checks, 0}};
    ::utimensat(AT_FDCWD, file, times, 0);
}

std::string Setting(const char* section, const char* key) {
    char value[255] = "";
    return ReadSetting(section, key, value) ? value : "<missing>";
}

class SaveKill : public testing::Test {
protected:
    void SetUp() override {
        WriteTextFile("select.xml",
                      "<Screen><Button name=\"btnPlayerTemplate\" xc=\"0.5\" yc=\"0.24\" "
                      "width=\"0.3\" height=\"0.07\"/></Screen>");
        ASSERT_TRUE(gMenuScreens[SELECT_PLAYER_SCREEN].LoadXMLMenu("select.xml"));
        gGame = game.get();
        // Sections before and after the saved values, which a cut file loses.
        WriteTextFile("config.ini",
                      "[FIRST]\nGuard=begin\n[OPTIONS]\nbtnFullScreen=0\nVersion=0\n"
                      "[LAST]\nGuard=end\n");
        gPlayerList.records.clear();
        gPlayerList.AddPlayer("Ada");
        gPlayerList.AddPlayer("Bob");
        gPlayerList.current = 0;
        ASSERT_NO_FATAL_FAILURE(SaveVersion(0, scores));
    }
    void TearDown() override {
        gGame = nullptr;
        gPlayerList.records.clear();
        gPlayerList.current = 0;
        gMenuScreens[SELECT_PLAYER_SCREEN] = CXMLMenu();
    }

    // Every file holds one whole version, none older than the last one seen.
    void ExpectWholeFiles() {
        for (const char* file : {"config.ini", "scores.ini", "players.ini"}) {
            MakeReadersLookAgain(file);
        }
        EXPECT_EQ(Setting("FIRST", "Guard"), "begin");
        EXPECT_EQ(Setting("OPTIONS", "btnFullScreen"), "0");
        EXPECT_EQ(Setting("PLAYERS", "CurrentPlayer"), "0");
        EXPECT_EQ(Setting("LAST", "Guard"), "end");
        long version = std::atol(Setting("OPTIONS", "Version").c_str());
        EXPECT_GE(version, lastVersion);
        if (version > lastVersion) ++changes;
        lastVersion = version;

        CHighScores loaded;
        ASSERT_TRUE(loaded.LoadHighScores());
        uint32_t best = loaded.Entry(0, 0).score;
        EXPECT_STREQ(loaded.Entry(0, 0).name, ScoreName(best).c_str());
        EXPECT_GE(best, lastBest);
        lastBest = best;

        PlayersBlock block = {};
        ASSERT_TRUE(
            ReadSettingStruct("PLAYERS", "Data", block.data(), block.size(), "players.ini"));
        std::vector<PlayerRecord> players = DecodePlayers(block);
        ASSERT_EQ(players.size(), 2u);
        EXPECT_EQ(players[0].name, "Ada");
        EXPECT_EQ(players[1].name, "Bob");
    }

    // How long one save of everything takes here, so that the kills fall
    // all over the first save of a child whatever the disk.
    std::chrono::microseconds SaveDuration() {
        auto start = std::chrono::steady_clock::now();
        for (int i = 1; i <= 5; ++i) SaveVersion(i, scores);
        auto spent = std::chrono::steady_clock::now() - start;
        return std::chrono::duration_cast<std::chrono::microseconds>(spent / 5);
    }

    // Waits, up to ten seconds, until the child's first version is saved.
    static bool SavedOnce(long version) {
        for (int wait = 0; wait < 100000; ++wait) {
            MakeReadersLookAgain("config.ini");
            if (std::atol(Setting("OPTIONS", "Version").c_str()) >= version) return true;
            std::this_thread::sleep_for(std::chrono::microseconds(100));
        }
        return false;
    }

    std::unique_ptr<CGame> game = std::make_unique<CGame>(0);
    CHighScores scores;
    long lastVersion = 0;
    uint32_t lastBest = 0;
    int changes = 0;
};

}  // namespace

TEST_F(SaveKill, EveryFileHoldsOneWholeVersionAfterAKill) {
    long longest = std::max<long>(SaveDuration().count(), 200);
    std::mt19937 random(20261226);
    std::uniform_int_distribution<long> delay(0, longest);
    for (int kill = 1; kill <= kKills; ++kill) {
        pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) SaveForever(kill * kVersionsPerChild, scores);
        // Every third child is killed only after a whole save of its own, so
        // that the files change under the kills however slow the machine.
        if (kill % 3 == 0) {
            ASSERT_TRUE(SavedOnce(kill * kVersionsPerChild));
        }
        std::this_thread::sleep_for(std::chrono::microseconds(delay(random)));
        ::kill(child, SIGKILL);
        int status = 0;
        ASSERT_EQ(::waitpid(child, &status, 0), child);
        ASSERT_TRUE(WIFSIGNALED(status)) << "the saving child ended by itself";
        ASSERT_NO_FATAL_FAILURE(ExpectWholeFiles()) << "after kill " << kill;
        if (HasFailure()) return;
    }
    // Many kills came after at least one finished save, so the files really
    // changed under them.
    EXPECT_GT(changes, kKills / 4);
}
