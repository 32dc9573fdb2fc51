// The map of stages on the shipped data: its stage buttons start the open
// stages and say sorry for the closed ones, and the closed ones carry their
// lock mark. Also the keys typed during play.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "engine/GraphicsEngine.h"
#include "engine/MusicManager.h"
#include "engine/Settings.h"
#include "engine/XMLMenu.h"
#include "game/ApplicationMode.h"
#include "game/Game.h"
#include "game/GameTestAccess.h"
#include "game/PlayerList.h"
#include "platform/Image.h"
#include "platform/KeyCodes.h"
#include "support/GameDriver.h"
#include "support/RecordingGraphics.h"
#include "support/RecordingSounds.h"
#include "support/TempFolder.h"

namespace {

// Drives the game through real button clicks and typed keys, then reads the outcome from the
// application mode, the recorded sounds and the recorded draw calls. The fixture leaves each test
// on the map, reached through the main menu; tests then write the player's progress directly and
// click a stage. Starting a stage leaves the map, so a test that goes on has to set the mode back
// first. The tests outside the fixture prepare their files before they start a driver of their
// own.
class StageMap : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(driver.Start(sounds));
        ASSERT_TRUE(driver.ClickButton(MAIN_MENU_SCREEN, "btnClassic"));
        ASSERT_EQ(CurrentApplicationMode, GAME_SELECTION);
    }
    CGame& game() { return driver.Game(); }
    void Reach(int mission, int stage) {
        game().player.missionReached = mission;
        game().player.stageReached = stage;
    }
    // Empties the record after counting, so the next call sees only the sounds played since this
    // one.
    size_t Sorries() {
        size_t n = 0;
        for (unsigned id : sounds->plays) {
            n += std::string(gMusicManager.GetSoundPath(id)).find("sorry") != std::string::npos;
        }
        sounds->plays.clear();
        return n;
    }
    // The centres of the lock marks drawn in the next frame, in pixels.
    std::vector<std::pair<double, double>> LockMarks() {
        Sexy::RecordingGraphics graphics;
        driver.App().SetTestGraphics(&graphics);
        driver.Step();
        // The recorder is local to this function, so the application must let go of it before it
        // is destroyed.
        driver.App().SetTestGraphics(nullptr);
        Sexy::Image* mark = GetTexture("Graphics\\x.png");
        std::vector<std::pair<double, double>> centres;
        for (const Sexy::RecordingGraphics::Call& call : graphics.Calls()) {
            // Without the test for null, a missing texture would match the calls that draw no
            // image.
            if (!mark || call.image != mark) continue;
            centres.emplace_back(call.dest.mX + call.dest.mWidth * 0.5,
                                 call.dest.mY + call.dest.mHeight * 0.5);
        }
        return centres;
    }

    // The raw pointer stays here only to read the plays; the fixture must not delete it.
    RecordingSounds* sounds = new RecordingSounds;  // owned by the game
    GameDriver driver;
};

}  // namespace

TEST_F(StageMap, OpenStagesStartAtTheirFirstLevelAndClosedOnesSaySorry) {
    struct Case {
        int reachedMission, reachedStage;
        const char* openStages;  // the buttons btnStage1..9: 1 open
    };
    // The open stages number (mission - 1) * 3 + stage: mission 2, stage 2 gives 5, and mission 3,
    // stage 4 gives 10, which is past the ninth button and so opens all of them.
    for (Case c : {Case{1, 1, "100000000"}, Case{2, 2, "111110000"}, Case{3, 4, "111111111"}}) {
        for (int stage = 1; stage <= 9; ++stage) {
            // An open stage in the round before has left the mode at GAME, and the next click
            // needs the map.
            SetApplicationMode(GAME_SELECTION);
            Reach(c.reachedMission, c.reachedStage);
            const std::string button = "btnStage" + std::to_string(stage);
            sounds->plays.clear();
            ASSERT_TRUE(driver.ClickButton(MAP_SCREEN, button.c_str()));
            const bool open = c.openStages[stage - 1] == '1';
            EXPECT_EQ(CurrentApplicationMode, open ? GAME : GAME_SELECTION) << button;
            EXPECT_EQ(Sorries(), open ? 0u : 1u) << button;
            if (!open) continue;
            // Three stages make a mission, and stages begin ten levels apart: stage 5 gives 4 / 3
            // + 1 = mission 2 and 4 % 3 * 10 + 1 = level 11.
            EXPECT_EQ(game().missionNumber, (stage - 1) / 3 + 1) << button;
            EXPECT_EQ(game().levelNumber, (stage - 1) % 3 * 10 + 1) << button;
            EXPECT_EQ(game().GameMode, PREPARE_LEVEL) << "loaded in the same step";
        }
    }
}

