// What a board object does unless it says otherwise.
#include "game/objects/Entity.h"

void CEntity::tick(float) {}

void CEntity::move(float) {}

CEntity::~CEntity() = default;

bool CEntity::gatherTime(float dt) {
    accumulator += dt;
    if (accumulator < period) return false;
    // With a period of 0.1, a total of 0.13 carries 0.03 over, while 0.25 leaves 0.15 and is
    // cleared.
    accumulator -= period;
    if (accumulator > period) accumulator = 0.0f;
    return true;
}
