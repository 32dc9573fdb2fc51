// The panel's runner bar, up and down while a level lasts.
#include "game/objects/effects/PanelRunner.h"

#include "engine/GraphicsEngine.h"

namespace {

constexpr float kPanelX = 0.8985f;
// The top of the track: topLimit + margin.
constexpr float kTrackTop = 0.29529998f;
// Below this a start value means "no runner before".
constexpr float kNoStart = 0.001f;

}  // namespace

CPanelRunner::CPanelRunner(float startY)
    : CEffect(kPanelX, startY > kNoStart ? startY : kTrackTop, 0.0f, 1, "Graphics\\beg.png",
              0.0052f, 0.03f) {}

void CPanelRunner::tick(float) {
    y += step;
    if (y > bottomLimit - margin || y < topLimit + margin) step = -step;
}

void CPanelRunner::draw(int32_t) {
    float stripHeight = y - topLimit;
    DrawSprite(GetTexture("Graphics\\stats.jpg"), x, topLimit + stripHeight / 2.0f, stripWidth,
               stripHeight, 0.391f, topLimit, 0.557f, y, kNoTint, SPRITE_NATIVE_SIZE, 0.0f);
    DrawSprite(GetTexture(imagePath.c_str()), x, y, stripWidth, size * 1.5f, 0.0f, 0.0f, 1.0f, 1.0f,
               kNoTint, SPRITE_NORMAL, 0.0f);
}
