#pragma once
// The game's application on the framework.
#include <atomic>
#include <cstdint>

#include "engine/InputMessage.h"
#include "game/ApplicationMode.h"
#include "platform/SexyAppBase.h"

class CBoardWidget;

// The game's application: start-up, the loading body behind the intro
// screen, the end of loading, shut-down, and the dispatch of input to the
// current screen.
class CApplication : public Sexy::SexyAppBase {
public:
    CApplication();
    void OnLoadingFinished() override;
    ~CApplication() override;
    void Init() override;
    void LoadGameData() override;

    ApplicationMode GetPreviousApplicationMode() const;
    void UpdateCursorVisibility();
    void ProcessInput(const InputMessage& message);

    CBoardWidget* GetBoardWidget() const { return mBoardWidget; }
    uint32_t GetImagesToLoad() const { return mImagesToLoad.load(std::memory_order_relaxed); }
    uint32_t GetImagesLoaded() const { return mImagesLoaded.load(std::memory_order_relaxed); }

private:
    void StartMusic();
    void PreloadImages();
    void SetSmallIcon();

    CBoardWidget* mBoardWidget = nullptr;
    std::atomic<uint32_t> mImagesToLoad{0};
    std::atomic<uint32_t> mImagesLoaded{0};
};

// The one application object.
extern CApplication* gApplication;
// The window's small icon, in the game's folder.
extern const char kIconFile[];

// The folder of the current language's files ("English\"), or "".
const char* GetLanguageFolder();
