#pragma once
// A widget of the window.
#include <atomic>

namespace Sexy {

class Graphics;

// A rectangle of the window that the widget manager updates, draws and
// sends input to. The game's widgets override what they need.
class Widget {
public:
    virtual ~Widget() = default;

    virtual void Draw(Graphics* g) { (void)g; }
    virtual void Update() {}
    virtual void UpdateFrame(float fraction) { (void)fraction; }
    virtual void OnFocusGained() {}
    virtual void OnFocusLost() {}
    virtual void OnKeyChar(char character) { (void)character; }
    virtual void OnKeyDown(int keyCode) { (void)keyCode; }
    virtual void OnKeyUp(int keyCode) { (void)keyCode; }
    virtual void OnMouseMove(int x, int y) { (void)x, (void)y; }
    virtual void OnMouseDrag(int x, int y) { (void)x, (void)y; }
    // clickCount: 1 left, 2 left double click, -1 right, 3 middle.
    virtual void OnMouseDown(int x, int y, int clickCount) { (void)x, (void)y, (void)clickCount; }
    virtual void OnMouseUp(int x, int y, int clickCount) { (void)x, (void)y, (void)clickCount; }
    virtual void OnMouseWheel(int delta) { (void)delta; }

    void Resize(int x, int y, int width, int height);
    void MarkDirty() { mDirty.store(true); }
    bool IsDirty() const { return mDirty.load(); }
    void ClearDirty() { mDirty.store(false); }

    int mX = 0;
    int mY = 0;
    int mWidth = 0;
    int mHeight = 0;

private:
    std::atomic<bool> mDirty{true};
};

}  // namespace Sexy
