// The game scene as one frame draws it: the order of the board's lists, the
// walls and the panel, the panel's numbers, the message log typing and
// scrolling, the mission backgrounds, the still scene and the menu's balls.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <deque>
#include <string>
#include <vector>

#include "engine/BitmapFont.h"
#include "engine/GraphicsEngine.h"
#include "game/BoardWidget.h"
#include "game/Game.h"
#include "game/GameTestObjects.h"
#include "game/SceneTestData.h"
#include "game/objects/BoardFixture.h"
#include "game/objects/balls/Ball.h"
#include "game/objects/effects/Effect.h"
#include "game/objects/paddle/DeviceComplex.h"
#include "platform/Clock.h"
#include "support/TempFolder.h"

namespace {

using scene_test::Sequence;
using scene_test::Texts;
using scene_test::Word;
using scene_test::Words;
using Strings = std::vector<std::string>;

using board_test::gClockMs;

// The board's clock starts at 0, where the cursor is shown.
class SceneDrawing : public board_test::BoardFixture {
protected:
    void SetUp() override {
        BoardFixture::SetUp();
        scene_test::WriteLanguage();
        scene_test::WriteImages();
        // The panel's labels are read when the game object is made.
        gGame = nullptr;
        mGame.reset();
        mGame = std::make_unique<CGame>(0);
        gGame = mGame.get();
    }

    Strings DrawGame() {
        mRecorder.Clear();
        mGame->drawGame();
        return Sequence(mRecorder);
    }
    std::vector<Word> DrawPanel() {
        mRecorder.Clear();
        mGame->drawStatistics();
        return Words(mRecorder);
    }
    // The message log's words below the panel's lines.
    std::vector<Word> DrawLog() {
        std::vector<Word> log;
        for (const Word& word : DrawPanel()) {
            if (word.top >= scene_test::GlyphTop(0.86f)) log.push_back(word);
        }
        return log;
    }
    Strings LogTexts() { return Texts(DrawLog()); }
    // Typing steps until the log has nothing left to change.
    void TypeAll() {
        for (int i = 0; i < 2000; ++i) DrawLog();
    }
};

TEST_F(SceneDrawing, ListsAreDrawnInTheirOrderWithTheWallsAndThePanelOverThem) {
    scene_test::FillBoard(*mGame);
    const Strings paddle = {"middle", "top", "bottom", "sparkle"};
    const Strings walls = {"topwall", "leftwall", "stats"};
    struct Case {
        int32_t mode;
        size_t borders;
        int32_t bricksShown;
        Strings expected;
    };
    auto join = [](std::initializer_list<Strings> parts) {
        Strings all;
        for (const Strings& part : parts) all.insert(all.end(), part.begin(), part.end());
        return all;
    };
    const Strings play = join({{"background1", "brick", "brick", "robot"},
                               paddle,
                               {"bonus", "shot", "particle", "ball"},
                               walls,
                               {"effect", "font_stat"}});
    const Case cases[] = {
        {PLAY, 3, 0, play},
        {DEVICE_LEAVE, 3, 0, play},
        {BEGIN, 3, 0, play},
        {START_LEVEL, 3, 0, play},
        {PLAY, 4, 0,
         join({{"background1", "brick", "brick", "robot"},
               paddle,
               {"bonus", "shot", "particle", "ball", "bottomwall"},
               walls,
               {"effect", "font_stat"}})},
        // While the level is prepared: only the bricks shown so far, no
        // robot, bonus, shot or ball.
        {PREPARE_LEVEL, 3, 1,
         join({{"background1", "brick"}, paddle, {"particle"}, walls, {"effect", "font_stat"}})},
        {PREPARE_LEVEL, 3, 0,
         join({{"background1"}, paddle, {"particle"}, walls, {"effect", "font_stat"}})},
        {PREPARE_LEVEL, 3, 7,
         join({{"background1", "brick", "brick"},
               paddle,
               {"particle"},
               walls,
               {"effect", "font_stat"}})},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "GameMode " << c.mode << ", bricks shown "
                                        << c.bricksShown << ", borders " << c.borders);
        mGame->GameMode = c.mode;
        mGame->bricksShown = c.bricksShown;
        FieldBorders.resize(c.borders, 5.0f);
        EXPECT_EQ(DrawGame(), c.expected);
    }
    // The panel is drawn with its own font; every other text of the game
    // takes the usual one again.
    EXPECT_EQ(GetFontImage(), GetTexture("English\\font_all.png"));
}

