// The animated brick: a new look every tick, destroyed at the first hit.
#include "game/objects/bricks/AnimatedBrick.h"

#include "engine/Random.h"

CAnimatedBrick::CAnimatedBrick(float x, float y, float z, const std::string& suffix)
    : CSwitchBrick(x, y, z, suffix) {
    setModel(modelOf("animatedbrick1", suffix).c_str());
    // Drops the look the switch brick part queued, or it would join the cycle.
    models.clear();
    for (const char* look : {"animatedbrick1", "animatedbrick2", "animatedbrick3"}) {
        models.push_back(modelOf(look, suffix));
    }
    frame = RandomInt(0, static_cast<int>(models.size()) - 1);
}

void CAnimatedBrick::tick(float dt) {
    if (!models.empty()) {
        setModel(models[frame].c_str());
        frame = (frame + 1) % static_cast<int32_t>(models.size());
    }
    CBrick::tick(dt);
}

// Skips the switch brick's hit, which pops a look and could leave frame past the end of models;
// the single hit point goes at once.
void CAnimatedBrick::damage() {
    CBrick::damage();
}
