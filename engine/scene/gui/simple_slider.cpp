/*
 * Drags a runner along a track and turns its place into a value from 0 to 1. loadResources builds
 * three quads, of which track and fill share one texture, and places the runner from the value
 * held so far. From then on a press on the runner starts a drag, moves send the pointer's x
 * through setValueFromX, and draw derives the fill's length from the runner's position, so that
 * position and value have to change together.
 */
#include "engine/scene/gui/simple_slider.h"

#include <algorithm>

#include "engine/core/render/quad.h"
#include "engine/core/render/texture.h"
#include "engine/scene/gui/gui_resources.h"

namespace ZOR {

ZC_GUI_SIMPLE_SLIDER::ZC_GUI_SIMPLE_SLIDER(int id, const std::string& trackTextureName,
                                           const std::string& runnerTextureName)
    : ZC_GUI_OBJECT(id), trackTextureName(trackTextureName), runnerTextureName(runnerTextureName)
{
    trackTransform.parent = transform;
    // Fill and runner hang under the track, so they move with it and their positions count from
    // its centre.
    fillTransform.parent = &trackTransform;
    runnerTransform.parent = &trackTransform;
}

ZC_GUI_SIMPLE_SLIDER::~ZC_GUI_SIMPLE_SLIDER()
{
    for (ZC_QUAD* quad : {track, runner}) {
        if (quad)
            releaseGuiTexture(quad->texture);
        delete quad;
    }
    delete fill;  // its texture is the track's
}

void ZC_GUI_SIMPLE_SLIDER::setValueFromX(int x)
{
    if (!created || !(travel > 0))
        return;  // no room to travel: a value from it would leave 0..1
    ZS_TRANSFORM3 world;
    trackTransform.world(world);
    // A track 200 wide and a runner 20 wide give travel 180. With the track's centre at 400, left
    // is 310, so x 355 gives the value 0.25 and puts the runner at 45 - 90 = -45.
    const float left = world.positionX - travel / 2;
    float at = float(int(std::max(float(x), left)));
    at = float(int(std::min(at, left + travel)));
    // Cutting to whole units can land just below left, as 310.5 becomes 310; the clamp turns that
    // small negative into 0.
    value = std::clamp((at - left) / travel, 0.0f, 1.0f);
    runnerTransform.positionX = value * travel - travel / 2;
    runnerTransform.positionY = 0;
    runnerTransform.positionZ = 0;
}

ZS_GUI_EVENT* ZC_GUI_SIMPLE_SLIDER::onMouseDown()
{
    event.code = GUI_EVENT_NONE;
    if (!created || !runnerArea.contains(cursorX, cursorY))
        return nullptr;
    dragging = true;
    return answer(GUI_EVENT_PRESS);
}

ZS_GUI_EVENT* ZC_GUI_SIMPLE_SLIDER::onMouseMove()
{
    event.code = GUI_EVENT_NONE;
    // Only the drag flag counts here, so the pointer may leave the runner during a drag.
    if (!dragging)
        return nullptr;
    setValueFromX(int(cursorX));
    return answer(GUI_EVENT_DRAG);
}

ZS_GUI_EVENT* ZC_GUI_SIMPLE_SLIDER::onMouseUp()
{
    event.code = GUI_EVENT_NONE;
    if (!dragging)
        return nullptr;
    dragging = false;
    return answer(GUI_EVENT_CLICK);
}

void ZC_GUI_SIMPLE_SLIDER::draw()
{
    if (!created)
        return;
    track->draw();
    // The full half of the texture from the track's left end to the runner's centre.
    const float f = halfTrackWidth > 0
                        ? std::clamp((runnerTransform.positionX + halfTrackWidth / 2) / halfTrackWidth, 0.0f, 1.0f)
                        : 0.0f;
    // With the runner at -45 on a track 200 wide, f is 55 / 200 = 0.275: the fill is 55 wide and
    // shows the texture from 0.5 to 0.6375.
    if (f > 0) {
        fill->resize(f * halfTrackWidth, trackHeight);
        fill->showPart(0.5f, 0, 0.5f + 0.5f * f, 1);
        fill->setHotSpot(3, 0, 0);
        fill->draw();
    }
    runner->draw();
}

void ZC_GUI_SIMPLE_SLIDER::loadResources()
{
    if (created) {
        if (isDefaultTexture(track->texture)) {
            track->setTexture(acquireGuiTexture(trackTextureName));
            fill->setTexture(track->texture);
        }
        if (isDefaultTexture(runner->texture))
            runner->setTexture(acquireGuiTexture(runnerTextureName));
        setAlpha(alpha);
        return;
    }
    ZS_TEXTURE* trackTexture = acquireGuiTexture(trackTextureName);
    ZS_TEXTURE* runnerTexture = acquireGuiTexture(runnerTextureName);
    if (!trackTexture || !runnerTexture)
        return;  // no renderer
    track = new ZC_QUAD();
    track->setTextureWhole(trackTexture, &trackTransform);
    halfTrackWidth = float(trackTexture->width) / 2;
    trackHeight = float(trackTexture->height);
    track->resize(halfTrackWidth, trackHeight);
    track->showPart(0, 0, 0.5f, 1);
    track->setHotSpot(4, 0, 0);
    fill = new ZC_QUAD();
    fill->setTextureWhole(trackTexture, &fillTransform);
    fillTransform.positionX = -halfTrackWidth / 2;
    runner = new ZC_QUAD();
    runner->setTextureWhole(runnerTexture, &runnerTransform);
    runner->setHotSpot(4, 0, 0);
    runnerWidth = runner->width();
    runnerHeight = runner->height();
    travel = halfTrackWidth - runnerWidth;
    runnerArea.kind = HIT_RECTANGLE;
    runnerArea.sizeX = runnerWidth;
    runnerArea.sizeY = runnerHeight;
    runnerArea.transform = &runnerTransform;
    // Set before the call below, since setValueFromX does nothing until created is true.
    created = true;
    ZS_TRANSFORM3 world;
    trackTransform.world(world);
    setValueFromX(int(world.positionX - travel / 2 + travel * value));
    setAlpha(alpha);
}

void ZC_GUI_SIMPLE_SLIDER::releaseResources()
{
    if (track) {
        // The texture was acquired once for both quads, so only the track gives it back and the
        // fill takes over the track's new pointer.
        track->setTexture(releaseGuiTexture(track->texture));
        fill->setTexture(track->texture);
    }
    if (runner)
        runner->setTexture(releaseGuiTexture(runner->texture));
}

void ZC_GUI_SIMPLE_SLIDER::setAlpha(float value)
{
    applyMeshAlpha(track, value);
    applyMeshAlpha(fill, value);
    applyMeshAlpha(runner, value);
}

}  // namespace ZOR
