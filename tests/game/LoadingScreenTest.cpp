// The loading screen: the preloaded images, the bar, the frame rate and the cursor.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/BitmapFont.h"
#include "engine/GraphicsEngine.h"
#include "game/Application.h"
#include "game/ApplicationMode.h"
#include "game/BoardWidget.h"
#include "platform/Input.h"
#include "support/HeadlessGame.h"
#include "support/RecordingGraphics.h"
#include "support/TempFolder.h"
#include "support/TestImages.h"

namespace {

using Sexy::RecordingGraphics;
using Sexy::Rect;

// A small game folder: five files in the image folders (one a damaged bitmap
// that cannot be read), the loading bar, the font and its language keys.
void WriteGameData() {
    WriteTextFile("config.ini", "[LANGUAGE]\nName=ENGLISH\n[OPTIONS]\nbtnFullScreen=0\n");
    // A symbol's place in SymbolList picks its cell in the font image: F is 0, P 1, S 2, the colon
    // 3, then the ten digits. That makes 14 symbols, so Line01_Width lists 14 widths; change the
    // two together.
    WriteTextFile("language.ini",
                  "[ENGLISH]\nEnglish\\=English\\\nFPS=FPS\nSymbolList=FPS:0123456789\n"
                  "Line01_Width=16,16,16,16,16,16,16,16,16,16,16,16,16,16\n");
    test_images::WritePng("Graphics/cursor.png", 16, 16, 0xFFFFFFFF);
    test_images::WritePng("Graphics/menuback.png", 8, 8, 0xFF000080);
    test_images::WriteJpg("Graphics/Mission1/back1.jpg", 8, 8, 0xFF008000);
    // The name makes it count as an image, but the content is cut off after the first letters, so
    // loading it fails.
    WriteTextFile("Graphics/Mission2/old.bmp", "BM, but nothing more");
    test_images::WritePng("Graphics/Mission3/brick.png", 36, 20, 0xFFFF0000);
    // The English folder is not one of the preloaded image folders, so these three files do not
    // add to the five counted.
    test_images::WritePng("English/loading_empty.png", 200, 40, 0xFF404040);
    test_images::WritePng("English/loading_full.png", 200, 40, 0xFFFFFFFF);
    test_images::WritePng("English/font_all.png", 256, 128, 0xFFFFFFFF);
}

// The application after its loading thread, still on the loading screen.
class LoadingScreen : public HeadlessGame {
protected:
    // Stops before the first Step, which would already change the mode to MENU, so a test can
    // still draw the loading screen.
    void Load() { StartApp({AppStage::kLoaded}); }
};

}  // namespace

TEST_F(LoadingScreen, PreloadsTheFourFoldersAndFillsTheBar) {
    WriteGameData();
    Load();
    EXPECT_EQ(app->GetImagesToLoad(), 5u);
    // A file that fails counts as loaded too: four good images and old.bmp make 5 of 5. Otherwise
    // the bar would stop at 80 percent.
    EXPECT_EQ(app->GetImagesLoaded(), 5u);

    std::string log = ReadTextFile("app.log");
    for (const char* name : {"Graphics\\cursor.png", "Graphics\\menuback.png",
                             "Graphics\\Mission1\\back1.jpg", "Graphics\\Mission3\\brick.png"}) {
        std::string line = std::string("Loading image: '") + name + "' ... OK (";
        EXPECT_EQ(CountOf(log, line), 1u) << name;
    }
    EXPECT_EQ(CountOf(log, "Loading image: 'Graphics\\Mission2\\old.bmp' ... FAILED\n"), 1u);
    EXPECT_LT(log.find("'Graphics\\Mission1\\back1.jpg'"),
              log.find("'Graphics\\Mission3\\brick.png'"));
    EXPECT_EQ(GetFontImage(), GetTexture("English\\font_all.png"));

    ASSERT_EQ(CurrentApplicationMode, INTRODUCTION);
    RecordingGraphics recorder;
    app->GetBoardWidget()->Draw(&recorder);
    const auto& calls = recorder.Calls();
    ASSERT_EQ(calls.size(), 3u);
    EXPECT_EQ(calls[0].name, "FillRect");
    EXPECT_EQ(calls[1].image, GetTexture("English\\loading_empty.png"));
    EXPECT_EQ(calls[1].dest, Rect(299, 429, 200, 40));
    EXPECT_EQ(calls[2].image, GetTexture("English\\loading_full.png"));
    EXPECT_EQ(calls[2].name, "DrawImage") << "full at 100 percent";
    EXPECT_EQ(calls[2].dest, Rect(299, 429, 200, 40));
}

TEST_F(LoadingScreen, EmptyBarWithoutImages) {
    WriteTextFile("config.ini", "[LANGUAGE]\nName=ENGLISH\n");
    WriteTextFile("language.ini", "[ENGLISH]\nEnglish\\=English\\\n");
    test_images::WritePng("English/loading_empty.png", 200, 40, 0xFF404040);
    test_images::WritePng("English/loading_full.png", 200, 40, 0xFFFFFFFF);
    Load();
    EXPECT_EQ(app->GetImagesToLoad(), 0u);

    RecordingGraphics recorder;
    app->GetBoardWidget()->Draw(&recorder);
    ASSERT_EQ(recorder.Calls().size(), 3u);
    // With 0 images there is no share to work out, yet the full bar is still drawn, with width 0,
    // rather than left out.
    EXPECT_EQ(recorder.Calls()[2].dest.mWidth, 0);
    // The missing cursor image is asked for once, at start-up.
    EXPECT_EQ(CountOf(ReadTextFile("app.log"), "'Graphics\\cursor.png' ... FAILED"), 1u);
}

