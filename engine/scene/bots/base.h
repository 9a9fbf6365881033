#pragma once
// The named object: everything in the scene that lives for a while and is
// stepped once per frame is driven through its one message handler.
#include <cstdint>
#include <string>
#include <vector>

namespace ZOR {

// Message numbers shared by every ZC_BASE in the game. An object answers 0
// to a message it does not handle.
enum Message : int {
    MSG_UPDATE = 1,
    MSG_DRAW = 2,
    MSG_SET_POSITION = 12,         // x = a, y = b
    MSG_GET_WIDTH = 23,
    MSG_GET_HEIGHT = 24,
    MSG_ITEM_PLACED = 25,          // sent to page items after placing, data = 4
    MSG_SET_PARENT_TRANSFORM = 32, // data = the parent transform
    MSG_SET_FINISH_CALLBACK = 38,  // data = a ZS_HOOK to copy; null is ignored
    MSG_FINISH_NOW = 45,
    MSG_PRESS = 47,                // data = the key or button code
    MSG_RELEASE = 48,              // data = the key or button code
    MSG_MOVE = 49,
    MSG_RESOURCES_LOADED = 50,
    MSG_RESOURCES_RELEASED = 51,
    MSG_REFRESH = 56,
};

// Four characters packed into a word, the first in the lowest byte.
constexpr uint32_t makeObjectId(const char (&text)[5])
{
    return uint32_t(uint8_t(text[0])) | uint32_t(uint8_t(text[1])) << 8 |
           uint32_t(uint8_t(text[2])) << 16 | uint32_t(uint8_t(text[3])) << 24;
}

// The sort key of the engine bots: updated before everything else in a list.
// The literal is kept as written; it is just below the largest float.
constexpr float ENGINE_BOT_SORT_KEY = 3.4e38f;

class ZC_BASE {
public:
    ZC_BASE() = default;
    ZC_BASE(const ZC_BASE&) = default;
    ZC_BASE& operator=(const ZC_BASE&) = default;
    virtual ~ZC_BASE() = default;

    // Answers 0 to go on; RC_FINISHED when the object is done (a list that
    // sent MSG_UPDATE then deletes it); RC_STOP to end the list's pass.
    virtual int handleMessage(int message, float a, float b, float c, void* data) = 0;

    std::string name = "nonamed";
    std::string lastName = "nolastname";
    std::vector<uint32_t> values;
    uint32_t id = makeObjectId("noid");
    uint32_t spare = 0;
    float sortKey = 0.0f;  // highest first in a bot list
    uint32_t listMark = 0;
    uint8_t updateGroup = 1;
    uint8_t drawGroup = 1;
};

}  // namespace ZOR
