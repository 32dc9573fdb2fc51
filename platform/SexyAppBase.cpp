// The application base: window, main loop and pacing, loading thread, sound, cursor.
#include "platform/SexyAppBase.h"

#include <SDL.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>

#include "platform/AudioSystem.h"
#include "platform/Bass.h"
#include "platform/Diagnostics.h"
#include "platform/FileSystem.h"
#include "platform/Image.h"
#include "platform/ImageLoader.h"
#include "platform/Input.h"
#include "platform/KeyCodes.h"
#include "platform/MusicInterface.h"
#include "platform/Profile.h"
#include "platform/Registry.h"
#include "platform/RenderTarget.h"
#include "platform/RendererGraphics.h"
#include "platform/RendererProbe.h"
#include "platform/SdlMusicInterface.h"
#include "platform/SdlSoundManager.h"
#include "platform/SoundManager.h"
#include "platform/WidgetManager.h"

namespace Sexy {

// Carries the application from start-up through its main loop to shutdown. Init opens the window
// and audio; Run then starts the loading thread and repeats Step, which takes input, updates the
// widgets and music and draws a frame, until mShutdown is set. Input from SDL and from QueueInput
// takes the same path through HandleEvent to the widget manager. Other threads hand over icons and
// input under mutexes, and loading reports its end through an atomic flag, so the loop thread does
// the rest of the work.
SexyAppBase* gSexyAppBase = nullptr;

namespace {

double NowMs() {
    using namespace std::chrono;
    // The steady clock does not jump when the system time is changed, so the pacing is not
    // disturbed.
    return duration<double, std::milli>(steady_clock::now().time_since_epoch()).count();
}

int ClampRefreshRate(int rate) {
    // A rate that is not known counts as 60. Others are brought into range: 30 becomes 60, 75
    // stays and 144 becomes 100.
    if (rate <= 0) return 60;
    return std::clamp(rate, 60, 100);
}

// The typed byte of a key that Windows also reports as a character.
char ControlCharacterFor(int keyCode) {
    switch (keyCode) {
        case KEYCODE_BACK:
            return 8;
        case KEYCODE_TAB:
            return 9;
        case KEYCODE_RETURN:
            return 13;
        case KEYCODE_ESCAPE:
            return 27;
        default:
            return 0;
    }
}

int MouseButtonKey(int button) {
    // SDL numbers the buttons 1 left, 2 middle and 3 right; other buttons give 0.
    if (button == 1) return KEYCODE_LBUTTON;
    if (button == 3) return KEYCODE_RBUTTON;
    if (button == 2) return KEYCODE_MBUTTON;
    return 0;
}

// UTF-8 text as the bytes of the Latin-1 characters it holds.
std::vector<char> LatinBytes(const char* utf8) {
    std::vector<char> bytes;
    const unsigned char* p = reinterpret_cast<const unsigned char*>(utf8);
    while (*p) {
        unsigned code = *p;
        // The lead byte tells how many bytes follow, and the mask below keeps its payload. For C3
        // A9, C3 means one more byte and leaves 3, and 3 shifted by six bits plus 29 hex gives E9,
        // the Latin-1 e with acute.
        int extra = code < 0x80 ? 0 : (code >> 5) == 6 ? 1 : (code >> 4) == 14 ? 2 : 3;
        if (extra) code &= 0x3F >> extra;
        ++p;
        // Stops at the first byte that is no continuation, the closing zero included, so a
        // sequence cut short does not run past the end of the text.
        for (int i = 0; i < extra && (*p & 0xC0) == 0x80; ++i, ++p)
            code = (code << 6) | (*p & 0x3F);
        // Characters beyond Latin-1, such as the euro sign at 20AC hex, are dropped.
        if (code < 256) bytes.push_back(static_cast<char>(code));
    }
    return bytes;
}

// What the machine refuses at start-up is told on the console and in the log,
// where a player who started the game from a desktop finds it.
void ReportStartFailure(const std::string& what) {
    std::string line = what + ": " + SDL_GetError();
    std::fprintf(stderr, "Orbalo: %s\n", line.c_str());
    ReportDiagnostic(line);
}

// The real sound and music when an audio device opens; on a machine without
// sound the silent ones stay and the game runs on without sound.
void StartAudio(SoundManager*& soundManager, MusicInterface*& musicInterface) {
    LoadBass();
    if (!OpenAudioSystem()) {
        SetBassErrorCode(BASS_ERROR_INIT);
        ReportStartFailure("no audio device, the game runs silent");
        return;
    }
    delete musicInterface;
    delete soundManager;
    // The pointers are references to the application's members, so later calls reach the new
    // objects. The mixer is fetched only after the audio system has opened.
    soundManager = new SdlSoundManager(*GetAudioMixer());
    musicInterface = new SdlMusicInterface(*GetAudioMixer());
}

}  // namespace

SexyAppBase::SexyAppBase() {
    gSexyAppBase = this;
    mWidgetManager = new WidgetManager();
    // The silent objects make the sound and volume calls valid before Init and on a machine
    // without audio, with no null checks.
    mSoundManager = new NullSoundManager();
    mMusicInterface = new NullMusicInterface();
}

SexyAppBase::~SexyAppBase() {
    WaitForLoadingThread();
    // Both destructors still call the mixer to stop playback, so they run before the audio system
    // closes. The render target likewise goes before SDL_Quit, which ends the video system its
    // window belongs to.
    delete mMusicInterface;
    delete mSoundManager;
    if (mInitialized) CloseAudioSystem();
    delete mWidgetManager;
    mRenderTarget.reset();
    if (mInitialized) SDL_Quit();
    if (gSexyAppBase == this) gSexyAppBase = nullptr;
}

void SexyAppBase::Init() {
    uint32_t screenMode = 0;
    uint32_t want3D = 0;
    ReadRegistryDword("ScreenMode", screenMode);
    ReadRegistryDword("Is3D", want3D);
    // Asked also with 3D off, for a later switch to 3D in the options.
    ProbeOpenGLRenderer();

    // The probe above has to come before this, since its forked child would otherwise share the
    // display connection opened here.
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS | SDL_INIT_TIMER) != 0) {
        ReportStartFailure("cannot start the video system");
        std::exit(1);
    }
    mInitialized = true;
    mRenderTarget = std::make_unique<RenderTarget>();
    // If the stored settings cannot be opened, a plain window without 3D is tried before giving
    // up.
    if (!mRenderTarget->Open(mTitle, mWidth, mHeight, screenMode != 0, want3D != 0) &&
        !mRenderTarget->Open(mTitle, mWidth, mHeight, false, false)) {
        ReportStartFailure("cannot open the window");
        std::exit(1);
    }
    // Read back from the target, since the fallback or the machine may have given something other
    // than what was asked for.
    mIsWindowed = !mRenderTarget->IsFullScreen();
    mIs3D = mRenderTarget->Is3D();
    mHWnd = mRenderTarget->GetWindowId();
    mRefreshRate = ClampRefreshRate(mRenderTarget->RefreshRate());
    // Steps per second times this fraction is 100 at any rate: 60 steps of about 1.67, or 100
    // steps of 1.
    mUpdateFraction = 100.0f / static_cast<float>(mRefreshRate);
    SDL_StartTextInput();
    StartAudio(mSoundManager, mMusicInterface);

    if (mChangeDirToProgramFolder) SetCurrentFolder(GetProgramFolder());
}

