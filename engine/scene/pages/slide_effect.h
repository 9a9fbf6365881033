#pragma once
// Turns the pages of a grid: drags the grid's transform with the pointer
// while a press that began inside the slide rectangle is held, then animates
// it to the chosen page's rest position (a flick or a drag past a turn bound
// turns, anything else snaps back).
#include <cstdint>
#include <vector>

#include "engine/core/hooks.h"
#include "engine/core/render/transform.h"
#include "engine/scene/bots/base.h"
#include "engine/scene/bots/bot_list.h"

// Turn types ("turn_type").
enum PagesTurnType : int {
    SLIDE_HORIZONTAL = 0,
    SLIDE_VERTICAL = 1,
    MOMENTAL = 2,  // any other text
};

int parseTurnType(const std::string& text);

class ZCSlideEffectDelegate {
public:
    virtual ~ZCSlideEffectDelegate() = default;
    virtual void onTurnBegins() {}
    virtual void onPageChanged(int page) { (void)page; }
};

class ZCSlideEffect : public ZOR::ZC_BASE {
public:
    ZCSlideEffect();
    ZCSlideEffect(const ZCSlideEffect&) = delete;
    ZCSlideEffect& operator=(const ZCSlideEffect&) = delete;
    ~ZCSlideEffect() override;

    // 1 steps the turn animation; 47 press, 48 release, 49 move (the
    // pointer is the input state's).
    int handleMessage(int message, float a, float b, float c, void* data) override;

    // The transform that moves; where it stands now is page 0's rest.
    void setTarget(ZOR::ZS_TRANSFORM3* transform);
    void setPageCount(int count);
    void setTurnType(int type);
    void setPageDistance(float x, float y);
    // Rest placements of every page, from page 0's.
    void rebuildRests();
    void updateTurnBounds();
    // False for an index outside the pages; else animates there.
    bool goToPage(int index);
    int onRelease();

    const ZOR::ZS_TRANSFORM3& restOf(int page) const { return rests[static_cast<size_t>(page)]; }
    bool isDragging() const { return dragging; }
    bool isTurning() const { return !bots.isEmpty(); }

    ZOR::ZC_BOT_LIST bots;  // the turn animation
    bool enabled = true;
    int turnType = SLIDE_HORIZONTAL;
    int pageCount = 1;
    float turnSpeed = 1500.0f;  // units per second
    float slideLeft = 412, slideTop = 284, slideRight = 612, slideBottom = 484;
    float pageDistanceX = ZOR::kLogicalWidth;
    float pageDistanceY = ZOR::kLogicalHeight;
    ZCSlideEffectDelegate* delegate = nullptr;
    ZOR::ZS_TRANSFORM3* target = nullptr;
    ZOR::ZS_HOOK pageReached;
    bool dragging = false;
    int currentPage = 0;
    int targetPage = 0;
    int lastX = 0, lastY = 0;
    uint32_t pressTicks = 0;  // the clock's milliseconds at the press
    std::vector<ZOR::ZS_TRANSFORM3> rests;
    float boundLeft = 0, boundTop = 0, boundRight = 0, boundBottom = 0;

private:
    static int onPageReached(intptr_t self);
    void onPress();
    void onMove();

    ZOR::ZS_TRANSFORM3 mBase;  // page 0's rest, taken when the target is set
};
