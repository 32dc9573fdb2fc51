// The game object's state and settings, the registry of board objects and the blasts.
#include "game/Game.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdlib>
#include <memory>
#include <utility>

#include "engine/HighScores.h"
#include "engine/LangText.h"
#include "engine/Log.h"
#include "engine/MusicManager.h"
#include "engine/Settings.h"
#include "engine/XMLMenu.h"
#include "game/objects/Entity.h"
#include "game/objects/GameObject.h"
#include "game/objects/Target.h"
#include "game/objects/bricks/Brick.h"
#include "game/objects/bricks/BrotherBrick.h"
#include "game/objects/effects/Explosion.h"
#include "game/objects/paddle/DeviceComplex.h"

CGame* gGame = nullptr;

namespace {

// Where the purge puts a destroyed brick or robot: outside the field, where no
// ball or shot meets it, until the board is cleared.
constexpr float kOutOfPlayX = 200.0f;

// The order fixes the index of each text in statLabels, which the constructor fills from these
// keys.
const char* const kStatLabelKeys[CGame::kStatLabelCount] = {
    "stats_LEVEL", "stats_MISSION", "stats_SPEED", "stats_SCORE", "stats_TIME", "stats_LIVES"};

// Takes the first entry equal to item out of list; true when there was one.
template <typename T, typename U>
bool TakeOut(std::vector<T*>& list, U* item) {
    // Compares addresses only and deletes nothing, so the caller still decides what happens to the
    // object.
    auto found = std::find(list.begin(), list.end(), item);
    if (found == list.end()) return false;
    list.erase(found);
    return true;
}

template <typename T, typename U>
bool Holds(const std::vector<T*>& list, U* item) {
    return std::find(list.begin(), list.end(), item) != list.end();
}

template <typename List>
void Release(List& list) {
    // Swapping with an empty temporary gives the storage back as well; clear() on a vector would
    // keep its capacity.
    List().swap(list);
}

// Any value other than 0 and 2 counts as normal, so a button name always comes back.
const char* DifficultyButtonName(int difficulty) {
    if (difficulty == 0) return "btnEasy";
    if (difficulty == 2) return "btnHard";
    return "btnNormal";
}

}  // namespace

CGame::CGame(uint32_t) {
    ResetBoardState(BoardWalls::kNew);
    loadSettings();
    ballKind = 0;  // the usual ball
    startBallSpeed = 0.4f;
    pendingSplits = 0;
    for (int i = 0; i < kStatLabelCount; ++i) {
        CopyText(statLabels[i], GetLangText(kStatLabelKeys[i]));
    }
}

// The lists and queues give back their storage as they end.
CGame::~CGame() {
    clear();
}

namespace {

// A ball served faster than any ball may fly would leave the field in its
// first frame and cost a life at every serve; slower than the slowest, it
// would crawl. The serve speeds are held within the balls' own range.
void HoldStartSpeed(const char* key, float& speed, float lowest, float highest) {
    float held = std::max(std::min(speed, highest), lowest);
    if (held == speed || lowest > highest) return;
    WriteLog(std::string("Setting [GAMEPLAY] ") + key + "=" + std::to_string(speed) +
             " is outside MinBallSpeed..MaxBallSpeed: " + std::to_string(held) + " is used");
    speed = held;
}

}  // namespace

void CGame::loadSettings() {
    loadFloatSetting("MOUSE", "MouseSensitivity", &mouseSensitivity, 0.5f);
    const struct {
        const char* key;
        float* value;
        float defaultValue;
    } gameplay[] = {
        {"MinBallSpeed", &MinBallSpeed, 0.1f},
        {"MaxBallSpeed", &MaxBallSpeed, 1.2f},
        {"EasyStartBallSpeed", &EasyStartBallSpeed, 0.2f},
        {"NormalStartBallSpeed", &NormalStartBallSpeed, 0.4f},
        {"HardStartBallSpeed", &HardStartBallSpeed, 0.6f},
        {"DBallSpeed", &DBallSpeed, 0.01f},
        {"DBallRotationAngle", &DBallRotationAngle, 0.06f},
        {"DRobotRotationAngle", &DRobotRotationAngle, 0.06f},
        {"ExplosionDelay", &ExplosionDelay, 0.1f},
        {"SlowBonus", &SlowBonus, 10.0f},
        {"FastBonus", &FastBonus, 10.0f},
        {"BulletPeriod", &BulletPeriod, 0.1f},
        {"BulletSpeed", &BulletSpeed, 0.1f},
        {"BonusSpeed", &BonusSpeed, 0.4f},
        {"BrickParticlesSpeed", &BrickParticlesSpeed, 0.75f},
        {"PrepareLevel", &PrepareLevel, 0.07f},
        {"DeviceFly", &DeviceFly, 0.03f},
        {"DeviceFlyAway", &DeviceFlyAway, 0.03f},
        {"Intermission", &Intermission, 2.0f},
        {"DeviceAngle", &DeviceAngle, 9.0f},
        {"DDeviceAngle", &DDeviceAngle, 32.0f},
        {"LogDelay", &LogDelay, 0.01f},
    };
    for (const auto& setting : gameplay) {
        loadFloatSetting("GAMEPLAY", setting.key, setting.value, setting.defaultValue);
    }
    HoldStartSpeed("EasyStartBallSpeed", EasyStartBallSpeed, MinBallSpeed, MaxBallSpeed);
    HoldStartSpeed("NormalStartBallSpeed", NormalStartBallSpeed, MinBallSpeed, MaxBallSpeed);
    HoldStartSpeed("HardStartBallSpeed", HardStartBallSpeed, MinBallSpeed, MaxBallSpeed);
}

