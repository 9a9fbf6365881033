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
    // The cell shows what it truly holds, whatever the tool; a type the level
    // format does not name draws the cross but does not play it.
    if (type == GEElement::SQUARE) squareAnimation.start();
    if (type == GEElement::CROSS) crossAnimation.start();
    if (completion != nullptr) completion(command, this, correct);
}

void gcElement::update() {
    ZOR::runBotQueue(openQueue);
    squareAnimation.update();
    crossAnimation.update();
    effectAnimation.update();
}

void gcElement::placeOnCell(ZOR::G_SPRITE& sprite) {
    sprite.transform()->parent = &transform;
    // Copies take a texture only when their source had one; the cell needs
    // its own either way.
    sprite.acquireTexture();
}

void gcElement::setSkins(const std::map<std::string, ZOR::G_ANIMATION>& effects, const ZOR::G_SPRITE& selectionYesSprite,
                         const ZOR::G_SPRITE& selectionNoSprite) {
    // A missing effect leaves the cell's own animation in place.
    if (auto square = effects.find("square"); square != effects.end()) squareAnimation = square->second;
    if (auto cross = effects.find("cross"); cross != effects.end()) crossAnimation = cross->second;
    selectionYes = selectionYesSprite;
    selectionNo = selectionNoSprite;
    ZOR::G_SPRITE* skins[] = {&squareAnimation, &crossAnimation, &selectionYes, &selectionNo};
    for (ZOR::G_SPRITE* sprite : skins) placeOnCell(*sprite);
}

void gcElement::playEffect(const ZOR::G_ANIMATION& animation) {
    effectAnimation = animation;
    placeOnCell(effectAnimation);
    effectAnimation.start();
}

GEElement::Type gcElement::toolFromName(const std::string& name) {
    return name == "cross" ? GEElement::CROSS : GEElement::SQUARE;
}