bool SexyAppBase::WriteRegistryDword(const std::string& name, uint32_t value) {
    return RegistryWriteDword(mRegKey, name, value);
}

bool SexyAppBase::ReadRegistryDword(const std::string& name, uint32_t& value) {
    return RegistryReadDword(mRegKey, name, value);
}

Image* SexyAppBase::LoadImageFile(const std::string& fileName) {
    return LoadImageFromFile(fileName);
}

void SexyAppBase::SetWindowIcon(const Image& image) {
    std::lock_guard<std::mutex> lock(mIconMutex);
    // Only stored here, so that a thread other than the loop's may call this; the next Step
    // applies it. A second icon set before then replaces the first.
    mPendingIcon = std::make_unique<Image>(image.GetWidth(), image.GetHeight(), image.GetPixels());
}

void SexyAppBase::ApplyWindowIcon() {
    std::unique_ptr<Image> icon;
    {
        std::lock_guard<std::mutex> lock(mIconMutex);
        // The swap empties the pending slot and ends the need for the lock, so SetIcon runs
        // without holding up SetWindowIcon.
        icon.swap(mPendingIcon);
    }
    if (icon && mRenderTarget) mRenderTarget->SetIcon(*icon);
}

void SexyAppBase::SetCursorImage(int index, Image* image) {
    // Other indexes are ignored. The image stays the caller's and must live as long as the cursor
    // is drawn.
    if (index == 0) mCursorImage = image;
}

void SexyAppBase::SetCustomCursors(bool enabled) {
    mCustomCursorsEnabled = enabled;
}

bool SexyAppBase::PlaySoundEffect(int id) {
    // Negative ids are turned away before the cast, which would make them large positive numbers.
    return id >= 0 && mSoundManager->PlaySound(static_cast<unsigned>(id));
}

void SexyAppBase::SetMusicVolume(double volume) {
    mMusicInterface->SetVolume(volume);
}

void SexyAppBase::SetSfxVolume(double volume) {
    mSoundManager->SetVolume(volume);
}

