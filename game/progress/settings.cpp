#include "game/progress/settings.h"

namespace {

ZCSettings::GameObjectCreator gGameObjectCreator = nullptr;

}  // namespace

ZCSettings& ZCSettings::instance() {
    static ZCSettings settings;
    return settings;
}

ZCSettings::ZCSettings() {
    context = new ZCGameContext;
    context->settings = this;
    context->playSound = gameContextPlaySound;
}

// At process exit only the maps go; the context went with shutDown.
ZCSettings::~ZCSettings() = default;

void ZCSettings::setGameObjectCreator(GameObjectCreator creator) { gGameObjectCreator = creator; }
