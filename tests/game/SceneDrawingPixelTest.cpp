// The scene on the shipped data, drawn by the software renderer and read back:
// the board during play and the pause screen over the still scene must show
// the background, the bricks, the panel and the paddle where they belong.
// The frames are kept under test-output/scene in the build folder.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/GraphicsEngine.h"
#include "engine/Settings.h"
#include "game/Application.h"
#include "game/ApplicationMode.h"
#include "game/Game.h"
#include "game/objects/BoardCoordinates.h"
#include "game/objects/Target.h"
#include "game/objects/paddle/DeviceBottom.h"
#include "game/objects/paddle/DeviceComplex.h"
#include "game/objects/paddle/DevicePart.h"
#include "platform/Image.h"
#include "support/HeadlessApp.h"
#include "support/HeadlessGame.h"
#include "support/TempFolder.h"

namespace fs = std::filesystem;

namespace {

constexpr int kWidth = 800;
constexpr int kHeight = 600;

std::string ShotPath(const char* name) {
    fs::path folder = fs::path(GameFolder()).parent_path() / "test-output" / "scene";
    fs::create_directories(folder);
    return (folder / name).string();
}

bool Near(uint32_t actual, uint32_t expected, int tolerance) {
    for (int shift = 0; shift < 24; shift += 8) {
        int a = static_cast<int>((actual >> shift) & 0xFF);
        int e = static_cast<int>((expected >> shift) & 0xFF);
        if (std::abs(a - e) > tolerance) return false;
    }
    return true;
}

// An image drawn at its own size with its top left corner at a pixel.
struct Placed {
    Sexy::Image* image = nullptr;
    int left = 0;
    int top = 0;

    // The image's pixel over the window pixel, when it is there and opaque.
    bool OpaqueAt(int x, int y, uint32_t& argb) const {
        if (!image) return false;
        int u = x - left, v = y - top;
        if (u < 0 || v < 0 || u >= image->GetWidth() || v >= image->GetHeight()) return false;
        argb = image->GetPixels()[static_cast<size_t>(v) * image->GetWidth() + u];
        return (argb >> 24) == 0xFF;
    }
};

bool Inside(const Sexy::Rect& r, int x, int y) {
    return x >= r.mX && y >= r.mY && x < r.mX + r.mWidth && y < r.mY + r.mHeight;
}

// Where the sprite drawing puts an image centred on a window point.
Placed NativeAt(Sexy::Image* image, float x, float y) {
    Placed placed;
    placed.image = image;
    if (!image) return placed;
    placed.left = static_cast<int>(x * kWidth - image->GetWidth() * 0.5f - 0.5f);
    placed.top = static_cast<int>(y * kHeight - image->GetHeight() * 0.5f - 0.5f);
    return placed;
}

Placed OnBoard(CGameObject* object) {
    return NativeAt(object->texture, BoardToWindowX(object->x), BoardToWindowY(object->y));
}

class ScenePixels : public HeadlessGame {
protected:
    void SetUp() override {
        CopyGameData();
        WriteSetting("OPTIONS", "btnFullScreen", "0");
        WriteSetting("OPTIONS", "btn3DHardware", "0");
        StartApp();
        ASSERT_FALSE(app->Is3D());
        ASSERT_EQ(CurrentApplicationMode, MENU);
    }

    // The first level of the first mission, from the map's first stage to the
    // serve: the ball waits on the paddle.
    void PlayFirstLevel() {
        gGame->startStage(1, 1);
        for (int step = 0; step < 5000 && gGame->GameMode != PLAY; ++step) app->Step();
        ASSERT_EQ(gGame->GameMode, PLAY);
        ASSERT_NE(gGame->device, nullptr);
        ASSERT_GE(gGame->bricks.size(), 3u);
    }

