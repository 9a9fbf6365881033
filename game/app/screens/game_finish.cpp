/*
 * Shows the outcome of a won level and carries out the choice made there. onSettings finds the
 * star widgets, setResult stores the result and writes the labels with the stars hidden, and
 * onShown then reveals the earned stars one after another. The star count comes from the errors
 * alone, both for the single star image and for the animated stars. Going back or finishing the
 * pack runs through a fade, whose callback makes the switch while the screen is covered and then
 * ends the fade.
 */
#include "game/app/screens/game_finish.h"

#include "engine/core/render/animation.h"
#include "engine/core/text/conversions.h"
#include "engine/scene/bots/blob_bot.h"
#include "engine/scene/bots/gui_fade_bots.h"
#include "engine/scene/gui/gui_object.h"
#include "engine/scene/windows/window_manager.h"
#include "engine/scene/windows/window_widgets.h"
#include "game/app/screens/level_screen_host.h"
#include "game/app/screens/screen_host.h"
#include "game/app/screens/screen_state.h"
#include "game/app/screens/screen_support.h"
#include "game/gameplay/gameplay.h"
#include "game/progress/game_player.h"
#include "game/progress/pack.h"

ZCWindow* createGameFinishWindow() { return new gcWindow_GameFinish; }

namespace {

ZOR::WString decimal(int value) { return utf8ToWide(intToString(value)); }

// The star texture holds an empty and a filled star side by side.
void showFilledHalf(ZOR::ZC_GUI_OBJECT* star) {
    ZOR::G_ANIMATION* sprite = imageAnimation(star);
    // The four corners must exist before they are written; u from 0.5 to 1 picks the right half of
    // the texture at its full height.
    if (!sprite || sprite->mesh.vertexCount < 4) return;
    ZOR::ZS_VERTEX* v = sprite->mesh.vertices;
    v[0].u = 0.5f, v[0].v = 0.0f;
    v[1].u = 1.0f, v[1].v = 0.0f;
    v[2].u = 1.0f, v[2].v = 1.0f;
    v[3].u = 0.5f, v[3].v = 1.0f;
}

}  // namespace

void gcWindow_GameFinish::onSettings(const pugi::xml_node& element) {
    settings.loadXml(element);
    starSprites.clear();
    for (const char* key : {"star_one", "star_two", "star_three"}) {
        ZOR::ZC_GUI_OBJECT* star = settings.has(key) ? findControl(settings.getInt(key)) : nullptr;
        // Three stars or none: one missing key or widget empties the list, so setResult has no
        // star to hide and onShown none to animate.
        if (!star) {
            starSprites.clear();
            return;
        }
        starSprites.push_back(star);
    }
}

// The key carries the count, so two stars ask for "star_image_2"; null when the setting or the
// widget is missing.
ZOR::ZC_GUI_OBJECT* gcWindow_GameFinish::starImage(int count) {
    const std::string key = "star_image_" + intToString(count);
    return settings.has(key) ? findControl(settings.getInt(key)) : nullptr;
}

void gcWindow_GameFinish::showMoney() {
    setWindowLabel(this, ID_MONEY, decimal(levelResult.money));
    if (gcPlayer* player = currentGamePlayer()) setWindowLabel(this, ID_TOTAL_MONEY, utf8ToWide(player->statistic.getText("money")));
}

void gcWindow_GameFinish::setResult(const gcLevelResult& result) {
    levelResult = result;
    setWindowLabel(this, ID_HINTS_USED, decimal(result.hintsUsed));
    setWindowLabel(this, ID_ERRORS, decimal(result.errors));
    showMoney();
    setWindowLabel(this, ID_TIME, formatTime(result.time));
    if (ZCLevel* level = currentGameLevel()) {
        setWindowLabel(this, ID_BEST_TIME, formatTime(level->property.getFloat("time")));
        fillLevelNumber(this, ID_NUMBER, levelNumberFormat, level->property.getInt("number"));
    }
    // Everything is hidden first, since the window may still show an earlier result. One error
    // then brings up the image for two stars.
    for (ZOR::ZC_GUI_OBJECT* star : starSprites) star->setVisible(false);
    for (int count = 1; count <= 3; ++count)
        if (ZOR::ZC_GUI_OBJECT* image = starImage(count)) image->setVisible(false);
    if (ZOR::ZC_GUI_OBJECT* image = starImage(starCount(result.errors))) image->setVisible(true);
}

void gcWindow_GameFinish::onShowBegin() {
    sendScreenCommand("gameplay::pause");
    // Bots left from an earlier showing must not run beside the ones onShown adds.
    windowBots.clear();
    showMoney();
}

void gcWindow_GameFinish::onShown() {
    const float time = settings.getFloat("star_time");
    const int stars = starCount(levelResult.errors);
    for (int i = 0; i < stars && i < static_cast<int>(starSprites.size()); ++i) {
        ZOR::ZC_GUI_OBJECT* star = starSprites[size_t(i)];
        showFilledHalf(star);
        // Star i waits i times star_time: with 0.5 the stars start at 0, 0.5 and 1 second. The
        // show bot gets the same delay, so a star becomes visible as its blob movement begins.
        const float delay = float(i) * time;
        addWindowBot(new ZCBot_Blob(time, settings.getFloat("star_amplitude"), star->transform,
                                    settings.getFloat("star_frequency"), settings.getFloat("star_decay"), 1.0f, 1.0f,
                                    delay));
        addWindowBot(new ZCBot_GuiShow(0.0f, delay, star));
    }
}

void gcWindow_GameFinish::onGuiEvent(int id) {
    switch (id) {
    case ID_NEXT: {
        ZCPack* pack = currentGamePack();
        ZCLevel* level = currentGameLevel();
        if (!pack || !level) break;
        // Level numbers count from 1 here: in a pack of 20, level 20 ends the pack, while level 19
        // goes on to the next one.
        if (level->property.getUInt("number") == pack->levelCount()) {
            runAfterFade(manager, this, [](void* finish) { static_cast<gcWindow_GameFinish*>(finish)->packDone(); });
            break;
        }
        // The name is copied before startLevel, which may change what the current level is.
        const std::string next = pack->nextLevel().property.getText("name");
        screenHost()->startLevel(next);
        closeSelf();
        break;
    }
    case ID_RESTART:
        askConfirm(manager, "Confirm_Restart_In_Finish",
                   Closure<void(int)>::bind<&gcWindow_GameFinish::onRestartAnswer>(this));
        break;
    case ID_BACK:
        runAfterFade(manager, this, [](void* finish) { static_cast<gcWindow_GameFinish*>(finish)->toLevelList(); });
        break;
    default:
        break;
    }
}

void gcWindow_GameFinish::onRestartAnswer(int answer) {
    // 1 is yes; with another answer the window stays open and the level is left as it is.
    if (answer != 1) return;
    sendScreenCommand("gameplay::restart");
    closeSelf();
}

// The fade is ended last, so that it still covers the screen while the window closes and the list
// is asked for.
void gcWindow_GameFinish::toLevelList() {
    closeSelf();
    screenHost()->showLevels(true);
    endFade(manager);
}

void gcWindow_GameFinish::packDone() {
    // Read before anything closes or starts, because it decides where the player goes next.
    const bool tutorial = screenInTutorialPack();
    closeSelf();
    if (tutorial)
        screenHost()->showTutorials();
    else
        screenHost()->startGame();
    endFade(manager);
}
