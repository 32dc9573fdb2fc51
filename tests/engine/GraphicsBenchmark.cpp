// The cost of presenting and of drawing a busy frame on SDL's software renderer.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/BitmapFont.h"
#include "engine/GraphicsEngine.h"
#include "engine/LangText.h"
#include "platform/Image.h"
#include "platform/RenderTarget.h"
#include "platform/RendererGraphics.h"
#include "platform/SexyAppBase.h"
#include "support/HeadlessApp.h"
#include "support/TempFolder.h"
#include "support/TestImages.h"

namespace {

const char kSymbols[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789:";

// An 800 by 600 window on SDL's software renderer (headless), a font, and
// the images of a busy frame, in a folder of their own.
class Scene {
public:
    Scene() : mFolder(MakeTempFolder()) {
        std::filesystem::current_path(mFolder);
        std::string widths;
        for (int i = 0; i < 16; ++i) widths += i ? ",12" : "12";
        WriteTextFile("config.ini", "[LANGUAGE]\nName=ENGLISH\n");
        WriteTextFile("language.ini", std::string("[ENGLISH]\nSymbolList=") + kSymbols +
                                          "\nLine01_Width=" + widths + "\nLine02_Width=" + widths +
                                          "\nLine03_Width=" + widths + "\nLine04_Width=" + widths +
                                          "\n");
        SetLanguageName("ENGLISH");
        // Glyph strokes on a transparent ground, as a real font image has.
        std::vector<uint32_t> font(512 * 256, 0x00000000);
        for (size_t i = 0; i < font.size(); ++i) {
            if ((i / 3) % 4 == 0) font[i] = 0xFFFFFFFF;
        }
        test_images::WritePng("English/font_all.png", 512, 256, font);
        test_images::WritePng("Graphics/abcdefgh.png", 36, 20, 0xFFFF8000);

        StartHeadless(mApp);
        mGraphics = std::make_unique<Sexy::RendererGraphics>(mApp.GetRenderTarget());
        SetGraphics(mApp.mHWnd, mGraphics.get());
        LoadFont("English\\font_all.png");
    }
    ~Scene() {
        SetGraphics(0, nullptr);
        DeleteAllTexturesMIPMAP();
        std::filesystem::current_path(std::filesystem::temp_directory_path());
        std::filesystem::remove_all(mFolder);
    }

    Sexy::RenderTarget* Target() { return mApp.GetRenderTarget(); }

    Sexy::Image background{800, 600, std::vector<uint32_t>(800 * 600, 0xFF203040)};
    Sexy::Image brick{36, 20, std::vector<uint32_t>(36 * 20, 0xFFC08040)};
    Sexy::Image glass{36, 20, std::vector<uint32_t>(36 * 20, 0xA0C08040)};
    Sexy::Image particle{15, 13, std::vector<uint32_t>(15 * 13, 0x80FFC020)};

private:
    std::string mFolder;
    Sexy::SexyAppBase mApp;
    std::unique_ptr<Sexy::RendererGraphics> mGraphics;
};

// Headless: SDL's dummy video and audio drivers, set before anything starts.
const bool kDummyDrivers = [] {
    setenv("SDL_VIDEODRIVER", "dummy", 0);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    return true;
}();

Scene& TheScene() {
    static Scene scene;
    return scene;
}

// What a present of nothing costs, to read the figures below by.
void BM_PresentEmpty(benchmark::State& state) {
    Scene& scene = TheScene();
    for (auto _ : state) scene.Target()->Present();
}
BENCHMARK(BM_PresentEmpty);

// The renderer queues its draws and does them when the frame is presented,
// so every run of 100 sprites ends with a present; the time is per sprite.
void BM_DrawSprite36x20(benchmark::State& state) {
    Scene& scene = TheScene();
    float w = 36.0f / 800, h = 20.0f / 600;
    for (auto _ : state) {
        for (int i = 0; i < 100; ++i) {
            float x = 0.05f + 0.009f * static_cast<float>(i);
            DrawSprite(&scene.brick, x, 0.5f, w, h, 0, 0, 1, 1, kNoTint, 1, 0);
        }
        scene.Target()->Present();
    }
    state.SetItemsProcessed(state.iterations() * 100);
}
BENCHMARK(BM_DrawSprite36x20);

// The same through a translucent sprite (alpha blending).
void BM_DrawSprite36x20Translucent(benchmark::State& state) {
    Scene& scene = TheScene();
    float w = 36.0f / 800, h = 20.0f / 600;
    for (auto _ : state) {
        for (int i = 0; i < 100; ++i) {
            float x = 0.05f + 0.009f * static_cast<float>(i);
            DrawSprite(&scene.glass, x, 0.5f, w, h, 0, 0, 1, 1, kNoTint, 1, 0);
        }
        scene.Target()->Present();
    }
    state.SetItemsProcessed(state.iterations() * 100);
}
BENCHMARK(BM_DrawSprite36x20Translucent);

// The texture name of entry i: letter case makes many names of the one file.
std::string CaseVariant(uint32_t i) {
    std::string name = "Graphics\\abcdefgh.png";
    for (int bit = 0; bit < 8; ++bit) {
        if (i & (1u << bit)) name[9 + bit] = static_cast<char>(name[9 + bit] - 'a' + 'A');
    }
    return name;
}

void BM_GetTextureFullTable(benchmark::State& state) {
    TheScene();
    for (uint32_t i = GraphicsEngine.GetTextureCount(); i < CGraphicsEngine::kMaxTextures; ++i) {
        GetTexture(CaseVariant(i).c_str());
    }
    // The last entry: the lookup walks the whole table.
    std::string last = CaseVariant(CGraphicsEngine::kMaxTextures - 1);
    if (GraphicsEngine.GetTextureCount() != CGraphicsEngine::kMaxTextures ||
        !GetTexture(last.c_str())) {
        state.SkipWithError("the table did not fill");
        return;
    }
    for (auto _ : state) benchmark::DoNotOptimize(GetTexture(last.c_str()));
}
BENCHMARK(BM_GetTextureFullTable);

void BM_DrawFontText20(benchmark::State& state) {
    Scene& scene = TheScene();
    for (auto _ : state) {
        DrawFontText(0.1f, 0.5f, 0.04f, kNoTint, 0, "Score 0012345 Level3");
        scene.Target()->Present();
    }
}
BENCHMARK(BM_DrawFontText20);

// A heavy frame of play: the background, 200 bricks, 300 additive particles
// and 40 texts, cleared and presented.
void BM_HeavyFrame(benchmark::State& state) {
    Scene& scene = TheScene();
    const float brickW = 36.0f / 800, brickH = 20.0f / 600;
    const float particleW = 15.0f / 800, particleH = 13.0f / 600;
    for (auto _ : state) {
        scene.Target()->Clear();
        DrawSprite(&scene.background, 0.5f, 0.5f, 1, 1, 0, 0, 1, 1, kNoTint, 1, 0);
        for (int i = 0; i < 200; ++i) {
            DrawSprite(&scene.brick, 0.05f + 0.045f * (i % 20), 0.05f + 0.035f * (i / 20), brickW,
                       brickH, 0, 0, 1, 1, kNoTint, 1, 0);
        }
        for (int i = 0; i < 300; ++i) {
            DrawSprite(&scene.particle, 0.1f + 0.0027f * i, 0.6f + 0.001f * (i % 50), particleW,
                       particleH, 0, 0, 1, 1, 0x00FFFFFF, 2, 0);
        }
        for (int i = 0; i < 40; ++i) {
            DrawFontText(0.86f, 0.05f + 0.022f * i, 0.03f, kNoTint, 0, "Score 0012345");
        }
        scene.Target()->Present();
    }
}
BENCHMARK(BM_HeavyFrame)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
