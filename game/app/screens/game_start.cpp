/*
 * Holds the level paused behind a start window and lets it run once the window has gone.
 * onShowBegin pauses, then writes the level number and a tip picked by the clock. The close button
 * merely closes, as resuming and the first tutorial step follow in onHidden.
 */
#include "game/app/screens/game_start.h"

#include "engine/core/engine_globals.h"
#include "engine/core/frame_timer.h"
#include "engine/core/text/conversions.h"
#include "game/app/screens/level_screen_host.h"
#include "game/app/screens/screen_state.h"
#include "game/app/screens/screen_support.h"
#include "game/gameplay/gameplay.h"
#include "game/app/tutorial/tutorial_manager.h"
#include "game/progress/level.h"

ZCWindow* createGameStartWindow() { return new gcWindow_GameStart; }

int gcWindow_GameStart::tipIndex(uint32_t now, size_t entries) {
    if (entries == 0) return -1;
    // One less than the count, so the last tip stays out of the draw; the
    // window files are written with that in mind.
    const uint32_t n = static_cast<uint32_t>(entries - 1);
    if (n == 0) return 0;
    // Unsigned arithmetic wraps, so a large clock reading does no harm. With 5 entries n is 4:
    // reading 0 gives 1013904223 % 4 = 3, and reading 1 gives 0.
    const uint32_t r = now * 1664525u + 1013904223u;
    return static_cast<int>(r % n);
}

void gcWindow_GameStart::onSettings(const pugi::xml_node& element) { settings.loadXml(element); }

void gcWindow_GameStart::onShowBegin() {
    sendScreenCommand("gameplay::pause");
    if (ZCLevel* level = currentGameLevel()) fillLevelNumber(this, ID_NUMBER, levelNumberFormat, level->property.getInt("number"));
    const int index = tipIndex(gFrameTimer ? gFrameTimer->now : 0, settings.size());
    if (index < 0) return;
    const std::string key = intToString(index);
    // Tips are keyed by their decimal index from "0"; a gap leaves the label as it was.
    if (settings.has(key)) setWindowLabel(this, ID_TIP, localisedText(settings.getText(key)));
}

void gcWindow_GameStart::onHidden() {
    sendScreenCommand("gameplay::resume");
    ZCLevel* level = currentGameLevel();
    gcTutorialManager::instance().showStep(level ? level->property.getText("name") : std::string(), 0);
}

void gcWindow_GameStart::onGuiEvent(int id) {
    if (id == ID_CLOSE) closeSelf();
}
