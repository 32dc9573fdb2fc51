#include "game/BoardWidget.h"

#include "engine/Log.h"
#include "game/Application.h"
#include "game/InputMessage.h"
#include "platform/Color.h"
#include "platform/Graphics.h"

float FrameStep = 0.0f;
char DifficultyNames[3][255] = {"Easy", "Normal", "Hard"};

CBoardWidget::CBoardWidget(CApplication* application) : mApplication(application) {}

void CBoardWidget::Update() {
    Sexy::Widget::Update();
    MarkDirty();
}

void CBoardWidget::UpdateFrame(float fraction) {
    FrameStep = fraction * 0.01f;
    mApplication->UpdateCursorVisibility();
    // The game object's frame counter and its mode handler run here in GAME.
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
    if (CurrentApplicationMode != GAME) {
        g->SetColor(Sexy::ColorRGBA::FromRGB(0, 0, 0));
        g->FillRect(0, 0, mWidth, mHeight);
    }
    DrawScreen(g);
}

void CBoardWidget::DrawScreen(Sexy::Graphics* g) {
    (void)g;
    // Each mode's screen (menus, loading bar, the scene) and the frame-rate
    // overlay are drawn here by their services.
}
