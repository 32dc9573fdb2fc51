// Loads arbitrary high-score files. With an even first byte the rest of the
// input is "scores.ini" itself; with an odd one it is the score block, stored
// with a good checksum, so that the table's own handling of any names and
// scores is reached. A file that does not load gives empty lists; a score
// placed in any table lands in order; what is saved loads back unchanged.
#include <algorithm>
#include <cstring>
#include <string>

#include "engine/HighScores.h"
#include "engine/Settings.h"
#include "tests/fuzz/FuzzSupport.h"

namespace {

constexpr size_t kBlockSize = sizeof(HighScoreEntry) * kScoreLists * kScoreRows;

void StoreBlock(const uint8_t* data, size_t size) {
    std::string block(kBlockSize, '\0');
    std::memcpy(block.data(), data, std::min(size, kBlockSize));
    std::remove("scores.ini");
    fuzz::Require(
        WriteSettingStruct("HIGH SCORES", "Data", block.data(), block.size(), "scores.ini"));
}

bool IsEmpty(const CHighScores& scores) {
    for (int list = 0; list < kScoreLists; ++list) {
        for (int row = 0; row < kScoreRows; ++row) {
            const HighScoreEntry& entry = scores.Entry(list, row);
            if (entry.score != 0 || std::strlen(entry.name) != 0) return false;
        }
    }
    return true;
}

bool SameLists(const CHighScores& a, const CHighScores& b) {
    return std::memcmp(&a.Entry(0, 0), &b.Entry(0, 0), kBlockSize) == 0;
}

void CheckPlacement(const CHighScores& scores, uint32_t score, const std::string& name) {
    int row = scores.PlacedRow();
    int list = scores.CurrentList();
    if (row == kScoreRows) {
        fuzz::Require(scores.Entry(list, kScoreRows - 1).score >= score);
        return;
    }
    const HighScoreEntry& placed = scores.Entry(list, row);
    fuzz::Require(placed.score == score);
    fuzz::Require(std::strncmp(placed.name, name.c_str(), kScoreNameSize - 1) == 0);
    fuzz::RequireTerminated(placed.name);
    if (row > 0) fuzz::Require(scores.Entry(list, row - 1).score >= score);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::EnterScratchFolder();
    if (size == 0) return 0;
    const bool storedBlock = data[0] & 1;
    if (storedBlock) {
        StoreBlock(data + 1, size - 1);
    } else {
        fuzz::WriteInputFile("scores.ini", data + 1, size - 1);
    }

    CHighScores scores;
    if (!scores.LoadHighScores()) fuzz::Require(IsEmpty(scores));

    // A score and a name taken from the input's first bytes.
    uint32_t score = 0;
    std::memcpy(&score, data, std::min<size_t>(size, sizeof score));
    std::string name(reinterpret_cast<const char*>(data), std::min<size_t>(size, 40));
    name = name.substr(0, name.find('\0'));
    scores.SelectScoreTable(data[0] % (kScoreLists + 2) - 1);
    scores.AddHighScore(score, name.c_str());
    CheckPlacement(scores, score, name);
    scores.DrawHighScores(0.29f, 0.036f, 0.25f, 0.3f, 0.65f, 1);

    fuzz::Require(scores.SaveHighScores());
    CHighScores reloaded;
    fuzz::Require(reloaded.LoadHighScores());
    fuzz::Require(SameLists(scores, reloaded));
    fuzz::TrimLog();
    return 0;
}
