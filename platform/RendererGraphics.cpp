// The drawing calls carried out by the window's renderer.
#include "platform/RendererGraphics.h"

#include "platform/Image.h"
#include "platform/RenderTarget.h"

namespace Sexy {

// Hands each drawing call on to the render target as rectangles in logical pixels. The image calls
// all meet in Blit, which adds the draw mode, the colorize flag and the colour set at that moment.
// The target is borrowed, so it must outlive this object.
void RendererGraphics::FillRect(int x, int y, int width, int height) {
    mTarget->FillRect(Rect(x, y, width, height), mColor, mDrawMode == DRAWMODE_ADDITIVE);
}

void RendererGraphics::Blit(Image* image, const Rect& src, const Rect& dest, double angle) {
    if (!image) return;
    mTarget->DrawImage(image, src, dest, angle, mDrawMode == DRAWMODE_ADDITIVE, mColorizeImages,
                       mColor);
}

void RendererGraphics::DrawImage(Image* image, int x, int y) {
    // Checked here as well as in Blit, because the image's size is read before Blit is reached.
    if (!image) return;
    Rect whole(0, 0, image->GetWidth(), image->GetHeight());
    Blit(image, whole, Rect(x, y, whole.mWidth, whole.mHeight), 0.0);
}

void RendererGraphics::DrawImagePart(Image* image, int x, int y, const Rect& src) {
    Blit(image, src, Rect(x, y, src.mWidth, src.mHeight), 0.0);
}

void RendererGraphics::DrawImageStretched(Image* image, const Rect& dest, const Rect& src) {
    Blit(image, src, dest, 0.0);
}

void RendererGraphics::DrawImageRotated(Image* image, int x, int y, double angle, const Rect& src) {
    Blit(image, src, Rect(x, y, src.mWidth, src.mHeight), angle);
}

}  // namespace Sexy