TEST_F(StageMap, ClosedStagesCarryTheirMarkRightOfAndAboveTheirCentre) {
    // If the texture were missing, LockMarks would return nothing and the case without closed
    // stages would pass unproved.
    ASSERT_NE(GetTexture("Graphics\\x.png"), nullptr);
    struct Case {
        int reachedMission, reachedStage;
        std::vector<int> closed;
    };
    for (const Case& c :
         {Case{1, 1, {2, 3, 4, 5, 6, 7, 8, 9}}, Case{2, 3, {7, 8, 9}}, Case{3, 4, {}}}) {
        Reach(c.reachedMission, c.reachedStage);
        const std::vector<std::pair<double, double>> marks = LockMarks();
        // The loop below uses one index for both lists, so their sizes must agree first; it also
        // relies on the marks being drawn in stage order.
        ASSERT_EQ(marks.size(), c.closed.size()) << c.reachedMission << " " << c.reachedStage;
        for (size_t i = 0; i < marks.size(); ++i) {
            const std::string name = "btnStage" + std::to_string(c.closed[i]);
            const CXMLMenu& map = gMenuScreens[MAP_SCREEN];
            const MenuButton* button = nullptr;
            for (int32_t k = 0; k < map.buttonCount; ++k) {
                if (name == map.buttons[k].name) button = &map.buttons[k];
            }
            ASSERT_NE(button, nullptr) << name;
            // Button centres and sizes are fractions of the 800 by 600 window. A centre at 0.5
            // with a width of 0.1 puts the mark at 0.52 * 800 = 416 pixels; the tolerance leaves
            // room for rounding to whole pixels.
            EXPECT_NEAR(marks[i].first, (button->xc + 0.2 * button->width) * 800.0, 1.5) << name;
            EXPECT_NEAR(marks[i].second, (button->yc - button->height / 6.0) * 600.0, 1.5) << name;
        }
    }
}