void SexyAppBase::ChangeScreenMode(bool wantWindowed) {
    if (!mRenderTarget) return;
    // The flag follows only a switch that succeeded, so it keeps matching the window.
    if (mRenderTarget->SetFullScreen(!wantWindowed)) mIsWindowed = wantWindowed;
}

void SexyAppBase::Set3D(bool want3D, bool reinitialize) {
    if (!mRenderTarget || !reinitialize) {
        // Without a new renderer the flag can be turned off but not on: asking for 3D while it is
        // off leaves it off.
        mIs3D = want3D && mIs3D;
        return;
    }
    // Holds what was obtained, which may be false although 3D was wanted.
    mIs3D = mRenderTarget->Recreate(want3D);
    // OpenGL drawn by the processor makes the window anew.
    mHWnd = mRenderTarget->GetWindowId();
}

void SexyAppBase::StartLoadingThread() {
    // A thread that has ended stays joinable until it is joined, so a second call starts nothing,
    // whether loading is under way or over.
    if (mLoadingThread.joinable() || mLoadingThreadCompleted) return;
    mLoadingThread = std::thread([this] {
        LoadGameData();
        // SDL keeps per-thread data (its error text) that only its own
        // threads give back by themselves.
        SDL_TLSCleanup();
        // Set as the thread's last act, so the join in FinishLoadingOnce has next to nothing left
        // to wait for.
        mLoadingThreadCompleted.store(true);
    });
}

void SexyAppBase::WaitForLoadingThread() {
    if (mLoadingThread.joinable()) mLoadingThread.join();
}

void SexyAppBase::FinishLoadingOnce() {
    // Polled on every step and once more after the loop; the first call after loading has ended
    // passes. OnLoadingFinished thus runs once, on the loop's thread, with the loading thread
    // already joined.
    if (mLoadingFinishedCalled || !mLoadingThreadCompleted.load()) return;
    WaitForLoadingThread();
    mLoadingFinishedCalled = true;
    OnLoadingFinished();
}

void SexyAppBase::FixRefreshRate(int rate) {
    // Init sets the same two values, and Run works out its step length once at its start, so a
    // fixed rate takes full effect only when set between the two.
    mRefreshRate = ClampRefreshRate(rate);
    mUpdateFraction = 100.0f / static_cast<float>(mRefreshRate);
}

void SexyAppBase::QueueInput(const InputEvent& event) {
    std::lock_guard<std::mutex> lock(mQueueMutex);
    mQueuedInput.push_back(event);
}

void SexyAppBase::HandleEvent(const InputEvent& event) {
    switch (event.type) {
        case InputEvent::QUIT:
            // Run sees the flag at its next check, after the current step has ended; the widgets
            // are not told.
            mShutdown = true;
            return;
        case InputEvent::MOUSE_MOVE:
            NoteCursorPos(event.x, event.y);
            break;
        case InputEvent::MOUSE_DOWN:
        case InputEvent::MOUSE_UP:
            NoteCursorPos(event.x, event.y);
            // The key state changes before the event is dispatched, so a widget that asks for it
            // while handling the event sees the new state.
            SetKeyDown(MouseButtonKey(event.button), event.type == InputEvent::MOUSE_DOWN);
            break;
        case InputEvent::KEY_DOWN:
        case InputEvent::KEY_UP:
            SetKeyDown(event.keyCode, event.type == InputEvent::KEY_DOWN);
            break;
        case InputEvent::FOCUS_LOST:
            // Keys let go while another window has the focus send no key-up here and would
            // otherwise stay down.
            ReleaseAllKeys();
            break;
        default:
            break;
    }
    mWidgetManager->Dispatch(event);
    if (event.type == InputEvent::KEY_DOWN) {
        // SDL's text input does not report these keys, so their character is sent right after the
        // key-down: Return is followed by 13. Zero means the key has none.
        if (char c = ControlCharacterFor(event.keyCode))
            mWidgetManager->Dispatch(InputEvent::Char(c));
    }
}

