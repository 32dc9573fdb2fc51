// The high-score tables: their entries, their place in "scores.ini" and their drawing.
#include "engine/HighScores.h"

#include <cmath>
#include <cstdio>
#include <cstring>

#include "engine/BitmapFont.h"
#include "engine/Settings.h"
#include "platform/Clock.h"

CHighScores gHighScores;

namespace {

const char kScoresFile[] = "scores.ini";
const char kScoresSection[] = "HIGH SCORES";
const char kScoresKey[] = "Data";

// Copies a name up to its terminator, at most 31 characters, leaving the
// bytes after the terminator as they were. A name read from a damaged file
// may lack its terminator; the copy still stays inside the row.
void CopyName(char (&dest)[kScoreNameSize], const char* source) {
    size_t length = strnlen(source, kScoreNameSize - 1);
    std::memmove(dest, source, length);
    dest[length] = '\0';
}

}  // namespace

bool CHighScores::LoadHighScores() {
    if (ReadSettingStruct(kScoresSection, kScoresKey, mLists, sizeof mLists, kScoresFile)) {
        return true;
    }
    // One changed byte fails the checksum; the scores are kept beside before
    // the empty table is saved over them.
    KeepDamagedFile(kScoresFile);
    std::memset(mLists, 0, sizeof mLists);
    return false;
}

bool CHighScores::SaveHighScores() {
    return WriteSettingStruct(kScoresSection, kScoresKey, mLists, sizeof mLists, kScoresFile);
}

int CHighScores::SelectScoreTable(int n) {
    if (n >= 0 && n < kScoreLists) {
        if (n != mCurrentList) mHighlight = 0;
        mCurrentList = n;
    }
    return n;
}

bool CHighScores::AddHighScore(uint32_t score, const char* name) {
    mPlacedRow = kScoreRows;
    HighScoreEntry(&list)[kScoreRows] = mLists[mCurrentList];
    int row = 0;
    while (row < kScoreRows && list[row].score >= score) ++row;
    if (row == kScoreRows) return false;

    for (int r = kScoreRows - 2; r >= row; --r) {
        CopyName(list[r + 1].name, list[r].name);
        list[r + 1].score = list[r].score;
    }
    CopyName(list[row].name, name ? name : "");
    list[row].score = score;
    mPlacedRow = row;
    mHighlight = 1;
    SaveHighScores();
    return true;
}

void CHighScores::ClearHighScores() {
    std::memset(mLists, 0, sizeof mLists);
    SaveHighScores();
    mHighlight = 0;
}

// The placed row pulses between grey at half opacity and opaque white.
uint32_t CHighScores::RowColour(int row) const {
    if (!mHighlight || row != mPlacedRow) return 0xFFFFFFFFu;
    uint32_t colour = 0;
    for (int channel = 0; channel < 4; ++channel) {
        double seconds = Sexy::GetMilliseconds() * 0.001;
        auto level = static_cast<uint32_t>((std::sin(3.0 * seconds) * 0.25 + 0.75) * 255.0);
        colour = colour << 8 | level;
    }
    return colour;
}

void CHighScores::DrawHighScores(float y, float size, float xNumber, float xName, float xScore,
                                 int header) const {
    if (header) {
        DrawFontText(xNumber, y, size, -1, 0, "#");
        DrawFontText(xName, y, size, -1, 0, "Name");
        DrawFontText(xScore, y, size, -1, 0, "Score");
    }
    const HighScoreEntry(&list)[kScoreRows] = mLists[mCurrentList];
    for (int i = 0; i < kScoreRows; ++i) {
        float rowY = y + static_cast<float>(i + 1) * size * 1.25f;
        auto colour = static_cast<int32_t>(RowColour(i));
        char text[kScoreNameSize + 16];
        std::snprintf(text, sizeof text, "%d", i + 1);
        DrawFontText(xNumber, rowY, size, colour, 0, text);
        std::snprintf(text, sizeof text, "%.*s", kScoreNameSize - 1, list[i].name);
        DrawFontText(xName, rowY, size, colour, 0, text);
        std::snprintf(text, sizeof text, "%u", list[i].score);
        DrawFontText(xScore, rowY, size, colour, 0, text);
    }
}
