// The game scene: the board, the walls, the statistics panel and its message log,
// the still scene behind the pause and end screens, and the menu's balls.
#include <algorithm>
#include <cstdio>
#include <cstring>
#include <memory>
#include <new>
#include <string>
#include <utility>
#include <vector>

#include "engine/BitmapFont.h"
#include "engine/BoundedNumbers.h"
#include "engine/GraphicsEngine.h"
#include "engine/Random.h"
#include "engine/TextCell.h"
#include "game/Application.h"
#include "game/BoardWidget.h"
#include "game/Game.h"
#include "game/objects/Entity.h"
#include "game/objects/Target.h"
#include "game/objects/balls/Ball.h"
#include "game/objects/paddle/DeviceComplex.h"
#include "platform/Clock.h"

namespace {

constexpr float kTextSize = 0.025f;
constexpr int kLabelFlags = FONT_NATIVE_SIZE;
constexpr int kValueFlags = FONT_NATIVE_SIZE | FONT_RIGHT;

constexpr float kLogX = 0.835f;
constexpr float kLogTop = 0.86f;
constexpr float kLogLineStep = 0.025f;

// Beyond the line being typed, only this many lines wait their turn. Once a
// burst has been typed out the log shows its last three lines above the last
// one, so the four newest waiting lines are all the player would still see.
constexpr size_t kMaxWaitingMessages = 4;

// Where the statLabels stand in the game object.
enum StatLabel { STAT_LEVEL, STAT_MISSION, STAT_SPEED, STAT_SCORE, STAT_TIME, STAT_LIVES };

const char* const kMenuBackground = "Graphics\\menuback.jpg";
constexpr size_t kMaxMenuBalls = 4;
constexpr float kMenuBallSlope = -0.5f;
constexpr float kMenuBallSpeed = 1.0f;
constexpr float kMenuBallGoneBelowY = -5.0f;

void DrawFixedImage(const char* name, float x, float y) {
    DrawSprite(GetTexture(name), x, y, 1.0f, 1.0f, 0.0f, 0.0f, 1.0f, 1.0f, kNoTint,
               SPRITE_NATIVE_SIZE, 0.0f);
}

void DrawPanelLine(const char* label, float labelX, float labelY, const char* value, float valueX,
                   float valueY) {
    DrawFontText(labelX, labelY, kTextSize, kNoTint, kLabelFlags, label);
    DrawFontText(valueX, valueY, kTextSize, kNoTint, kValueFlags, value);
}

void FormatNumber(char (&text)[kTextCell], int32_t value) {
    std::snprintf(text, sizeof text, "%d", value);
}

// The blinking cursor of the typing line: half a second on, half a second off.
bool CursorShown() {
    const double seconds = Sexy::GetMilliseconds() * 0.001;
    return static_cast<int64_t>(2.0 * seconds) % 2 == 0;
}

template <typename Entity>
void DrawEach(const std::vector<Entity*>& list) {
    for (Entity* entity : list) entity->draw(-1);
}

// A finished line stays on the typing line until a newer one waits.
void TypeNextCharacter(CGame& game) {
    if (game.pendingMessages.empty()) return;
    if (game.typedChars < static_cast<int32_t>(game.pendingMessages.front().size())) {
        ++game.typedChars;
    } else if (game.pendingMessages.size() > 1) {
        game.showNextMessage();
    }
}

// A ball that enters at the left edge at a random height and falls to the
// right at half a unit per unit across.
void AddMenuBall(CGame& game) {
    const float height = static_cast<float>(RandomInt(0, 100));
    std::unique_ptr<CBall> ball(new (std::nothrow) CBall(0.0f, height, kMenuBallSlope, height,
                                                         kMenuBallSpeed, 0, 0, -1.0f));
    if (ball) game.addBall(std::move(ball));
}

void FormatPlayTime(char (&text)[kTextCell], float playTime) {
    const int32_t seconds = static_cast<int32_t>(playTime);
    std::snprintf(text, sizeof text, "%02d:%02.0f", seconds / 60,
                  static_cast<double>(seconds % 60));
}

}  // namespace

void CGame::drawGame() {
    const bool preparing = GameMode == PREPARE_LEVEL;
    drawBackground();
    size_t brickCount = bricks.size();
    if (preparing) {
        brickCount = bricksShown <= 0 ? 0 : std::min(brickCount, static_cast<size_t>(bricksShown));
    }
    for (size_t i = 0; i < brickCount; ++i) bricks[i]->draw(-1);
    if (!preparing) DrawEach(robots);
    if (device) device->draw();
    if (!preparing) {
        DrawEach(bonuses);
        DrawEach(shots);
    }
    DrawEach(particleSystems);
    if (!preparing) DrawEach(balls);
    drawWalls();
    DrawEach(effects);
    drawStatistics();
}

// The folder goes by the level's place in its mission, whatever the mission.
void CGame::drawBackground() {
    char name[kTextCell];
    std::snprintf(name, sizeof name, "Graphics\\mission%d\\background.jpg",
                  (levelNumber - 1) / 10 + 1);
    DrawFixedImage(name, 0.5f, 0.5f);
}