void SexyAppBase::PumpEvents() {
    std::vector<InputEvent> queued;
    {
        std::lock_guard<std::mutex> lock(mQueueMutex);
        // Swapped out under the lock and handled outside it, so a handler may queue input itself
        // without a deadlock; that input waits for the next call.
        queued.swap(mQueuedInput);
    }
    for (const InputEvent& event : queued) HandleEvent(event);
    // Queued input works without SDL, but there are no SDL events to poll before Init has started
    // it.
    if (!mInitialized) return;

    SDL_Event e;
    while (SDL_PollEvent(&e)) {
        switch (e.type) {
            case SDL_QUIT:
                HandleEvent(InputEvent::Simple(InputEvent::QUIT));
                break;
            case SDL_WINDOWEVENT:
                if (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST) {
                    HandleEvent(InputEvent::Simple(InputEvent::FOCUS_LOST));
                } else if (e.window.event == SDL_WINDOWEVENT_FOCUS_GAINED) {
                    HandleEvent(InputEvent::Simple(InputEvent::FOCUS_GAINED));
                }
                break;
            case SDL_MOUSEMOTION:
                HandleEvent(InputEvent::MouseMove(e.motion.x, e.motion.y));
                break;
            case SDL_MOUSEBUTTONDOWN:
                HandleEvent(InputEvent::MouseDown(e.button.x, e.button.y, e.button.button,
                                                  e.button.clicks));
                break;
            case SDL_MOUSEBUTTONUP:
                HandleEvent(InputEvent::MouseUp(e.button.x, e.button.y, e.button.button));
                break;
            case SDL_MOUSEWHEEL: {
                InputEvent wheel = InputEvent::Simple(InputEvent::MOUSE_WHEEL);
                wheel.wheel = e.wheel.y;
                HandleEvent(wheel);
                break;
            }
            case SDL_KEYDOWN:
            case SDL_KEYUP:
                // Keys without a virtual key code are dropped. Repeats from a held key are not
                // filtered and arrive as further key-downs.
                if (int vk = VirtualKeyFromSdlKey(e.key.keysym.sym)) {
                    HandleEvent(e.type == SDL_KEYDOWN ? InputEvent::KeyDown(vk)
                                                      : InputEvent::KeyUp(vk));
                }
                break;
            case SDL_TEXTINPUT:
                // One text event can hold several characters, and each becomes an event of its
                // own.
                for (char c : LatinBytes(e.text.text)) HandleEvent(InputEvent::Char(c));
                break;
            default:
                break;
        }
    }
}

void SexyAppBase::DrawCustomCursor(Graphics* g) {
    if (!mCustomCursorsEnabled || !mCursorImage) return;
    int x = 0, y = 0;
    GetCursorPos(x, y);
    // The widgets drew with the same graphics object just before, so the state they left must not
    // tint the cursor.
    g->SetDrawMode(0);
    g->SetColorizeImages(false);
    g->DrawImage(mCursorImage, x, y);
}

void SexyAppBase::DrawFrame() {
    BeginFrameFileChecks();
    // Kept as a separate function so that its early returns still reach the closing call below.
    DrawFrameOnce();
    EndFrameFileChecks();
}

void SexyAppBase::DrawFrameOnce() {
    if (mTestGraphics) {
        // Test graphics take the place of the window, which need not exist. The cursor is drawn
        // only when DrawScreen reports true.
        if (mWidgetManager->DrawScreen(mTestGraphics, false)) DrawCustomCursor(mTestGraphics);
        return;
    }
    if (!mRenderTarget || !mRenderTarget->IsOpen()) return;
    RendererGraphics g(mRenderTarget.get());
    mRenderTarget->Clear();
    mWidgetManager->DrawScreen(&g, true);
    // Drawn last so that it lies above all widgets.
    DrawCustomCursor(&g);
    mRenderTarget->Present();
}

void SexyAppBase::Step() {
    ApplyWindowIcon();
    // Input comes before the update and drawing last, so a click shows its effect in the same
    // step's frame.
    PumpEvents();
    FinishLoadingOnce();
    mWidgetManager->Update(mUpdateFraction);
    mMusicInterface->Update();
    DrawFrame();
}

void SexyAppBase::PaceStep(double& nextStepMs, double stepMs) {
    // The due time moves on by whole steps rather than from the present time, so lateness is made
    // up. With 16.7 ms steps, one that took 20 ms makes the next wait about 3.3 ms shorter. Beyond
    // five steps, some 83 ms, the lateness is forgotten.
    nextStepMs += stepMs;
    double now = NowMs();
    // After a long stall the loop starts afresh instead of racing to catch up.
    if (now - nextStepMs > 5 * stepMs) nextStepMs = now;
    // The cast cuts off the fraction of a millisecond, but the loss does not add up, because the
    // next wait is measured against the due time.
    if (nextStepMs > now) SDL_Delay(static_cast<Uint32>(nextStepMs - now));
}

void SexyAppBase::Run() {
    StartLoadingThread();
    double stepMs = 1000.0 / mRefreshRate;
    double nextStepMs = NowMs();
    while (!mShutdown.load()) {
        Step();
        PaceStep(nextStepMs, stepMs);
    }
    // Quitting during loading still lets the thread finish, and OnLoadingFinished then runs if it
    // has not yet.
    WaitForLoadingThread();
    FinishLoadingOnce();
}

void SexyAppBase::ExitNow(int code) {
    // std::exit does not unwind the stack, so the window and then SDL are closed by hand first.
    if (mRenderTarget) mRenderTarget->Close();
    if (mInitialized) SDL_Quit();
    std::exit(code);
}

}  // namespace Sexy
