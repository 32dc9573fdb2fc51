// The application's input: each screen's button actions, and the keys and pointer of play.
#include <cstdio>
#include <cstring>
#include <string>

#include "engine/GraphicsEngine.h"
#include "engine/HighScores.h"
#include "engine/Log.h"
#include "engine/MusicManager.h"
#include "engine/XMLMenu.h"
#include "game/Application.h"
#include "game/ApplicationMode.h"
#include "game/Game.h"
#include "game/MapStage.h"
#include "game/PlayerList.h"
#include "game/objects/EffectQuality.h"
#include "platform/Input.h"
#include "platform/KeyCodes.h"
#include "platform/Shell.h"

namespace {

// Serves both as the length of the prefix to compare and as the offset at which the stage number
// begins, so it has to match the literal exactly.
constexpr size_t kStageActionLength = 9;  // "procStage"

// strcmp reads its arguments at once, so a screen has to answer with a string, never null, even
// when there is nothing to do.
bool Is(const char* action, const char* name) {
    return std::strcmp(action, name) == 0;
}

void CarryOutMainMenu(CApplication& application, const char* action) {
    if (Is(action, "procChangePlayer")) {
        SetApplicationMode(PLAYER_SELECTION);
    } else if (Is(action, "procClassicGame")) {
        SetApplicationMode(GAME_SELECTION);
    } else if (Is(action, "procOptions")) {
        SetApplicationMode(OPTIONS);
    } else if (Is(action, "procHighScores")) {
        SetApplicationMode(SCORES);
    } else if (Is(action, "procExit")) {
        application.ExitNow(0);
    } else if (Is(action, "procLogo")) {
        Sexy::ShellOpen("site.url");
    }
}

// The difficulty chosen on the map is the current player's from now on.
void ChooseDifficulty() {
    int difficulty = gMenuScreens[MAP_SCREEN].GetRadioGroupIndex("groupDifficulty");
    gGame->player.difficulty = difficulty;
    // The record is changed before SaveCurrent, because that call writes the records and hands the
    // current one to the game. In the other order the old difficulty would be saved and handed
    // over.
    if (PlayerRecord* record = gPlayerList.CurrentRecord()) record->difficulty = difficulty;
    gPlayerList.SaveCurrent();
}

// "procStage" and a number: stages 1 to 9 are the three columns of mission
// 1, then of mission 2 and mission 3. A closed stage only says sorry.
void StartStageOfMap(const char* action) {
    long number = 0;
    if (!ReadStageNumber(action + kStageActionLength, number)) return;
    MapStage stage;
    const bool onTheMap = MapStageOf(number, stage);
    if (!onTheMap) WriteLog(std::string("Map: '") + action + "' names no stage of the map");
    if (onTheMap && gGame->isStageOpen(stage.missionIndex, stage.columnIndex)) {
        gGame->startStage(stage.missionIndex + 1, stage.columnIndex + 1);
    } else {
        PlaySoundEvent("sorry.wav");
    }
}

void CarryOutMap(CApplication& application, const char* action) {
    // The three actions share one path because the choice is read from the radio group, not from
    // the action's name.
    if (Is(action, "procEasy") || Is(action, "procNormal") || Is(action, "procHard")) {
        ChooseDifficulty();
    } else if (std::strncmp(action, "procStage", kStageActionLength) == 0) {
        StartStageOfMap(action);
    } else if (Is(action, "procBack")) {
        SetApplicationMode(application.GetPreviousApplicationMode());
    }
}

// The checked player button decides the current player at every message.
void CarryOutPlayerSelection(const char* action) {
    // This comes before the actions, so that OK and Delete work on the player whose button is
    // checked. The index may be -1 here, which SaveCurrent and DeleteCurrent both cope with. After
    // a player is added or deleted the rebuilt buttons check the current one, so the next message
    // reads the same index back.
    gPlayerList.current = gMenuScreens[SELECT_PLAYER_SCREEN].GetRadioGroupIndex("groupPlayers");
    if (Is(action, "procOk")) {
        gPlayerList.SaveCurrent();
        SetApplicationMode(MENU);
    } else if (Is(action, "procCancel")) {
        // Reading the file again drops the players added or deleted since the last save.
        gPlayerList.Load();
        SetApplicationMode(MENU);
    } else if (Is(action, "procCreate")) {
        // Empties the field so that the name typed last time does not show again.
        gMenuScreens[EDIT_PLAYER_SCREEN].SetEditText("editPlayer", "");
        SetApplicationMode(EDIT_PLAYER);
    } else if (Is(action, "procDelete")) {
        gPlayerList.DeleteCurrent();
    }
}

// A refused name (list full, empty, already there) keeps the screen open.
void CarryOutEditPlayer(CApplication& application, const char* action) {
    if (Is(action, "procOk")) {
        // The new player exists only in memory until OK on the selection screen saves the list;
        // Cancel there discards it.
        if (gPlayerList.AddPlayer(gMenuScreens[EDIT_PLAYER_SCREEN].GetEditText("editPlayer"))) {
            SetApplicationMode(application.GetPreviousApplicationMode());
        }
    } else if (Is(action, "procCancel")) {
        SetApplicationMode(application.GetPreviousApplicationMode());
    }
}

void CarryOutScores(const char* action) {
    if (Is(action, "procClear")) {
        SetApplicationMode(CLEAR_CONFIRMATION);
    } else if (Is(action, "procClose")) {
        SetApplicationMode(MENU);
        gHighScores.ClearHighlight();
    } else if (Is(action, "procEasy") || Is(action, "procNormal") || Is(action, "procHard")) {
        // The table follows the checked button of this screen's own difficulty group, which is
        // separate from the choice on the map.
        gHighScores.SelectScoreTable(
            gMenuScreens[HIGH_SCORES_SCREEN].GetRadioGroupIndex("groupDifficulty"));
    }
}

// Switches only when the box and the running mode disagree, so a message that changes nothing does
// not rebuild the screen. The argument asks for a window: false means full screen.
void ApplyFullScreenBox(CApplication& application) {
    bool wantFullScreen = gMenuScreens[OPTIONS_SCREEN].IsButtonChecked("btnFullScreen");
    if (wantFullScreen && application.IsWindowed()) {
        application.ChangeScreenMode(false);
    } else if (!wantFullScreen && !application.IsWindowed()) {
        application.ChangeScreenMode(true);
    }
}

void Apply3DHardwareBox(CApplication& application) {
    bool want3D = gMenuScreens[OPTIONS_SCREEN].IsButtonChecked("btn3DHardware");
    // With nothing to change, neither the renderer nor the effects are touched.
    if (want3D == application.Is3D()) return;
    application.Set3D(!application.Is3D(), true);
    // The renderer may have refused; the effects follow what is running.
    ApplyEffectQuality(application.Is3D());
}

void CarryOutOptions(CApplication& application, const char* action) {
    const CXMLMenu& screen = gMenuScreens[OPTIONS_SCREEN];
    if (Is(action, "procSoundMode")) {
        SetSfxVolume(screen.GetSliderValue("SfxVolume"));
    } else if (Is(action, "procMusicMode")) {
        SetMusicVolume(screen.GetSliderValue("MusicVolume"));
    } else if (Is(action, "procMouseSpeed")) {
        gGame->setMouseSpeed(screen.GetSliderValue("MouseSpeed"));
    } else if (Is(action, "procFullScreenMode")) {
        ApplyFullScreenBox(application);
    } else if (Is(action, "proc3DHardware")) {
        Apply3DHardwareBox(application);
    } else if (Is(action, "procCredits")) {
        SetApplicationMode(CREDITS);
    } else if (Is(action, "procClose")) {
        // Options can be opened from the main menu and from a paused game; the flag in the game
        // object decides which of them comes back, so that a paused game is not left for the menu.
        SetApplicationMode(gGame->optionsFromPause ? GAME_PAUSE : MENU);
    }
}

// Ending a game from the pause enters its score in the player's table.
void CarryOutPause(const char* action) {
    if (Is(action, "procOptions")) {
        SetApplicationMode(OPTIONS);
    } else if (Is(action, "procResume")) {
        SetApplicationMode(GAME);
    } else if (Is(action, "procEnd")) {
        gGame->enterScore();
    }
}

// Both answers return to the score screen; only Yes clears the scores first.
void CarryOutClearConfirmation(const char* action) {
    if (Is(action, "procYes")) {
        gHighScores.ClearHighScores();
        SetApplicationMode(SCORES);
    } else if (Is(action, "procNo")) {
        SetApplicationMode(SCORES);
    }
}

void CarryOutCredits(CApplication& application, const char* action) {
    if (Is(action, "procOk")) SetApplicationMode(application.GetPreviousApplicationMode());
}

// The menu screen of each mode that has one; play has none.
bool ScreenOfMode(ApplicationMode mode, MenuScreenId& screen) {
    static const struct {
        ApplicationMode mode;
        MenuScreenId screen;
    } kScreens[] = {
        {MENU, MAIN_MENU_SCREEN},
        {GAME_SELECTION, MAP_SCREEN},
        {PLAYER_SELECTION, SELECT_PLAYER_SCREEN},
        {EDIT_PLAYER, EDIT_PLAYER_SCREEN},
        {SCORES, HIGH_SCORES_SCREEN},
        {OPTIONS, OPTIONS_SCREEN},
        {CLEAR_CONFIRMATION, CLEAR_CONFIRMATION_SCREEN},
        {CREDITS, CREDITS_SCREEN},
        {GAME_PAUSE, PAUSE_SCREEN},
    };
    for (const auto& entry : kScreens) {
        if (entry.mode != mode) continue;
        screen = entry.screen;
        return true;
    }
    return false;
}

// A screen whose file could not be read has no button to leave it by: a click
// or a key there goes back to the main menu (from the pause, back to play),
// so that a damaged file never shuts the player in.
bool LeftAScreenWithoutButtons(MenuScreenId screen, const InputMessage& message) {
    if (gMenuScreens[screen].buttonCount > 0 || CurrentApplicationMode == MENU) return false;
    if (message.code != kMessageMouseDown && message.code != kMessageKeyDown) return true;
    const ApplicationMode way = CurrentApplicationMode == GAME_PAUSE ? GAME : MENU;
    WriteLog(std::string("Screen of '") + ApplicationModeName(CurrentApplicationMode) +
             "' has no button: back to '" + ApplicationModeName(way) + "'");
    SetApplicationMode(way);
    return true;
}

// The current mode's screen reads the message; its action is carried out.
void DispatchToScreen(CApplication& application, const InputMessage& message) {
    MenuScreenId screen = MAIN_MENU_SCREEN;
    if (!ScreenOfMode(CurrentApplicationMode, screen)) return;
    if (LeftAScreenWithoutButtons(screen, message)) return;
    const char* action = gMenuScreens[screen].HandleMenuMessage(message);
    switch (CurrentApplicationMode) {
        case MENU:
            CarryOutMainMenu(application, action);
            break;
        case GAME_SELECTION:
            CarryOutMap(application, action);
            break;
        case PLAYER_SELECTION:
            CarryOutPlayerSelection(action);
            break;
        case EDIT_PLAYER:
            CarryOutEditPlayer(application, action);
            break;
        case SCORES:
            CarryOutScores(action);
            break;
        case OPTIONS:
            CarryOutOptions(application, action);
            break;
        case CLEAR_CONFIRMATION:
            CarryOutClearConfirmation(action);
            break;
        case CREDITS:
            CarryOutCredits(application, action);
            break;
        case GAME_PAUSE:
            CarryOutPause(action);
            break;
        default:
            break;
    }
}

// In the other game modes the pointer is left free and mouse moves do not steer.
bool IsSteeringMode(int32_t mode) {
    return mode == PREPARE_LEVEL || mode == PLAY || mode == DEVICE_LEAVE;
}

// During play the pointer stays at the centre of the client area and every
// move reports its horizontal distance from there to the paddle.
void PinPointerToCentre(int x, int y) {
    int width = 0, height = 0;
    GetClientSize(width, height);
    if (static_cast<float>(x) != static_cast<float>(width) * 0.5f) {
        // With a width of 800 and the pointer at 430 this stores 30 and puts the pointer back at
        // 400. playUpdate divides the value by its mouse scale, so at sensitivity 0 the paddle
        // moves 30 / 20 = 1.5 units, and then resets it to 0.
        gGame->mouseDx = static_cast<float>(x) - static_cast<float>(width) * 0.5f;
        x = width / 2;
    }
    if (static_cast<float>(y) != static_cast<float>(height) * 0.5f) y = height / 2;
    // If this move is itself reported as a mouse move, the pointer is found at the centre and
    // mouseDx keeps the distance stored before.
    Sexy::SetCursorPos(x, y);
}

}  // namespace

void CApplication::ProcessInput(const InputMessage& message) {
    // The pointer's own position, not the message's, steers the paddle.
    int pointerX = 0, pointerY = 0;
    Sexy::GetCursorPos(pointerX, pointerY);

    if (message.code == kMessageMouseMove && CurrentApplicationMode == GAME) {
        if (IsSteeringMode(gGame->GameMode)) PinPointerToCentre(pointerX, pointerY);
        // Mouse moves during play end here in the non-steering modes too, so no menu screen sees
        // them.
        return;
    }
    if (message.code == kMessageKeyDown) {
        // The frame rate switch works in every mode and does not use the key up: it still goes on
        // to the game or to the current screen.
        if (message.key == Sexy::KEYCODE_F1) ShowFrameRate = !ShowFrameRate;
        if (CurrentApplicationMode == GAME) {
            // The game needs the key codes in the order typed for its four-key words, which
            // polling the key states would not give.
            gGame->onKeyDown(message.key);
            return;
        }
    }
    DispatchToScreen(*this, message);
}
