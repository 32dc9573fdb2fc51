#pragma once
// The one widget of the game: its frame's time step, the screens it draws and its input.
#include "platform/Widget.h"

class CApplication;

// The game's time step of the current update step, in seconds.
extern float FrameStep;
// The names of the three difficulties, for the high-score caption.
extern char DifficultyNames[3][255];

// The one widget of the game: it covers the window, gives the game its time
// step, draws the screen of the current mode and turns every input event
// into an input message for the application.
class CBoardWidget : public Sexy::Widget {
public:
    explicit CBoardWidget(CApplication* application);
    ~CBoardWidget() override = default;

    void Draw(Sexy::Graphics* g) override;
    void Update() override;
    void UpdateFrame(float fraction) override;
    void OnFocusGained() override {}
    void OnFocusLost() override;
    void OnKeyChar(char character) override;
    void OnKeyDown(int keyCode) override;
    void OnMouseMove(int x, int y) override;
    void OnMouseDown(int x, int y, int clickCount) override;
    void OnMouseDrag(int x, int y) override;

private:
    void Send(uint32_t code, int32_t key, int32_t x, int32_t y);
    // False when the frame ends without the frame-rate overlay.
    bool DrawScreen(Sexy::Graphics* g);
    bool DrawGameScreen();
    void DrawLoadingBar();
    void DrawFrameRate();

    CApplication* mApplication;
};
