#pragma once
// The game object: the game in progress, its settings and the registry of the board.
#include <cstdint>
#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "engine/TextCell.h"
#include "game/PlayerRecord.h"
#include "game/objects/BoardState.h"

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

    // The board's contents (bricks, shots, effects, bonuses) leave the master
    // list's last place to a ball, so that a serve always finds room. A level
    // leaves room for play as well: the panel runner, the paddle's three parts
    // and that ball.
    static constexpr size_t kBallPlaces = 1;
    static constexpr size_t kPlayPlaces = 5;

    // Registration: the registry owns every object handed to it. True when the
    // object entered the master list (and its own list); a refused object is
    // in no list and is deleted here, with the line "Level error: too many
    // objects." in the log. The lists only point to what the registry owns.
    bool addObject(std::unique_ptr<CEntity> object);
    bool addBrick(std::unique_ptr<CTarget> brick);
    bool addShot(std::unique_ptr<CGameObject> shot);
    bool addEffect(std::unique_ptr<CGameObject> effect);
    bool addBonus(std::unique_ptr<CGameObject> bonus);
    bool addBall(std::unique_ptr<CGameObject> ball);
    // A paddle cannot play without its parts: a part always enters the master
    // list, even past its last place, where the refusal is still logged and the
    // result is false. The room a level keeps for play makes that the rare case.
    bool addDevicePart(std::unique_ptr<CEntity> part);
    // Whether a level file may place one more brick or robot and still leave
    // room for play; when it may not, the refusal is logged.
    bool levelHasRoom();

    void removeObject(CEntity* object);
    void removeBall(CGameObject* ball);
    void removeBonus(CGameObject* bonus);
    void removeEffect(CGameObject* effect);
    void markShotDead(CGameObject* shot);

    // Takes the dead bricks and robots out of play and deletes the dead shots
    // and particle systems.
    void removeDeadObjects();
    // Empties the board: every object, message and particle system goes, and
    // the brick counts start again; the walls stay.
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

    // ---- Level flow ----
    // Runs the handler of the current GameMode once; false (and a log line)
    // for a value that names no state.
    bool updateGameMode();
    // A game from a stage of the map: mission 1..3, column 1..3.
    void startStage(int32_t mission, int32_t column);
    // Whether the current player may start the stage; both indexes from 0.
    bool isStageOpen(int32_t missionIndex, int32_t columnIndex) const;
    // The level is over or the paddle is lost: the balls stop, play runs on.
    void beginDeviceLeave();
    // A ball fell out of the field: it is deleted. With it the last ball, the
    // player loses a life and is served again, or the game is over.
    void ballLost(CGameObject* ball);
    // A game at its end: the board is cleared and the score goes to the table
    // of the player's difficulty, then the scores or the main menu show.
    void enterScore();
    // ---- end of level flow ----

    // ---- Level files ----
    // Empties the board and builds level levelNumber of the current mission's
    // file; always true.
    bool buildLevel(int32_t missionNumber, int32_t levelNumber);
    // One row of bricks or one moving brick; true when the line was placed whole.
    bool parseBrickLine(const char* line);
    // One robot; true only when a robot that plays from the start was added.
    bool parseRobotLine(const char* line);
    // ---- end of level files ----

    // ---- Play ----
    // One frame of play, in its fixed order.
    void playUpdate();
    // The keys and buttons held down now.
    void pollInput();
    // A key typed in the game's mode: the two key sequences.
    void onKeyDown(int32_t key);
    // Multiball: n balls from the first one, or later while it is held.
    void splitBalls(int32_t n);
    // Every ball rebuilt in one kind.
    void setUsualBalls();
    void setPlasmaBalls();
    void setFireBalls();
    // The held balls within the side walls fly off.
    void releaseBalls();
    // The held balls follow the paddle sideways.
    void moveHeldBalls(float dx);
    bool anyBallHeld() const;
    void slowDownBalls();
    void speedUpBalls();
    // The paddle is destroyed: every ball goes, a life is lost.
    void loseLife();
    // Each particle system looks its texture up again.
    void reloadParticleTextures();
    // One frame of the update rule for every entry of a list that is not
    // dead: move, then tick when its period has come. Entries may leave or
    // join the list during the walk; the rule is at the master pass.
    void updateEach(std::vector<CEntity*>& list, float dt);
    void updateEach(std::vector<CGameObject*>& list, float dt);
    // Another brick lies directly below (or above) the brick, in its column.
    bool hasNeighbourBrick(const CTarget* brick, bool below) const;
    // ---- end of play ----

    // ---- Scene ----
    void drawGame();
    void drawBackground();
    void drawWalls();
    void drawStatistics();
    // A line for the message log, typed out letter by letter.
    void postMessage(const char* text);
    void showNextMessage();
    // The scene while play stands still; always true.
    bool updateIdleFrame();
    // The balls that fly behind the main menu.
    void updateMenuBackground(const char* imageName);
    // ---- end of scene ----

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
    // The tests' window on the run-long clocks below.
    friend struct CGameTestAccess;

    void loadSettings();
    void takeDeadTargetsOutOfPlay(std::vector<CTarget*>& targets);

    // The handlers of the GameMode states.
    void startLevel();
    void advanceLevel();
    void serveBall();
    void playFrame();
    void prepareLevelFrame();
    void deviceLeaveFrame();
    void gameOverFrame();
    void gameCompleteFrame();
    // Parts of the handlers.
    void prepareStep();
    void showRobotsAppearing();
    void updateEffectsAndParticles(float dt);
    void removeEveryBall();
    void flyAwayFrame();
    void endScreenFrame(float& clock, const char* messageKey, const char* sound);
    // The preparation's clocks and counts back to their start.
    void resetPreparation();
    // The message log's typing step, then its lines.
    void drawMessageLog();

    // Kept for the whole run; no game start resets them.
    float preparationInterval = 0.01f;  // seconds between two preparation steps
    float leaveWait = 0.0f;             // seconds before DEVICE_LEAVE acts
    bool leaveWaitTaken = false;        // Intermission is taken at the first leave of the run
    int32_t leaveSoundState = 0;        // 1 "shipprepare.wav" played, 2 "shipstart.wav" played
    float gameOverClock = 0.0f;
    float gameCompleteClock = 0.0f;
    int32_t keyWindow[4] = {};  // the last four keys typed during play, oldest first
    float typingClock = 0.0f;   // frame time since the message log's last typing step
};

// The one game object; null until the application's Init creates it.
extern CGame* gGame;
