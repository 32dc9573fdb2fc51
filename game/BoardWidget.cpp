// The board widget: the time step, the screen of each mode and the input it passes on.
#include "game/BoardWidget.h"

#include <cstdio>
#include <cstring>
#include <string>

#include "engine/BitmapFont.h"
#include "engine/FrameRate.h"
#include "engine/GraphicsEngine.h"
#include "engine/HighScores.h"
#include "engine/InputMessage.h"
#include "engine/LangText.h"
#include "engine/Log.h"
#include "engine/TextCell.h"
#include "engine/XMLMenu.h"
#include "game/Application.h"
#include "game/Game.h"
#include "game/MapStage.h"
#include "platform/Color.h"
#include "platform/Graphics.h"

float FrameStep = 0.0f;
char DifficultyNames[3][255] = {"Easy", "Normal", "Hard"};

namespace {

// The greeting of the current player at the place of "txtWelcome"; the guest
// is greeted in the language's own word.
void DrawWelcome() {
    // The language texts share one result cell, so the guest's word is kept
    // before the greeting is looked up.
    char name[kTextCell];
    CopyText(name, gGame->player.name.c_str());
    if (std::strcmp(name, "Guest") == 0) CopyText(name, GetLangText("Guest"));
    char text[kTextCell];
    CopyText(text, (std::string(GetLangText("Welcome")) + ", " + name + "!").c_str());
    const CXMLMenu& screen = gMenuScreens[MAIN_MENU_SCREEN];
    DrawFontText(screen.GetTextItemX("txtWelcome"), screen.GetTextItemY("txtWelcome"),
                 screen.GetTextItemSize("txtWelcome"), kNoTint, FONT_CENTER, text);
}

// The score list and, at the place of "txtGameType", the player's difficulty
// (not the list chosen on the screen). A difficulty without a name shows no
// caption.
void DrawScores() {
    gHighScores.DrawHighScores(0.29f, 0.036f, 0.25f, 0.3f, 0.65f, 1);
    int difficulty = gGame->player.difficulty;
    if (difficulty < 0 || difficulty > 2) return;
    const CXMLMenu& screen = gMenuScreens[HIGH_SCORES_SCREEN];
    DrawFontText(screen.GetTextItemX("txtGameType"), screen.GetTextItemY("txtGameType"),
                 screen.GetTextItemSize("txtGameType"), kNoTint, FONT_CENTER,
                 DifficultyNames[difficulty]);
}

// A closed stage of the map carries a lock mark right of and above its
// button's centre. The buttons "btnStage1" to "btnStage9" are the three
// columns of mission 1, then of mission 2 and mission 3.
void DrawLockMarks() {
    const CXMLMenu& map = gMenuScreens[MAP_SCREEN];
    constexpr size_t kPrefixLength = 8;  // "btnStage"
    for (int32_t i = 0; i < map.buttonCount; ++i) {
        const MenuButton& button = map.buttons[i];
        if (std::strncmp(button.name, "btnStage", kPrefixLength) != 0) continue;
        long number = 0;
        if (!ReadStageNumber(button.name + kPrefixLength, number)) continue;
        MapStage stage;
        if (MapStageOf(number, stage) &&
            gGame->isStageOpen(stage.missionIndex, stage.columnIndex)) {
            continue;
        }
        DrawSprite(GetTexture("Graphics\\x.png"), button.xc + 0.2f * button.width,
                   button.yc - button.height / 6.0f, 0.0f, 0.0f, 0.0f, 0.0f, 1.0f, 1.0f, kNoTint,
                   SPRITE_NORMAL | SPRITE_NATIVE_SIZE, 0.0f);
    }
}

}  // namespace

CBoardWidget::CBoardWidget(CApplication* application) : mApplication(application) {}

void CBoardWidget::Update() {
    Sexy::Widget::Update();
    MarkDirty();
}

void CBoardWidget::UpdateFrame(float fraction) {
    FrameStep = fraction * 0.01f;
    if (gGame) gGame->frameCounter += 1;
    mApplication->UpdateCursorVisibility();
    if (CurrentApplicationMode == GAME && gGame) gGame->updateGameMode();
}

void CBoardWidget::OnFocusLost() {
    if (CurrentApplicationMode == GAME) SetApplicationMode(GAME_PAUSE);
}

void CBoardWidget::Send(uint32_t code, int32_t key, int32_t x, int32_t y) {
    InputMessage message;
    message.window = mApplication->mHWnd;
    message.code = code;
    message.key = key;
    message.x = x;
    message.y = y;
    mApplication->ProcessInput(message);
}

void CBoardWidget::OnKeyChar(char character) {
    Send(kMessageChar, static_cast<int32_t>(static_cast<signed char>(character)), 0, 0);
}

void CBoardWidget::OnKeyDown(int keyCode) {
    Send(kMessageKeyDown, keyCode, 0, 0);
}

