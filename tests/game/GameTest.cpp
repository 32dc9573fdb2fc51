// The game object's construction, its gameplay settings and its setters.
#include "game/Game.h"

#include <gtest/gtest.h>

#include <climits>
#include <memory>
#include <string>
#include <vector>

#include "engine/HighScores.h"
#include "engine/LangText.h"
#include "engine/XMLMenu.h"
#include "support/TempFolder.h"

namespace {

// Checks what a new game object starts with, how it reads its settings from config.ini, and how
// setCurrentPlayer spreads a player's difficulty to the menu screens and the score lists. Settings
// and label texts are taken while the object is built, so a test writes its files and globals
// first and constructs the game afterwards. Language, walls, counts, menu screens and the selected
// score list are shared by the whole program, which is why the fixtures put some of them back.
class GameTest : public testing::Test {
protected:
    void TearDown() override { SetLanguageName(""); }
};

// Ties a config key to the member it fills, through a member pointer, so that one loop can check
// every row; the key names the row when a check fails.
struct SettingCase {
    const char* key;
    float CGame::*field;
    float defaultValue;
};

const SettingCase kGameplaySettings[] = {
    {"MinBallSpeed", &CGame::MinBallSpeed, 0.1f},
    {"MaxBallSpeed", &CGame::MaxBallSpeed, 1.2f},
    {"EasyStartBallSpeed", &CGame::EasyStartBallSpeed, 0.2f},
    {"NormalStartBallSpeed", &CGame::NormalStartBallSpeed, 0.4f},
    {"HardStartBallSpeed", &CGame::HardStartBallSpeed, 0.6f},
    {"DBallSpeed", &CGame::DBallSpeed, 0.01f},
    {"DBallRotationAngle", &CGame::DBallRotationAngle, 0.06f},
    {"DRobotRotationAngle", &CGame::DRobotRotationAngle, 0.06f},
    {"ExplosionDelay", &CGame::ExplosionDelay, 0.1f},
    {"SlowBonus", &CGame::SlowBonus, 10.0f},
    {"FastBonus", &CGame::FastBonus, 10.0f},
    {"BulletPeriod", &CGame::BulletPeriod, 0.1f},
    {"BulletSpeed", &CGame::BulletSpeed, 0.1f},
    {"BonusSpeed", &CGame::BonusSpeed, 0.4f},
    {"BrickParticlesSpeed", &CGame::BrickParticlesSpeed, 0.75f},
    {"PrepareLevel", &CGame::PrepareLevel, 0.07f},
    {"DeviceFly", &CGame::DeviceFly, 0.03f},
    {"DeviceFlyAway", &CGame::DeviceFlyAway, 0.03f},
    {"Intermission", &CGame::Intermission, 2.0f},
    {"DeviceAngle", &CGame::DeviceAngle, 9.0f},
    {"DDeviceAngle", &CGame::DDeviceAngle, 32.0f},
    {"LogDelay", &CGame::LogDelay, 0.01f},
};

TEST_F(GameTest, WithoutConfigEverySettingHasItsDefault) {
    CGame game(0);
    for (const auto& setting : kGameplaySettings) {
        EXPECT_FLOAT_EQ(game.*setting.field, setting.defaultValue) << setting.key;
    }
    // Checked apart from the table because this setting is read from the [MOUSE] section, not from
    // [GAMEPLAY].
    EXPECT_FLOAT_EQ(game.mouseSensitivity, 0.5f);
}

// An earlier game object of the same run (the tests make many) leaves its
// bottom wall and counts behind; a new one starts from its own board.
TEST_F(GameTest, NewGameStartsFromItsOwnWallsAndCountsWhateverWasLeft) {
    FieldBorders = {3.0f, 87.0f, 84.5f, 5.0f};
    BricksLeft = 7;
    // Values a new game never has by itself, so the checks below pass only if the constructor sets
    // the walls and both counts anew.
    BrotherCount = 2;
    CGame game(0);
    EXPECT_EQ(FieldBorders, (std::vector<float>{3.0f, 87.0f, 84.5f}));
    EXPECT_EQ(BricksLeft, 0);
    EXPECT_EQ(BrotherCount, 0);
}

TEST_F(GameTest, NewGameHoldsNoLevelAndSetsTheWalls) {
    CGame game(0);
    EXPECT_EQ(FieldBorders, (std::vector<float>{3.0f, 87.0f, 84.5f}));
    EXPECT_EQ(game.GameMode, PLAY);
    EXPECT_EQ(game.missionNumber, 1);
    EXPECT_EQ(game.levelNumber, 1);
    EXPECT_EQ(game.lives, 0);
    EXPECT_EQ(game.score, 0);
    EXPECT_EQ(game.ballKind, 0);
    EXPECT_FLOAT_EQ(game.startBallSpeed, 0.4f);
    EXPECT_EQ(game.device, nullptr);
    EXPECT_TRUE(game.objects.empty());
    EXPECT_STREQ(game.levelPath, "");
    EXPECT_EQ(game.instructionCount, 0);
    EXPECT_TRUE(game.player.name.empty());
    EXPECT_EQ(game.optionsFromPause, 0);
    EXPECT_EQ(game.mouseDx, 0.0f);
    EXPECT_EQ(game.frameCounter, 0);
}

TEST_F(GameTest, SettingsComeFromConfigAndAreNotWrittenBack) {
    const std::string config =
        "[MOUSE]\nMouseSensitivity=0.8\n"
        "[GAMEPLAY]\nMinBallSpeed=0.25\nMaxBallSpeed=abc\nEasyStartBallSpeed=\n"
        "Intermission=3.5 seconds\nLogDelay=-0.5\nBrickParticlesNum=40\nOrbaloSpeed=2\n"
        "[VIDEO]\nMultisampling=4\n";
    // The constructor reads the settings, so the file has to be written before it.
    WriteTextFile("config.ini", config);
    CGame game(0);
    EXPECT_FLOAT_EQ(game.mouseSensitivity, 0.8f);
    EXPECT_FLOAT_EQ(game.MinBallSpeed, 0.25f);
    EXPECT_EQ(game.MaxBallSpeed, 0.0f) << "not a number reads as 0";
    EXPECT_FLOAT_EQ(game.EasyStartBallSpeed, 0.2f) << "an empty value gives the default";
    // Reading stops at the first character that does not belong to the number, so the words after
    // 3.5 do no harm; a negative value is taken as it stands, without a lower limit.
    EXPECT_FLOAT_EQ(game.Intermission, 3.5f);
    EXPECT_FLOAT_EQ(game.LogDelay, -0.5f);
    EXPECT_FLOAT_EQ(game.BonusSpeed, 0.4f);
    // The file must be the same to the last character: defaults used for missing or empty keys are
    // not added, and keys the game was not asked about stay.
    EXPECT_EQ(ReadTextFile("config.ini"), config);
}

TEST_F(GameTest, IntSettingReadsTheNumberOrTheDefault) {
    WriteTextFile("config.ini",
                  "[OPTIONS]\nA=12\nB=x\nC=\nD=7.9\nE=99999999999\nF=-99999999999\nG=1e3\n");
    struct {
        const char* key;
        // Only a missing or empty value gives the default -3. Text without a number gives 0, "7.9"
        // and "1e3" stop after the leading digits and give 7 and 1, and numbers too large for an
        // int end at INT_MAX or INT_MIN.
        int expected;
    } cases[] = {{"A", 12},       {"B", 0},       {"C", -3},      {"D", 7},
                 {"missing", -3}, {"E", INT_MAX}, {"F", INT_MIN}, {"G", 1}};
    for (const auto& c : cases) {
        // 99 is neither the default nor an expected result, so a call that leaves the variable
        // unset fails the check.
        int value = 99;
        CGame::loadIntSetting("OPTIONS", c.key, &value, -3);
        EXPECT_EQ(value, c.expected) << c.key;
    }
}

TEST_F(GameTest, StatLabelsAreTheLanguageTextsFetchedOnce) {
    WriteTextFile("language.ini",
                  "[ENGLISH]\nstats_LEVEL=LEVEL\nstats_MISSION=MISSION\nstats_SPEED=SPEED\n"
                  "stats_SCORE=SCORE\nstats_LIVES=LIVES\n");
    SetLanguageName("ENGLISH");
    CGame game(0);
    // Must hold as many texts as kStatLabelCount, which bounds the loop below. The label at index
    // 4 is empty although its neighbours have texts.
    const char* expected[] = {"LEVEL", "MISSION", "SPEED", "SCORE", "", "LIVES"};
    for (int i = 0; i < CGame::kStatLabelCount; ++i) {
        EXPECT_STREQ(game.statLabels[i], expected[i]) << "label " << i;
    }

    WriteTextFile("language.ini", "[ENGLISH]\nstats_LEVEL=STAGE\n");
    // Proves that the language lookup already gives the new text; the label staying "LEVEL" then
    // means the game holds on to what it fetched when it was built.
    ASSERT_STREQ(GetLangText("stats_LEVEL"), "STAGE");
    EXPECT_STREQ(game.statLabels[0], "LEVEL");
}

// The map and the high-score screen with their difficulty radio buttons.
class CurrentPlayerTest : public GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        // Both screens get the same radio group, because setCurrentPlayer has to check the button
        // on each of them.
        for (int screen : {MAP_SCREEN, HIGH_SCORES_SCREEN}) {
            std::string file = "screen" + std::to_string(screen) + ".xml";
            WriteTextFile(file,
                          "<Screen>"
                          "<Button name=\"btnEasy\" radioGroup=\"groupDifficulty\"/>"
                          "<Button name=\"btnNormal\" radioGroup=\"groupDifficulty\"/>"
                          "<Button name=\"btnHard\" radioGroup=\"groupDifficulty\"/>"
                          "</Screen>");
            ASSERT_TRUE(gMenuScreens[screen].LoadXMLMenu(file));
        }
        mGame = std::make_unique<CGame>(0);
    }
    void TearDown() override {
        mGame.reset();
        // The screens are globals, so empty ones replace those loaded here, and list 0 is selected
        // again for the tests that follow.
        gMenuScreens[MAP_SCREEN] = CXMLMenu();
        gMenuScreens[HIGH_SCORES_SCREEN] = CXMLMenu();
        gHighScores.SelectScoreTable(0);
        GameTest::TearDown();
    }

    std::unique_ptr<CGame> mGame;
};

