#include "game/Application.h"

#include <cstdlib>
#include <ctime>
#include <string>

#include "engine/BitmapFont.h"
#include "engine/GraphicsEngine.h"
#include "engine/LangText.h"
#include "engine/Log.h"
#include "engine/Settings.h"
#include "engine/TextCell.h"
#include "game/BoardWidget.h"
#include "game/Game.h"
#include "game/objects/EffectQuality.h"
#include "platform/Clock.h"
#include "platform/Input.h"
#include "platform/WidgetManager.h"

CApplication* gApplication = nullptr;

const char* GetLanguageFolder() {
    thread_local char folder[kTextCell];
    CopyText(folder, GetLangText("English\\"));
    return folder;
}

CApplication::CApplication() {
    gApplication = this;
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

    // The twelve menu screens are read here from "Menu\" + the language folder.
}

void CApplication::Init() {
    int fullScreen = 1;
    CGame::loadIntSetting("OPTIONS", "btnFullScreen", &fullScreen, 1);
    WriteRegistryDword("ScreenMode", static_cast<uint32_t>(fullScreen));
    int hardware3D = 1;
    CGame::loadIntSetting("OPTIONS", "btn3DHardware", &hardware3D, 1);
    WriteRegistryDword("Is3D", static_cast<uint32_t>(hardware3D));
    ApplyEffectQuality(hardware3D != 0);

    SexyAppBase::Init();

    SetCursorImage(0, GetTexture("Graphics\\cursor.png"));
    SetCustomCursors(true);
    Sexy::ShowCursor(false);

    // The game object is created here once it exists.

    WriteLog("Init()", LOG_TIME);
    // A second seed, from the tick count, so that two starts within the same
    // second play differently.
    std::srand(Sexy::GetSystemTickCount());
    SetApplicationMode(INTRODUCTION);

    // High scores, player profiles and the mouse speed are loaded here once
    // their services exist.

    StartMusic();
}

void CApplication::StartMusic() {
    // The theme song starts here once the music service exists.
}

void CApplication::LoadGameData() {
    mBoardWidget = new CBoardWidget(this);
    mBoardWidget->Resize(0, 0, mWidth, mHeight);
    mWidgetManager->AddWidget(mBoardWidget);
    mWidgetManager->SetFocus(mBoardWidget);

    // Sound events and volumes are loaded here by their service.

    PreloadImages();
    LoadFont((std::string(GetLanguageFolder()) + "font_all.png").c_str());

    // The sounds are loaded here by their service.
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
    // The "welcome.wav" event plays here once sound events exist.
}

CApplication::~CApplication() {
    if (mBoardWidget) {
        mWidgetManager->RemoveWidget(mBoardWidget);
        delete mBoardWidget;
        mBoardWidget = nullptr;
    }
    DeleteAllTexturesMIPMAP();
    // The sounds are released here by their service.
    WriteLog("*** Session finished ***", LOG_TIME | LOG_STARS);
    if (gApplication == this) gApplication = nullptr;
}

ApplicationMode CApplication::GetPreviousApplicationMode() const {
    return PreviousApplicationMode;
}

void CApplication::UpdateCursorVisibility() {
    bool hidden = CurrentApplicationMode == GAME || CurrentApplicationMode == INTRODUCTION;
    // The game-complete screen shows the pointer; that state comes from the game object.
    SetCustomCursors(!hidden);
}
