// The widget manager: widgets updated, drawn and sent input.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/Input.h"
#include "platform/InputEvent.h"
#include "platform/KeyCodes.h"
#include "platform/SexyAppBase.h"
#include "platform/Widget.h"
#include "platform/WidgetManager.h"
#include "support/HeadlessApp.h"

namespace {

// Sends input through the whole application and checks what reaches a widget. The fixture puts one
// LoggingWidget over the screen and gives it the focus; Send queues an event and steps the
// application, and the widget logs each callback as text, so a test compares the full list in
// order. The same events also set the key and cursor state that GetAsyncKeyState and GetCursorPos
// report. That state is global and not part of the application object.
class LoggingWidget : public Sexy::Widget {
public:
    std::vector<std::string> calls;
    void OnMouseMove(int x, int y) override { Log("move", x, y); }
    void OnMouseDrag(int x, int y) override { Log("drag", x, y); }
    void OnMouseDown(int x, int y, int clicks) override { Log("down", x, y, clicks); }
    void OnKeyDown(int key) override { Log("key", key); }
    // The cast gives the same number whether or not plain char is signed on the platform: byte
    // 0xE9 is logged as -23.
    void OnKeyChar(char c) override { Log("char", static_cast<signed char>(c)); }
    void OnFocusLost() override { calls.push_back("focus lost"); }

private:
    // Callbacks with fewer arguments still log three numbers, the rest as 0, such as "key 8 0 0".
    void Log(const char* what, int a, int b = 0, int c = 0) {
        calls.push_back(std::string(what) + " " + std::to_string(a) + " " + std::to_string(b) +
                        " " + std::to_string(c));
    }
};

class InputThroughTheApplication : public testing::Test {
protected:
    void SetUp() override {
        StartHeadless(app);
        widget.Resize(0, 0, 800, 600);
        app.mWidgetManager->AddWidget(&widget);
        app.mWidgetManager->SetFocus(&widget);
    }
    // The widget is declared after app and so is destroyed first. It has to leave the manager
    // before that, or the manager would keep a pointer to a dead widget.
    void TearDown() override { app.mWidgetManager->RemoveWidget(&widget); }
    void Send(const Sexy::InputEvent& e) {
        app.QueueInput(e);
        // A queued event is delivered only by a step, so each event gets one before the next is
        // sent.
        app.Step();
    }
    Sexy::SexyAppBase app;
    LoggingWidget widget;
};

}  // namespace

// Buttons 1, 3 and 2 arrive as click codes 1, -1 and 3, and a double click of button 1 as 2. The
// releases leave no entry because LoggingWidget does not override a callback for them.
TEST_F(InputThroughTheApplication, MouseButtonsCarryTheirClickCodes) {
    Send(Sexy::InputEvent::MouseDown(10, 20, 1));
    Send(Sexy::InputEvent::MouseUp(10, 20, 1));
    Send(Sexy::InputEvent::MouseDown(11, 21, 3));
    Send(Sexy::InputEvent::MouseUp(11, 21, 3));
    Send(Sexy::InputEvent::MouseDown(12, 22, 2));
    Send(Sexy::InputEvent::MouseUp(12, 22, 2));
    Send(Sexy::InputEvent::MouseDown(13, 23, 1, 2));
    EXPECT_EQ(widget.calls, (std::vector<std::string>{"down 10 20 1", "down 11 21 -1",
                                                      "down 12 22 3", "down 13 23 2"}));
}

TEST_F(InputThroughTheApplication, MovesWithAButtonHeldAreDrags) {
    Send(Sexy::InputEvent::MouseMove(5, 6));
    Send(Sexy::InputEvent::MouseDown(5, 6, 1));
    // Bit 0x8000 tells that the button is down now; the mask leaves out the low bit, which has
    // another meaning.
    EXPECT_NE(Sexy::GetAsyncKeyState(Sexy::KEYCODE_LBUTTON) & 0x8000, 0);
    Send(Sexy::InputEvent::MouseMove(7, 8));
    Send(Sexy::InputEvent::MouseUp(7, 8, 1));
    EXPECT_EQ(Sexy::GetAsyncKeyState(Sexy::KEYCODE_LBUTTON) & 0x8000, 0);
    Send(Sexy::InputEvent::MouseMove(9, 10));
    EXPECT_EQ(widget.calls,
              (std::vector<std::string>{"move 5 6 0", "down 5 6 1", "drag 7 8 0", "move 9 10 0"}));
    int x = 0, y = 0;
    Sexy::GetCursorPos(x, y);
    EXPECT_EQ(x, 9);
    EXPECT_EQ(y, 10);
}

TEST_F(InputThroughTheApplication, KeysAndTypedBytes) {
    // One press of Backspace reaches the widget twice, as key 8 and as the typed character 8.
    Send(Sexy::InputEvent::KeyDown(Sexy::KEYCODE_BACK));
    EXPECT_NE(Sexy::GetAsyncKeyState(Sexy::KEYCODE_BACK) & 0x8000, 0);
    Send(Sexy::InputEvent::Char('a'));
    Send(Sexy::InputEvent::Char(static_cast<char>(0xE9)));  // é
    // No key-up was sent for Backspace. Losing the focus has to release the held keys, or the key
    // would seem to stay down.
    Send(Sexy::InputEvent::Simple(Sexy::InputEvent::FOCUS_LOST));
    EXPECT_EQ(Sexy::GetAsyncKeyState(Sexy::KEYCODE_BACK) & 0x8000, 0);
    EXPECT_EQ(widget.calls, (std::vector<std::string>{"key 8 0 0", "char 8 0 0", "char 97 0 0",
                                                      "char -23 0 0", "focus lost"}));
}

// The key is pressed and released before anyone asks, so the high bit is clear and the low bit
// gives 1. Asking clears that bit, so the second answer is 0. Codes outside the key table, such as
// -1 and 4096, answer 0.
TEST(AsyncKeyState, LowBitTellsOfAPressSinceTheLastQuestion) {
    Sexy::SetKeyDown(Sexy::KEYCODE_SPACE, true);
    Sexy::SetKeyDown(Sexy::KEYCODE_SPACE, false);
    EXPECT_EQ(Sexy::GetAsyncKeyState(Sexy::KEYCODE_SPACE), 1);
    EXPECT_EQ(Sexy::GetAsyncKeyState(Sexy::KEYCODE_SPACE), 0);
    EXPECT_EQ(Sexy::GetAsyncKeyState(-1), 0);
    EXPECT_EQ(Sexy::GetAsyncKeyState(4096), 0);
}
