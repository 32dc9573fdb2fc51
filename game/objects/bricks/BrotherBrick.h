#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "game/objects/bricks/Brick.h"

class CBrotherBrick;

// The brother bricks showing their first look and not yet destroyed. The group
// falls when it reaches 0.
extern int32_t BrotherCount;
// Every brother brick built since the group last fell, in the order built; the
// bricks of a level form one group.
extern std::vector<CBrotherBrick*> BrotherBricks;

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
