// The application's start-up, loading behind the intro screen and shut-down.
#include "game/Application.h"

#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <memory>
#include <string>

#include "engine/BitmapFont.h"
#include "engine/GraphicsEngine.h"
#include "engine/HighScores.h"
#include "engine/LangText.h"
#include "engine/Log.h"
#include "engine/MusicManager.h"
#include "engine/Settings.h"
#include "engine/TextCell.h"
#include "engine/XMLMenu.h"
#include "game/BoardWidget.h"
#include "game/Game.h"
#include "game/PlayerList.h"
#include "game/objects/EffectQuality.h"
#include "platform/Bass.h"
#include "platform/Clock.h"
#include "platform/Diagnostics.h"
#include "platform/Image.h"
#include "platform/Input.h"
#include "platform/MusicInterface.h"
#include "platform/WidgetManager.h"

CApplication* gApplication = nullptr;
const char kIconFile[] = "icon.png";

namespace {

// The files of the menu screens, in the order of the screen numbers.
const char* const kMenuScreenFiles[kLoadedMenuScreenCount] = {
    "menu-main.xml",
    "menu-game-over.xml",
    "menu-highscores.xml",
    "menu-pause.xml",
    "menu-options.xml",
    "menu-map.xml",
    "menu-clear-confirmation.xml",
    "menu-game-complete.xml",
    "menu-intro.xml",
    "menu-edit-player.xml",
    "menu-select-player.xml",
    "menu-credits.xml",
};

void LoadMenuScreens() {
    std::string folder = std::string("Menu\\") + GetLanguageFolder();
    for (int i = 0; i < kLoadedMenuScreenCount; ++i) {
        gMenuScreens[i].LoadXMLMenu(folder + kMenuScreenFiles[i]);
    }
}

void LogWithCode(const char* text, int code) {
    char line[kTextCell];
    std::snprintf(line, sizeof line, "%s%d", text, code);
    WriteLog(line, 0);
}

// When the theme does not load, the music library's error is logged and the
// audio device is opened once more, for the sounds that follow.
void RetryMusicDevice(uint32_t window) {
    Sexy::BASS_INSTANCE* bass = Sexy::gBass;
    if (!bass) return;
    auto errorGetCode = reinterpret_cast<Sexy::BassErrorGetCodeProc>(
        Sexy::GetBassProcAddress(bass->mModule, "BASS_ErrorGetCode"));
    if (errorGetCode) LogWithCode("BASS error code=", errorGetCode());
    if (!bass->BASS_Init) return;
    if (bass->BASS_Init(-1, 44100, 0, window, nullptr)) {
        WriteLog("Try BASS_Init ... OK", 0);
    } else if (errorGetCode) {
        LogWithCode("Try BASS_Init ... FAILED, error = ", errorGetCode());
    }
}

}  // namespace

const char* GetLanguageFolder() {
    thread_local char folder[kTextCell];
    CopyText(folder, GetLangText("English\\"));
    return folder;
}

CApplication::CApplication() {
    gApplication = this;
    // The framework's lines about bad files go to the log with the game's own.
    Sexy::SetDiagnosticSink(LogFrameworkLine);
    mProdName = "Orbalo";
    mProductVersion = "2.1";
    mTitle = mProdName + " - " + mProductVersion;
    mRegKey = mProdName;
    mWidth = 800;
    mHeight = 600;
    mDebugKeysEnabled = false;
    mVSyncUpdates = true;

    char language[kTextCell];
    if (ReadSetting("LANGUAGE", "Name", language)) {
        SetLanguageName(language);
    } else {
        SetLanguageName("ENGLISH");
        WriteSetting("LANGUAGE", "Name", "ENGLISH");
    }

    WriteLog("*** SESSION STARTED ***", LOG_NEW_FILE | LOG_TIME | LOG_STARS);

    LoadMenuScreens();
}

