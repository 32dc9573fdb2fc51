// The texture table filled by the loading thread while the main thread reads it.
#include <gtest/gtest.h>

#include <atomic>
#include <cstdio>
#include <set>
#include <string>
#include <thread>

#include "engine/GraphicsEngine.h"
#include "platform/Image.h"
#include "platform/SexyAppBase.h"
#include "support/HeadlessApp.h"
#include "support/RecordingGraphics.h"
#include "support/TempFolder.h"
#include "support/TestImages.h"

// The loading thread preloads a folder while the main thread draws the
// loading bar and asks for some of the same images itself.
TEST(GraphicsEngineThreads, PreloadingWhileTheMainThreadDraws) {
    const int kImages = 60;
    for (int i = 0; i < kImages; ++i) {
        char name[64];
        std::snprintf(name, sizeof name, "Graphics/img%02d.png", i);
        // The low byte of the colour carries the image number, so a pixel can later prove that a
        // name led to its own picture. Numbers up to 59 fit, and PNG keeps them exactly.
        ASSERT_TRUE(test_images::WritePng(name, 8, 8, 0xFF000000u | static_cast<uint32_t>(i)));
    }
    ASSERT_TRUE(test_images::WritePng("English/loading_empty.png", 200, 40, 0xFF000000));
    ASSERT_TRUE(test_images::WritePng("English/loading_full.png", 200, 40, 0xFFFFFFFF));

    Sexy::SexyAppBase app;
    StartHeadless(app);
    Sexy::RecordingGraphics recorder;
    // The Graphics is set before the thread starts; afterwards only the main thread draws.
    SetGraphics(app.mHWnd, &recorder);

    std::atomic<int> loaded{0};
    // done is set after the last increment of loaded, so once it is seen, loaded has its final
    // value.
    std::atomic<bool> done{false};
    std::thread loading([&] {
        if (LoadNextImage("Graphics\\", 1)) ++loaded;
        while (LoadNextImage("Graphics\\", 2)) ++loaded;
        done = true;
    });
    int frames = 0;
    // At least ten frames run even if the loader finishes first, so both sides use the table in
    // any case.
    while (!done || frames < 10) {
        ++frames;
        recorder.Clear();
        // The percentage is a whole number: 30 of 60 images give 50. The frame and the fill are
        // two calls even at 0.
        DrawGauge(GetTexture("English\\loading_empty.png"), GetTexture("English\\loading_full.png"),
                  0.5f, 0.75f, 0.25f, 0.09f, loaded * 100 / kImages, 6);
        EXPECT_EQ(recorder.Calls().size(), 2u);
        char name[64];
        // Steps of 7 share no factor with 60, so the requests jump through all the images, often
        // ahead of the loader: frame 1 asks for 7, frame 9 for 63 % 60 = 3.
        std::snprintf(name, sizeof name, "Graphics\\img%02d.png", (frames * 7) % kImages);
        Sexy::Image* image = GetTexture(name);
        ASSERT_NE(image, nullptr);
        EXPECT_EQ(image->GetPixels()[0] & 0xFF, static_cast<uint32_t>((frames * 7) % kImages));
    }
    loading.join();

    // Images that the main thread fetched first still count as visited by the loader.
    EXPECT_EQ(loaded, kImages);
    EXPECT_EQ(GraphicsEngine.GetTextureCount(), static_cast<uint32_t>(kImages + 2));
    // Every name was added once, each into an entry of its own.
    std::string log = ReadTextFile("app.log");
    std::set<std::string> names;
    std::set<int> entries;
    for (size_t at = log.find("Loading image: '"); at != std::string::npos;
         at = log.find("Loading image: '", at + 1)) {
        // The search text is 16 characters long, so the name starts at at + 16 and ends before the
        // next quote.
        size_t end = log.find('\'', at + 16);
        names.insert(log.substr(at + 16, end - at - 16));
        int entry = 0;
        // A failed load or a line mixed with another would not match this pattern.
        ASSERT_EQ(std::sscanf(log.c_str() + end, "' ... OK (%d loaded)", &entry), 1);
        // insert reports false for a number already seen, which would mean two loads shared an
        // entry.
        EXPECT_TRUE(entries.insert(entry).second) << entry;
    }
    EXPECT_EQ(names.size(), static_cast<size_t>(kImages + 2));
    EXPECT_EQ(entries.size(), static_cast<size_t>(kImages + 2));
    for (int i = 0; i < kImages; ++i) {
        char name[64];
        std::snprintf(name, sizeof name, "Graphics\\img%02d.png", i);
        EXPECT_NE(GetTexture(name), nullptr);
    }
    EXPECT_EQ(GraphicsEngine.GetTextureCount(), static_cast<uint32_t>(kImages + 2));
    // The recorder is a local of this test, so the engine must let go of it before it is
    // destroyed.
    SetGraphics(0, nullptr);
    DeleteAllTexturesMIPMAP();
}
