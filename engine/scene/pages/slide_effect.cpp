/*
 * Moves a target transform between page rest positions. A press inside the slide rectangle starts
 * a drag, moves shift the target, and the release picks a page and hands it to goToPage. That
 * queues an animation in bots, which update messages step until its finish hook records the page
 * and tells the delegate. The rests are derived from the base placement, page count, turn type and
 * page distance, so each setter rebuilds them.
 */
#include "engine/scene/pages/slide_effect.h"

#include <cmath>
#include <string>

#include "engine/core/platform/clock.h"
#include "engine/core/platform/input.h"
#include "engine/core/result_codes.h"
#include "engine/scene/bots/bot_transform.h"

namespace {

constexpr float kTurnDistance = 100.0f;  // the least drag that can turn a page
constexpr uint32_t kFlickMs = 500;       // a release this soon after the press is a flick
constexpr float kDragDistance = 4.0f;    // the least drag that takes the release from the items

ZOR::ZS_POINT pointer() { return gMousePos ? *gMousePos : ZOR::ZS_POINT{}; }

}  // namespace

int parseTurnType(const std::string& text)
{
    if (text == "SLIDE_HORIZONTAL")
        return SLIDE_HORIZONTAL;
    if (text == "SLIDE_VERTICAL")
        return SLIDE_VERTICAL;
    return MOMENTAL;
}

ZCSlideEffect::ZCSlideEffect()
{
    // The hook carries this object's address, which stays right because the class cannot be
    // copied.
    pageReached.userData = reinterpret_cast<intptr_t>(this);
    pageReached.function = &ZCSlideEffect::onPageReached;
    // One entry exists from the start, so restOf(0) is valid before any setter runs.
    rests.resize(1);
}

ZCSlideEffect::~ZCSlideEffect() { bots.clear(); }

int ZCSlideEffect::handleMessage(int message, float, float, float, void*)
{
    switch (message) {
    case ZOR::MSG_UPDATE: bots.update(); return 0;
    case ZOR::MSG_PRESS: onPress(); return 0;
    case ZOR::MSG_RELEASE: return onRelease();
    case ZOR::MSG_MOVE: onMove(); return 0;
    default: return 0;
    }
}

void ZCSlideEffect::setTarget(ZOR::ZS_TRANSFORM3* transform)
{
    target = transform;
    mBase = ZOR::ZS_TRANSFORM3();
    if (target)
        mBase.copyFrom(*target);
    // The rests are copied from this base, so none of them carries a link to the target's parent.
    mBase.parent = nullptr;
    rebuildRests();
}

void ZCSlideEffect::setPageCount(int count)
{
    pageCount = count;
    rebuildRests();
}

void ZCSlideEffect::setTurnType(int type)
{
    turnType = type;
    rebuildRests();
}

void ZCSlideEffect::setPageDistance(float x, float y)
{
    pageDistanceX = x;
    pageDistanceY = y;
    rebuildRests();
}

void ZCSlideEffect::rebuildRests()
{
    // From page 0's placement rather than where the target stands now: a
    // rebuild while another page shows, or mid-drag, must not shift them.
    rests.assign(static_cast<size_t>(pageCount > 0 ? pageCount : 0), mBase);
    // Later pages lie further along, so the target moves back to show them: with a base x of 0 and
    // a distance of 800, page 2 rests at -1600. MOMENTAL is spaced horizontally too.
    for (size_t i = 0; i < rests.size(); ++i) {
        if (turnType == SLIDE_VERTICAL)
            rests[i].positionY -= static_cast<float>(i) * pageDistanceY;
        else
            rests[i].positionX -= static_cast<float>(i) * pageDistanceX;
    }
    // Keeps restOf(0) valid with no pages; goToPage still refuses, since it also checks pageCount.
    if (rests.empty())
        rests.push_back(mBase);
}

void ZCSlideEffect::updateTurnBounds()
{
    // Each bound lies a quarter of the width in from its edge: 412 to 612 gives 462 and 562.
    const float q = std::fabs(slideRight - slideLeft) / 4;
    boundLeft = slideLeft + q;
    boundRight = slideRight - q;
    const float qy = std::fabs(slideBottom - slideTop) / 4;
    boundTop = slideTop + qy;
    boundBottom = slideBottom - qy;
}

