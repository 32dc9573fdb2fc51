#pragma once
// The framework's application base.
#include <atomic>
#include <cstdint>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "platform/InputEvent.h"

namespace Sexy {

class Graphics;
class Image;
class MusicInterface;
class RenderTarget;
class SoundManager;
class WidgetManager;

// The application base: window, main loop, loading thread, widget manager,
// sound and music, registry values, images, cursor and screen modes. The
// game derives its application from it and overrides Init, LoadGameData
// and OnLoadingFinished.
class SexyAppBase {
public:
    SexyAppBase();
    virtual ~SexyAppBase();
    SexyAppBase(const SexyAppBase&) = delete;
    SexyAppBase& operator=(const SexyAppBase&) = delete;

    // Opens the window (full screen when the registry value "ScreenMode" is
    // nonzero, accelerated when "Is3D" is nonzero), the widget manager, the
    // sound manager and the music, and makes the program's folder current.
    virtual void Init();
    // The body of the loading thread; runs once while the main loop runs.
    virtual void LoadGameData() {}
    // Called on the main thread by the first update step after loading ended.
    virtual void OnLoadingFinished() {}

    // Starts the loading thread and runs the main loop until the window
    // closes; then waits for the loading thread to end.
    void Run();
    // Ends the process at once: the display is restored and static objects
    // are destroyed, but the application object is not.
    [[noreturn]] void ExitNow(int code);

    bool WriteRegistryDword(const std::string& name, uint32_t value);
    bool ReadRegistryDword(const std::string& name, uint32_t& value);

    // A new image of the file (owned by the caller), or null.
    Image* LoadImageFile(const std::string& fileName);

    // The window's small icon, a copy of the image; may be called from the
    // loading thread: the window takes it at the next step.
    void SetWindowIcon(const Image& image);

    void SetCursorImage(int index, Image* image);
    void SetCustomCursors(bool enabled);
    bool GetCustomCursors() const { return mCustomCursorsEnabled; }

    bool PlaySoundEffect(int id);
    void SetMusicVolume(double volume);
    void SetSfxVolume(double volume);

    // wantWindowed true shows a window, false full screen.
    void ChangeScreenMode(bool wantWindowed);
    bool IsWindowed() const { return mIsWindowed; }
    bool Is3D() const { return mIs3D; }
    // Switches the renderer at once; without an accelerated renderer 3D
    // stays off.
    void Set3D(bool want3D, bool reinitialize);

    // The main loop in parts, for the loop itself and for tests.
    void StartLoadingThread();
    void WaitForLoadingThread();
    bool IsLoadingThreadCompleted() const { return mLoadingThreadCompleted.load(); }
    // One update step: input, the loading hook, widget updates, music, draw.
    void Step();
    void QueueInput(const InputEvent& event);
    // Draws into this Graphics instead of the window (null: the window).
    void SetTestGraphics(Graphics* graphics) { mTestGraphics = graphics; }
    RenderTarget* GetRenderTarget() { return mRenderTarget.get(); }
    // The update periods of 10 ms that one step stands for (100 / refresh).
    float GetUpdateFraction() const { return mUpdateFraction; }
    int GetRefreshRate() const { return mRefreshRate; }
    // Paces the steps as a display of this refresh rate would (held between
    // 60 and 100 like the display's own), whatever display the run has: for
    // runs that must repeat exactly. Call it after Init, which reads the
    // display.
    void FixRefreshRate(int rate);

    std::string mProdName;
    std::string mProductVersion;
    std::string mTitle;
    std::string mRegKey;
    int mWidth = 640;
    int mHeight = 480;
    bool mDebugKeysEnabled = true;
    bool mVSyncUpdates = false;
    // Tests keep their own folder current.
    bool mChangeDirToProgramFolder = true;

    std::atomic<bool> mShutdown{false};
    std::atomic<bool> mLoadingThreadCompleted{false};
    uint32_t mHWnd = 0;
    WidgetManager* mWidgetManager = nullptr;
    SoundManager* mSoundManager = nullptr;
    MusicInterface* mMusicInterface = nullptr;

private:
    void PumpEvents();
    void HandleEvent(const InputEvent& event);
    void FinishLoadingOnce();
    void DrawFrame();
    void DrawFrameOnce();
    void DrawCustomCursor(Graphics* g);
    void PaceStep(double& nextStepMs, double stepMs);
    void ApplyWindowIcon();

    std::unique_ptr<RenderTarget> mRenderTarget;
    std::thread mLoadingThread;
    bool mLoadingFinishedCalled = false;
    bool mIsWindowed = true;
    bool mIs3D = false;
    bool mInitialized = false;
    int mRefreshRate = 60;
    float mUpdateFraction = 100.0f / 60.0f;
    Graphics* mTestGraphics = nullptr;
    Image* mCursorImage = nullptr;
    bool mCustomCursorsEnabled = false;
    std::mutex mQueueMutex;
    std::vector<InputEvent> mQueuedInput;
    std::mutex mIconMutex;
    std::unique_ptr<Image> mPendingIcon;
};

// The one application object.
extern SexyAppBase* gSexyAppBase;

}  // namespace Sexy
