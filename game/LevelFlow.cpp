// The level flow: the GameMode states of a game and their handlers.
#include <algorithm>
#include <cstdio>
#include <memory>

#include "engine/HighScores.h"
#include "engine/LangText.h"
#include "engine/Log.h"
#include "engine/MusicManager.h"
#include "engine/TextCell.h"
#include "game/ApplicationMode.h"
#include "game/BoardWidget.h"
#include "game/Game.h"
#include "game/PlayerList.h"
#include "game/objects/Target.h"
#include "game/objects/balls/Ball.h"
#include "game/objects/balls/BallKind.h"
#include "game/objects/bricks/Brick.h"
#include "game/objects/paddle/DeviceBottom.h"
#include "game/objects/paddle/DeviceComplex.h"
#include "game/objects/paddle/DevicePart.h"
#include "game/objects/robots/RobotAppear.h"

namespace {

constexpr int32_t kMissions = 3;
constexpr int32_t kStagesPerMission = 3;
constexpr int32_t kLevelsPerMission = 30;
constexpr int32_t kLevelsPerStage = 10;

// The paddle starts a level this far below its rest height and flies in.
constexpr float kFlyInDepth = 10.0f;
constexpr float kFlyInX = 44.0f;
constexpr float kServeX = 55.0f;
// The steps of the fly-in come at most once a frame.
constexpr float kFlyInInterval = 0.01f;
// Space or the left button ends the preparation only after this long.
constexpr float kPrepareInputGuard = 0.5f;
// After a lost paddle the next leave of either kind waits this long.
constexpr float kLostPaddleWait = 2.0f;
// The paddle has flown out of the field once its contact centre is this high.
constexpr float kFlownAwayHeight = 110.0f;
// The served ball rests this far right of the paddle's point and this far
// above its contact centre.
constexpr float kServeBallDx = 2.0f;
constexpr float kServeBallRise = 6.4f;
// How long "Game Over" and "Game Complete" stay before the score is entered.
constexpr float kEndScreenTime = 3.0f;

void DropBottomWall() {
    if (FieldBorders.size() == 4) FieldBorders.pop_back();
}

struct DifficultyStart {
    int32_t lives;
    float CGame::*ballSpeed;  // null: the serve speed stays as it was
};

DifficultyStart StartOf(int32_t difficulty) {
    switch (difficulty) {
        case 0:
            return {7, &CGame::EasyStartBallSpeed};
        case 1:
            return {5, &CGame::NormalStartBallSpeed};
        case 2:
            return {3, &CGame::HardStartBallSpeed};
        default:
            return {3, nullptr};
    }
}

}  // namespace

bool CGame::updateGameMode() {
    switch (GameMode) {
        case GAME_OVER:
            gameOverFrame();
            return true;
        case GAME_COMPLETE:
            gameCompleteFrame();
            return true;
        case PREPARE_LEVEL:
            prepareLevelFrame();
            return true;
        case PLAY:
            playFrame();
            return true;
        case DEVICE_LEAVE:
            deviceLeaveFrame();
            return true;
        case START_LEVEL:
            startLevel();
            return true;
        case NEXT_LEVEL:
            advanceLevel();
            return true;
        case BEGIN:
            serveBall();
            return true;
        default:
            WriteLog("GameMode not defined", 0);
            return false;
    }
}

void CGame::startStage(int32_t mission, int32_t column) {
    missionNumber = mission;
    levelNumber = kLevelsPerStage * column - (kLevelsPerStage - 1);
    score = 0;
    const DifficultyStart start = StartOf(player.difficulty);
    lives = start.lives;
    if (start.ballSpeed) startBallSpeed = this->*start.ballSpeed;
    SetApplicationMode(GAME);
    resetPreparation();
    GameMode = START_LEVEL;
}

// Indexes outside the map (a damaged menu file, a stage number that names no
// button) are never open: no game starts outside the three missions.
bool CGame::isStageOpen(int32_t missionIndex, int32_t columnIndex) const {
    if (missionIndex < 0 || missionIndex >= kMissions) return false;
    if (columnIndex < 0 || columnIndex >= kStagesPerMission) return false;
    // The progress comes from "players.ini" and may hold any number: only
    // the indices, bounded above, take part in the arithmetic.
    const int32_t mission = missionIndex + 1;
    const int32_t column = columnIndex + 1;
    const int32_t reached = player.missionReached;
    const int32_t stage = player.stageReached;
    return mission < reached || (mission == reached && column <= stage);
}