TEST_F(SceneDrawing, DestroyedBricksAreNotDrawn) {
    mGame->addBrick(game_test::Owned(scene_test::Target("Graphics\\t_brick.png", 20.0f, 70.0f)));
    mGame->addBrick(game_test::Owned(scene_test::Target("Graphics\\t_brick.png", 30.0f, 70.0f)));
    mGame->bricks[0]->dead = 1;
    mGame->removeDeadObjects();
    Strings drawn = DrawGame();
    EXPECT_EQ(std::count(drawn.begin(), drawn.end(), "brick"), 1);
}

TEST_F(SceneDrawing, FixedImagesStandAtTheirPlaces) {
    FieldBorders.push_back(5.0f);
    mRecorder.Clear();
    mGame->drawWalls();
    const auto& calls = Calls();
    ASSERT_EQ(calls.size(), 4u);
    // 0.78 by 0.014 of the window around (0.4, 0.97), stretched.
    EXPECT_EQ(calls[0].image, GetTexture("Graphics\\bottomwall.png"));
    EXPECT_EQ(calls[0].name, "DrawImageStretched");
    EXPECT_EQ(calls[0].dest, Sexy::Rect(7, 577, 624, 8));
    // The others at their own size around their centres.
    EXPECT_EQ(calls[1].image, GetTexture("Graphics\\topwall.jpg"));
    EXPECT_EQ(calls[1].dest.mX, static_cast<int>(0.401f * 800 - 8 - 0.5f));
    EXPECT_EQ(calls[2].image, GetTexture("Graphics\\leftwall.jpg"));
    EXPECT_EQ(calls[2].dest.mX, static_cast<int>(0.0075f * 800 - 8 - 0.5f));
    // The panel: a strip of its image, u 0.001 to 0.2915 of 200 pixels.
    EXPECT_EQ(calls[3].image, GetTexture("Graphics\\stats.jpg"));
    EXPECT_EQ(calls[3].name, "DrawImagePart");
    EXPECT_EQ(calls[3].src, Sexy::Rect(0, 0, 58, 199));
    for (const auto& call : calls) {
        EXPECT_FALSE(call.colorize);
        EXPECT_EQ(call.drawMode, Sexy::Graphics::DRAWMODE_NORMAL);
    }
}

TEST_F(SceneDrawing, BackgroundFollowsTheLevelsPlaceInItsMission) {
    // The image preloading keys the backgrounds by the folders as the disk
    // spells them; the scene's lower-case name finds the same file anew.
    LoadTexture("Graphics\\Mission2\\", "background.jpg");
    const struct {
        int32_t mission;
        int32_t level;
        const char* expected;
    } cases[] = {
        {1, 1, "background1"},  {3, 10, "background1"}, {1, 11, "background2"},
        {3, 11, "background2"}, {2, 20, "background2"}, {1, 21, "background3"},
        {2, 30, "background3"},
    };
    for (const auto& c : cases) {
        mGame->missionNumber = c.mission;
        mGame->levelNumber = c.level;
        mRecorder.Clear();
        mGame->drawBackground();
        EXPECT_EQ(Sequence(mRecorder), Strings{c.expected})
            << "mission " << c.mission << " level " << c.level;
        ASSERT_EQ(Calls().size(), 1u);
        EXPECT_EQ(Calls()[0].name, "DrawImage");
        // 80 by 60 pixels centred in the 800 by 600 window.
        EXPECT_EQ(Calls()[0].dest, Sexy::Rect(359, 269, 80, 60));
    }
    EXPECT_NE(GetTexture("Graphics\\mission2\\background.jpg"),
              GetTexture("Graphics\\Mission2\\background.jpg"));
    std::string log = ReadTextFile("app.log");
    EXPECT_NE(log.find("Loading image: 'Graphics\\mission2\\background.jpg' ... OK"),
              std::string::npos);
    EXPECT_EQ(log.find("FAILED"), std::string::npos) << log;
}

