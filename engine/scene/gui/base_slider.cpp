/*
 * Runs a slider: a thumb between two step buttons on a straight track of any direction. The layout
 * yields a unit direction and a displacement per unit of value; setValue uses them to turn a value
 * into a thumb position, and drag to turn a pointer position into a value. Parts go from normal to
 * hovered to pressed, and a release leads back to hovered. Input arrives through the mouse
 * operations, where a move has to set focus and hover before a press can take, or through update,
 * which polls the same states.
 */
#include "engine/scene/gui/base_slider.h"

#include <algorithm>
#include <cmath>

#include "engine/core/hooks.h"
#include "engine/scene/gui/gui_resources.h"

namespace ZOR {

namespace {

ZS_VECTOR2 operator+(ZS_VECTOR2 a, ZS_VECTOR2 b) { return {a.x + b.x, a.y + b.y}; }
ZS_VECTOR2 operator-(ZS_VECTOR2 a, ZS_VECTOR2 b) { return {a.x - b.x, a.y - b.y}; }
ZS_VECTOR2 operator*(ZS_VECTOR2 a, float f) { return {a.x * f, a.y * f}; }
float length(ZS_VECTOR2 a) { return std::sqrt(a.x * a.x + a.y * a.y); }
float dot(ZS_VECTOR2 a, ZS_VECTOR2 b) { return a.x * b.x + a.y * b.y; }

// The raw difference when the points coincide.
ZS_VECTOR2 unit(ZS_VECTOR2 a)
{
    const float l = length(a);
    return l > 0 ? a * (1.0f / l) : a;
}

}  // namespace

ZC_BASESLIDER::ZC_BASESLIDER(int id, float radius, float thumbSize, float buttonDistance, float min, float max,
                             float step, float value, const ZS_VECTOR2& start, const ZS_VECTOR2& end)
    : ZC_GUI_OBJECT(id),
      min(min),
      max(max),
      step(step),
      value(value),
      thumbSize(thumbSize),
      buttonDistance(buttonDistance),
      radius(radius),
      readStart(start),
      readEnd(end)
{
    for (int part = 0; part < PART_COUNT; ++part) {
        // Part positions are relative to the slider's transform. The hit areas keep the addresses
        // of these transforms, which therefore have to stay in place as long as the areas are
        // used.
        partTransforms[part].parent = transform;
        areas[part].kind = HIT_CIRCLE;
        areas[part].sizeX = radius;
        areas[part].transform = &partTransforms[part];
    }
    layout(thumbSize);
}

ZC_BASESLIDER::~ZC_BASESLIDER()
{
    // The slider owns this hook, so nobody else may delete it.
    delete valueChangedHook;
}

// Works from readStart and readEnd every time, so repeated calls do not shrink the track. For a
// track from x 0 to 120 and a thumb size of 20, the button centres are at 10 and 110 and the
// middle at 60; relative to the middle, the track runs from -60 to 60 and the buttons sit at -50
// and 50.
void ZC_BASESLIDER::layout(float newThumbSize)
{
    thumbSize = newThumbSize;
    const ZS_VECTOR2 u = unit(readEnd - readStart);
    const ZS_VECTOR2 first = readStart + u * (thumbSize / 2);
    const ZS_VECTOR2 last = readEnd - u * (thumbSize / 2);
    const ZS_VECTOR2 middle = (first + last) * 0.5f;
    transform->positionX = middle.x;
    transform->positionY = middle.y;
    start = readStart - middle;
    end = readEnd - middle;
    for (int& state : states)
        state = PART_NORMAL;
    buttonOffset = buttonDistance * thumbSize;
    placePart(START_BUTTON, first - middle);
    placePart(END_BUTTON, last - middle);
    // Needs both buttons in place, and setRange in turn needs this direction and the button
    // offset.
    direction = unit(partPosition(END_BUTTON) - partPosition(START_BUTTON));
    setRange(min, max);
}

ZS_VECTOR2 ZC_BASESLIDER::partPosition(int part) const
{
    return {partTransforms[part].positionX, partTransforms[part].positionY};
}

void ZC_BASESLIDER::placePart(int part, const ZS_VECTOR2& at)
{
    partTransforms[part].positionX = at.x;
    partTransforms[part].positionY = at.y;
    partTransforms[part].positionZ = 0;
}

// Spreads the range over the track left between the button offsets. With buttons 100 apart, an
// offset of 20 and a range of 0 to 10, 60 units remain and one unit of value moves the thumb by 6.
// The current value is kept, but clamped to the new range.
void ZC_BASESLIDER::setRange(float newMin, float newMax)
{
    min = newMin;
    max = newMax;
    const float usable = length(partPosition(END_BUTTON) - partPosition(START_BUTTON)) - 2 * buttonOffset;
    const float span = std::fabs(max - min);
    // An empty range gives a zero vector, which drag tests for before it divides.
    stepVector = span > 0 ? direction * (usable / span) : ZS_VECTOR2{};
    buttonOffsetVector = direction * buttonOffset;
    setValue(value);
}

// Clamps, places the thumb and calls the hook, even when the value has not changed. In the example
// of setRange a value of 5 puts the thumb at -50 + 20 + 30 = 0.
void ZC_BASESLIDER::setValue(float newValue)
{
    value = std::max(std::min(newValue, max), min);
    placePart(THUMB, partPosition(START_BUTTON) + buttonOffsetVector + stepVector * (value - min));
    callHookWithUserData(valueChangedHook);
    refresh();
}

bool ZC_BASESLIDER::isPointerNearTrack() const
{
    ZS_TRANSFORM3 world;
    transform->world(world);
    const ZS_VECTOR2 at{world.positionX, world.positionY};
    const ZS_VECTOR2 a = start + at, b = end + at;
    ZS_VECTOR2 m;
    pointerPosition(m.x, m.y);
    const float track = length(b - a);
    // The distances to both ends may add up to at most 5% more than the track, which makes the
    // zone an ellipse around it. For a track of 100 it reaches about 16 sideways at the middle but
    // only 2.5 beyond each end.
    return length(m - a) + length(m - b) - track <= 0.05f * track;
}

void ZC_BASESLIDER::stepBy(float delta)
{
    // The clamp in setValue cuts the last step short: from 9 with a step of 2 and a maximum of 10
    // the value becomes 10.
    setValue(value + delta);
}

// Only the first change of a pass is reported.
int ZC_BASESLIDER::hoverParts()
{
    for (int part = 0; part < PART_COUNT; ++part) {
        const bool hit = areas[part].contains(cursorX, cursorY);
        if (states[part] == PART_NORMAL && hit) {
            states[part] = PART_HOVERED;
            return GUI_EVENT_HOVER_ENTER;
        }
        if (states[part] == PART_HOVERED && !hit) {
            states[part] = PART_NORMAL;
            dragging = false;
            return GUI_EVENT_HOVER_LEAVE;
        }
    }
    return GUI_EVENT_NONE;
}

// Sets the value without calling valueChangedHook; that happens when the drag ends and setValue
// runs.
void ZC_BASESLIDER::drag()
{
    ZS_TRANSFORM3 world;
    partTransforms[START_BUTTON].world(world);
    ZS_VECTOR2 v;
    pointerPosition(v.x, v.y);
    v = v - ZS_VECTOR2{world.positionX, world.positionY};
    const ZS_VECTOR2 d = partPosition(END_BUTTON) - partPosition(START_BUTTON);
    const float dLength = length(d);
    // Distance of the pointer along the track from the start button, by projection, so sideways
    // movement does not count. It is cut off at 0 here, while the far end is handled by the
    // maximum case below.
    const float p = dLength > 0 && length(v) > 0 ? std::max(0.0f, dot(v, d) / dLength) : 0.0f;
    const ZS_VECTOR2 thumb = partPosition(START_BUTTON) + direction * p;
    placePart(THUMB, thumb);

    const float stepLength = length(stepVector);
    if (!(stepLength > 0)) {
        // No range to move in: the value stays at the minimum.
        value = min;
        placePart(THUMB, partPosition(START_BUTTON) + buttonOffsetVector);
        return;
    }
    // With p = 53, an offset of 20, 6 per unit and a minimum of 0, this is floor(5.5) = 5, and a
    // step of 2 takes it down to 4.
    float next = std::floor((length(thumb - partPosition(START_BUTTON)) - buttonOffset) / stepLength + min);
    // Whole steps on the real step, so that a step below 1 cannot divide by zero.
    if (step > 0)
        next -= std::fmod(next, step);
    // The two end cases also catch a pointer beyond the usable stretch and pull the thumb back to
    // its limit.
    if (next > max - step) {
        value = max;
        placePart(THUMB, partPosition(END_BUTTON) - buttonOffsetVector);
    } else if (next < min + step) {
        value = min;
        placePart(THUMB, partPosition(START_BUTTON) + buttonOffsetVector);
    } else {
        // The thumb stays under the pointer between steps and snaps to the value only in setValue.
        value = next;
    }
}

ZS_GUI_EVENT* ZC_BASESLIDER::onMouseMove()
{
    event.code = GUI_EVENT_NONE;
    focus = isPointerNearTrack();
    if (focus) {
        event.code = hoverParts();
        if (event.code == GUI_EVENT_NONE && states[THUMB] == PART_PRESSED && dragging) {
            drag();
            event.code = GUI_EVENT_VALUE_CHANGED;
        }
    } else if (states[THUMB] == PART_PRESSED) {
        // Leaving the zone around the track ends the drag as a release would: setValue snaps the
        // thumb and calls the hook.
        dragging = false;
        states[THUMB] = PART_HOVERED;
        setValue(value);
        event.code = GUI_EVENT_VALUE_CHANGED;
    }
    if (event.code != GUI_EVENT_NONE)
        refresh();
    return answer();
}

ZS_GUI_EVENT* ZC_BASESLIDER::onMouseDown()
{
    event.code = GUI_EVENT_NONE;
    if (focus && leftPressed()) {
        for (int part = 0; part < PART_COUNT; ++part) {
            // Only a part that an earlier move or update marked as hovered can be pressed, and the
            // first one found takes the press.
            if (states[part] == PART_HOVERED) {
                states[part] = PART_PRESSED;
                event.code = GUI_EVENT_PRESS;
                dragging = true;
                refresh();
                break;
            }
        }
    }
    // Called for every press, whether or not a part took it.
    callHookWithUserData(pressHook);
    return answer();
}

ZS_GUI_EVENT* ZC_BASESLIDER::onMouseUp()
{
    event.code = GUI_EVENT_NONE;
    if (leftReleased()) {
        bool released = true;
        if (states[START_BUTTON] == PART_PRESSED) {
            states[START_BUTTON] = PART_HOVERED;
            stepBy(-step);
        } else if (states[END_BUTTON] == PART_PRESSED) {
            states[END_BUTTON] = PART_HOVERED;
            stepBy(step);
        } else if (states[THUMB] == PART_PRESSED) {
            states[THUMB] = PART_HOVERED;
            // Sets the same value again to snap the thumb onto it and call the hook.
            setValue(value);
        } else {
            released = false;
        }
        if (released) {
            dragging = false;
            event.code = GUI_EVENT_VALUE_CHANGED;
            refresh();
        }
    }
    callHookWithUserData(clickHook);
    return answer();
}

// The same state machine as the input operations, polled every frame while
// the pointer is near the track.
ZS_GUI_EVENT* ZC_BASESLIDER::update()
{
    event.code = GUI_EVENT_NONE;
    if (!isPointerNearTrack())
        return nullptr;
    for (int part = 0; part < PART_COUNT; ++part) {
        const bool hit = areas[part].contains(cursorX, cursorY);
        int& state = states[part];
        if (state == PART_NORMAL) {
            bool laterIdle = true;
            // A button takes the hover only while all later parts are normal, so overlapping areas
            // do not light up together; the thumb skips this test.
            for (int later = part + 1; later < PART_COUNT && part != THUMB; ++later)
                laterIdle = laterIdle && states[later] == PART_NORMAL;
            if (hit && laterIdle) {
                state = PART_HOVERED;
                event.code = GUI_EVENT_HOVER_ENTER;
            }
        } else if (state == PART_HOVERED) {
            if (!hit) {
                state = PART_NORMAL;
                dragging = false;
                event.code = GUI_EVENT_HOVER_LEAVE;
            } else if (leftPressed()) {
                state = PART_PRESSED;
                dragging = true;
                event.code = GUI_EVENT_PRESS;
                // Ends the pass, so that one press cannot take a later part as well.
                break;
            }
        } else if (part != THUMB) {
            if (leftReleased()) {
                state = PART_HOVERED;
                dragging = false;
                // A release away from the button lets go of it without a step.
                if (hit) {
                    stepBy(part == START_BUTTON ? -step : step);
                    event.code = GUI_EVENT_VALUE_CHANGED;
                }
            }
            // A pressed button keeps the later parts from being looked at.
            break;
        } else {
            if (dragging) {
                drag();
                event.code = GUI_EVENT_VALUE_CHANGED;
            }
            // Comes after the drag, so the last pointer position still counts before the thumb
            // snaps.
            if (leftReleased()) {
                state = PART_HOVERED;
                dragging = false;
                setValue(value);
                event.code = GUI_EVENT_VALUE_CHANGED;
            }
        }
    }
    if (event.code != GUI_EVENT_NONE)
        refresh();
    return answer();
}

}  // namespace ZOR
