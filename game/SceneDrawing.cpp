// The game scene: the board, the walls, the statistics panel and its message log.
#include "game/Game.h"

void CGame::postMessage(const char* text) {
    pendingMessages.emplace_back(text);
}

void CGame::showNextMessage() {
    if (pendingMessages.empty()) return;
    while (shownMessages.size() > 2) shownMessages.pop_front();
    shownMessages.push_back(pendingMessages.front());
    pendingMessages.pop_front();
    typedChars = 0;
}
