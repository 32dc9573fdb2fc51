// One frame of play in its fixed order, and the keys and buttons polled
// during play.
#include <algorithm>
#include <vector>

#include "engine/Log.h"
#include "engine/MusicManager.h"
#include "game/ApplicationMode.h"
#include "game/BoardWidget.h"
#include "game/Game.h"
#include "game/objects/Entity.h"
#include "game/objects/GameObject.h"
#include "game/objects/balls/Ball.h"
#include "game/objects/paddle/DeviceComplex.h"
#include "platform/Clock.h"
#include "platform/Input.h"
#include "platform/KeyCodes.h"

namespace {

// Input is not polled in the first half second of a level's play, nor in
// the half second after play stood still, so that the click that started or
// resumed play does not also launch the ball.
constexpr float kInputGuard = 0.5f;
// Board units per second that the arrow keys move the paddle.
constexpr float kArrowSpeed = 60.0f;
// Pixels of mouse movement per board unit, at the sensitivity 0.
constexpr float kMouseScale = 20.0f;

bool IsDown(int key) {
    return (Sexy::GetAsyncKeyState(key) & 0x8000) != 0;
}

float ClockSeconds() {
    return static_cast<float>(Sexy::GetMilliseconds() * 0.001);
}

// The walk over a list whose entries may leave or join it while one of them
// is updated (a ball split or lost, a bonus caught, an effect at its end, a
// shot purged by a fire ball's blast):
// - the walk goes by index and reads the size again before every entry, so
//   entries appended during the walk are updated in the same walk;
// - it only ever touches a pointer just read from the list, which is always
//   alive: after an entry's move or tick, the entry is looked for again, at
//   its index or, when entries before it have left, below it;
// - an entry that has left is not touched again, and the entry that moved up
//   into its index is the next one, so none is updated twice. When an entry
//   leaves together with entries before it, the entries behind it that so
//   moved up past the index wait for the next frame.
constexpr size_t kGone = static_cast<size_t>(-1);

template <typename T>
bool StillAt(const std::vector<T*>& list, size_t i, const T* entry) {
    return i < list.size() && list[i] == entry;
}

// Where the entry that stood at i stands now; kGone when it has left.
template <typename T>
size_t FindAgain(const std::vector<T*>& list, size_t i, const T* entry) {
    if (StillAt(list, i, entry)) return i;
    for (size_t j = std::min(i, list.size()); j-- > 0;) {
        if (list[j] == entry) return j;
    }
    return kGone;
}

template <typename T>
void UpdateEach(std::vector<T*>& list, float dt) {
    for (size_t i = 0; i < list.size();) {
        T* entry = list[i];
        if (entry->dead) {
            ++i;
            continue;
        }
        entry->move(dt);
        size_t at = FindAgain(list, i, entry);
        if (at == kGone) continue;
        if (entry->gatherTime(dt)) {
            entry->tick(dt);
            at = FindAgain(list, at, entry);
            if (at == kGone) continue;
        }
        i = at + 1;
    }
}

// The particle pass: last to first over the systems there when it began.
// Systems are only marked dead during play, so the indexes stay valid; the
// bound check keeps the walk safe should one be taken out all the same.
void UpdateParticlesBackwards(std::vector<CEntity*>& systems, float dt) {
    for (size_t i = systems.size(); i-- > 0;) {
        if (i >= systems.size()) continue;
        CEntity* system = systems[i];
        if (system->dead) continue;
        system->move(dt);
        if (StillAt(systems, i, system) && system->gatherTime(dt)) system->tick(dt);
    }
}

}  // namespace

void CGame::updateEach(std::vector<CEntity*>& list, float dt) {
    UpdateEach(list, dt);
}

void CGame::updateEach(std::vector<CGameObject*>& list, float dt) {
    UpdateEach(list, dt);
}

void CGame::playUpdate() {
    if (playTime > kInputGuard && ClockSeconds() - inputStamp > kInputGuard) pollInput();

    frameTime = FrameStep;
    playTime += FrameStep;
    const float dt = FrameStep;

    if (device) {
        device->lastDx = 0.0f;
        device->update(dt);
        // At the sensitivity 1 the divisor is 0: the mouse does not steer.
        const float divisor = (1.0f - mouseSensitivity) * kMouseScale;
        if (mouseDx != 0.0f && divisor != 0.0f) device->moveBy(mouseDx / divisor);
    }
    mouseDx = 0.0f;

    // The master pass, by the walk rule above.
    UpdateEach(objects, dt);
    UpdateParticlesBackwards(particleSystems, dt);

    if (pendingSplits != 0) {
        const int32_t n = pendingSplits;
        pendingSplits = 0;
        splitBalls(n);
    }

    // The contacts follow the walk rule above, dead objects included.
    for (size_t i = 0; device && i < objects.size();) {
        CEntity* entity = objects[i];
        if (auto* object = dynamic_cast<CGameObject*>(entity)) object->touchesDevice(device);
        if (StillAt(objects, i, entity)) ++i;
    }

    // A paddle that the mouse moved this frame pushes the balls it ran into.
    if (device && device->lastDx != 0.0f) {
        for (size_t i = 0; i < balls.size(); ++i) {
            auto* ball = static_cast<CBall*>(balls[i]);
            if (!ball->leaving && ball->stepOutOfDevice()) ball->bounceOffDevice();
        }
    }

    removeDeadObjects();
}

void CGame::pollInput() {
    if (IsDown(Sexy::KEYCODE_ESCAPE) || IsDown(Sexy::KEYCODE_PAUSE) ||
        IsDown(Sexy::KEYCODE_RBUTTON)) {
        SetApplicationMode(GAME_PAUSE);
        WriteLog("Pause mode: ON", 0);
        PlaySoundEvent("pause.wav");
    }
    if (IsDown(Sexy::KEYCODE_SPACE) || IsDown(Sexy::KEYCODE_LBUTTON)) {
        if (GameMode == PLAY) {
            releaseBalls();
            if (device) device->fire();
        } else if (GameMode == PREPARE_LEVEL) {
            GameMode = BEGIN;
        }
    }
    if (GameMode == PREPARE_LEVEL || GameMode == DEVICE_LEAVE) return;
    if (!device) return;
    const float step = kArrowSpeed * static_cast<float>(frameTime);
    if (IsDown(Sexy::KEYCODE_LEFT)) {
        device->moveBy(-step);
    } else if (IsDown(Sexy::KEYCODE_RIGHT)) {
        device->moveBy(step);
    }
}
