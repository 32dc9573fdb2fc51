// The program: it seeds the generator and runs the application.
#include <cstdlib>
#include <ctime>

#include "game/Application.h"

// The game's entry point.
int main() {
    std::srand(static_cast<unsigned>(std::time(nullptr)));
    CApplication* application = new CApplication();
    application->Init();
    application->Run();
    delete application;
    return 0;
}
