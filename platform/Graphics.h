#pragma once
// The drawing surface of one frame.
#include "platform/Color.h"
#include "platform/Rect.h"

namespace Sexy {

class Image;

// The drawing surface of one frame. The state calls (draw mode, colour,
// colourize) are kept here; the drawing itself is done by a subclass: the
// renderer's (RendererGraphics) or, in the tests, a recorder of the calls.
class Graphics {
public:
    enum DrawMode { DRAWMODE_NORMAL = 0, DRAWMODE_ADDITIVE = 1 };

    virtual ~Graphics() = default;

    virtual void SetDrawMode(int mode) { mDrawMode = mode; }
    virtual void SetColor(const ColorRGBA& color) { mColor = color; }
    virtual void SetColorizeImages(bool colorize) { mColorizeImages = colorize; }
    int GetDrawMode() const { return mDrawMode; }
    const ColorRGBA& GetColor() const { return mColor; }
    bool GetColorizeImages() const { return mColorizeImages; }

    // Fills the rectangle with the current colour.
    virtual void FillRect(int x, int y, int width, int height) = 0;
    // The whole image at its own size, top left at (x, y).
    virtual void DrawImage(Image* image, int x, int y) = 0;
    // The source part of the image at its own size, top left at (x, y).
    virtual void DrawImagePart(Image* image, int x, int y, const Rect& src) = 0;
    // The source part scaled into the destination rectangle.
    virtual void DrawImageStretched(Image* image, const Rect& dest, const Rect& src) = 0;
    // The source part at its own size, top left at (x, y), turned by angle
    // radians (counter-clockwise on screen) around its centre.
    virtual void DrawImageRotated(Image* image, int x, int y, double angle, const Rect& src) = 0;

protected:
    int mDrawMode = DRAWMODE_NORMAL;
    ColorRGBA mColor;
    bool mColorizeImages = false;
};

}  // namespace Sexy
