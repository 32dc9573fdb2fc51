// The brother bricks: the look each hit switches, and the group that falls at once.
#include "game/objects/bricks/BrotherBrick.h"

#include <algorithm>

#include "game/Game.h"

namespace {

constexpr int32_t kGroupScore = 10;
constexpr int32_t kBaseScore = 5;

}  // namespace

// The group is taken out of the list before it falls: a brother that makes the
// count 0 as it goes down finds the list empty, and each brick falls once.
void destroyBrotherBricks() {
    std::vector<CBrotherBrick*> group;
    group.swap(BrotherBricks);
    for (CBrotherBrick* brother : group) brother->destroy();
}

CBrotherBrick::CBrotherBrick(float x, float y, float z, const std::string& suffix)
    : CBrick(x, y, z, 1, 1) {
    setModel(modelOf("brotherbrick1", suffix).c_str());
    ++BrotherCount;
    toggled = 0;
    BrotherBricks.push_back(this);
}

CBrotherBrick::~CBrotherBrick() {
    auto found = std::find(BrotherBricks.begin(), BrotherBricks.end(), this);
    if (found != BrotherBricks.end()) BrotherBricks.erase(found);
}

void CBrotherBrick::tick(float dt) {
    if (BrotherCount == 0) destroyBrotherBricks();
    CBrick::tick(dt);
}

// The toggled looks are the same for every suffix.
void CBrotherBrick::damage() {
    if (toggled == 0) {
        setModel("brotherbrick2.x");
        --BrotherCount;
    } else {
        setModel("brotherbrick1.x");
        ++BrotherCount;
    }
    toggled = 1 - toggled;
    if (BrotherCount == 0) destroyBrotherBricks();
}

void CBrotherBrick::destroy() {
    if (dead) return;
    dead = 1;
    if (BrotherCount > 0 && toggled == 0) --BrotherCount;
    gGame->score += kGroupScore;
    if (BrotherCount == 0) destroyBrotherBricks();
    emitFlame();
    gGame->score += kBaseScore;
}
