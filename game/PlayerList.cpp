// The player list: its file, its rules and the player buttons of the select screen.
#include "game/PlayerList.h"

#include <cstddef>
#include <cstdio>
#include <cstring>

#include "engine/Log.h"
#include "engine/MenuItems.h"
#include "engine/Settings.h"
#include "engine/TextCell.h"
#include "engine/XMLMenu.h"
#include "game/Game.h"

// Holds the records and the index of the current one. Adding and deleting change only these and
// the screen's buttons; Load and SaveCurrent also deal with the file and hand the current player
// to the game.
CPlayerList gPlayerList;

namespace {

const char kPlayersFile[] = "players.ini";
// The player buttons are listed below each other, this far apart.
constexpr float kPlayerButtonSpacing = 0.09f;

// Names are cut where the file record has to end them.
std::string KeptName(const char* name) {
    // The search for the end stops at the limit, so the text needs no terminator within it.
    return std::string(name, strnlen(name, kMaxPlayerNameLength));
}

// Writes the lowest byte first whatever the machine's own order: 258 becomes 2, 1, 0, 0. The
// unsigned copy keeps the shifts well defined for negative values.
void PutInt32(uint8_t* at, int32_t value) {
    uint32_t bits = static_cast<uint32_t>(value);
    for (int i = 0; i < 4; ++i) at[i] = static_cast<uint8_t>(bits >> (8 * i));
}

int32_t GetInt32(const uint8_t* at) {
    uint32_t bits = 0;
    // Each byte is widened to unsigned before the shift; as a plain int, a top byte of 128 or more
    // would run into the sign bit.
    for (int i = 0; i < 4; ++i) bits |= static_cast<uint32_t>(at[i]) << (8 * i);
    return static_cast<int32_t>(bits);
}

PlayerFileRecord ToFileRecord(const PlayerRecord& record) {
    // Starts zeroed, so the part of the name field that the name does not fill holds no stray
    // memory.
    PlayerFileRecord file = {};
    CopyText(file.name, record.name.c_str());
    file.difficulty = record.difficulty;
    file.missionReached = record.missionReached;
    file.stageReached = record.stageReached;
    return file;
}

// The numbers go through PutInt32 one by one to fix their byte order, at the offsets the struct
// gives them. ReadFileRecord mirrors this, so the two must change together.
void WriteFileRecord(const PlayerFileRecord& file, uint8_t* at) {
    std::memcpy(at, file.name, kPlayerFileNameSize);
    PutInt32(at + offsetof(PlayerFileRecord, difficulty), file.difficulty);
    PutInt32(at + offsetof(PlayerFileRecord, missionReached), file.missionReached);
    PutInt32(at + offsetof(PlayerFileRecord, stageReached), file.stageReached);
}

PlayerFileRecord ReadFileRecord(const uint8_t* at) {
    PlayerFileRecord file = {};
    std::memcpy(file.name, at, kPlayerFileNameSize);
    file.difficulty = GetInt32(at + offsetof(PlayerFileRecord, difficulty));
    file.missionReached = GetInt32(at + offsetof(PlayerFileRecord, missionReached));
    file.stageReached = GetInt32(at + offsetof(PlayerFileRecord, stageReached));
    return file;
}

// The name field of a damaged file need not hold its terminator.
PlayerRecord FromFileRecord(const PlayerFileRecord& file) {
    PlayerRecord record;
    record.name = KeptName(file.name);
    record.difficulty = file.difficulty;
    record.missionReached = file.missionReached;
    record.stageReached = file.stageReached;
    return record;
}

// Copies the template's look and gives the copy its own name, action and place. The index counts
// from 0 and is the player's position in the records, so index 2 gets btnPlayerN2, procPlayerN2
// and a yc 0.18 above the template's value.
MenuButton PlayerButton(const MenuButton& templateButton, int index, const PlayerRecord& player) {
    MenuButton button = templateButton;
    std::snprintf(button.name, sizeof button.name, "btnPlayerN%d", index);
    CopyText(button.radioGroup, "groupPlayers");
    CopyText(button.text, player.name.c_str());
    CopyText(button.stretch, "no");
    button.yc = templateButton.yc + static_cast<float>(index) * kPlayerButtonSpacing;
    std::snprintf(button.action, sizeof button.action, "procPlayerN%d", index);
    button.over = 0;
    // No copy starts checked; RebuildButtons checks the current player's once all are added.
    button.checked = 0;
    button.enabled = 1;
    return button;
}

}  // namespace

PlayersBlock EncodePlayers(const std::vector<PlayerRecord>& records) {
    // Unused slots stay zero, and their empty names are what DecodePlayers takes as the end.
    // Records past kMaxPlayers are not written.
    PlayersBlock block = {};
    for (size_t i = 0; i < records.size() && i < kMaxPlayers; ++i) {
        WriteFileRecord(ToFileRecord(records[i]), &block[i * kPlayerFileRecordSize]);
    }
    return block;
}