// A map file may give its stage buttons and actions any number: one that
// names no stage of the map is a closed stage, even for a player who has
// opened them all.
TEST(StageMapFile, NumbersThatNameNoStageAreClosedStages) {
    CopyGameData();
    const std::string path = "Menu/English/menu-map.xml";
    std::string map = ReadTextFile(path);
    // The closing quote in each pattern ties it to the end of a name, so buttons and actions
    // change together. The new numbers are the two ends of the 32-bit range and one beyond it.
    for (const auto& [from, to] :
         {std::pair{"Stage1\"", "Stage-2147483648\""}, std::pair{"Stage2\"", "Stage2147483647\""},
          std::pair{"Stage3\"", "Stage99999999999\""}}) {
        // The search may resume at the same place, since no replacement contains the pattern it
        // replaced.
        for (size_t at = map.find(from); at != std::string::npos; at = map.find(from, at)) {
            map.replace(at, std::strlen(from), to);
        }
    }
    WriteTextFile(path, map);
    auto* sounds = new RecordingSounds;  // owned by the game
    GameDriver driver;
    ASSERT_TRUE(driver.Start(sounds));
    ASSERT_TRUE(driver.ClickButton(MAIN_MENU_SCREEN, "btnClassic"));
    // This progress opens all nine stages, so a refusal below can only come from the button's
    // number.
    driver.Game().player.missionReached = 3;
    driver.Game().player.stageReached = 4;
    for (const char* button :
         {"btnStage-2147483648", "btnStage2147483647", "btnStage99999999999"}) {
        SetApplicationMode(GAME_SELECTION);
        sounds->plays.clear();
        ASSERT_TRUE(driver.ClickButton(MAP_SCREEN, button));
        EXPECT_EQ(CurrentApplicationMode, GAME_SELECTION) << button;
        size_t sorries = 0;
        for (unsigned id : sounds->plays) {
            sorries +=
                std::string(gMusicManager.GetSoundPath(id)).find("sorry") != std::string::npos;
        }
        EXPECT_EQ(sorries, 1u) << button;
        // The text after "btnStage" is the number as the file spells it. It differs for each
        // button, so a line logged for an earlier one cannot satisfy this check.
        EXPECT_NE(ReadTextFile("app.log").find(std::string("Map: 'procStage") +
                                               (button + std::strlen("btnStage")) +
                                               "' names no stage of the map\n"),
                  std::string::npos)
            << button;
    }
    ASSERT_TRUE(driver.ClickButton(MAP_SCREEN, "btnStage4"));
    EXPECT_EQ(CurrentApplicationMode, GAME) << "the other stages still open";

    // Stage 4 has just started, so the map must come back before a frame can show its marks.
    SetApplicationMode(GAME_SELECTION);
    Sexy::RecordingGraphics graphics;
    driver.App().SetTestGraphics(&graphics);
    driver.Step();
    driver.App().SetTestGraphics(nullptr);
    size_t marks = 0;
    for (const Sexy::RecordingGraphics::Call& call : graphics.Calls()) {
        marks += call.image && call.image == GetTexture("Graphics\\x.png");
    }
    EXPECT_EQ(marks, 3u) << "the three buttons carry the lock mark";
}

// A damaged "players.ini" may hold any progress: at the low end of the range
// it opens no stage, at the high end every one.
TEST(StageMapFile, StoredProgressAtTheEndsOfTheRange) {
    CopyGameData();
    struct Case {
        int32_t reached, stage;
        bool open;
    };
    // Both cases overflow if (mission - 1) * 3 + stage is worked out in 32 bits. In wider
    // arithmetic the second gives 6442450938 - 2147483648 = 4294967290, far above 9, so the stage
    // is open despite its negative part.
    for (Case c : {Case{INT32_MIN, INT32_MIN, false}, Case{INT32_MAX, INT32_MIN, true}}) {
        PlayerRecord player;
        player.name = "Ada";
        player.difficulty = 1;
        player.missionReached = c.reached;
        player.stageReached = c.stage;
        const PlayersBlock block = EncodePlayers({player});
        ASSERT_TRUE(
            WriteSettingStruct("PLAYERS", "Data", block.data(), block.size(), "players.ini"));
        auto* sounds = new RecordingSounds;  // owned by the game
        GameDriver driver;
        ASSERT_TRUE(driver.Start(sounds));
        // Shows that the extreme value came through the file unchanged; if loading had limited it,
        // the click below would test ordinary progress.
        ASSERT_EQ(driver.Game().player.missionReached, c.reached);
        ASSERT_TRUE(driver.ClickButton(MAIN_MENU_SCREEN, "btnClassic"));
        ASSERT_TRUE(driver.ClickButton(MAP_SCREEN, "btnStage9"));
        EXPECT_EQ(CurrentApplicationMode, c.open ? GAME : GAME_SELECTION) << c.reached;
    }
}

TEST_F(StageMap, KeysTypedDuringPlayReachTheGameAndF1StillTogglesTheOverlay) {
    ASSERT_TRUE(driver.ClickButton(MAP_SCREEN, "btnStage1"));
    ASSERT_EQ(CurrentApplicationMode, GAME);
    // The overlay setting is compared with its value before the key, so the test does not depend
    // on how it starts.
    const int shown = ShowFrameRate;
    driver.Type(std::string(1, static_cast<char>(Sexy::KEYCODE_F1)));
    EXPECT_NE(ShowFrameRate, shown);
    EXPECT_EQ(CGameTestAccess::lastKeyTyped(game()), Sexy::KEYCODE_F1);
    driver.Type("GRUM");
    EXPECT_EQ(game().lives, 6) << "an extra life on Normal's five";
}
