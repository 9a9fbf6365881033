#pragma once
// The flying coin of a bonus cell: it pops on the cell, flies along a curve
// to the money counter with a trail of particles, and on arrival a text with
// the amount drifts away and fades. The gameplay keeps one loaded template
// and flies a copy of it for every bonus cell found.
#include "engine/core/render/animation.h"
#include "engine/core/render/transform.h"
#include "engine/core/text/font_registry.h"
#include "engine/core/types.h"
#include "engine/scene/bots/effects/effect_queue.h"
#include "engine/scene/bots/effects/particles.h"
#include "engine/scene/events/closure.h"

namespace pugi {
class xml_node;
}

namespace ZOR {
class ZC_STRING_TABLE;
}

class gcElement;

class GG_EFFECT_BONUS {
public:
    GG_EFFECT_BONUS() = default;
    GG_EFFECT_BONUS(const GG_EFFECT_BONUS& other);
    GG_EFFECT_BONUS& operator=(const GG_EFFECT_BONUS&) = delete;
    ~GG_EFFECT_BONUS();

    // The coin becomes a copy of `coin`; the rest comes from the element
    // ("bonus_effect" of the effects file), its text format from the string
    // table under the key its "text" names.
    void load(const pugi::xml_node& element, const ZOR::G_ANIMATION& coin, const ZOR::ZC_FONT_REGISTRY* fonts,
              const ZOR::ZC_STRING_TABLE* strings);
    // The trail starts where the coin is.
    void move();
    // The text shows the amount, formatted safely whatever the format holds.
    void setText(int value);
    void update();
    void draw();
    void acquireTextures();
    void releaseTextures();

    ZOR::ZS_FONT_REF font;          // its colour is the text's, which fades
    ZOR::G_ANIMATION animation;     // the coin
    ZOR::G_PARTICLES particles;     // the coin's trail
    bool textShown = false;
    ZOR::WString text;              // the format until arrival, then the text
    ZOR::ZS_TRANSFORM3 textTransform;
    bool loaded = false;

    // The flight, the same for every copy.
    float flightTime = 0.0f;
    float deflection = 0.0f;        // the curve's control point below the cell
    ZOR::ZS_VECTOR2 endPoint;
    float fadeTime = 0.0f;
    ZOR::ZS_VECTOR2 endOffset;      // how far the text drifts while it fades

private:
    void placeTrail();
};

using gcBonusQueue = ZOR::G_EFFECT_T<GG_EFFECT_BONUS*>;
using gcBonusCallback = Closure<void(GG_EFFECT_BONUS*)>;

struct gcBonusFlight {
    gcBonusQueue* queue = nullptr;    // owned by the caller's effects from now on
    GG_EFFECT_BONUS* effect = nullptr;  // owned by the caller's running bonus effects
};

// A copy of the template on the cell, in three stages: the coin plays there
// for its own duration, then flies to the end point (`arrival` follows),
// then the text drifts and fades (`removal` follows). Without a loaded
// template nothing flies and `arrival` runs at once with no effect.
gcBonusFlight startBonusFlight(const GG_EFFECT_BONUS& bonusTemplate, const gcElement& cell, gcBonusCallback arrival,
                               gcBonusCallback removal);
