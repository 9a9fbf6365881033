#include "game/gameplay/element.h"

#include "engine/scene/bots/tick_bot.h"

gcElement::gcElement(GEElement::Type type, int row, int column) : column(column), row(row), type(type) {}

gcElement::~gcElement() {
    ZOR::clearBotQueue(openQueue);
}

bool gcElement::openDelayed(float delay, GEElement::Type tool, gcCommand_Open* scheduler, Completion onOpened) {
    if (opened || isBusy()) return false;
    command = scheduler;
    completion = onOpened;
    auto* tick = new ZCBot_Tick(0.0f, delay);
    tick->callback = Closure<void()>::bind<&gcElement::open>(this);
    openQueue.objects.push_back(tick);
    correct = tool == type;
    return true;
}

void gcElement::open() {
    opened = true;
    if (completion != nullptr) completion(command, this, correct);
}

void gcElement::update() {
    ZOR::runBotQueue(openQueue);
}

GEElement::Type gcElement::toolFromName(const std::string& name) {
    return name == "cross" ? GEElement::CROSS : GEElement::SQUARE;
}