TEST_F(SceneDrawing, PanelShowsTheGameInItsLinesAndFormats) {
    mGame->missionNumber = 2;
    mGame->levelNumber = 17;
    mGame->score = 12345;
    mGame->lives = 3;
    mGame->playTime = 75.9f;
    CBall* ball = scene_test::NewBall(40.0f, 20.0f, 0.4f);
    mGame->addBall(game_test::Owned(ball));
    mGame->addBall(
        game_test::Owned(scene_test::NewBall(40.0f, 30.0f, 0.9f)));  // only the first counts

    std::vector<Word> words = DrawPanel();
    using scene_test::GlyphTop;
    const std::vector<Word> expected = {
        {"Mission", GlyphTop(0.195f)}, {"2", GlyphTop(0.195f)},     {"Level", GlyphTop(0.225f)},
        {"17", GlyphTop(0.225f)},      {"Time", GlyphTop(0.475f)},  {"01:15", GlyphTop(0.492f)},
        {"Score", GlyphTop(0.54f)},    {"12345", GlyphTop(0.557f)}, {"Speed", GlyphTop(0.605f)},
        {"40", GlyphTop(0.622f)},      {"Lives", GlyphTop(0.67f)},  {"3", GlyphTop(0.687f)},
    };
    EXPECT_EQ(words, expected);
    for (const Word& word : words) EXPECT_EQ(word.font, GetTexture("English\\font_stat.png"));
    // Labels begin at their x, values end at theirs: the first glyph of
    // "Mission" is centred half a cell (0.005) right of 0.845, the last of the
    // lives half a cell left of 0.96; each shows 7.52 pixels of its cell.
    const auto& calls = Calls();
    ASSERT_FALSE(calls.empty());
    EXPECT_EQ(calls.front().dest.mX, static_cast<int>(0.85f * 800 - 3.76f - 0.5f));
    EXPECT_EQ(calls.back().dest.mX, static_cast<int>(0.955f * 800 - 3.76f - 0.5f));
}

TEST_F(SceneDrawing, TimeAndSpeedValues) {
    const struct {
        float playTime;
        const char* time;
    } times[] = {
        {0.0f, "00:00"},    {59.99f, "00:59"},   {75.9f, "01:15"},
        {3600.0f, "60:00"}, {6000.5f, "100:00"},
    };
    for (const auto& c : times) {
        mGame->playTime = c.playTime;
        Strings texts = Texts(DrawPanel());
        ASSERT_EQ(texts.size(), 12u);
        EXPECT_EQ(texts[5], c.time) << c.playTime << " s";
    }
    EXPECT_EQ(Texts(DrawPanel())[9], "0") << "no ball";
    const struct {
        float speed;
        const char* shown;
    } speeds[] = {{0.4f, "40"}, {0.2f, "20"}, {1.2f, "120"}, {0.999f, "99"}};
    for (const auto& c : speeds) {
        mGame->clear();
        CBall* ball = scene_test::NewBall(40.0f, 20.0f, c.speed);
        mGame->addBall(game_test::Owned(ball));
        EXPECT_EQ(Texts(DrawPanel())[9], c.shown) << "speed " << c.speed;
    }
}

// The serve speeds come from "config.ini": the panel shows any of them within
// the range of its numbers, and one that is no number serves at the default.
TEST_F(SceneDrawing, ServeSpeedsOfTheSettingsShowWithinTheRangeOfNumbers) {
    const struct {
        const char* setting;
        const char* shown;
    } cases[] = {
        {"3e7", "2147483647"}, {"1e30", "2147483647"}, {"inf", "20"}, {"nan", "20"}, {"0.5", "50"},
    };
    for (const auto& c : cases) {
        // The balls may fly as fast as they are served.
        WriteTextFile("config.ini", std::string("[LANGUAGE]\nName=ENGLISH\n[GAMEPLAY]\n") +
                                        "MaxBallSpeed=" + c.setting +
                                        "\nEasyStartBallSpeed=" + c.setting + "\n");
        gGame = nullptr;
        mGame.reset();
        FieldBorders.clear();
        mGame = std::make_unique<CGame>(0);
        gGame = mGame.get();
        CBall* ball = scene_test::NewBall(40.0f, 20.0f, mGame->EasyStartBallSpeed);
        mGame->addBall(game_test::Owned(ball));
        EXPECT_EQ(Texts(DrawPanel())[9], c.shown) << c.setting;
    }
}

