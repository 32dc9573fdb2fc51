#include "game/Application.h"

#include <cstdlib>
#include <ctime>
#include <string>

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
    static char folder[kTextCell];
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

    // The custom cursor image comes with the texture table.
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

    // Sound events, volumes, image preloading, the font and the sounds are
    // loaded here by their services.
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
    // Textures and sounds are released here by their services.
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
