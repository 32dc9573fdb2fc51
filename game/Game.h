#pragma once
#include <cstdint>
#include <deque>
#include <string>
#include <vector>

#include "engine/TextCell.h"
#include "game/PlayerRecord.h"

class CEntity;
class CGameObject;
class CTarget;
class DeviceComplex;

// The state of a game in progress, kept in CGame's field GameMode.
enum GameMode : int32_t {
    GAME_OVER = 0,
    GAME_COMPLETE = 1,
    PREPARE_LEVEL = 2,
    PLAY = 3,
    DEVICE_LEAVE = 4,
    START_LEVEL = 5,
    NEXT_LEVEL = 6,
    BEGIN = 7,
};

// The walls of the field in board units: left x, top y, right x and, only while
// the Wall bonus holds, the bottom y.
extern std::vector<float> FieldBorders;

// The game object: the game in progress, the gameplay settings of "config.ini"
// and the registry of every object on the board.
class CGame {
public:
    static constexpr size_t kMaxObjects = 600;
    static constexpr int kStatLabelCount = 6;
    static constexpr int kMaxInstructions = 10;

    // The window handle is not kept.
    explicit CGame(uint32_t window);
    ~CGame();
    CGame(const CGame&) = delete;
    CGame& operator=(const CGame&) = delete;

    // Gameplay settings of "config.ini": the target takes the value when the
    // key holds one, else the default. Nothing is written back.
    static void loadFloatSetting(const char* section, const char* key, float* value,
                                 float defaultValue);
    static void loadIntSetting(const char* section, const char* key, int* value, int defaultValue);

    // Registration: true when the object entered the master list.
    bool addObject(CEntity* object);
    bool addBrick(CTarget* brick);
    bool addShot(CGameObject* shot);
    bool addEffect(CGameObject* effect);
    bool addBonus(CGameObject* bonus);

    void removeObject(CEntity* object);
    void removeBall(CGameObject* ball);
    void removeBonus(CGameObject* bonus);
    void removeEffect(CGameObject* effect);
    void markShotDead(CGameObject* shot);

    // Takes the dead bricks and robots out of play and deletes the dead shots
    // and particle systems.
    void removeDeadObjects();
    // Empties the board: every object, message and particle system goes.
    void clear();

    // ---- Blasts (the bomb brick's, the fire ball's, the missile's) ----
    // Every brick within one grid cell of the board point is caught by the
    // blast: destroyed at once (now) or with its fuse lit, to go off
    // ExplosionDelay later. Then the explosion's sound and sheet.
    void explodeAt(float x, float y, bool now);
    // ---- end of blasts ----

    void setMouseSpeed(float value);
    // Takes a copy of the current player and shows its difficulty on the map
    // and the high-score screen.
    void setCurrentPlayer(PlayerRecord record);

    // ---- Lost balls ----
    // A ball fell out of the field: it is deleted. With it the last ball, the
    // player loses a life and is served again, or the game is over.
    void ballLost(CGameObject* ball);
    // ---- end of lost balls ----

    float playTime = 0.0f;    // seconds played in the current level
    float inputStamp = 0.0f;  // clock seconds of the last polled input
    // The master list owns every board object but the particle systems, the
    // waiting robots and the paddle. The typed lists point into it.
    std::vector<CEntity*> objects;
    // Bricks and robots taken out of play; deleted when the board is cleared.
    std::vector<CTarget*> destroyedTargets;
    std::vector<CGameObject*> balls;
    std::vector<CGameObject*> bonuses;
    std::vector<CGameObject*> shots;
    std::vector<CGameObject*> effects;
    std::deque<std::string> shownMessages;
    std::deque<std::string> pendingMessages;  // the first one is being typed
    int32_t typedChars = 0;
    int32_t ballKind = 0;  // a BallKind, the same for every ball
    int32_t levelsFound = 0;
    char levelPath[256] = {};
    int32_t pendingSplits = 0;
    float prepareTimer = 0.0f;
    float prepareTime = 0.0f;
    int32_t bricksShown = 0;
    int32_t robotsShown = 0;
    char statLabels[kStatLabelCount][kTextCell] = {};
    float startBallSpeed = 0.0f;
    PlayerRecord player;
    DeviceComplex* device = nullptr;  // the paddle, owned; null while there is none
    // Bricks and, from the first serve of a level, the robots that waited.
    std::vector<CTarget*> bricks;
    std::vector<CEntity*> particleSystems;  // owned
    std::vector<CTarget*> robots;           // robots in play from the start
    std::vector<CTarget*> pendingRobots;    // owned until the first serve

    // Gameplay settings, section "GAMEPLAY".
    float MinBallSpeed = 0.0f;
    float MaxBallSpeed = 0.0f;
    float EasyStartBallSpeed = 0.0f;
    float NormalStartBallSpeed = 0.0f;
    float HardStartBallSpeed = 0.0f;
    float DBallSpeed = 0.0f;
    float DBallRotationAngle = 0.0f;
    float DRobotRotationAngle = 0.0f;
    float ExplosionDelay = 0.0f;
    float SlowBonus = 0.0f;
    float FastBonus = 0.0f;
    float BulletPeriod = 0.0f;
    float BulletSpeed = 0.0f;
    float BonusSpeed = 0.0f;
    float BrickParticlesSpeed = 0.0f;
    float PrepareLevel = 0.0f;
    float DeviceFly = 0.0f;
    float DeviceFlyAway = 0.0f;
    float Intermission = 0.0f;
    float DeviceAngle = 0.0f;
    float DDeviceAngle = 0.0f;
    float LogDelay = 0.0f;

    int32_t GameMode = PLAY;  // a GameMode value
    double frameTime = 0.0;
    int32_t frameCounter = 0;
    int32_t missionNumber = 1;
    int32_t levelNumber = 1;
    int32_t lives = 0;
    int32_t score = 0;
    char instructions[kMaxInstructions][kTextCell] = {};
    int32_t instructionCount = 0;
    float DefaultTime = 0.0f;
    float mouseDx = 0.0f;  // pixels from the window centre at the last move in play
    float mouseSensitivity = 0.0f;
    int32_t optionsFromPause = 0;

private:
    void loadSettings();
    void takeDeadTargetsOutOfPlay(std::vector<CTarget*>& targets);
};

// The one game object; null until the application's Init creates it.
extern CGame* gGame;
