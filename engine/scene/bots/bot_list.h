#pragma once
// An ordered list of owned objects that its owner updates and draws once per
// frame. An object that answers RC_FINISHED to its update is deleted.
#include <cstddef>
#include <cstdint>
#include <deque>
#include <vector>

namespace ZOR {

class ZC_BASE;

// How an object's group byte is compared with a list's level.
enum FilterMode : int {
    FILTER_AT_MOST = 2,    // group <= level
    FILTER_EQUAL = 3,      // group == level
    FILTER_ALWAYS = 4,
    FILTER_AT_LEAST = 5,   // group >= level
    FILTER_NOT_EQUAL = 6,  // group != level
};

bool filterAccepts(int mode, uint8_t group, uint8_t level);

class ZC_BOT_LIST {
public:
    ZC_BOT_LIST() = default;
    ZC_BOT_LIST(const ZC_BOT_LIST&) = delete;
    ZC_BOT_LIST& operator=(const ZC_BOT_LIST&) = delete;
    // Frees the storage only: owners clear the list first, after detaching
    // anything they embed.
    ~ZC_BOT_LIST() = default;

    // The list owns the object from now on; objects added during a pass are
    // visited in that pass.
    void add(ZC_BASE* object);

    void update();
    void draw();
    // Sends to every object, or only to those whose id matches when `id` is
    // not 0; answers the last receiver's answer (0 when none). Answers are not
    // acted on here.
    int broadcast(int message, float a, float b, float c, void* data, uint32_t id);
    // Removes the object without deleting it.
    bool detach(ZC_BASE* object);
    // Deletes every object, front to back.
    void clear();

    bool isEmpty() const;
    size_t count() const;
    bool contains(const ZC_BASE* object) const;
    // The index-th live object in list order, or null.
    ZC_BASE* at(size_t index) const;

    uint8_t updateLevel = 1;
    int updateMode = FILTER_AT_LEAST;
    uint8_t drawLevel = 1;
    int drawMode = FILTER_AT_LEAST;
    bool paused = false;

private:
    void beginWalk();
    void endWalk();
    void remove(size_t index, bool destroy);

    // While a pass runs, an object's own handler may clear the list or
    // detach objects. Slots are then emptied in place rather than erased, so
    // the pass keeps its place, and deletions wait until the outermost pass
    // has returned from every handler.
    std::deque<ZC_BASE*> mObjects;
    std::vector<ZC_BASE*> mDoomed;
    int mWalkDepth = 0;
    bool mHasHoles = false;
    bool mOrderBroken = false;
};

}  // namespace ZOR
