// Loads arbitrary player files. With an even first byte the rest of the input
// is "players.ini" itself; with an odd one it is the players' block, stored
// with a good checksum, so that any names and numbers reach the list. The
// second byte is the stored current player. Whatever was read, the game has
// one to six players with names that fit the file, a current one among them
// and one button each; the saved list loads back as it was.
#include <algorithm>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "engine/MenuItems.h"
#include "engine/Settings.h"
#include "engine/XMLMenu.h"
#include "game/Game.h"
#include "game/PlayerList.h"
#include "tests/fuzz/FuzzSupport.h"

namespace {

void SetUpOnce() {
    static bool done = false;
    if (done) return;
    done = true;
    fuzz::WriteInputFile("select.xml",
                         "<Screen><Button name=\"btnPlayerTemplate\" xc=\"0.5\" yc=\"0.24\" "
                         "width=\"0.3\" height=\"0.07\" outImg=\"player.png\"/></Screen>");
    gMenuScreens[SELECT_PLAYER_SCREEN].LoadXMLMenu("select.xml");
    // One game object for the run, as the application keeps it.
    static std::unique_ptr<CGame> game = std::make_unique<CGame>(0);
    gGame = game.get();
}

void StoreBlock(const uint8_t* data, size_t size) {
    PlayersBlock block = {};
    std::memcpy(block.data(), data, std::min(size, block.size()));
    std::remove("players.ini");
    fuzz::Require(WriteSettingStruct("PLAYERS", "Data", block.data(), block.size(), "players.ini"));
}

int PlayerButtonCount() {
    const CXMLMenu& screen = gMenuScreens[SELECT_PLAYER_SCREEN];
    int count = 0;
    for (int i = 0; i < screen.buttonCount; ++i) {
        if (std::strstr(screen.buttons[i].name, "btnPlayerN")) ++count;
    }
    return count;
}

bool SamePlayer(const PlayerRecord& a, const PlayerRecord& b) {
    return a.name == b.name && a.difficulty == b.difficulty &&
           a.missionReached == b.missionReached && a.stageReached == b.stageReached;
}

bool SamePlayers(const std::vector<PlayerRecord>& a, const std::vector<PlayerRecord>& b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), SamePlayer);
}

void CheckList() {
    const CPlayerList& list = gPlayerList;
    fuzz::Require(!list.records.empty() && list.records.size() <= kMaxPlayers);
    fuzz::Require(list.current >= 0 && list.current < static_cast<int>(list.records.size()));
    for (const PlayerRecord& record : list.records) {
        fuzz::Require(!record.name.empty() && record.name.size() <= kMaxPlayerNameLength);
        fuzz::Require(record.name.find('\0') == std::string::npos);
    }
    fuzz::Require(PlayerButtonCount() == static_cast<int>(list.records.size()));
}

// Loading and saving hand the current player to the game.
void CheckGamePlayer() {
    fuzz::Require(SamePlayer(gGame->player, gPlayerList.records[gPlayerList.current]));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::EnterScratchFolder();
    SetUpOnce();
    if (size < 2) return 0;
    const bool storedBlock = data[0] & 1;
    if (storedBlock) {
        StoreBlock(data + 2, size - 2);
    } else {
        fuzz::WriteInputFile("players.ini", data + 2, size - 2);
    }
    WriteSetting("PLAYERS", "CurrentPlayer", std::to_string(static_cast<int8_t>(data[1])).c_str());

    gPlayerList.Load();
    CheckList();
    CheckGamePlayer();

    std::string name(reinterpret_cast<const char*>(data), std::min<size_t>(size, 40));
    name = name.substr(0, name.find('\0'));
    size_t before = gPlayerList.records.size();
    if (gPlayerList.AddPlayer(name.c_str())) {
        fuzz::Require(gPlayerList.records.size() == before + 1);
        fuzz::Require(gPlayerList.current == static_cast<int>(before));
    }
    if (data[1] & 0x80) gPlayerList.DeleteCurrent();
    CheckList();

    gPlayerList.SaveCurrent();
    CheckGamePlayer();
    std::vector<PlayerRecord> saved = gPlayerList.records;
    int savedCurrent = gPlayerList.current;
    gPlayerList.Load();
    fuzz::Require(SamePlayers(gPlayerList.records, saved));
    fuzz::Require(gPlayerList.current == savedCurrent);
    fuzz::TrimLog();
    return 0;
}
