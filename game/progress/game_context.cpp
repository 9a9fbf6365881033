#include "game/progress/game_context.h"

#include "game/progress/settings.h"

ZCGameContext::ZCGameContext() { trophies.hub = &eventHub; }

ZCGameContext::~ZCGameContext() {
    // The windows go first: a shown one may still hear the event hub, which
    // comes later in the record and so would go before them.
    windowManager.clear();
    // The groups go before the library's own storage; the other members
    // clean up after themselves, in reverse order.
    soundLibrary.clear();
}

void gameContextPlaySound(ZCSettings* settings, const std::string& soundName) {
    if (!settings || !settings->context) return;
    settings->context->soundLibrary.play(soundName);
}
