/*
 * Turns one loaded template into flights: load() fills it from XML, and startBonusFlight() copies
 * it, puts the copy on a cell and queues timed stages that change the copy's transforms and text
 * colour. The copy has two looks, picked by textShown: coin and trail at first, the text alone
 * once setText() has run. The stages hold pointers into the copy, so it has to stay alive for as
 * long as its queue runs.
 */
#include "game/gameplay/bonus_effect.h"

#include <pugixml.hpp>

#include "engine/core/text/conversions.h"
#include "engine/core/text/font.h"
#include "engine/core/text/localisation.h"
#include "engine/scene/bots/bot_color.h"
#include "engine/scene/bots/bot_curve.h"
#include "engine/scene/bots/bot_move.h"
#include "engine/scene/bots/bot_sleep.h"
#include "game/gameplay/element.h"

namespace {

float floatAttribute(const pugi::xml_node& node, const char* name) {
    return stringToFloat(node.attribute(name).value());
}

ZOR::ZS_VECTOR2 pairAttribute(const pugi::xml_node& node, const char* name) {
    ZOR::ZS_VECTOR2 value;
    value.parse(node.attribute(name).value());
    return value;
}

}  // namespace

// Written out by hand because textTransform goes through copyFrom(). A field added to the class
// must be added here too, or flown copies start with its default instead of the template's value.
GG_EFFECT_BONUS::GG_EFFECT_BONUS(const GG_EFFECT_BONUS& other)
    : font(other.font), animation(other.animation), particles(other.particles), textShown(other.textShown),
      text(other.text), loaded(other.loaded), flightTime(other.flightTime), deflection(other.deflection),
      endPoint(other.endPoint), fadeTime(other.fadeTime), endOffset(other.endOffset) {
    textTransform.copyFrom(other.textTransform);
}

GG_EFFECT_BONUS::~GG_EFFECT_BONUS() { releaseTextures(); }

void GG_EFFECT_BONUS::load(const pugi::xml_node& element, const ZOR::G_ANIMATION& coin,
                           const ZOR::ZC_FONT_REGISTRY* fonts, const ZOR::ZC_STRING_TABLE* strings) {
    // The coin has to be in place before placeTrail() below, which reads its position.
    animation = coin;
    flightTime = floatAttribute(element, "speed");
    deflection = floatAttribute(element, "deflection");
    endPoint = pairAttribute(element, "endpos");
    // Without a "font" child the text stays empty and fadeTime stays 0.
    if (const pugi::xml_node fontNode = element.child("font")) {
        font.loadXml(fontNode, fonts);
        const pugi::xml_node motion = fontNode.child("motion");
        fadeTime = floatAttribute(motion, "time");
        const ZOR::ZS_VECTOR2 start = pairAttribute(motion, "start");
        textTransform.positionX = start.x;
        textTransform.positionY = start.y;
        endOffset = pairAttribute(motion, "endoffset");
        const std::string key = fontNode.child("text").attribute("value").value();
        // Without a string table the key itself serves as the format.
        text = strings != nullptr ? strings->lookupWide(key) : utf8ToWide(key);
    }
    particles.loadXml(element.child("particles_follow"));
    placeTrail();
    loaded = true;
}

// Called again before each update and draw, because the flight stage moves the coin's transform
// from outside this class.
void GG_EFFECT_BONUS::placeTrail() {
    particles.system.centreAreaOn(animation.transform()->positionX, animation.transform()->positionY);
}

void GG_EFFECT_BONUS::move() {
    placeTrail();
    particles.system.emitting = true;
    // The emission timer starts over, full, so the first particle leaves at once.
    particles.system.emissionTimer = particles.system.period;
    particles.system.emit();
}

void GG_EFFECT_BONUS::setText(int value) {
    ZOR::WChar buffer[501];
    // The result replaces the format, so a copy takes an amount once; a later call would format
    // the finished text.
    formatWide(buffer, 501, text.c_str(), {value});
    text = buffer;
    textShown = true;
}

void GG_EFFECT_BONUS::update() {
    placeTrail();
    particles.system.update();
    animation.update();
}

void GG_EFFECT_BONUS::draw() {
    if (textShown) {
        if (font.font == nullptr) return;
        // The font is hung under textTransform for this one draw, so the drift moves the text. The
        // old parent is put back for whatever else draws with the same font object.
        ZOR::ZS_TRANSFORM3* parent = font.font->transform.parent;
        font.font->transform.parent = &textTransform;
        // Passed as an argument, so a percent sign in the finished text is not read as a format.
        font.drawFormat(0.0f, 0.0f, u"%s", {text});
        font.font->transform.parent = parent;
        return;
    }
    placeTrail();
    particles.system.draw();
    animation.draw();
}

void GG_EFFECT_BONUS::acquireTextures() {
    particles.acquireTexture();
    animation.acquireTexture();
}

void GG_EFFECT_BONUS::releaseTextures() {
    particles.releaseTexture();
    animation.releaseTexture();
}

gcBonusFlight startBonusFlight(const GG_EFFECT_BONUS& bonusTemplate, const gcElement& cell, gcBonusCallback arrival,
                               gcBonusCallback removal) {
    // Here removal is not called, and both returned pointers are null.
    if (!bonusTemplate.loaded) {
        if (arrival) arrival(nullptr);
        return {};
    }
    auto* effect = new GG_EFFECT_BONUS(bonusTemplate);
    effect->acquireTextures();
    const float x = cell.transform.positionX, y = cell.transform.positionY;
    effect->animation.transform()->positionX = x;
    effect->animation.transform()->positionY = y;
    effect->animation.start();

    auto* queue = new gcBonusQueue;
    // The coin pops on the cell for its own duration; then its trail starts.
    const float popTime = effect->animation.fps > 0.0f ? float(effect->animation.frameCount) / effect->animation.fps : 0.0f;
    // pushStage() comes before each add(), since stages.back() must be the stage just pushed.
    queue->pushStage({nullptr, [](void*, GG_EFFECT_BONUS* bonus) { bonus->move(); }}, effect);
    // Twelve frames at 24 fps give a sleep of 0.5; a rate of 0 gives 0 instead of a division by
    // zero.
    queue->stages.back().add(new ZOR::ZC_BOT_SLEEP(popTime, nullptr));
    // The flight, bending through a point below (or above) the cell.
    queue->pushStage(arrival, effect);
    // With the cell at (200, 300) and a deflection of 80, the control point is (200, 380).
    queue->stages.back().add(new ZOR::ZC_BOT_MOVE_QUADBEZIER(effect->animation.transform(), x, y + effect->deflection,
                                                             0.0f, effect->endPoint.x, effect->endPoint.y, 0.0f,
                                                             effect->flightTime, 0.0f, 0.0f));
    // The text drifts and fades.
    queue->pushStage(removal, effect);
    // Nothing here calls setText(): the arrival callback has to, or draw() keeps showing the coin
    // while the text drifts unseen. Drift and fade share one stage and one duration, so they end
    // together.
    queue->stages.back().add(new ZOR::ZC_BOT_MOVE_ON(&effect->textTransform, effect->endOffset.x, effect->endOffset.y,
                                                     effect->fadeTime, 0.0f));
    queue->stages.back().add(new ZOR::ZC_BOT_COLOR_ZS(effect->fadeTime, &effect->font.color, 0x00FFFFFF, 0.0f));
    return {queue, effect};
}
