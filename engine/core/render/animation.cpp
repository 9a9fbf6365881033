#include "engine/core/render/animation.h"

#include <pugixml.hpp>

#include "engine/core/engine_globals.h"
#include "engine/core/render/render_state.h"
#include "engine/core/render/texture.h"
#include "engine/core/text/conversions.h"

namespace ZOR {

namespace {

// Flags in animation descriptions: true when the text starts with 1, t, T, y or Y.
bool flagText(const char* text) {
    char first = text[0];
    return first == '1' || first == 't' || first == 'T' || first == 'y' || first == 'Y';
}

void readFlag(const pugi::xml_node& element, const char* name, bool& flag) {
    if (pugi::xml_attribute attribute = element.attribute(name)) flag = flagText(attribute.value());
}

}  // namespace

G_ANIMATION::G_ANIMATION() { reset(); }

G_ANIMATION::G_ANIMATION(const pugi::xml_node& element) {
    reset();
    loadXml(element);
}

G_ANIMATION::G_ANIMATION(const G_ANIMATION& other) : G_SPRITE(other) { copyAnimationFrom(other); }

G_ANIMATION& G_ANIMATION::operator=(const G_ANIMATION& other) {
    if (this != &other) {
        // The grid first: taking the texture again applies it.
        copyAnimationFrom(other);
        G_SPRITE::operator=(other);
    }
    return *this;
}

G_ANIMATION::~G_ANIMATION() = default;

void G_ANIMATION::copyAnimationFrom(const G_ANIMATION& other) {
    reverse = other.reverse;
    pingPong = other.pingPong;
    loop = other.loop;
    flip = other.flip;
    playing = other.playing;
    cols = other.cols;
    rows = other.rows;
    frame = other.frame;
    frameCount = other.frameCount;
    direction = other.direction;
    fps = other.fps;
    frameTime = other.frameTime;
    delay = other.delay;
    cellWidth = other.cellWidth;
    cellHeight = other.cellHeight;
}

bool G_ANIMATION::loadXml(const pugi::xml_node& element) {
    if (!G_SPRITE::loadXml(element)) return false;
    pugi::xml_node settings = element.child("ANIMATION");
    if (settings) {
        readFlag(settings, "loop", loop);
        readFlag(settings, "flip", flip);
        readFlag(settings, "ping_pong", pingPong);
        readFlag(settings, "reverese", reverse);
        if (pugi::xml_attribute grid = settings.attribute("grid")) {
            int columns = cols, gridRows = rows;
            parseIntPair(grid.value(), columns, gridRows);
            setGrid(columns, gridRows);
        }
        if (pugi::xml_attribute frames = settings.attribute("frames")) {
            // At least one frame: the frame index is taken modulo the count.
            frameCount = stringToInt(frames.value());
            if (frameCount < 1) frameCount = 1;
        }
        if (pugi::xml_attribute rate = settings.attribute("fps")) fps = stringToFloat(rate.value());
    }
    setFrame(frame);
    return true;
}

void G_ANIMATION::acquireTexture() {
    G_SPRITE::acquireTexture();
    setGrid(cols, rows);
}

void G_ANIMATION::reset() {
    mesh.renderState &= ~RS_ADDRESS_MASK;
    setGrid(1, 1);
    frameCount = 1;
    fps = 1.0f;
    direction = 1;
    frame = 0;
    reverse = true;
    pingPong = false;
    loop = true;
    flip = false;
    frameTime = 0;
    playing = false;
    setFrame(0);
    delay = 0;
}

void G_ANIMATION::setGrid(int columns, int gridRows) {
    // A grid of no cells cannot be indexed; it counts as one cell.
    cols = columns < 1 ? 1 : columns;
    rows = gridRows < 1 ? 1 : gridRows;
    cellWidth = 1.0f / static_cast<float>(cols);
    cellHeight = 1.0f / static_cast<float>(rows);
    if (cols == 1 && rows == 1) return;
    if (mesh.texture) {
        setSize(static_cast<float>(mesh.texture->width / cols), static_cast<float>(mesh.texture->height / rows));
    }
}

void G_ANIMATION::setFrame(int index) {
    // Non-negative remainder: a frame index below 0 still names a real cell.
    frame = ((index % frameCount) + frameCount) % frameCount;
    frameTime = 0;
    int column = frame % cols;
    int row = frame / cols;
    float left = static_cast<float>(column) * cellWidth;
    float right = static_cast<float>(column + 1) * cellWidth;
    float top = static_cast<float>(row) * cellHeight;
    float bottom = static_cast<float>(row + 1) * cellHeight;
    if (flip) setTexels(right, top, left, bottom);
    else setTexels(left, top, right, bottom);
}

int G_ANIMATION::update() {
    if (!playing || gFrameDelta == 0) return 0;
    if (delay > 0) {
        delay -= gFrameDelta;
        if (delay > 0) return 1;
    }
    frameTime += fps * gFrameDelta;
    if (!(frameTime > 1.0f)) return 1;  // at most one frame per update; the rest is dropped

    setFrame(frame);
    frame += direction;

    const int last = frameCount - 1;
    auto turnAround = [this] {
        direction = -direction;
        frame -= 2;
    };
    if (frame * frame > last * last) {  // beyond either end
        if (pingPong && (loop || reverse)) turnAround();
        else if (loop && reverse) frame = 0;
        else if (!loop && (pingPong || reverse)) playing = false;
        // loop without reverse, or neither: the shown frame wraps through the remainder
    }
    if (frame < 0) {  // only after a ping-pong turn
        if (loop && pingPong) {
            direction = -direction;
            frame = 1;
        } else if (loop && !reverse) {
            frame = last;
        } else if (!loop && pingPong && !reverse) {
            direction = -direction;
            frame += 2;
        } else if (!loop && (pingPong || !reverse)) {
            playing = false;
        }
    }
    return 1;
}

void G_ANIMATION::start() {
    playing = true;
    direction = 1;
    delay = 0;
    // A restart keeps the part of a frame already played.
    float played = frameTime;
    setFrame(reverse ? 0 : frameCount - 1);
    frameTime = played;
}

}  // namespace ZOR
