#pragma once
// The Always brick.
#include <string>

#include "game/objects/bricks/Brick.h"

// The brick that usual balls and bullets cannot break. It does not count
// towards the end of the level, which takes it away when the level is done.
class CAlwaysBrick : public CBrick {
public:
    CAlwaysBrick(float x, float y, float z, const std::string& suffix);

    void countDestroyed() override;
    void destroy() override;
    void damage() override;
    void playHitSound() override;
};
