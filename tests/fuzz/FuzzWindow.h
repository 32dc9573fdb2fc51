#pragma once
// The game window for the fuzz targets that draw: an 800 by 600 window on
// SDL's dummy driver, with the scratch folder as the game folder, and the
// shipped data that the drawing needs linked into it from the built game.
#include <cstdlib>
#include <filesystem>
#include <initializer_list>
#include <system_error>

#include "engine/GraphicsEngine.h"
#include "engine/LangText.h"
#include "platform/RenderTarget.h"
#include "platform/RendererGraphics.h"
#include "platform/SexyAppBase.h"
#include "tests/fuzz/FuzzSupport.h"

namespace fuzz {

inline std::filesystem::path GameFolder() {
    return ORBALO_GAME_DIR;
}

// Folders are linked, files copied: the game rewrites its files by renaming
// a new one over the old, which must never reach the built game.
inline void TakeGameData(std::initializer_list<const char*> names) {
    for (const char* name : names) {
        const std::filesystem::path shipped = GameFolder() / name;
        std::error_code failed;
        if (std::filesystem::is_directory(shipped)) {
            std::filesystem::create_directory_symlink(shipped, name, failed);
        } else {
            std::filesystem::copy_file(shipped, name, failed);
        }
        if (failed) std::abort();
    }
}

inline Sexy::SexyAppBase& Window() {
    static Sexy::SexyAppBase* app = [] {
        auto* made = new Sexy::SexyAppBase;
        made->mChangeDirToProgramFolder = false;
        made->mWidth = 800;
        made->mHeight = 600;
        made->Init();
        SetLanguageName("ENGLISH");
        return made;
    }();
    return *app;
}

inline Sexy::RenderTarget& Target() {
    return *Window().GetRenderTarget();
}

// From the first call on, the game draws into the window as it does in play.
inline void DrawIntoTheWindow() {
    static Sexy::RendererGraphics graphics(&Target());
    SetGraphics(Window().mHWnd, &graphics);
}

}  // namespace fuzz
