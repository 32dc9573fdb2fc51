#pragma once
// Graphics that draws into the game window.
#include "platform/Graphics.h"

namespace Sexy {

class RenderTarget;

// Graphics that draws into the game window through its renderer.
class RendererGraphics : public Graphics {
public:
    explicit RendererGraphics(RenderTarget* target) : mTarget(target) {}

    void FillRect(int x, int y, int width, int height) override;
    void DrawImage(Image* image, int x, int y) override;
    void DrawImagePart(Image* image, int x, int y, const Rect& src) override;
    void DrawImageStretched(Image* image, const Rect& dest, const Rect& src) override;
    void DrawImageRotated(Image* image, int x, int y, double angle, const Rect& src) override;

private:
    void Blit(Image* image, const Rect& src, const Rect& dest, double angle);
    // Not owned: it must outlive the drawing done here, and no draw call checks it for null.
    RenderTarget* mTarget;
};

}  // namespace Sexy