TEST_F(LoadingScreen, FrameRateOverlayIsDrawnWithTheFontAtTheTopLeft) {
    WriteGameData();
    Load();
    RecordingGraphics recorder;
    ShowFrameRate = 0;
    app->GetBoardWidget()->Draw(&recorder);
    // Kept as a number because Clear empties the recorder. The same screen is drawn again below,
    // so this count is the index of the overlay's first call.
    size_t withoutOverlay = recorder.Calls().size();

    ShowFrameRate = 1;
    recorder.Clear();
    app->GetBoardWidget()->Draw(&recorder);
    const auto& calls = recorder.Calls();
    ASSERT_GE(calls.size(), withoutOverlay + 5) << "F, P, S, the colon and a digit";
    // Cells lie 16 pixels apart: F starts at 0 x 16 = 0, P at 16 and the colon, fourth in
    // SymbolList, at 3 x 16 = 48.
    const Rect symbolF(0, 1, 15, 14), symbolP(16, 1, 15, 14), colon(48, 1, 15, 14);
    EXPECT_EQ(calls[withoutOverlay].image, GetFontImage());
    EXPECT_EQ(calls[withoutOverlay].src, symbolF);
    EXPECT_EQ(calls[withoutOverlay + 1].src, symbolP);
    EXPECT_EQ(calls[withoutOverlay + 3].src, colon);
    // A cell at height 0.03: 18 pixels high, centred on y 0.015, starting at x 0.
    EXPECT_EQ(calls[withoutOverlay].dest, Rect(0, 0, 18, 18));
    // A global that outlives this test, so it is put back for the next one.
    ShowFrameRate = 0;
}

TEST_F(LoadingScreen, CursorImageAndPointerCentreDuringPlay) {
    WriteGameData();
    Load();
    RecordingGraphics recorder;
    app->SetTestGraphics(&recorder);
    app->Step();
    ASSERT_EQ(CurrentApplicationMode, MENU);
    ASSERT_FALSE(recorder.Calls().empty());
    // The cursor has to be the last call, or the menu would be drawn over it.
    EXPECT_EQ(recorder.Calls().back().name, "DrawImage");
    EXPECT_EQ(recorder.Calls().back().image, GetTexture("Graphics\\cursor.png"));
    EXPECT_FALSE(Sexy::IsSystemCursorShown());

    SetApplicationMode(GAME);
    int x = 0, y = 0;
    Sexy::GetCursorPos(x, y);
    // Entering GAME moves the pointer to the middle of the 800 x 600 window.
    EXPECT_EQ(x, 400);
    EXPECT_EQ(y, 300);
    // The recorder is a local and is gone before the fixture is torn down, so app must let go of
    // it first.
    app->SetTestGraphics(nullptr);
}

TEST_F(LoadingScreen, ShutDownDeletesTheTextures) {
    WriteGameData();
    Load();
    StopApp();
    // GraphicsEngine is a global, so its count can still be read after StopApp.
    EXPECT_EQ(GraphicsEngine.GetTextureCount(), 0u);
    std::string log = ReadTextFile("app.log");
    size_t deleted = log.find("\nDeleteAllTexturesMIPMAP()\n");
    ASSERT_NE(deleted, std::string::npos);
    EXPECT_LT(deleted, log.find("*** Session finished ***"));
}

TEST_F(LoadingScreen, BarGrowsWhileTheLoadingThreadWorks) {
    WriteGameData();
    // The extra files stretch the loading over more frames and raise the count from 5 to 45.
    for (int i = 0; i < 40; ++i) {
        test_images::WritePng("Graphics/Mission2/extra" + std::to_string(i) + ".png", 64, 64,
                              0xFF00FF00);
    }
    // Starts short of loading, so the recorder is in place before the thread runs.
    StartApp({AppStage::kInitialised});
    RecordingGraphics recorder;
    app->SetTestGraphics(&recorder);
    app->StartLoadingThread();
    int lastWidth = 0;
    while (CurrentApplicationMode == INTRODUCTION) {
        recorder.Clear();
        app->Step();
        for (const auto& call : recorder.Calls()) {
            // A call without an image is passed over, so it cannot match a texture that is not
            // there yet.
            if (call.image && call.image == GetTexture("English\\loading_full.png")) {
                // Equal widths are allowed, since no image may have finished between two frames.
                EXPECT_GE(call.dest.mWidth, lastWidth);
                lastWidth = call.dest.mWidth;
            }
        }
    }
    app->SetTestGraphics(nullptr);
    EXPECT_EQ(app->GetImagesLoaded(), 45u);
    EXPECT_EQ(CurrentApplicationMode, MENU);
}
