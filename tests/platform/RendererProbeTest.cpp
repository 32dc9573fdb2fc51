// Whether OpenGL is drawn by 3D hardware.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "platform/RendererProbe.h"

// Checks how the program tells 3D hardware from OpenGL drawn by the processor. One test judges
// renderer names, one asks the probe under a driver without OpenGL, and one looks for device files
// in a folder made for the purpose. The last needs no real hardware, since HasGraphicsDevice takes
// the folder to search.
TEST(RendererProbe, OpenGLOnTheProcessorIsNoHardware) {
    struct Case {
        const char* renderer;
        bool software;
    };
    // Names match in part and in any case, as "Mesa X11 swrast" and "LLVMPIPE" show. "LLVM" alone
    // is not enough, because the AMD hardware driver names it too. An empty or null name does not
    // count as software.
    const Case cases[] = {
        {"llvmpipe (LLVM 15.0.6, 256 bits)", true},
        {"softpipe", true},
        {"Software Rasterizer", true},
        {"Mesa X11 swrast", true},
        {"LLVMPIPE", true},
        {"Mesa Intel(R) UHD Graphics 620 (KBL GT2)", false},
        {"NVIDIA GeForce GTX 1060/PCIe/SSE2", false},
        {"AMD Radeon RX 580 (polaris10, LLVM 15.0.6, DRM 3.49)", false},
        {"", false},
        {nullptr, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Sexy::IsSoftwareRasterizerName(c.renderer), c.software)
            << (c.renderer ? c.renderer : "(null)");
    }
}

TEST(RendererProbe, AHeadlessDriverHasNoOpenGLToAsk) {
    // The tests run on SDL's dummy driver: no child is started, no answer.
    EXPECT_EQ(Sexy::ProbeOpenGLRenderer(), "");
    EXPECT_EQ(Sexy::ProbedOpenGLRenderer(), "");
}

TEST(RendererProbe, OnlyACardARenderNodeOrAnNvidiaDeviceCanCarry3D) {
    struct Case {
        const char* file;  // made under an empty device folder; "" for none
        bool device;
    };
    const Case cases[] = {
        {"", false},       {"dri/by-path", false}, {"dri/card0", true}, {"dri/renderD128", true},
        {"nvidia0", true}, {"nvidiactl", false},   {"fb0", false},
    };
    namespace fs = std::filesystem;
    for (const Case& c : cases) {
        // The address difference is the index of the case, so each case gets a folder of its own
        // and never sees an earlier case's file. It needs c to be a reference into the array.
        const fs::path folder = fs::path("dev") / std::to_string(&c - cases);
        fs::create_directories(folder / "dri");
        if (c.file[0]) std::ofstream(folder / c.file).put('\n');
        EXPECT_EQ(Sexy::HasGraphicsDevice(folder.string()), c.device) << c.file;
    }
    EXPECT_FALSE(Sexy::HasGraphicsDevice("no such folder"));
}
