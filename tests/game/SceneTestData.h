#pragma once
// A small game folder for the scene's tests: the panel's fonts and language
// texts, the fixed images, one image per kind of board object, and the
// reading of what a recorded frame drew: image names in order and the texts.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/BitmapFont.h"
#include "engine/GraphicsEngine.h"
#include "engine/LangText.h"
#include "game/Game.h"
#include "game/GameTestObjects.h"
#include "game/objects/balls/Ball.h"
#include "game/objects/effects/Effect.h"
#include "game/objects/paddle/DeviceComplex.h"
#include "game/objects/particles/ParticleSystem.h"
#include "support/RecordingGraphics.h"
#include "support/TempFolder.h"
#include "support/TestImages.h"

namespace scene_test {

// Digits, the clock's colon, the cursor and both cases of the letters, every
// symbol a full cell wide; the font images are 128 by 64, so a cell is 8 by 8
// pixels.
inline const char kSymbols[] = "0123456789:_!ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz";
constexpr int kCellPixels = 8;
constexpr int kSymbolsInRow = 16;

// The images of the scene and of the test objects, by the name the game asks for.
inline const char* const kImages[] = {
    "Graphics\\Mission1\\background.jpg",
    "Graphics\\Mission2\\background.jpg",
    "Graphics\\Mission3\\background.jpg",
    "Graphics\\topwall.jpg",
    "Graphics\\leftwall.jpg",
    "Graphics\\bottomwall.png",
    "Graphics\\stats.jpg",
    "Graphics\\ball.png",
    "Graphics\\top.png",
    "Graphics\\middle.png",
    "Graphics\\bottom.png",
    "Graphics\\sparkle.png",
    "Graphics\\t_brick.png",
    "Graphics\\t_robot.png",
    "Graphics\\t_bonus.png",
    "Graphics\\t_shot.png",
    "Graphics\\t_particle.png",
    "Graphics\\t_effect.png",
    "Graphics\\m_main.png",
    "Graphics\\m_pause.png",
    "Graphics\\m_over.png",
    "Graphics\\m_complete.png",
    "English\\font_stat.png",
    "English\\font_all.png",
};

inline std::string DiskPath(std::string name) {
    for (char& c : name) {
        if (c == '\\') c = '/';
    }
    return name;
}

// Short names for the images a frame draws: "Graphics\\t_brick.png" is
// "brick", "Graphics\\Mission2\\background.jpg" is "Mission2\\background".
inline std::string ShortName(const std::string& name) {
    std::string s = name.substr(name.find('\\') + 1);
    s = s.substr(0, s.rfind('.'));
    if (s.rfind("t_", 0) == 0 || s.rfind("m_", 0) == 0) s = s.substr(2);
    return s;
}

inline void WriteLanguage() {
    std::string widths;
    for (int i = 0; i < kSymbolsInRow; ++i) widths += i ? ",16" : "16";
    std::string text = std::string("[ENGLISH]\nEnglish\\=English\\\nSymbolList=") + kSymbols + "\n";
    for (int row = 1; row <= 8; ++row)
        text += "Line0" + std::to_string(row) + "_Width=" + widths + "\n";
    text +=
        "stats_MISSION=Mission\nstats_LEVEL=Level\nstats_TIME=Time\nstats_SCORE=Score\n"
        "stats_SPEED=Speed\nstats_LIVES=Lives\nWelcome=Hello\nGuest=Guest\n";
    WriteTextFile("language.ini", text);
    SetLanguageName("ENGLISH");
}

inline void WriteImages() {
    uint32_t colour = 0xFF102030;
    for (const char* name : kImages) {
        std::string path = DiskPath(name);
        colour += 0x00080604;
        if (path.find("background") != std::string::npos) {
            ASSERT_TRUE(test_images::WriteJpg(path, 80, 60, colour));
        } else if (path.find("font_") != std::string::npos) {
            ASSERT_TRUE(test_images::WritePng(path, 128, 64, colour));
        } else if (path.find("stats") != std::string::npos) {
            ASSERT_TRUE(test_images::WriteJpg(path, 200, 200, colour));
        } else if (path.find("ball") != std::string::npos) {
            ASSERT_TRUE(test_images::WritePng(path, 64, 4, colour));
        } else if (path.find(".jpg") != std::string::npos) {
            ASSERT_TRUE(test_images::WriteJpg(path, 16, 16, colour));
        } else {
            ASSERT_TRUE(test_images::WritePng(path, 16, 8, colour));
        }
    }
}

// A frame's draws by image, the glyphs of one font run folded into one entry
// ("font_stat"); calls without an image by their name ("FillRect").
inline std::vector<std::string> Sequence(const Sexy::RecordingGraphics& recorder) {
    std::map<Sexy::Image*, std::string> names;
    for (const char* name : kImages) names[GetTexture(name)] = ShortName(name);
    names[GetTexture("Graphics\\mission1\\background.jpg")] = "background1";
    names[GetTexture("Graphics\\mission2\\background.jpg")] = "background2";
    names[GetTexture("Graphics\\mission3\\background.jpg")] = "background3";
    std::vector<std::string> sequence;
    for (const auto& call : recorder.Calls()) {
        std::string name =
            call.image ? (names.count(call.image) ? names[call.image] : "?") : call.name;
        bool glyph = name.rfind("font_", 0) == 0;
        if (glyph && !sequence.empty() && sequence.back() == name) continue;
        sequence.push_back(name);
    }
    return sequence;
}

// One word of drawn text: its characters and the pixel row of its glyphs.
struct Word {
    std::string text;
    int top = 0;
    Sexy::Image* font = nullptr;
    bool operator==(const Word& other) const { return text == other.text && top == other.top; }
};

inline std::ostream& operator<<(std::ostream& out, const Word& word) {
    return out << "\"" << word.text << "\"@" << word.top;
}

// The glyphs of the native-size font, read back from their cells and joined
// into words: a glyph more than two cells right of the last one, or on
// another row, begins a new word.
inline std::vector<Word> Words(const Sexy::RecordingGraphics& recorder) {
    Sexy::Image* fonts[] = {GetTexture("English\\font_stat.png"),
                            GetTexture("English\\font_all.png")};
    std::vector<Word> words;
    int lastX = 0;
    for (const auto& call : recorder.Calls()) {
        if (call.image != fonts[0] && call.image != fonts[1]) continue;
        int index = (call.src.mY / kCellPixels) * kSymbolsInRow + call.src.mX / kCellPixels;
        char symbol = index < static_cast<int>(sizeof kSymbols) - 1 ? kSymbols[index] : '?';
        bool joins = !words.empty() && words.back().top == call.dest.mY &&
                     words.back().font == call.image && call.dest.mX > lastX &&
                     call.dest.mX - lastX <= 2 * kCellPixels;
        if (!joins) words.push_back(Word{"", call.dest.mY, call.image});
        words.back().text += symbol;
        lastX = call.dest.mX;
    }
    return words;
}

inline std::vector<std::string> Texts(const std::vector<Word>& words) {
    std::vector<std::string> texts;
    for (const Word& word : words) texts.push_back(word.text);
    return texts;
}

// The top pixel row of the glyphs of a text line centred at window y: a cell
// of the test font shows 7.36 of its 8 pixel rows.
inline int GlyphTop(float y) {
    return static_cast<int>(y * 600.0f - 3.68f - 0.5f);
}

// A particle system of one new particle that never ages, in the middle of
// the field.
inline CParticleSystem* OneParticle() {
    return new CParticleSystem(40.0f, 45.0f, 65.0f, 2.0f, 0.0f, 0.0f, 1, 0x00000000, 0xFFFFFFFF,
                               "Graphics\\t_particle.png");
}

inline game_test::TestTarget* Target(const char* image, float x, float y) {
    auto* target = new game_test::TestTarget(image, nullptr);
    target->texture = GetTexture(image);
    target->x = x;
    target->y = y;
    return target;
}

inline game_test::TestObject* Object(const char* image, float x, float y) {
    auto* object = new game_test::TestObject(image, nullptr);
    object->texture = GetTexture(image);
    object->x = x;
    object->y = y;
    return object;
}

inline CBall* NewBall(float x, float y, float speed) {
    return new CBall(x, y, 0.5f, y - 0.5f * x, speed, 0, 0, -1.0f);
}

// Puts one object of every kind on the board: two bricks, a robot, the
// paddle, a bonus, a shot, a particle system, a ball and an effect.
inline void FillBoard(CGame& game) {
    game.addBrick(game_test::Owned(Target("Graphics\\t_brick.png", 20.0f, 70.0f)));
    game.addBrick(game_test::Owned(Target("Graphics\\t_brick.png", 30.0f, 70.0f)));
    auto* robot = Target("Graphics\\t_robot.png", 50.0f, 50.0f);
    game.robots.push_back(robot);
    game.addObject(game_test::Owned(robot));
    game.device = new DeviceComplex(44.0f, 10.3f, 65.0f);
    game.addBonus(game_test::Owned(Object("Graphics\\t_bonus.png", 60.0f, 30.0f)));
    game.addShot(game_test::Owned(Object("Graphics\\t_shot.png", 60.0f, 20.0f)));
    game.particleSystems.push_back(OneParticle());
    CBall* ball = NewBall(40.0f, 20.0f, 0.4f);
    game.addBall(game_test::Owned(ball));
    game.addEffect(game_test::Owned(
        new CEffect(70.0f, 60.0f, 60.0f, 4, "Graphics\\t_effect.png", 4.0f, 0.05f)));
}

}  // namespace scene_test
