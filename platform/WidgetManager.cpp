// The widgets updated, drawn and sent input.
#include "platform/WidgetManager.h"

#include <algorithm>

#include "platform/Graphics.h"
#include "platform/InputEvent.h"
#include "platform/Widget.h"

namespace Sexy {

namespace {

// Keeps a list of borrowed widget pointers and one focus widget, and passes updates, draws and
// input on to them. Update, DrawScreen and the hit test run over a copy of the list taken under
// mMutex. Handlers are called with the lock released, so they can add or remove widgets or move
// the focus without deadlock. Mouse moves and buttons go to the widget under the pointer; wheel,
// key and focus events go to the focus widget. mButtonsHeld lasts between Dispatch calls and turns
// moves into drags.
int ClickCode(const InputEvent& event) {
    if (event.button == 3) return -1;
    if (event.button == 2) return 3;
    return event.clicks >= 2 ? 2 : 1;
}

}  // namespace

void WidgetManager::AddWidget(Widget* widget) {
    std::lock_guard<std::mutex> lock(mMutex);
    if (std::find(mWidgets.begin(), mWidgets.end(), widget) == mWidgets.end()) {
        mWidgets.push_back(widget);
    }
}

void WidgetManager::RemoveWidget(Widget* widget) {
    std::lock_guard<std::mutex> lock(mMutex);
    mWidgets.erase(std::remove(mWidgets.begin(), mWidgets.end(), widget), mWidgets.end());
    // Clears the focus in the same locked step, so key events can't reach a widget that has left
    // the list.
    if (mFocus == widget) mFocus = nullptr;
}

void WidgetManager::SetFocus(Widget* widget) {
    std::lock_guard<std::mutex> lock(mMutex);
    mFocus = widget;
}

Widget* WidgetManager::GetFocus() {
    std::lock_guard<std::mutex> lock(mMutex);
    return mFocus;
}

std::vector<Widget*> WidgetManager::Snapshot() {
    std::lock_guard<std::mutex> lock(mMutex);
    return mWidgets;
}

Widget* WidgetManager::WidgetAt(int x, int y) {
    std::vector<Widget*> widgets = Snapshot();
    // Later widgets are drawn over earlier ones, so the search runs backwards to find the topmost.
    // Right and bottom edges are outside: mX 10 with mWidth 5 covers 10 to 14.
    for (auto it = widgets.rbegin(); it != widgets.rend(); ++it) {
        Widget* w = *it;
        if (x >= w->mX && y >= w->mY && x < w->mX + w->mWidth && y < w->mY + w->mHeight) return w;
    }
    return nullptr;
}

void WidgetManager::Update(float fraction) {
    for (Widget* widget : Snapshot()) {
        widget->Update();
        widget->UpdateFrame(fraction);
    }
}

bool WidgetManager::DrawScreen(Graphics* g, bool drawAll) {
    bool drew = false;
    for (Widget* widget : Snapshot()) {
        if (!drawAll && !widget->IsDirty()) continue;
        // Cleared before drawing, so a MarkDirty made during Draw still counts for the next frame.
        widget->ClearDirty();
        widget->Draw(g);
        drew = true;
    }
    return drew;
}

void WidgetManager::Dispatch(const InputEvent& event) {
    Widget* focus = GetFocus();
    switch (event.type) {
        case InputEvent::MOUSE_MOVE:
            if (Widget* w = WidgetAt(event.x, event.y)) {
                if (mButtonsHeld) {
                    w->OnMouseDrag(event.x - w->mX, event.y - w->mY);
                } else {
                    w->OnMouseMove(event.x - w->mX, event.y - w->mY);
                }
            }
            break;
        case InputEvent::MOUSE_DOWN:
            // One bit per button: 1 and 3 held give 2 | 8 = 10, and releasing 1 leaves 8.
            mButtonsHeld |= 1 << event.button;
            if (Widget* w = WidgetAt(event.x, event.y)) {
                w->OnMouseDown(event.x - w->mX, event.y - w->mY, ClickCode(event));
            }
            break;
        case InputEvent::MOUSE_UP:
            mButtonsHeld &= ~(1 << event.button);
            if (Widget* w = WidgetAt(event.x, event.y)) {
                w->OnMouseUp(event.x - w->mX, event.y - w->mY, ClickCode(event));
            }
            break;
        case InputEvent::MOUSE_WHEEL:
            if (focus) focus->OnMouseWheel(event.wheel);
            break;
        case InputEvent::KEY_DOWN:
            if (focus) focus->OnKeyDown(event.keyCode);
            break;
        case InputEvent::KEY_UP:
            if (focus) focus->OnKeyUp(event.keyCode);
            break;
        case InputEvent::KEY_CHAR:
            if (focus) focus->OnKeyChar(event.character);
            break;
        case InputEvent::FOCUS_GAINED:
            if (focus) focus->OnFocusGained();
            break;
        case InputEvent::FOCUS_LOST:
            // A release may go elsewhere once the window has lost focus; a bit left set would turn
            // later moves into drags.
            mButtonsHeld = 0;
            if (focus) focus->OnFocusLost();
            break;
        case InputEvent::QUIT:
            break;
    }
}

}  // namespace Sexy
