#pragma once
// The player list of "players.ini" and the current player.
#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "game/PlayerRecord.h"

constexpr int kMaxPlayers = 6;
constexpr size_t kPlayerFileNameSize = 32;
// A name keeps at most this many characters, so that it fits the file with
// its terminator.
constexpr size_t kMaxPlayerNameLength = kPlayerFileNameSize - 1;

// One player as "players.ini" stores it: 44 bytes, little-endian.
struct PlayerFileRecord {
    char name[kPlayerFileNameSize];  // terminated, the rest zero
    int32_t difficulty;
    int32_t missionReached;
    int32_t stageReached;
};
static_assert(sizeof(PlayerFileRecord) == 44, "a player is 44 bytes in players.ini");

constexpr size_t kPlayerFileRecordSize = sizeof(PlayerFileRecord);
constexpr size_t kPlayersBlockSize = kMaxPlayers * kPlayerFileRecordSize;

// The six file records of "players.ini" [PLAYERS] Data, in file byte order.
using PlayersBlock = std::array<uint8_t, kPlayersBlockSize>;

// The block of these records: every record in order, the rest zero. At most
// six are taken.
PlayersBlock EncodePlayers(const std::vector<PlayerRecord>& records);
// The players of the block, up to the first record with an empty name.
std::vector<PlayerRecord> DecodePlayers(const PlayersBlock& block);

// The game's players (at most six) and which of them is playing. The list is
// kept in "players.ini", the current index in "config.ini" [PLAYERS]
// CurrentPlayer. The select-player screen shows one button per player, built
// from its button "btnPlayerTemplate".
class CPlayerList {
public:
    // The saved players and current player, or the single player "Guest"
    // when none are saved; the game object plays the current one. Always
    // true.
    bool Load();
    // Writes the current index and every player, and hands the current
    // player to the game object.
    void SaveCurrent();
    // Appends a player and makes it current; false for a seventh player, an
    // empty name or a name already present (letter case counts). Saved only
    // by the next SaveCurrent.
    bool AddPlayer(const char* name);
    // Removes the current player, unless it is the last one; the first
    // player becomes current.
    void DeleteCurrent();
    // One radio button per player on the select-player screen, the current
    // one checked.
    void RebuildButtons();

    // The current player's record; null when current names none.
    PlayerRecord* CurrentRecord();

    std::vector<PlayerRecord> records;
    int32_t current = 0;

private:
    bool HasPlayer(const std::string& name) const;
    void HandCurrentToGame();
};

extern CPlayerList gPlayerList;