void CBoardWidget::OnMouseMove(int x, int y) {
    Send(kMessageMouseMove, 0, x, y);
}

void CBoardWidget::OnMouseDown(int x, int y, int clickCount) {
    (void)clickCount;
    Send(kMessageMouseDown, 0, x, y);
}

void CBoardWidget::OnMouseDrag(int x, int y) {
    Send(kMessageMouseMove, 0, x, y);
}

void CBoardWidget::Draw(Sexy::Graphics* g) {
    SetGraphics(mApplication->mHWnd, g);
    if (CurrentApplicationMode != GAME) {
        g->SetColor(Sexy::ColorRGBA::FromRGB(0, 0, 0));
        g->FillRect(0, 0, mWidth, mHeight);
    }
    if (!DrawScreen(g)) return;
    if (ShowFrameRate) DrawFrameRate();
}

bool CBoardWidget::DrawScreen(Sexy::Graphics* g) {
    (void)g;
    // The menu background balls, the map's lock marks and the scene are
    // drawn here by their services.
    switch (CurrentApplicationMode) {
        case INTRODUCTION:
            gMenuScreens[INTRO_SCREEN].DrawMenu();
            DrawLoadingBar();
            break;
        case MENU:
            gMenuScreens[MAIN_MENU_SCREEN].DrawMenu();
            DrawWelcome();
            gGame->updateMenuBackground("Graphics\\menuback.jpg");
            break;
        case PLAYER_SELECTION:
            gMenuScreens[SELECT_PLAYER_SCREEN].DrawMenu();
            break;
        case EDIT_PLAYER:
            gMenuScreens[SELECT_PLAYER_SCREEN].DrawMenu();
            gMenuScreens[EDIT_PLAYER_SCREEN].DrawMenu();
            break;
        case GAME_SELECTION:
            gMenuScreens[MAP_SCREEN].DrawMenu();
            DrawLockMarks();
            break;
        case GAME:
            return DrawGameScreen();
        case GAME_PAUSE:
            gGame->updateIdleFrame();
            gMenuScreens[PAUSE_SCREEN].DrawMenu();
            break;
        case SCORES:
            gMenuScreens[HIGH_SCORES_SCREEN].DrawMenu();
            DrawScores();
            break;
        case OPTIONS:
            gMenuScreens[OPTIONS_SCREEN].DrawMenu();
            break;
        case CLEAR_CONFIRMATION:
            gMenuScreens[CLEAR_CONFIRMATION_SCREEN].DrawMenu();
            break;
        case CREDITS:
            gMenuScreens[CREDITS_SCREEN].DrawMenu();
            break;
    }
    return true;
}

// The scene of the game by its state, with the end screens over the still
// scene; false for a state that names none, whose frame ends at once.
bool CBoardWidget::DrawGameScreen() {
    switch (gGame->GameMode) {
        case GAME_OVER:
            gGame->updateIdleFrame();
            gMenuScreens[GAME_OVER_SCREEN].DrawMenu();
            return true;
        case GAME_COMPLETE:
            gGame->updateIdleFrame();
            gMenuScreens[GAME_COMPLETE_SCREEN].DrawMenu();
            return true;
        case NEXT_LEVEL:
            gGame->updateIdleFrame();
            return true;
        case PREPARE_LEVEL:
        case PLAY:
        case DEVICE_LEAVE:
        case START_LEVEL:
        case BEGIN:
            gGame->drawGame();
            return true;
        default:
            WriteLog("GameMode not defined", 0);
            return false;
    }
}

void CBoardWidget::DrawLoadingBar() {
    uint32_t toLoad = mApplication->GetImagesToLoad();
    uint32_t loaded = mApplication->GetImagesLoaded();
    int percent = 0;
    if (toLoad != 0) {
        double share = static_cast<double>(loaded) / static_cast<double>(toLoad) * 100.0;
        percent = share >= 100.0 ? 100 : share <= 0.0 ? 0 : static_cast<int>(share);
    }
    char frameName[kTextCell];
    char fillName[kTextCell];
    std::snprintf(frameName, sizeof frameName, "%sloading_empty.png", GetLanguageFolder());
    std::snprintf(fillName, sizeof fillName, "%sloading_full.png", GetLanguageFolder());
    DrawGauge(GetTexture(frameName), GetTexture(fillName), 0.5f, 0.75f, 0.25f, 0.09f, percent,
              GAUGE_FROM_LEFT | GAUGE_NATIVE_SIZE);
}

void CBoardWidget::DrawFrameRate() {
    char text[kTextCell];
    std::snprintf(text, sizeof text, "%s: %d", GetLangText("FPS"), static_cast<int>(GetFPS()));
    DrawFontText(0.0f, 0.015f, 0.03f, kNoTint, 0, text);
}
