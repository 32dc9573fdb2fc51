#pragma once
// The 800 by 600 window whose frames go into a recorder, a game object behind
// gGame, and a texture table emptied after every test.
#include <gtest/gtest.h>

#include <memory>

#include "engine/GraphicsEngine.h"
#include "game/Game.h"
#include "platform/SexyAppBase.h"
#include "support/HeadlessApp.h"
#include "support/RecordingGraphics.h"

class BoardDrawFixture : public testing::Test {
protected:
    void SetUp() override {
        StartHeadless(mApp);
        SetGraphics(mApp.mHWnd, &mRecorder);
        mGame = std::make_unique<CGame>(0);
        gGame = mGame.get();
    }
    void TearDown() override {
        gGame = nullptr;
        mGame.reset();
        SetGraphics(0, nullptr);
        DeleteAllTexturesMIPMAP();
    }

    const std::vector<Sexy::RecordingGraphics::Call>& Calls() const { return mRecorder.Calls(); }

    Sexy::SexyAppBase mApp;
    Sexy::RecordingGraphics mRecorder;
    std::unique_ptr<CGame> mGame;
};