void CGame::loadFloatSetting(const char* section, const char* key, float* value,
                             float defaultValue) {
    *value = defaultValue;
    ReadSettingFloat(section, key, value);
}

void CGame::loadIntSetting(const char* section, const char* key, int* value, int defaultValue) {
    char text[kTextCell];
    if (!ReadSetting(section, key, text)) {
        *value = defaultValue;
        return;
    }
    // Read as atoi reads, with a number past the int range held at its end.
    long long number = std::strtoll(text, nullptr, 10);
    *value = static_cast<int>(std::clamp<long long>(number, INT_MIN, INT_MAX));
}

namespace {

void LogTooManyObjects() {
    WriteLog("Level error: too many objects.", 0);
}

// A refused object leaves with its owner, the unique pointer, at the return.
template <typename T>
bool RefuseTooMany(std::unique_ptr<T>) {
    LogTooManyObjects();
    return false;
}

// The master list owns the object from here on; its own list, when it has one,
// only points to it.
template <typename T>
void Register(std::vector<CEntity*>& objects, std::vector<T*>* list, std::unique_ptr<T> object) {
    if (list) list->push_back(object.get());
    objects.push_back(object.release());
}

template <typename T>
bool AddContent(std::vector<CEntity*>& objects, std::vector<T*>& list, std::unique_ptr<T> object,
                bool limited) {
    if (!object) return false;
    if (limited && list.size() >= CGame::kMaxObjects) return RefuseTooMany(std::move(object));
    if (objects.size() >= CGame::kMaxObjects - CGame::kBallPlaces) {
        return RefuseTooMany(std::move(object));
    }
    Register(objects, &list, std::move(object));
    return true;
}

}  // namespace

bool CGame::addObject(std::unique_ptr<CEntity> object) {
    if (!object) return false;
    if (objects.size() >= kMaxObjects) return RefuseTooMany(std::move(object));
    Register<CEntity>(objects, nullptr, std::move(object));
    return true;
}

bool CGame::addBrick(std::unique_ptr<CTarget> brick) {
    return AddContent(objects, bricks, std::move(brick), true);
}

bool CGame::addShot(std::unique_ptr<CGameObject> shot) {
    return AddContent(objects, shots, std::move(shot), true);
}

bool CGame::addEffect(std::unique_ptr<CGameObject> effect) {
    return AddContent(objects, effects, std::move(effect), true);
}

bool CGame::addBonus(std::unique_ptr<CGameObject> bonus) {
    return AddContent(objects, bonuses, std::move(bonus), false);
}

bool CGame::addBall(std::unique_ptr<CGameObject> ball) {
    if (!ball) return false;
    if (objects.size() >= kMaxObjects) return RefuseTooMany(std::move(ball));
    Register(objects, &balls, std::move(ball));
    return true;
}

bool CGame::addDevicePart(std::unique_ptr<CEntity> part) {
    if (!part) return false;
    const bool inPlace = objects.size() < kMaxObjects;
    if (!inPlace) LogTooManyObjects();
    Register<CEntity>(objects, nullptr, std::move(part));
    return inPlace;
}

bool CGame::levelHasRoom() {
    if (objects.size() < kMaxObjects - kPlayPlaces) return true;
    LogTooManyObjects();
    return false;
}

// Deletes only what the master list held. A pointer that is not in it is merely compared, never
// dereferenced, so the call then does nothing.
void CGame::removeObject(CEntity* object) {
    if (TakeOut(objects, object)) delete object;
}

void CGame::removeBall(CGameObject* ball) {
    // The typed list lets go first, so it never holds a pointer to a deleted ball. The bonus and
    // effect versions follow the same order.
    TakeOut(balls, ball);
    removeObject(ball);
}

void CGame::removeBonus(CGameObject* bonus) {
    TakeOut(bonuses, bonus);
    removeObject(bonus);
}

