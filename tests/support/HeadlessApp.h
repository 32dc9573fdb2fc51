#pragma once
// The framework started headless, and screenshots of its window.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "platform/RenderTarget.h"
#include "platform/SexyAppBase.h"

// Starts the framework as the tests use it: an 800 by 600 window on SDL's
// dummy driver, with the test's own folder kept as the current folder.
inline void StartHeadless(Sexy::SexyAppBase& app) {
    app.mChangeDirToProgramFolder = false;
    app.mWidth = 800;
    app.mHeight = 600;
    app.Init();
}

// Draws a frame of the window, saves it as a PNG file and returns its pixels.
inline std::vector<uint32_t> TakeScreenshot(Sexy::SexyAppBase& app, const std::string& pngPath) {
    app.Step();
    Sexy::RenderTarget* target = app.GetRenderTarget();
    EXPECT_TRUE(target->SaveScreenshot(pngPath));
    std::vector<uint32_t> pixels;
    int width = 0, height = 0;
    EXPECT_TRUE(target->ReadPixels(pixels, width, height));
    EXPECT_EQ(width * height, 800 * 600);
    return pixels;
}
