#pragma once
// The brother brick and the fall of its group.
#include <cstdint>
#include <string>
#include <vector>

#include "game/objects/BoardState.h"
#include "game/objects/bricks/Brick.h"

// Destroys every brother brick not destroyed yet, in the order built, and
// empties the group.
void destroyBrotherBricks();

// A hit switches a brother brick between its two looks; when every brother of
// the level shows the second look at once, the whole group falls.
class CBrotherBrick : public CBrick {
public:
    CBrotherBrick(float x, float y, float z, const std::string& suffix);
    ~CBrotherBrick() override;

    void tick(float dt) override;
    // Destroys the brick once; a second call does nothing.
    void destroy() override;
    // Toggles the look; a brother brick loses no hit points.
    void damage() override;

    int32_t toggled = 0;  // 1 while it shows the second look
};