void CGame::beginDeviceLeave() {
    GameMode = DEVICE_LEAVE;
    for (CGameObject* ball : balls) static_cast<CBall*>(ball)->leaving = 1;
}

void CGame::ballLost(CGameObject* ball) {
    removeBall(ball);
    if (!balls.empty()) return;
    if (lives > 0) --lives;
    GameMode = lives > 0 ? BEGIN : GAME_OVER;
}

void CGame::startLevel() {
    WriteLog("startLevel() Start", LOG_TIME);
    playTime = 0.0f;
    inputStamp = 0.0f;
    SetApplicationMode(GAME);
    clear();
    buildLevel(missionNumber, levelNumber);
    GameMode = PREPARE_LEVEL;
    WriteLog("startLevel() End", LOG_TIME);
}

void CGame::resetPreparation() {
    frameTime = 0.0;
    prepareTimer = 0.0f;
    prepareTime = 0.0f;
    bricksShown = 0;
    robotsShown = 0;
}

void CGame::updateEffectsAndParticles(float dt) {
    updateEach(particleSystems, dt);
    updateEach(effects, dt);
}

void CGame::showRobotsAppearing() {
    robotsShown = 1;
    for (const std::vector<CTarget*>* list : {&pendingRobots, &robots}) {
        for (CTarget* robot : *list) {
            addEffect(std::make_unique<CRobotAppear>(robot->x, robot->y, robot->z));
        }
    }
    if (!pendingRobots.empty() || !robots.empty()) PlaySoundEvent("robotappear.wav");
}

void CGame::prepareStep() {
    prepareTimer -= preparationInterval;
    if (!device) {
        device = new DeviceComplex(kFlyInX, DeviceComplex::kRestY - kFlyInDepth,
                                   DeviceComplex::kBoardDepth);
    }
    if (device->flyIn() == 0) {
        preparationInterval = kFlyInInterval;
        return;
    }
    preparationInterval = PrepareLevel;
    if (bricksShown < static_cast<int32_t>(bricks.size())) {
        ++bricksShown;
        PlaySoundEvent("brickappear.wav");
    } else if (robotsShown == 0) {
        showRobotsAppearing();
    }
}

void CGame::prepareLevelFrame() {
    frameTime = FrameStep;
    prepareTimer += FrameStep;
    prepareTime += FrameStep;
    if (device) {
        device->lastDx = 0.0f;
        device->update(FrameStep);
    }
    mouseDx = 0.0f;
    DropBottomWall();
    if (prepareTimer > preparationInterval) prepareStep();
    if (prepareTime > kPrepareInputGuard) pollInput();
    reloadParticleTextures();
    updateEffectsAndParticles(FrameStep);
    if (robotsShown == 1 && effects.size() == 1) {
        GameMode = BEGIN;
        resetPreparation();
    }
    if (GameMode == BEGIN) {
        char text[kTextCell];
        std::snprintf(text, sizeof text, "%s %d", GetLangText("Level"), levelNumber);
        postMessage(text);
    }
}

// The board keeps a place for the served ball (the level leaves room for it and
// the board's contents leave it the last place), so a serve finds room. Should
// it still be refused, the serve counts as a lost ball: a life goes, and with
// the last one the game ends, rather than play standing still with no ball.
void CGame::serveBall() {
    if (!device) {
        device = new DeviceComplex(kServeX, DeviceComplex::kRestY, DeviceComplex::kBoardDepth);
    } else {
        device->setPosition(device->top->x, DeviceComplex::kRestY, device->top->z);
    }
    device->resetParts();
    if (balls.empty()) {
        const float x = device->top->x + kServeBallDx;
        const float y = device->top->y + DeviceComplex::kContactHeight + kServeBallRise;
        const float slope = device->bounceSlope(x);
        const bool served = addBall(
            std::make_unique<CBall>(x, y, slope, y - slope * x, startBallSpeed, 1, 0, -1.0f));
        if (!served) {
            ballLost(nullptr);  // no ball is left to remove: only the life goes
            return;
        }
        PlaySoundEvent("ballappear.wav");
    }
    for (CTarget* robot : pendingRobots) addBrick(std::unique_ptr<CTarget>(robot));
    pendingRobots.clear();
    ballKind = BALL_USUAL;
    DropBottomWall();
    mouseDx = 0.0f;
    GameMode = PLAY;
    postMessage(GetLangText("Begin"));
    resetPreparation();
}

