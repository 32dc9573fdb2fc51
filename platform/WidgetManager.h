#pragma once
// The widgets of the window.
#include <mutex>
#include <vector>

namespace Sexy {

class Graphics;
class Widget;
struct InputEvent;

// Keeps the window's widgets: updates and draws them and sends them input.
// Widgets may be added from the loading thread while the main loop runs.
class WidgetManager {
public:
    void AddWidget(Widget* widget);
    void RemoveWidget(Widget* widget);
    void SetFocus(Widget* widget);
    Widget* GetFocus();

    void Update(float fraction);
    // Draws the widgets marked for redrawing; false when none was.
    bool DrawScreen(Graphics* g, bool drawAll);
    void Dispatch(const InputEvent& event);
    bool IsMouseButtonHeld() const { return mButtonsHeld != 0; }

private:
    std::vector<Widget*> Snapshot();
    Widget* WidgetAt(int x, int y);

    std::mutex mMutex;
    std::vector<Widget*> mWidgets;
    Widget* mFocus = nullptr;
    int mButtonsHeld = 0;
};

}  // namespace Sexy
