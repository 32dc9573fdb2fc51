// Starting the game's application headless, and the input of its fixture.
#include "support/HeadlessGame.h"

#include "engine/InputMessage.h"
#include "engine/XMLMenu.h"
#include "platform/InputEvent.h"
#include "support/HeadlessApp.h"
#include "support/TempFolder.h"

namespace {

// Starts the application to a chosen stage and drives it with input. StartApplication resets the
// global menu screens, starts the application, swaps in the given devices and runs the loading
// thread as far as the stage asks. MoveTo and ClickAt queue events that a later Step handles,
// while ClickButton bypasses the queue through ProcessInput. Window fractions become pixels by
// truncation, so (0.5, 0.25) is (400, 150).
int X(float xc) {
    return static_cast<int>(xc * 800.0f);
}

int Y(float yc) {
    return static_cast<int>(yc * 600.0f);
}

// Takes ownership of the replacement and deletes the held device; null keeps the current one.
template <typename Device>
void Replace(Device*& held, Device* replacement) {
    if (!replacement) return;
    delete held;
    held = replacement;
}

}  // namespace

std::unique_ptr<CApplication> StartApplication(const AppStart& start) {
    for (CXMLMenu& screen : gMenuScreens) screen = CXMLMenu();
    auto app = std::make_unique<CApplication>();
    StartHeadless(*app);
    // Swapped before the loading thread starts, so no device is deleted while that thread runs.
    Replace(app->mMusicInterface, start.music);
    Replace(app->mSoundManager, start.sounds);
    if (start.stage == AppStage::kInitialised) return app;
    app->StartLoadingThread();
    app->WaitForLoadingThread();
    if (start.stage == AppStage::kRunning) app->Step();
    return app;
}

void WriteButtonScreen(const std::string& file, const std::vector<std::string>& actions,
                       const std::string& more) {
    std::string xml = "<Screen>";
    for (size_t k = 0; k < actions.size(); ++k) {
        xml += "<Button name=\"btn" + std::to_string(k) + "\" xc=\"0.5\" yc=\"" +
               std::to_string(0.05 + 0.1 * k) + "\" width=\"0.2\" height=\"0.05\" action=\"" +
               actions[k] + "\"/>";
    }
    WriteTextFile("Menu/" + file, xml + more + "</Screen>");
}

void HeadlessGame::MoveTo(float xc, float yc) {
    app->QueueInput(Sexy::InputEvent::MouseMove(X(xc), Y(yc)));
    app->Step();
}

void HeadlessGame::ClickAt(float xc, float yc) {
    MoveTo(xc, yc);
    // MoveTo has already stepped, so the press arrives after the move was processed.
    app->QueueInput(Sexy::InputEvent::MouseDown(X(xc), Y(yc), 1));
    app->QueueInput(Sexy::InputEvent::MouseUp(X(xc), Y(yc), 1));
    app->Step();
}

void HeadlessGame::ClickButton(int k) {
    InputMessage message;
    message.code = kMessageMouseDown;
    message.x = 400;
    // Matches the column WriteButtonScreen lays out: k = 2 gives 0.25 * 600 = 150.
    message.y = static_cast<int>((0.05f + 0.1f * static_cast<float>(k)) * 600.0f);
    app->ProcessInput(message);
}