void ZCSlideEffect::onPress()
{
    if (!enabled || turnType == MOMENTAL || !target)
        return;
    const ZOR::ZS_POINT at = pointer();
    const float x = static_cast<float>(at.x), y = static_cast<float>(at.y);
    if (!(x > slideLeft && x < slideRight && y > slideTop && y < slideBottom))
        return;
    dragging = true;
    lastX = at.x;
    lastY = at.y;
    pressTicks = plat::ticksMs();
    // Stops a running turn, so the animation and the drag do not both move the target.
    bots.clear();
    if (delegate)
        delegate->onTurnBegins();
}

void ZCSlideEffect::onMove()
{
    if (!dragging || !target)
        return;
    const ZOR::ZS_POINT at = pointer();
    // Adds the step since the last event, so the target keeps its offset from the pointer and does
    // not jump to it.
    if (turnType == SLIDE_HORIZONTAL)
        target->positionX += static_cast<float>(at.x - lastX);
    else if (turnType == SLIDE_VERTICAL)
        target->positionY += static_cast<float>(at.y - lastY);
    lastX = at.x;
    lastY = at.y;
}

int ZCSlideEffect::onRelease()
{
    if (!dragging)
        return 0;
    dragging = false;
    if (isTurning() || !target)
        return 0;
    // The page count may have shrunk below the current page; page 0 then serves as the reference.
    const ZOR::ZS_TRANSFORM3& rest = restOf(currentPage < static_cast<int>(rests.size()) ? currentPage : 0);
    const float dx = target->positionX - rest.positionX;
    const float dy = target->positionY - rest.positionY;
    int page = currentPage;
    if (turnType == SLIDE_HORIZONTAL && std::fabs(dx) >= kTurnDistance) {
        updateTurnBounds();
        // Unsigned subtraction keeps the elapsed time right even when the millisecond clock wraps
        // between press and release.
        if (plat::ticksMs() - pressTicks <= kFlickMs) {
            // Dragging left brings in the next page: on page 1, a flick with dx of -120 asks for
            // page 2.
            page = dx < 0 ? currentPage + 1 : currentPage - 1;
        } else {
            // After a slower drag, the pointer's place at release decides, not the distance: with
            // bounds 462 and 562, x = 450 goes forward, 500 stays and 600 goes back.
            const float x = static_cast<float>(pointer().x);
            if (x < boundLeft)
                page = currentPage + 1;
            else if (x > boundRight)
                page = currentPage - 1;
        }
    }
    // A turn past either end is refused, for example page -1 from page 0, so the target slides
    // back to the current page's rest.
    if (!goToPage(page))
        goToPage(currentPage);
    // Uses the offset measured before the snap back. A shift of 3 units returns 0 and can still
    // count as a click; 4 or more returns RC_STOP.
    const float moved = turnType == SLIDE_HORIZONTAL ? std::fabs(dx) : std::fabs(dy);
    return moved >= kDragDistance ? ZOR::RC_STOP : 0;
}

bool ZCSlideEffect::goToPage(int index)
{
    if (index < 0 || index >= pageCount || index >= static_cast<int>(rests.size()) || !target)
        return false;
    // Remembered for onPageReached, as currentPage keeps its old value while the animation runs.
    targetPage = index;
    const ZOR::ZS_TRANSFORM3& rest = restOf(index);
    float distance = 0;
    if (turnType == SLIDE_HORIZONTAL)
        distance = std::fabs(rest.positionX - target->positionX);
    else if (turnType == SLIDE_VERTICAL)
        distance = std::fabs(rest.positionY - target->positionY);
    // 600 units at 1500 per second take 0.4 seconds. A speed of 0 or less gives duration 0 instead
    // of a division by zero.
    const float duration = turnSpeed > 0 ? distance / turnSpeed : 0;
    // One turn at a time: a newer one replaces a running one.
    bots.clear();
    auto* turn = new ZOR::ZC_BOT_TRANSFORM(target, rest, 0, duration);
    turn->handleMessage(ZOR::MSG_SET_FINISH_CALLBACK, 0, 0, 0, &pageReached);
    bots.add(turn);
    return true;
}

int ZCSlideEffect::onPageReached(intptr_t self)
{
    auto* effect = reinterpret_cast<ZCSlideEffect*>(self);
    // Set before the delegate is called, so code that reads currentPage from there sees the new
    // page. A snap back ends here as well, so the delegate can be told of the page it already had.
    effect->currentPage = effect->targetPage;
    if (effect->delegate)
        effect->delegate->onPageChanged(effect->currentPage);
    return 0;
}
