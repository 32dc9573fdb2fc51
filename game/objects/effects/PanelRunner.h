#pragma once
// The bar that runs along the statistics panel.
#include <cstdint>

#include "game/objects/effects/Effect.h"

// The bar that runs up and down the statistics panel while a level lasts.
// Unlike the other board objects its x and y are window-relative.
class CPanelRunner : public CEffect {
public:
    // startY is the runner's y in the level before, or 0 to start at the top
    // of the track.
    explicit CPanelRunner(float startY);

    // Moves the bar one step and turns it at the ends of the track.
    void tick(float dt) override;
    // The panel strip from the top of the track down to the bar, then the bar.
    void draw(int32_t layer) override;

    float margin = 0.0073f;
    float topLimit = 0.288f;
    float bottomLimit = 0.43f;
    float stripWidth = 0.1435f;
    float step = 0.001f;  // change of y per tick; the sign is the direction
};