void CApplication::Init() {
    // The framework takes any value but 0 as on: its switches are stored as
    // the 1 or 0 it makes of them, whatever number config.ini holds.
    int fullScreen = 1;
    CGame::loadIntSetting("OPTIONS", "btnFullScreen", &fullScreen, 1);
    WriteRegistryDword("ScreenMode", fullScreen != 0 ? 1u : 0u);
    int hardware3D = 1;
    CGame::loadIntSetting("OPTIONS", "btn3DHardware", &hardware3D, 1);
    WriteRegistryDword("Is3D", hardware3D != 0 ? 1u : 0u);
    ApplyEffectQuality(hardware3D != 0);

    SexyAppBase::Init();
    // The window fell back to drawing without 3D hardware: the effects take
    // the counts made for that.
    if (hardware3D != 0 && !Is3D()) ApplyEffectQuality(false);

    SetCursorImage(0, GetTexture("Graphics\\cursor.png"));
    SetCustomCursors(true);
    Sexy::ShowCursor(false);

    gGame = new CGame(mHWnd);

    WriteLog("Init()", LOG_TIME);
    // A second seed, from the tick count, so that two starts within the same
    // second play differently.
    std::srand(Sexy::GetSystemTickCount());
    SetApplicationMode(INTRODUCTION);

    // A missing or damaged table is written back empty, so the file exists
    // from here on.
    if (!gHighScores.LoadHighScores()) gHighScores.SaveHighScores();

    gPlayerList.Load();
    gGame->setMouseSpeed(gMenuScreens[OPTIONS_SCREEN].GetSliderValue("MouseSpeed"));

    StartMusic();
}

void CApplication::StartMusic() {
    const std::string path = "Sound\\maintheme\\maintheme.ogg";
    bool ok = mMusicInterface->LoadSong(0, path);
    WriteLog(("Loading music: '" + path + (ok ? "' ... OK" : "' ... FAILED")).c_str(), 0);
    if (!ok) RetryMusicDevice(mHWnd);
    mMusicInterface->FadeInSong(0, 0, 0.002, false);
}

void CApplication::LoadGameData() {
    mBoardWidget = new CBoardWidget(this);
    mBoardWidget->Resize(0, 0, mWidth, mHeight);
    mWidgetManager->AddWidget(mBoardWidget);
    mWidgetManager->SetFocus(mBoardWidget);
    SetSmallIcon();

    InitSoundEvents();
    ::SetMusicVolume(gMenuScreens[OPTIONS_SCREEN].GetSliderValue("MusicVolume"));
    ::SetSfxVolume(gMenuScreens[OPTIONS_SCREEN].GetSliderValue("SfxVolume"));
    PreloadImages();
    LoadFont((std::string(GetLanguageFolder()) + "font_all.png").c_str());
    LoadSounds("Sound\\");
}

// The program's icon is a file of its folder; a game without it keeps the
// desktop's default icon.
void CApplication::SetSmallIcon() {
    std::unique_ptr<Sexy::Image> icon(LoadImageFile(kIconFile));
    if (icon) SetWindowIcon(*icon);
}

// Every image of the four image folders goes into the texture table behind
// the loading bar, which redraws after each one.
void CApplication::PreloadImages() {
    mImagesToLoad = CountImages("Graphics\\Mission3\\") + CountImages("Graphics\\Mission2\\") +
                    CountImages("Graphics\\Mission1\\") + CountImages("Graphics\\");
    mImagesLoaded = 0;
    const char* const folders[] = {"Graphics\\", "Graphics\\Mission1\\", "Graphics\\Mission2\\",
                                   "Graphics\\Mission3\\"};
    for (const char* folder : folders) {
        if (LoadNextImage(folder, 1)) ++mImagesLoaded;
        while (LoadNextImage(folder, 2)) {
            ++mImagesLoaded;
            mBoardWidget->MarkDirty();
        }
    }
}

void CApplication::OnLoadingFinished() {
    SexyAppBase::OnLoadingFinished();
    if (mShutdown.load()) return;
    SetApplicationMode(MENU);
    PlaySoundEvent("welcome.wav");
}

CApplication::~CApplication() {
    if (mBoardWidget) {
        mWidgetManager->RemoveWidget(mBoardWidget);
        delete mBoardWidget;
        mBoardWidget = nullptr;
    }
    DeleteAllTexturesMIPMAP();
    FreeMusicManager();
    delete gGame;
    gGame = nullptr;
    WriteLog("*** Session finished ***", LOG_TIME | LOG_STARS);
    Sexy::SetDiagnosticSink(nullptr);
    if (gApplication == this) gApplication = nullptr;
}

ApplicationMode CApplication::GetPreviousApplicationMode() const {
    return PreviousApplicationMode;
}

void CApplication::UpdateCursorVisibility() {
    bool hidden = (CurrentApplicationMode == GAME || CurrentApplicationMode == INTRODUCTION) &&
                  !(gGame && gGame->GameMode == GAME_COMPLETE);
    SetCustomCursors(!hidden);
}