void CGame::removeEffect(CGameObject* effect) {
    TakeOut(effects, effect);
    removeObject(effect);
}

void CGame::markShotDead(CGameObject* shot) {
    // Only sets the flag, so a walk over the shots can go on undisturbed; the purge deletes the
    // shot. A pointer no longer in the list is not touched.
    if (Holds(shots, shot)) shot->dead = 1;
}

// Moves dead targets to destroyedTargets without deleting them: the master list still owns them,
// and other code may hold their addresses until the board is cleared.
void CGame::takeDeadTargetsOutOfPlay(std::vector<CTarget*>& targets) {
    for (size_t i = 0; i < targets.size();) {
        CTarget* target = targets[i];
        if (!target->dead) {
            ++i;
            continue;
        }
        // The target leaves its list in this same pass, so a later purge does not count it again.
        target->countDestroyed();
        target->x = kOutOfPlayX;
        destroyedTargets.push_back(target);
        // The index stays put after an erase because the next entry has moved into this slot.
        targets.erase(targets.begin() + static_cast<std::ptrdiff_t>(i));
    }
}

void CGame::removeDeadObjects() {
    takeDeadTargetsOutOfPlay(bricks);
    takeDeadTargetsOutOfPlay(robots);
    for (size_t i = 0; i < shots.size();) {
        if (!shots[i]->dead) {
            ++i;
            continue;
        }
        // The master list owns the shot, so it is deleted through removeObject; the stale pointer
        // is erased right after.
        removeObject(shots[i]);
        shots.erase(shots.begin() + static_cast<std::ptrdiff_t>(i));
    }
    for (size_t i = 0; i < particleSystems.size();) {
        if (!particleSystems[i]->dead) {
            ++i;
            continue;
        }
        // Particle systems are not in the master list, so they are deleted directly.
        delete particleSystems[i];
        particleSystems.erase(particleSystems.begin() + static_cast<std::ptrdiff_t>(i));
    }
}

void CGame::clear() {
    while (!objects.empty()) removeObject(objects.front());
    Release(objects);
    Release(destroyedTargets);
    Release(bricks);
    Release(bonuses);
    Release(effects);
    Release(shots);
    Release(balls);

    shownMessages.clear();
    pendingMessages.clear();
    typedChars = 0;

    robots.clear();
    for (CTarget* robot : pendingRobots) delete robot;
    pendingRobots.clear();

    for (CEntity* system : particleSystems) delete system;
    particleSystems.clear();

    if (device) {
        device->releaseParts();
        delete device;
        device = nullptr;
    }
    ResetBoardState(BoardWalls::kKept);
}

// ---- Blasts ----

namespace {

// One step of the level grid (5.61 by 3.42) and a half: the cell at the point
// and the eight around it.
constexpr float kBlastReachX = 6.11f;
// 3.42 + 0.5 = 3.92: a brick one row away is caught, while one two rows away, at 6.84, is not.
constexpr float kBlastReachY = 3.92f;
// The explosion is drawn a little in front of the bricks' depth of 65.
constexpr float kBlastDepth = 60.0f;
constexpr float kExplosionSize = 10.0f;
constexpr float kExplosionFramePeriod = 0.01f;

// Both distances must be below the reach, so the area is a rectangle. A target parked at x = 200
// lies far outside a blast within the walls.
bool InBlast(const CTarget& target, float x, float y) {
    return std::fabs(target.x - x) < kBlastReachX && std::fabs(target.y - y) < kBlastReachY;
}

}  // namespace

// A fuse that is already burning keeps its time. The bricks a blast destroys
// stay in the brick list until the purge, so the walk by index stays valid.
void CGame::explodeAt(float x, float y, bool now) {
    for (size_t i = 0; i < bricks.size(); ++i) {
        CTarget* target = bricks[i];
        if (!InBlast(*target, x, y)) continue;
        if (now) {
            target->fireHit();
            continue;
        }
        target->fuseLit = 1;
        if (target->fuseTime == 0.0f) target->fuseTime = ExplosionDelay;
    }
    PlaySoundEvent("explode.wav");
    addEffect(std::make_unique<CExplosion>(x, y, kBlastDepth, "Graphics\\explosion.jpg",
                                           kExplosionSize, kExplosionFramePeriod));
}

// ---- end of blasts ----

void CGame::setMouseSpeed(float value) {
    mouseSensitivity = value;
}

void CGame::setCurrentPlayer(PlayerRecord record) {
    // The record is moved from here, so the lines below read player instead.
    player = std::move(record);
    const char* button = DifficultyButtonName(player.difficulty);
    gMenuScreens[MAP_SCREEN].SetButtonChecked(button, 1);
    gMenuScreens[HIGH_SCORES_SCREEN].SetButtonChecked(button, 1);
    gHighScores.SelectScoreTable(player.difficulty);
}
