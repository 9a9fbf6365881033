#pragma once
// The ids of the event hub. Each id has one argument signature, named beside
// it; the queued ones are always posted deferred and reach their listeners
// together once per frame.

namespace ZOR {

enum EventId : int {
    EV_TROPHY_UNLOCKED = -1,          // void(G_TROPHY*)
    EV_SOUNDS_VOLUME_CHANGED = 0,     // void()
    EV_MUSIC_VOLUME_CHANGED = 1,      // void()
    EV_FULLSCREEN_CHANGED = 2,        // void()
    EV_SYSTEM_CURSOR_CHANGED = 3,     // void()
    EV_LEVEL_LOADED = 4,              // void()
    EV_LEVEL_FINISHED = 5,            // void()
    EV_FINISH_WINDOW_OPENED = 6,      // void()
    EV_GAMEPLAY_PAUSED = 7,           // void(), queued
    EV_GAMEPLAY_RESUMED = 8,          // void(), queued
    EV_BOARD_HOVER_ENTER = 9,         // void()
    EV_BOARD_HOVER_LEAVE = 10,        // void()
    EV_ITEM_BOUGHT = 11,              // void(std::string item)
    EV_SELECTION_STARTED = 12,        // void(gcElement*, GEElement::Type)
    EV_SELECTION_CELL_ADDED = 13,     // void(gcElement*, GEElement::Type)
    EV_SELECTION_CHANGING = 14,       // void(gcElement*, GEElement::Type)
    EV_SELECTION_CHANGED = 15,        // void(gcElement*, GEElement::Type)
    EV_SELECTION_CLEARING = 16,       // void()
    EV_SELECTION_CLEARED = 17,        // void()
    EV_CELL_OPENED_CORRECT = 18,      // void(gcElement*)
    EV_CELL_OPENED_WRONG = 19,        // void(gcElement*)
    EV_OPEN_COMMAND_CORRECT = 20,     // void(const std::vector<gcElement*>*)
    EV_OPEN_COMMAND_WRONG = 21,       // void(const std::vector<gcElement*>*)
    EV_CELLS_TAKEN_BACK = 22,         // void(const std::vector<gcElement*>*)
    EV_HINT_STARTED = 23,             // void()
    EV_HINT_APPLIED = 24,             // void(), queued
    EV_STORE_OPENED = 25,             // void()
    EV_STORE_SHOWN = 26,              // void(), queued
    EV_STORE_CLOSED = 27,             // void(), queued
    EV_PLAYER_PROPERTY_CHANGED = 28,  // void(std::string key, const ZCProperty*)
};

}  // namespace ZOR
