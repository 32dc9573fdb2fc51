#pragma once
#include "platform/SexyAppBase.h"

// Starts the framework as the tests use it: an 800 by 600 window on SDL's
// dummy driver, with the test's own folder kept as the current folder.
inline void StartHeadless(Sexy::SexyAppBase& app) {
    app.mChangeDirToProgramFolder = false;
    app.mWidth = 800;
    app.mHeight = 600;
    app.Init();
}