std::vector<PlayerRecord> DecodePlayers(const PlayersBlock& block) {
    std::vector<PlayerRecord> records;
    for (size_t i = 0; i < kMaxPlayers; ++i) {
        PlayerFileRecord file = ReadFileRecord(&block[i * kPlayerFileRecordSize]);
        // The first empty name ends the list, even if later slots hold data. A full block has no
        // such slot and ends with the loop.
        if (file.name[0] == '\0') break;
        records.push_back(FromFileRecord(file));
    }
    return records;
}

// Returns true even when the file could not be read: the list then starts over with one Guest. The
// game object must exist by now, as it is handed the current player.
bool CPlayerList::Load() {
    PlayersBlock block = {};
    bool ok = ReadSettingStruct("PLAYERS", "Data", block.data(), block.size(), kPlayersFile);
    records.clear();
    // The next save would replace the damaged profiles: they are kept beside.
    if (!ok) KeepDamagedFile(kPlayersFile);
    if (ok) records = DecodePlayers(block);
    // Keeps the list from being empty, so the index 0 chosen below always names a record.
    if (records.empty()) AddPlayer("Guest");

    CGame::loadIntSetting("PLAYERS", "CurrentPlayer", &current, 0);
    // A stored index that fits no record, such as 5 with two players, falls back to the first.
    if (!CurrentRecord()) current = 0;
    HandCurrentToGame();
    RebuildButtons();
    return true;
}

// The index is written as text and the records as one block of fixed size. Players added or
// deleted since the last save reach the file only through here.
void CPlayerList::SaveCurrent() {
    // The player buttons' radio group gives -1 when none is checked; the
    // first player is then the current one, as at loading.
    if (!CurrentRecord()) current = 0;
    char index[32];
    std::snprintf(index, sizeof index, "%d", current);
    WriteSetting("PLAYERS", "CurrentPlayer", index);
    HandCurrentToGame();
    PlayersBlock block = EncodePlayers(records);
    RebuildButtons();
    WriteSettingStruct("PLAYERS", "Data", block.data(), block.size(), kPlayersFile);
}

bool CPlayerList::AddPlayer(const char* name) {
    if (!name || name[0] == '\0' || records.size() >= kMaxPlayers) return false;
    std::string kept = KeptName(name);
    // The shortened name is compared, so two long names that differ only past the limit count as
    // the same player.
    if (HasPlayer(kept)) return false;
    PlayerRecord player;
    player.name = kept;
    player.difficulty = 1;
    player.missionReached = 1;
    player.stageReached = 1;
    records.push_back(player);
    current = static_cast<int32_t>(records.size()) - 1;
    RebuildButtons();
    return true;
}

void CPlayerList::DeleteCurrent() {
    // The last player cannot be deleted, which keeps the list from running empty.
    if (records.size() < 2) return;
    // With no valid current player nothing is erased, but the choice still returns to the first.
    if (CurrentRecord()) records.erase(records.begin() + current);
    current = 0;
    RebuildButtons();
}

// Button names carry record positions, so the whole set is made anew after a change to the
// records; after a deletion the later players move up by one.
void CPlayerList::RebuildButtons() {
    CXMLMenu& screen = gMenuScreens[SELECT_PLAYER_SCREEN];
    // Old buttons go first, one per call until none is left, or a shortened list would leave stale
    // ones behind.
    while (screen.RemoveButton("btnPlayerN")) {
    }
    MenuButton templateButton;
    if (!screen.CopyButton("btnPlayerTemplate", &templateButton)) {
        WriteLog("Select player: no 'btnPlayerTemplate' button, no player buttons", 0);
        return;
    }
    for (size_t i = 0; i < records.size(); ++i) {
        screen.AddButton(PlayerButton(templateButton, static_cast<int>(i), records[i]));
    }
    if (records.empty()) return;
    char name[kMenuNameSize];
    std::snprintf(name, sizeof name, "btnPlayerN%d", current);
    screen.SetButtonChecked(name, 1);
}

// Gives null for an index outside the list, -1 included. The pointer leads into the vector, so
// adding or erasing a record makes it invalid.
PlayerRecord* CPlayerList::CurrentRecord() {
    if (current < 0 || current >= static_cast<int32_t>(records.size())) return nullptr;
    return &records[current];
}

// Names must match exactly, capitals included.
bool CPlayerList::HasPlayer(const std::string& name) const {
    for (const PlayerRecord& record : records) {
        if (record.name == name) return true;
    }
    return false;
}

void CPlayerList::HandCurrentToGame() {
    PlayerRecord* record = CurrentRecord();
    // Without a valid current player the game is not called and keeps what it has.
    if (record) gGame->setCurrentPlayer(*record);
}
