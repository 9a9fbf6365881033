#pragma once
// The error panel: one mark per wrong cell, appearing one by one a "ping"
// apart, at most as many as the allowance; the slots from the allowance on
// show locks.
#include <memory>
#include <vector>

#include "engine/core/render/animation.h"
#include "engine/core/types.h"
#include "engine/scene/bots/bot_queue.h"
#include "engine/scene/events/listener.h"

namespace pugi {
class xml_node;
}

namespace ZOR {
class ZC_EVENT_DISPATCHER;
}

class gcElement;

class gcAmbientErrorPanel : public ZOR::gListener {
public:
    explicit gcAmbientErrorPanel(ZOR::ZC_EVENT_DISPATCHER* hub);
    ~gcAmbientErrorPanel();
    gcAmbientErrorPanel(const gcAmbientErrorPanel&) = delete;
    gcAmbientErrorPanel& operator=(const gcAmbientErrorPanel&) = delete;

    // "pos", "grid", "interval", "ping" and the animations "sprite" and
    // "sprite_lock" are required, "background" is not.
    bool load(const pugi::xml_node& element);
    void acquireTextures();
    void releaseTextures();
    void update();
    void draw();
    // Every mark and pending mark goes; the caller zeroes the scheduled count.
    void clear();

    int slotCount() const { return grid.x * grid.y; }
    int shownMarks() const { return int(marks.size()); }

    ZOR::ZS_VECTOR2 position;
    int allowance = 0;
    int scheduledMarks = 0;
    float ping = 0.0f;
    ZOR::ZS_POINT grid;
    ZOR::ZS_POINT interval;
    ZOR::ZS_POINT slotSize;
    ZOR::G_ANIMATION sprite;
    ZOR::G_ANIMATION background;
    ZOR::G_ANIMATION lock;
    std::vector<std::unique_ptr<ZOR::G_ANIMATION>> marks;
    ZOR::ZC_BOT_QUEUE pending;
    bool visible = true;
    bool hasBackground = false;

private:
    void onCellWrong(gcElement* cell);
    void onCellsTakenBack(const std::vector<gcElement*>* cells);
    void addMark();
    void placeAtSlot(ZOR::G_SPRITE& target, int slot) const;

    ZOR::ZC_EVENT_DISPATCHER* hub_;
};
