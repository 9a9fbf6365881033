#include "game/progress/game_context.h"

#include "game/progress/settings.h"

ZCGameContext::ZCGameContext() { trophies.hub = &eventHub; }

ZCGameContext::~ZCGameContext() {
    // The windows go first: they listen on the hub and show the trophies,
    // fonts and strings, which are destroyed before the manager otherwise.
    windowManager.clear();
    // The groups go before the library's own storage; the other members
    // clean up after themselves, in reverse order.
    soundLibrary.clear();
}

void gameContextPlaySound(ZCSettings* settings, const std::string& soundName) {
    if (!settings || !settings->context) return;
    settings->context->soundLibrary.play(soundName);
}