TEST_F(SceneDrawing, LogTypesALineAndMovesItUpWhenTheNextWaits) {
    mGame->frameTime = 0.02;  // above LogDelay: one typing step per frame
    EXPECT_EQ(LogTexts(), Strings{}) << "nothing posted";
    mGame->postMessage("Hi");
    mGame->postMessage("Yo");
    EXPECT_EQ(LogTexts(), Strings{"H_"});
    EXPECT_EQ(LogTexts(), Strings{"Hi_"});
    // The complete line moves up; the cursor blinks, off from 1.5 s to 2 s.
    gClockMs = 1600;
    EXPECT_EQ(LogTexts(), Strings{"Hi"});
    gClockMs = 2000;
    std::vector<Word> log = DrawLog();
    EXPECT_EQ(log, (std::vector<Word>{{"Hi", scene_test::GlyphTop(0.86f)},
                                      {"Y_", scene_test::GlyphTop(0.885f)}}));
    // The last line stays complete on the typing line.
    TypeAll();
    EXPECT_EQ(LogTexts(), (Strings{"Hi", "Yo_"}));
}

TEST_F(SceneDrawing, LogTypesNoFasterThanItsDelay) {
    mGame->postMessage("Abc");
    mGame->frameTime = 0.006;  // two frames to pass LogDelay 0.01
    Strings typed;
    for (int i = 0; i < 6; ++i) typed.push_back(LogTexts().at(0));
    EXPECT_EQ(typed, (Strings{"_", "A_", "A_", "Ab_", "Ab_", "Abc_"}));
    // A still frame adds no time.
    mGame->frameTime = 0.0;
    mGame->postMessage("D");
    for (int i = 0; i < 5; ++i) EXPECT_EQ(LogTexts(), Strings{"Abc_"});
}

TEST_F(SceneDrawing, LogKeepsTheLastThreeFinishedLines) {
    mGame->frameTime = 0.02;
    const Strings lines = {"One", "Two", "Three", "Four", "Five", "Six"};
    for (const std::string& line : lines) {
        mGame->postMessage(line.c_str());
        TypeAll();
    }
    EXPECT_EQ(LogTexts(), (Strings{"Three", "Four", "Five", "Six_"}));
    EXPECT_EQ(mGame->shownMessages.size(), 3u);
    EXPECT_EQ(mGame->pendingMessages.size(), 1u);
}

TEST_F(SceneDrawing, EmptyLineTakesItsPlaceInTheLog) {
    mGame->frameTime = 0.02;
    mGame->postMessage("");
    EXPECT_EQ(LogTexts(), Strings{"_"});
    TypeAll();
    EXPECT_EQ(LogTexts(), Strings{"_"}) << "alone it stays on the typing line";
    mGame->postMessage("B");
    std::vector<Word> log = DrawLog();
    // One step moves the empty line up; the next line is typed one row lower.
    EXPECT_EQ(log, (std::vector<Word>{{"_", scene_test::GlyphTop(0.885f)}}));
    EXPECT_EQ(mGame->shownMessages, (std::deque<std::string>{""}));
}

TEST_F(SceneDrawing, BurstOfLinesWaitsInASmallQueueAndEndsAsWithoutIt) {
    mGame->frameTime = 0.02;
    // An hour of play posting a line a frame, while the log types along.
    for (int frame = 0; frame < 360000; ++frame) {
        mGame->postMessage(("Line" + std::to_string(frame % 10)).c_str());
        if (frame % 100 == 0) DrawLog();
        ASSERT_LE(mGame->pendingMessages.size(), 5u);
    }
    for (int i = 0; i < 50; ++i) mGame->postMessage(("Burst" + std::to_string(i)).c_str());
    EXPECT_EQ(mGame->pendingMessages.size(), 5u);
    EXPECT_LE(mGame->shownMessages.size(), 3u);
    TypeAll();
    // The same last three lines above the last one as if none had been dropped.
    EXPECT_EQ(LogTexts(), (Strings{"Burst46", "Burst47", "Burst48", "Burst49_"}));
}