TEST_F(CurrentPlayerTest, KeepsACopyOfTheRecord) {
    PlayerRecord record{"Anna", 2, 3, 2};
    mGame->setCurrentPlayer(record);
    // Changing the caller's record afterwards must not reach the player held by the game.
    record.name = "Other";
    EXPECT_EQ(mGame->player.name, "Anna");
    EXPECT_EQ(mGame->player.difficulty, 2);
    EXPECT_EQ(mGame->player.missionReached, 3);
    EXPECT_EQ(mGame->player.stageReached, 2);
}

TEST_F(CurrentPlayerTest, ChecksTheDifficultyOnBothScreensAndShowsItsScores) {
    // The rows must run in this order, since the last one relies on the one before. Difficulty 5
    // has no button of its own and checks btnNormal, yet selects list 5; -1 also checks btnNormal
    // but selects nothing, so list 5 stays.
    struct {
        int difficulty;
        const char* checked;
        int scoreList;
    } cases[] = {
        {0, "btnEasy", 0},   {2, "btnHard", 2},    {1, "btnNormal", 1},
        {5, "btnNormal", 5}, {-1, "btnNormal", 5},  // no list -1: the last one stays
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "difficulty " << c.difficulty);
        mGame->setCurrentPlayer(PlayerRecord{"Anna", c.difficulty, 1, 1});
        for (int screen : {MAP_SCREEN, HIGH_SCORES_SCREEN}) {
            for (const char* button : {"btnEasy", "btnNormal", "btnHard"}) {
                // Looks at all three buttons, not just the expected one, so a button left checked
                // from the previous row is noticed.
                EXPECT_EQ(gMenuScreens[screen].IsButtonChecked(button),
                          std::string(button) == c.checked)
                    << "screen " << screen << ", " << button;
            }
        }
        EXPECT_EQ(gHighScores.CurrentList(), c.scoreList);
    }
}

}  // namespace