void CGame::drawWalls() {
    if (FieldBorders.size() == 4) {
        DrawSprite(GetTexture("Graphics\\bottomwall.png"), 0.4f, 0.97f, 0.78f, 0.014f, 0.0f, 0.0f,
                   1.0f, 1.0f, kNoTint, SPRITE_NORMAL, 0.0f);
    }
    DrawFixedImage("Graphics\\topwall.jpg", 0.401f, 0.011f);
    DrawFixedImage("Graphics\\leftwall.jpg", 0.0075f, 0.5f);
    DrawSprite(GetTexture("Graphics\\stats.jpg"), 0.8925f, 0.5f, 1.0f, 1.0f, 0.001f, 0.0005f,
               0.2915f, 1.0f, kNoTint, SPRITE_NATIVE_SIZE, 0.0f);
}

void CGame::drawStatistics() {
    const std::string languageFolder = GetLanguageFolder();
    LoadFont((languageFolder + "font_stat.png").c_str());

    char value[kTextCell];
    FormatNumber(value, missionNumber);
    DrawPanelLine(statLabels[STAT_MISSION], 0.845f, 0.195f, value, 0.95f, 0.195f);
    FormatNumber(value, levelNumber);
    DrawPanelLine(statLabels[STAT_LEVEL], 0.845f, 0.225f, value, 0.95f, 0.225f);
    FormatPlayTime(value, playTime);
    DrawPanelLine(statLabels[STAT_TIME], 0.835f, 0.475f, value, 0.96f, 0.492f);
    FormatNumber(value, score);
    DrawPanelLine(statLabels[STAT_SCORE], 0.835f, 0.54f, value, 0.96f, 0.557f);
    const float speed = balls.empty() ? 0.0f : static_cast<CBall*>(balls[0])->speedFunctor.speed;
    FormatNumber(value, TruncToInt32(speed * 100.0f));
    DrawPanelLine(statLabels[STAT_SPEED], 0.835f, 0.605f, value, 0.96f, 0.622f);
    FormatNumber(value, lives);
    DrawPanelLine(statLabels[STAT_LIVES], 0.835f, 0.67f, value, 0.96f, 0.687f);

    drawMessageLog();
    LoadFont((languageFolder + "font_all.png").c_str());
}

// The finished lines, oldest first, and under them the line being typed. The
// clock only runs while there is something to show. The typing step comes
// before the lines are drawn, so that a line moving up is drawn in its new
// place in the same frame instead of vanishing for one.
void CGame::drawMessageLog() {
    if (shownMessages.empty() && pendingMessages.empty()) return;
    typingClock += static_cast<float>(frameTime);
    if (typingClock > LogDelay) {
        typingClock = 0.0f;
        TypeNextCharacter(*this);
    }
    float y = kLogTop;
    for (const std::string& line : shownMessages) {
        DrawFontText(kLogX, y, kTextSize, kNoTint, kLabelFlags, line.c_str());
        y += kLogLineStep;
    }
    if (pendingMessages.empty()) return;
    std::string line =
        pendingMessages.front().substr(0, static_cast<size_t>(std::max(typedChars, 0)));
    if (CursorShown()) line += "_";
    DrawFontText(kLogX, y, kTextSize, kNoTint, kLabelFlags, line.c_str());
}

// The line being typed is kept; of the lines waiting behind it the oldest go
// first when a burst brings more than the log could still show.
void CGame::postMessage(const char* text) {
    pendingMessages.emplace_back(text);
    while (pendingMessages.size() > kMaxWaitingMessages + 1) {
        pendingMessages.erase(pendingMessages.begin() + 1);
    }
}

void CGame::showNextMessage() {
    if (pendingMessages.empty()) return;
    while (shownMessages.size() > 2) shownMessages.pop_front();
    shownMessages.push_back(pendingMessages.front());
    pendingMessages.pop_front();
    typedChars = 0;
}

// Only the paddle, the particles and the effects live on; the rest of the
// board stands still.
bool CGame::updateIdleFrame() {
    if (objects.empty()) buildLevel(missionNumber, levelNumber);
    frameTime = FrameStep;
    inputStamp = static_cast<float>(Sexy::GetMilliseconds() * 0.001);
    reloadParticleTextures();
    drawBackground();
    const float dt = static_cast<float>(frameTime);
    if (device) {
        device->update(dt);
        device->lastDx = 0.0f;
    }
    updateEffectsAndParticles(dt);
    removeDeadObjects();
    drawGame();
    return true;
}

void CGame::updateMenuBackground(const char* imageName) {
    GetTexture(imageName);
    if (std::strcmp(imageName, kMenuBackground) != 0) return;
    reloadParticleTextures();
    frameTime = FrameStep;
    const float dt = static_cast<float>(frameTime);
    if (balls.size() < kMaxMenuBalls && RandomInt(1, 100) == 1) AddMenuBall(*this);
    for (size_t i = 0; i < balls.size();) {
        auto* ball = static_cast<CBall*>(balls[i]);
        ball->moveDecorative(dt);
        ball->draw(-1);
        if (ball->y < kMenuBallGoneBelowY) {
            removeBall(ball);
        } else {
            ++i;
        }
    }
    for (CEntity* system : particleSystems) system->tick(dt);
    DrawEach(particleSystems);
    removeDeadObjects();
}