TEST_F(SceneDrawing, IdleFrameMovesOnlyThePaddleParticlesAndEffects) {
    scene_test::FillBoard(*mGame);
    mGame->device->lastDx = 3.0f;
    mGame->device->animClock = 0.06f;
    auto* effect = static_cast<CEffect*>(mGame->effects[0]);
    CBall* ball = static_cast<CBall*>(mGame->balls[0]);
    const float ballX = ball->x;
    const float bonusY = mGame->bonuses[0]->y;
    auto* spent = scene_test::OneParticle();
    spent->dead = 1;
    mGame->particleSystems.push_back(spent);
    FrameStep = 0.03f;
    gClockMs = 4250;

    mRecorder.Clear();
    EXPECT_TRUE(mGame->updateIdleFrame());
    EXPECT_DOUBLE_EQ(mGame->frameTime, 0.03f);
    EXPECT_FLOAT_EQ(mGame->inputStamp, 4.25f);
    EXPECT_EQ(mGame->device->lastDx, 0.0f);
    EXPECT_FLOAT_EQ(mGame->device->animClock, 0.09f) << "the paddle's clock ran";
    EXPECT_EQ(effect->frame, 0) << "0.03 s of its 0.05 s period";
    EXPECT_FLOAT_EQ(effect->accumulator, 0.03f);
    EXPECT_EQ(mGame->particleSystems.size(), 1u) << "the dead one is purged";
    EXPECT_EQ(ball->x, ballX);
    EXPECT_EQ(mGame->bonuses[0]->y, bonusY);
    Strings drawn = Sequence(mRecorder);
    ASSERT_GE(drawn.size(), 3u);
    EXPECT_EQ(drawn[0], "background1");
    EXPECT_EQ(drawn[1], "background1") << "the scene draws its background over the first";
    EXPECT_EQ(drawn.back(), "font_stat");

    // An effect that ends takes itself off the board within the pass.
    mGame->addEffect(game_test::Owned(
        new CEffect(10.0f, 60.0f, 60.0f, 1, "Graphics\\t_effect.png", 4.0f, 0.0f)));
    effect->frameCount = 2;
    EXPECT_TRUE(mGame->updateIdleFrame());
    EXPECT_EQ(effect->frame, 1);
    EXPECT_EQ(mGame->effects.size(), 1u);
}

TEST_F(SceneDrawing, MenuBallsAreAtMostFourAndLeaveBelowTheField) {
    std::srand(7);
    FrameStep = 0.0f;  // standing balls: none leaves
    for (int frame = 0; frame < 3000; ++frame) {
        mGame->updateMenuBackground("Graphics\\menuback.jpg");
        ASSERT_LE(mGame->balls.size(), 4u);
    }
    ASSERT_EQ(mGame->balls.size(), 4u) << "one in a hundred frames brings a ball";
    EXPECT_EQ(mGame->objects.size(), 4u);
    for (CGameObject* entry : mGame->balls) {
        auto* ball = static_cast<CBall*>(entry);
        EXPECT_EQ(ball->x, 0.0f);
        EXPECT_GE(ball->y, 0.0f);
        EXPECT_LE(ball->y, 100.0f);
        EXPECT_FLOAT_EQ(ball->slope, -0.5f);
        EXPECT_FLOAT_EQ(ball->intercept, ball->y);
        EXPECT_FLOAT_EQ(ball->speedFunctor.speed, 1.0f);
        EXPECT_EQ(ball->held, 0);
    }
    mRecorder.Clear();
    mGame->updateMenuBackground("Graphics\\menuback.jpg");
    EXPECT_EQ(Sequence(mRecorder), Strings(4, "ball"));

    // One just above y -5 falls below it in this frame and is gone at once.
    mGame->clear();
    CBall* falling = new CBall(30.0f, -4.9f, -0.5f, -4.9f + 15.0f, 1.0f, 0, 0, -1.0f);
    CBall* flying = new CBall(30.0f, 20.0f, -0.5f, 20.0f + 15.0f, 1.0f, 0, 0, -1.0f);
    for (CBall* ball : {falling, flying}) {
        mGame->addBall(game_test::Owned(ball));
    }
    FrameStep = 0.01f;
    mGame->updateMenuBackground("Graphics\\menuback.jpg");
    ASSERT_GE(mGame->balls.size(), 1u);
    EXPECT_EQ(mGame->balls[0], flying);
    EXPECT_LT(flying->x, 32.0f);
    EXPECT_GT(flying->x, 30.0f);
    EXPECT_EQ(mGame->objects.size(), mGame->balls.size()) << "the fallen ball is deleted";
}

TEST_F(SceneDrawing, MenuBackgroundOfAnotherNameOnlyLoadsItsImage) {
    CBall* ball = scene_test::NewBall(10.0f, 50.0f, 1.0f);
    mGame->addBall(game_test::Owned(ball));
    FrameStep = 0.01f;
    mRecorder.Clear();
    mGame->updateMenuBackground("Graphics\\m_main.png");
    EXPECT_TRUE(Calls().empty());
    EXPECT_EQ(ball->x, 10.0f);
    EXPECT_NE(ReadTextFile("app.log").find("'Graphics\\m_main.png' ... OK"), std::string::npos);
}

}  // namespace
