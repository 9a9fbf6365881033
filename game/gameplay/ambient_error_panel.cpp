/*
 * Turns wrong cells into marks through a queue. A wrong cell raises the scheduled count and queues
 * a tick, update runs the queue, and the tick's callback adds the visible mark. The count
 * therefore covers pending and shown marks together, which is what keeps a burst of errors within
 * the allowance. Cells taken back undo this from the newest end.
 */
#include "game/gameplay/ambient_error_panel.h"

#include <pugixml.hpp>

#include "engine/core/text/conversions.h"
#include "engine/scene/bots/tick_bot.h"
#include "engine/scene/events/event_dispatcher.h"
#include "game/gameplay/ambient_geometry.h"
#include "game/gameplay/element.h"
#include "game/gameplay/open_command.h"

gcAmbientErrorPanel::gcAmbientErrorPanel(ZOR::ZC_EVENT_DISPATCHER* hub) : hub_(hub) {
    listen<void(gcElement*)>(ZOR::EV_CELL_OPENED_WRONG, Closure<void(gcElement*)>::bind<&gcAmbientErrorPanel::onCellWrong>(this));
    listen<void(gcCellList)>(ZOR::EV_CELLS_TAKEN_BACK,
                             Closure<void(gcCellList)>::bind<&gcAmbientErrorPanel::onCellsTakenBack>(this));
    if (hub_ != nullptr) hub_->addListener(this);
}

gcAmbientErrorPanel::~gcAmbientErrorPanel() {
    // The hub holds a pointer to this panel and the pending ticks call back into it, so both ties
    // are cut here.
    if (hub_ != nullptr) hub_->removeListener(this);
    clear();
}

bool gcAmbientErrorPanel::load(const pugi::xml_node& element) {
    const char* required[] = {"pos", "grid", "interval", "ping"};
    for (const char* name : required)
        if (!element.attribute(name)) return false;
    position = {};
    position.parse(element.attribute("pos").value());
    grid = {};
    parseIntPair(element.attribute("grid").value(), grid.x, grid.y);
    interval = {};
    parseIntPair(element.attribute("interval").value(), interval.x, interval.y);
    ping = stringToFloat(element.attribute("ping").value());
    sprite = ZOR::G_ANIMATION();
    lock = ZOR::G_ANIMATION();
    background = ZOR::G_ANIMATION();
    if (!sprite.loadXml(element.child("sprite")) || !lock.loadXml(element.child("sprite_lock"))) return false;
    hasBackground = background.loadXml(element.child("background"));
    // Shown marks are copies of the previous sprite, so they go when a new one is loaded.
    clear();
    return true;
}

void gcAmbientErrorPanel::acquireTextures() {
    sprite.acquireTexture();
    lock.acquireTexture();
    if (hasBackground) background.acquireTexture();
    // Slot spacing follows the mark sprite's size, cut to whole pixels, and is taken once its
    // texture is acquired.
    slotSize = {int(sprite.width), int(sprite.height)};
    for (auto& mark : marks) mark->acquireTexture();
}

void gcAmbientErrorPanel::releaseTextures() {
    sprite.releaseTexture();
    lock.releaseTexture();
    background.releaseTexture();
    for (auto& mark : marks) mark->releaseTexture();
}

void gcAmbientErrorPanel::placeAtSlot(ZOR::G_SPRITE& target, int slot) const {
    const ZOR::ZS_VECTOR2 at = slotPosition(position, slot, grid, slotSize, interval);
    target.transform()->positionX = at.x;
    target.transform()->positionY = at.y;
}

void gcAmbientErrorPanel::onCellWrong(gcElement*) {
    // With an allowance of 3 and 3 marks already scheduled, 4 exceeds 3 and the cell adds nothing.
    if (scheduledMarks + 1 > allowance) return;
    ++scheduledMarks;
    auto* tick = new ZCBot_Tick(0.0f, ping);
    tick->callback = Closure<void()>::bind<&gcAmbientErrorPanel::addMark>(this);
    pending.objects.push_back(tick);
}

void gcAmbientErrorPanel::addMark() {
    auto mark = std::make_unique<ZOR::G_ANIMATION>(sprite);
    // The slot is the count before this mark is added, so the first mark takes slot 0. As marks
    // leave only from the back or all at once, the used slots stay without holes.
    placeAtSlot(*mark, shownMarks());
    mark->start();
    marks.push_back(std::move(mark));
}

// With two marks shown and one pending, taking back two wrong cells drops the pending mark and
// then the second shown one, and the count goes from 3 to 1. Correct cells are passed over.
void gcAmbientErrorPanel::onCellsTakenBack(const std::vector<gcElement*>* cells) {
    if (cells == nullptr) return;
    for (const gcElement* cell : *cells) {
        if (cell->correct) continue;
        // The newest pending mark goes first, then the newest shown one.
        if (!pending.objects.empty()) {
            ZOR::dropBotQueueBack(pending);
        } else if (!marks.empty()) {
            marks.pop_back();
        } else {
            // No mark was there to remove, so the count must not drop either.
            continue;
        }
        --scheduledMarks;
    }
}

// Runs whether or not the panel is visible, so marks still come due while it is hidden.
void gcAmbientErrorPanel::update() {
    if (hasBackground) background.update();
    for (auto& mark : marks) mark->update();
    ZOR::runBotQueue(pending);
}

void gcAmbientErrorPanel::draw() {
    if (!visible) return;
    if (hasBackground) background.draw();
    for (auto& mark : marks) mark->draw();
    // In a grid of 5 slots with an allowance of 3, locks go to slots 4 and 3. The test against 0
    // stops the loop should the allowance be negative.
    for (int slot = slotCount() - 1; slot >= allowance && slot >= 0; --slot) {
        placeAtSlot(lock, slot);
        lock.draw();
    }
}

void gcAmbientErrorPanel::clear() {
    marks.clear();
    ZOR::clearBotQueue(pending);
}