    // Checks the frame against what must show at sampled pixels: the
    // mission's background in the field's corner, the panel image, bricks and
    // the paddle, except under a screen drawn over the scene (the covered
    // rectangle). Returns the number of bricks checked.
    int ExpectScene(const std::vector<uint32_t>& frame, const Sexy::Rect& covered = {},
                    const char* backgroundName = "Graphics\\mission1\\background.jpg") {
        constexpr int tolerance = 8;
        int bricksChecked = 0;
        auto expect = [&](int x, int y, uint32_t argb, const char* what) {
            if (Inside(covered, x, y)) return false;
            EXPECT_TRUE(Near(frame[static_cast<size_t>(y) * kWidth + x], argb, tolerance))
                << what << " at (" << x << ", " << y << "): 0x" << std::hex
                << (frame[static_cast<size_t>(y) * kWidth + x] & 0xFFFFFF) << " instead of 0x"
                << (argb & 0xFFFFFF);
            return true;
        };
        uint32_t argb = 0;
        // The background, 800 by 600, covers the window from its corner: rows
        // across the field, beside the bricks.
        auto onBrick = [&](int x, int y) {
            for (CTarget* brick : gGame->bricks) {
                Placed placed = OnBoard(brick);
                Sexy::Rect area(placed.left, placed.top, brick->texture->GetWidth(),
                                brick->texture->GetHeight());
                if (Inside(area, x, y)) return true;
            }
            return false;
        };
        Placed background = NativeAt(GetTexture(backgroundName), 0.5f, 0.5f);
        for (int y : {100, 300}) {
            for (int x = 20; x < 620; ++x) {
                if (!onBrick(x, y) && background.OpaqueAt(x, y, argb)) {
                    expect(x, y, argb, "background");
                }
            }
        }
        // The panel, a strip of its image right of the field, on rows through
        // its title and its foot.
        Sexy::Image* stats = GetTexture("Graphics\\stats.jpg");
        EXPECT_NE(stats, nullptr);
        Placed panel = NativeAt(stats, 0.8925f, 0.5f);
        panel.left = static_cast<int>(0.8925f * kWidth - 0.2905f * stats->GetWidth() * 0.5f - 0.5f);
        for (int y : {45, 590}) {
            for (int x = 632; x < 798; ++x) {
                if (panel.OpaqueAt(x, y, argb)) expect(x, y, argb, "panel");
            }
        }
        // Every brick, at its centre.
        const std::vector<CTarget*>& bricks = gGame->bricks;
        for (size_t i = 0; i < bricks.size(); ++i) {
            Placed brick = OnBoard(bricks[i]);
            int cx = brick.left + bricks[i]->texture->GetWidth() / 2;
            int cy = brick.top + bricks[i]->texture->GetHeight() / 2;
            if (brick.OpaqueAt(cx, cy, argb) && expect(cx, cy, argb, "brick")) ++bricksChecked;
        }
        // The paddle's parts, drawn middle, top, bottom: the last opaque one
        // over a pixel shows, on a row through the top part.
        if (!gGame->device) return bricksChecked;
        const DeviceComplex& paddle = *gGame->device;
        Placed parts[] = {OnBoard(paddle.middle), OnBoard(paddle.top), OnBoard(paddle.bottom)};
        Placed top = parts[1];
        int row = top.top + paddle.top->texture->GetHeight() / 2;
        int paddleChecked = 0;
        for (int x = top.left; x < top.left + paddle.top->texture->GetWidth(); x += 7) {
            uint32_t shown = 0;
            bool known = false;
            for (const Placed& part : parts)
                known = part.OpaqueAt(x, row, argb) ? (shown = argb, true) : known;
            if (known && expect(x, row, shown, "paddle")) ++paddleChecked;
        }
        EXPECT_GE(paddleChecked, 3);
        return bricksChecked;
    }

    // Pixels of the rectangle that differ between two frames.
    static int Changed(const std::vector<uint32_t>& a, const std::vector<uint32_t>& b,
                       const Sexy::Rect& area) {
        int changed = 0;
        for (int y = area.mY; y < area.mY + area.mHeight; ++y) {
            for (int x = area.mX; x < area.mX + area.mWidth; ++x) {
                size_t i = static_cast<size_t>(y) * kWidth + x;
                changed += a[i] != b[i] ? 1 : 0;
            }
        }
        return changed;
    }
};

TEST_F(ScenePixels, BoardDuringPlay) {
    PlayFirstLevel();
    std::vector<uint32_t> frame = TakeScreenshot(*app, ShotPath("play.png"));
    ASSERT_EQ(frame.size(), static_cast<size_t>(kWidth * kHeight));
    EXPECT_EQ(ExpectScene(frame), static_cast<int>(gGame->bricks.size()));
}

TEST_F(ScenePixels, PauseScreenOverTheStillScene) {
    PlayFirstLevel();
    std::vector<uint32_t> play = TakeScreenshot(*app, ShotPath("before-pause.png"));
    SetApplicationMode(GAME_PAUSE);
    std::vector<uint32_t> pause = TakeScreenshot(*app, ShotPath("pause.png"));
    ASSERT_EQ(pause.size(), static_cast<size_t>(kWidth * kHeight));
    // The pause screen's dialog (with its glow) stands over the middle of the
    // field; the still scene stays in view around it.
    const Sexy::Rect dialog(60, 145, 504, 315);
    EXPECT_GE(ExpectScene(pause, dialog), 10) << "the first row and the sides";
    EXPECT_GT(Changed(play, pause, dialog), dialog.mWidth * dialog.mHeight / 2);
    EXPECT_EQ(Changed(play, pause, Sexy::Rect(0, 0, 60, 500)), 0) << "the field beside it";
    EXPECT_EQ(Changed(play, pause, Sexy::Rect(640, 270, 150, 170)), 0) << "the panel's values";
}

TEST_F(ScenePixels, StillSceneOfAnEmptyBoardBuildsTheLevel) {
    // Level 11 of the first mission, with the background of the second
    // ten levels.
    gGame->missionNumber = 1;
    gGame->levelNumber = 11;
    ASSERT_TRUE(gGame->objects.empty());
    SetApplicationMode(GAME_PAUSE);
    std::vector<uint32_t> pause = TakeScreenshot(*app, ShotPath("pause-empty-board.png"));
    ASSERT_EQ(pause.size(), static_cast<size_t>(kWidth * kHeight));
    EXPECT_GE(gGame->bricks.size(), 10u);
    EXPECT_GE(
        ExpectScene(pause, Sexy::Rect(60, 145, 504, 315), "Graphics\\mission2\\background.jpg"), 5);
}

}  // namespace
