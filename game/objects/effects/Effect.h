#pragma once
// The sprite-sheet effect, the base of every effect.
#include <cstdint>
#include <string>

#include "game/objects/GameObject.h"

// A sprite-sheet animation on the board: one frame of the sheet per tick, and
// off the board after the last one. Lives in the game's effect list.
class CEffect : public CGameObject {
public:
    // A board point, the frames of the sheet, its image, the drawn size in
    // board units and the seconds between two frames.
    CEffect(float x, float y, float z, int32_t frameCount, const char* imagePath, float size,
            float period);

    // Shows the next frame; after the last one the effect takes itself out of
    // the effect list and is deleted, so the caller must not touch it again.
    void tick(float dt) override;
    // Additive, at the sheet cell's own pixel size.
    void draw(int32_t layer) override;

    int32_t frame = 0;  // ticks done; the sheet frame shown is frame + 1
    int32_t frameCount = 0;
    std::string imagePath;
    float size = 0.0f;  // board units, where the draw is stretched

protected:
    // The current frame of the sheet, cut into columns x rows cells, centred
    // on the board point (boardX, y).
    void drawSheet(float boardX, int flags, int columns, int rows);
};
