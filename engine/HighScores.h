#pragma once
// The high-score tables of the three difficulties, kept in "scores.ini".
#include <cstdint>

constexpr int kScoreLists = 10;
constexpr int kScoreRows = 10;
constexpr int kScoreNameSize = 32;

// One row of a score list, stored as 36 bytes: the name (terminated; the
// bytes after the terminator mean nothing and are kept as they are) and the
// score, little-endian.
struct HighScoreEntry {
    char name[kScoreNameSize];
    uint32_t score;
};
static_assert(sizeof(HighScoreEntry) == 36, "a score row is 36 bytes in scores.ini");

// The ten best scores of each difficulty (lists 0, 1, 2 are Easy, Normal,
// Hard; the others are kept but never filled), stored as one checksummed
// block in "scores.ini" [HIGH SCORES] Data. The newly placed row of the
// current list pulses until the player leaves the high-score screen.
class CHighScores {
public:
    CHighScores() = default;
    virtual ~CHighScores() = default;

    // Every list becomes zeros when the file is missing or damaged (false).
    bool LoadHighScores();
    bool SaveHighScores();
    // Makes n the current list when it is 0..9; returns n.
    int SelectScoreTable(int n);
    // Places the score in the current list below every score it does not
    // beat; true when it entered the list (and then saves).
    bool AddHighScore(uint32_t score, const char* name);
    void ClearHighScores();
    void ClearHighlight() { mHighlight = 0; }
    void DrawHighScores(float y, float size, float xNumber, float xName, float xScore,
                        int header) const;

    const HighScoreEntry& Entry(int list, int row) const { return mLists[list][row]; }
    int CurrentList() const { return mCurrentList; }
    int PlacedRow() const { return mPlacedRow; }
    bool IsHighlighted() const { return mHighlight != 0; }

private:
    uint32_t RowColour(int row) const;

    HighScoreEntry mLists[kScoreLists][kScoreRows] = {};
    int32_t mCurrentList = 0;
    int32_t mPlacedRow = kScoreRows;
    int32_t mHighlight = 0;
};
static_assert(sizeof(HighScoreEntry[kScoreLists][kScoreRows]) == 3600,
              "the score lists are one 3600-byte block");

extern CHighScores gHighScores;
