#pragma once
// The board that the brick tests play on: a headless window, the game object
// and a sound table whose plays are written down by event name.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/GraphicsEngine.h"
#include "engine/MusicManager.h"
#include "game/Game.h"
#include "game/objects/Brick.h"
#include "game/objects/Flame.h"
#include "platform/SexyAppBase.h"
#include "platform/SoundManager.h"
#include "support/HeadlessApp.h"
#include "support/RecordingGraphics.h"
#include "support/RecordingSounds.h"
#include "support/TempFolder.h"

namespace brick_test {

// The sound events that bricks play, each with one file of its own name.
inline const char* const kBrickSoundEvents[] = {
    "ballrect.wav", "ballalwaysbrick.wav", "explode.wav", "digitdec.wav", "semibrick.wav",
};

class BrickBoard : public testing::Test {
protected:
    void SetUp() override {
        StartHeadless(mApp);
        SetGraphics(mApp.mHWnd, &mRecorder);
        delete mApp.mSoundManager;
        mApp.mSoundManager = mSounds;
        std::string script;
        for (const char* event : kBrickSoundEvents) {
            script += std::string("[") + event + "]\nfile0=Sound\\" + event + "\n";
        }
        WriteTextFile("sound.ini", script);
        InitSoundEvents();
        FieldBorders.clear();
        mGame = std::make_unique<CGame>(0);
        gGame = mGame.get();
        BricksLeft = 0;
    }
    void TearDown() override {
        gGame = nullptr;
        mGame.reset();
        FieldBorders.clear();
        SetGraphics(0, nullptr);
        DeleteAllTexturesMIPMAP();
    }

    // The board owns the brick from here on.
    template <typename Brick>
    Brick* Place(Brick* brick) {
        EXPECT_TRUE(mGame->addBrick(brick));
        return brick;
    }

    // The events played since the last call, by name.
    std::vector<std::string> TakeSounds() {
        std::vector<std::string> names;
        for (unsigned id : mSounds->plays) {
            std::string path = gMusicManager.GetSoundPath(id);
            names.push_back(path.substr(path.find('\\') + 1));
        }
        mSounds->plays.clear();
        return names;
    }

    // Flames left on the board since the last call.
    size_t TakeFlames() {
        size_t flames = 0;
        for (CEntity* system : mGame->particleSystems) {
            if (dynamic_cast<CFlame*>(system)) ++flames;
        }
        size_t fresh = flames >= mFlamesSeen ? flames - mFlamesSeen : flames;  // cleared since
        mFlamesSeen = flames;
        return fresh;
    }

    Sexy::SexyAppBase mApp;
    Sexy::RecordingGraphics mRecorder;
    RecordingSounds* mSounds = new RecordingSounds(true);  // owned by mApp
    std::unique_ptr<CGame> mGame;
    size_t mFlamesSeen = 0;
};

}  // namespace brick_test