void CGame::playFrame() {
    if (BricksLeft == 0) {
        postMessage(GetLangText("Level Complete1"));
        postMessage(GetLangText("Level Complete2"));
        score += 100;
        PlaySoundEvent("levelcomplete.wav");
        beginDeviceLeave();
    }
    playUpdate();
}

void CGame::removeEveryBall() {
    while (!balls.empty()) removeBall(balls.front());
}

// The level is complete: the board empties and the paddle flies up and away.
void CGame::flyAwayFrame() {
    for (CGameObject* shot : shots) markShotDead(shot);
    while (!bonuses.empty()) removeBonus(bonuses.front());
    for (CTarget* brick : bricks) brick->vanish();
    for (CTarget* robot : robots) robot->vanish();
    DropBottomWall();
    removeDeadObjects();
    if (device) device->resetParts();
    pollInput();
    if (leaveSoundState != 2) {
        leaveSoundState = 2;
        PlaySoundEvent("shipstart.wav");
    }
    if (device && device->top->y + DeviceComplex::kContactHeight < kFlownAwayHeight) {
        device->lastDx = 0.0f;
        const float rise = static_cast<float>(frameTime) * 100.0f * DeviceFlyAway;
        device->top->y += rise;
        device->middle->y += rise;
        device->bottom->y += rise;
        device->animate();
    } else {
        GameMode = NEXT_LEVEL;
        leaveWait = Intermission;
        leaveSoundState = 0;
    }
    updateEffectsAndParticles(static_cast<float>(frameTime));
    playUpdate();
}

void CGame::deviceLeaveFrame() {
    if (!leaveWaitTaken) {
        leaveWait = Intermission;
        leaveWaitTaken = true;
    }
    if (leaveWait > 0.0f) {
        if (leaveSoundState == 0 && BricksLeft == 0) {
            leaveSoundState = 1;
            PlaySoundEvent("shipprepare.wav");
        }
        playUpdate();
        leaveWait -= static_cast<float>(frameTime);
        return;
    }
    removeEveryBall();
    if (BricksLeft != 0) {
        GameMode = lives > 0 ? BEGIN : GAME_OVER;
        leaveWait = kLostPaddleWait;
        playUpdate();
        return;
    }
    flyAwayFrame();
}

void CGame::advanceLevel() {
    const int32_t m = missionNumber;
    const int32_t l = levelNumber;
    int32_t reached = player.missionReached;
    int32_t stage = player.stageReached;
    if (m == reached && stage < l / kLevelsPerStage + 1) stage = l / kLevelsPerStage + 1;
    if (l == kLevelsPerMission && m == reached && m + 1 <= kMissions) {
        reached = m + 1;
        stage = 1;
    }
    if (l < kLevelsPerMission) {
        levelNumber = l + 1;
        GameMode = START_LEVEL;
    } else if (m >= kMissions) {
        GameMode = GAME_COMPLETE;
    } else {
        missionNumber = m + 1;
        levelNumber = 1;
        GameMode = START_LEVEL;
    }
    player.missionReached = reached;
    player.stageReached = stage;
    if (PlayerRecord* record = gPlayerList.CurrentRecord()) {
        record->missionReached = reached;
        record->stageReached = stage;
        gPlayerList.SaveCurrent();
    }
}

// The end screens count the frame step themselves: the idle scene drawn
// under them keeps the same time, but an update must not wait for a draw.
void CGame::endScreenFrame(float& clock, const char* messageKey, const char* sound) {
    frameTime = FrameStep;
    if (clock == 0.0f) {
        postMessage(GetLangText(messageKey));
        PlaySoundEvent(sound);
    }
    if (clock < kEndScreenTime) {
        clock += static_cast<float>(frameTime);
        return;
    }
    clock = 0.0f;
    enterScore();
}

void CGame::enterScore() {
    clear();
    gHighScores.SelectScoreTable(player.difficulty);
    const bool placed = gHighScores.AddHighScore(static_cast<uint32_t>(score), player.name.c_str());
    SetApplicationMode(placed ? SCORES : MENU);
}

void CGame::gameOverFrame() {
    endScreenFrame(gameOverClock, "Game Over", "gameover.wav");
}

void CGame::gameCompleteFrame() {
    endScreenFrame(gameCompleteClock, "Game Complete", "gamecomplete.wav");
}
