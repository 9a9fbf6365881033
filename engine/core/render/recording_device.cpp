/*
 * Stands in for a graphics device by writing down what it is asked to do, without drawing. State
 * changes and texture work become short text lines in calls, while draws keeps the full data of
 * each draw. Scenes and presents are only counted, and clear leaves no trace. The fail flags make
 * reset, beginScene and clear answer false, so a caller's error path can be run.
 */
#include "engine/core/render/recording_device.h"

#include <algorithm>

namespace ZOR {

namespace {

const char* filterName(ZC_RENDER_DEVICE::Filter filter) {
    switch (filter) {
        case ZC_RENDER_DEVICE::FILTER_POINT:
            return "point";
        case ZC_RENDER_DEVICE::FILTER_LINEAR:
            return "linear";
        case ZC_RENDER_DEVICE::FILTER_ANISOTROPIC:
            break;
    }
    return "anisotropic";
}

// Gives lines such as "blend 1" or "depth 0", the exact text that callsStartingWith compares.
std::string flag(const char* name, bool on) { return std::string(name) + (on ? " 1" : " 0"); }

}  // namespace

// Empties only the two logs. Counters, the bound texture and the texture records carry on, so a
// draw after this still knows its texture.
void ZC_RECORDING_DEVICE::clearLog() {
    calls.clear();
    draws.clear();
}

std::vector<std::string> ZC_RECORDING_DEVICE::callsStartingWith(const std::string& prefix) const {
    std::vector<std::string> found;
    // Searching backwards from position 0 can match only at the very start, so this is a prefix
    // test; an empty prefix matches every line.
    std::copy_if(calls.begin(), calls.end(), std::back_inserter(found),
                 [&](const std::string& call) { return call.rfind(prefix, 0) == 0; });
    return found;
}

bool ZC_RECORDING_DEVICE::reset(int backBufferWidth, int backBufferHeight, bool fullscreen) {
    // Logged before the failure test, so a refused reset shows up in calls although resets does
    // not count it.
    calls.push_back("reset " + std::to_string(backBufferWidth) + "x" + std::to_string(backBufferHeight) +
                    (fullscreen ? " fullscreen" : " windowed"));
    if (failReset) return false;
    ++resets;
    return true;
}

bool ZC_RECORDING_DEVICE::beginScene() {
    // A refused scene is neither counted nor logged.
    if (failBeginScene) return false;
    ++scenesBegun;
    return true;
}

bool ZC_RECORDING_DEVICE::clear(ZS_COLOR, float, int) { return !failClear; }

void ZC_RECORDING_DEVICE::endScene() { ++scenesEnded; }

void ZC_RECORDING_DEVICE::present() { ++presents; }

void ZC_RECORDING_DEVICE::setBlending(bool on) { calls.push_back(flag("blend", on)); }
void ZC_RECORDING_DEVICE::setAdditive(bool on) { calls.push_back(flag("additive", on)); }
void ZC_RECORDING_DEVICE::setDepthTest(bool on) { calls.push_back(flag("depth", on)); }
void ZC_RECORDING_DEVICE::setLighting(bool on) { calls.push_back(flag("lighting", on)); }
void ZC_RECORDING_DEVICE::setPointSprites(bool on) { calls.push_back(flag("pointsprites", on)); }
void ZC_RECORDING_DEVICE::setAntialias(bool on) { calls.push_back(flag("antialias", on)); }

void ZC_RECORDING_DEVICE::setFilter(Filter minification, Filter magnification) {
    calls.push_back(std::string("filter ") + filterName(minification) + " " + filterName(magnification));
}

void ZC_RECORDING_DEVICE::setAddressing(bool wrapU, bool wrapV) {
    calls.push_back(std::string("address ") + (wrapU ? "wrap" : "clamp") + " " + (wrapV ? "wrap" : "clamp"));
}

ZC_RENDER_DEVICE::TextureId ZC_RECORDING_DEVICE::createTexture(int width, int height, const ZS_COLOR* texels) {
    calls.push_back("create texture " + std::to_string(width) + "x" + std::to_string(height));
    liveTextures.push_back(nextTexture_);
    // Copies the texels, so the caller may free them afterwards. The cast makes the product a
    // size_t, which avoids overflow in int.
    textureTexels[nextTexture_].assign(texels, texels + static_cast<size_t>(width) * height);
    // Ids count upwards and a deleted one is not handed out again.
    return nextTexture_++;
}

void ZC_RECORDING_DEVICE::updateTexture(TextureId texture, int width, int height, const ZS_COLOR* texels) {
    calls.push_back("update texture " + std::to_string(texture));
    // The new size may differ from the one at creation. An id not seen before gets a texel record
    // here but does not join liveTextures.
    textureTexels[texture].assign(texels, texels + static_cast<size_t>(width) * height);
}

void ZC_RECORDING_DEVICE::deleteTexture(TextureId texture) {
    calls.push_back("delete texture " + std::to_string(texture));
    // An id that is not live removes nothing, yet it is still logged and added to deletedTextures.
    // The bound texture is not reset, even when it is the one deleted.
    liveTextures.erase(std::remove(liveTextures.begin(), liveTextures.end(), texture), liveTextures.end());
    textureTexels.erase(texture);
    deletedTextures.push_back(texture);
}

void ZC_RECORDING_DEVICE::bindTexture(TextureId texture) {
    calls.push_back("bind " + std::to_string(texture));
    boundTexture = texture;
}

void ZC_RECORDING_DEVICE::draw(Primitive primitive, int primitiveCount, const ZS_VERTEX* vertices, int vertexCount,
                               const uint16_t* indices, int indexCount) {
    // Vertices, bound texture and world matrix are copied as they are now, so later changes by the
    // caller do not alter the record.
    Draw d{primitive, primitiveCount, boundTexture, world_, {vertices, vertices + vertexCount}, {}, {}};
    // Without an index list the recorded one stays empty, whatever indexCount says.
    if (indices) d.indices.assign(indices, indices + indexCount);
    // Each draw adds one line here and one entry to draws, so after clearLog the third draw line
    // belongs to the third entry.
    calls.push_back("draw");
    draws.push_back(std::move(d));
}

void ZC_RECORDING_DEVICE::drawPoints(const ZS_POINT_VERTEX* points, int count) {
    // For points the primitive count is the number of points, and they go into their own list
    // while vertices and indices stay empty.
    Draw d{DRAW_POINTS, count, boundTexture, world_, {}, {}, {points, points + count}};
    calls.push_back("draw points");
    draws.push_back(std::move(d));
}

}  // namespace ZOR
