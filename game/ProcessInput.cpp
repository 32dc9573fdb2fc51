#include "game/Application.h"
#include "platform/Input.h"
#include "platform/KeyCodes.h"

void CApplication::ProcessInput(const InputMessage& message) {
    // The pointer's own position, not the message's, steers the paddle.
    int pointerX = 0, pointerY = 0;
    Sexy::GetCursorPos(pointerX, pointerY);
    (void)pointerX, (void)pointerY;

    if (message.code == kMessageMouseMove && CurrentApplicationMode == GAME) {
        // Paddle steering during play comes with the game object.
        return;
    }
    if (message.code == kMessageKeyDown) {
        if (message.key == Sexy::KEYCODE_F1) ShowFrameRate = !ShowFrameRate;
        if (CurrentApplicationMode == GAME) {
            // Keys during play go to the game object.
            return;
        }
    }
    // The current mode's menu screen reads the message and its action is
    // carried out here once the menu screens exist.
}
