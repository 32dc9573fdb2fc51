#pragma once
// The surprise brick.
#include <string>

#include "game/objects/bricks/Brick.h"

// Holds a bonus: the first hit lets it fall and leaves the brick empty, the
// second destroys the brick. Destroyed outright while full, it drops the bonus
// too.
class CSurpriseBrick : public CBrick {
public:
    // bonusName is one of the sixteen bonus names ("Life", "Magnet", ...).
    CSurpriseBrick(float x, float y, float z, const std::string& bonusName,
                   const std::string& suffix);

    void destroy() override;
    void damage() override;

    // Lets the bonus of bonusName fall from the brick; an unknown name drops
    // nothing.
    void dropSurprise();

    std::string bonusName;
    std::string emptyModel;  // the look once the bonus has dropped
};
