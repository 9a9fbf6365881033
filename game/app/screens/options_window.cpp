/*
 * Edits the profile in place, so the changes are already in force when OK is pressed. onShowBegin
 * takes the snapshot that revert depends on: a copy of the profile plus the fullscreen flag.
 * setVolumeFromSlider, reached both from dragging and from GUI events, writes a volume and posts
 * its event. The controls are filled twice, with defaults on loading and with the real values on
 * showing.
 */
#include "game/app/screens/options_window.h"

#include <cmath>

#include "engine/core/platform/main_window.h"
#include "engine/core/render/transform.h"
#include "engine/scene/events/event_ids.h"
#include "engine/scene/gui/checkbox_interface.h"
#include "engine/scene/gui/gui_container.h"
#include "engine/scene/gui/simple_slider.h"
#include "engine/scene/windows/window_manager.h"
#include "game/app/screens/side_support.h"
#include "game/progress/game_player.h"
#include "game/progress/settings.h"

namespace {

constexpr const char* kCredits = "Credits";

void post(int event)
{
    if (ZCGameContext* context = sideContext())
        context->eventHub.post(event);
}

}  // namespace

gcWindow_Options::~gcWindow_Options() { delete savedCopy; }

void gcWindow_Options::onGuiLoaded(const pugi::xml_node&)
{
    for (int id : {SOUNDS, MUSIC})
        setSliderValue(sideWidget<ZOR::ZC_GUI_SIMPLE_SLIDER>(gui->root, id), 0.5f);
    if (auto* box = sideWidget<ZOR::ZC_GUI_CHECKBOX_INTERFACE>(gui->root, FULLSCREEN))
        box->setChecked(false, true);
    if (auto* box = sideWidget<ZOR::ZC_GUI_CHECKBOX_INTERFACE>(gui->root, CURSOR))
        box->setChecked(true, true);
}

void gcWindow_Options::setSliderValue(ZOR::ZC_GUI_SIMPLE_SLIDER* slider, float value)
{
    if (!slider)
        return;
    slider->value = value;
    ZOR::ZS_TRANSFORM3 world;
    slider->trackTransform.world(world);
    const float travel = slider->travel;
    // positionX counts as the middle of the track, so value 0 lies half a travel to its left. With
    // positionX 400, travel 200 and value 0.25 the runner goes to 400 - 100 + 50 = 350.
    slider->setValueFromX(static_cast<int>(std::floor(world.positionX - travel / 2 + value * travel)));
}

void gcWindow_Options::onShowBegin()
{
    // Without a current profile edited is null, and the volume, fullscreen and cursor handlers as
    // well as revert then do nothing.
    edited = sidePlayer();
    if (!edited)
        return;
    // The copy outlives the closing of the window, so the one from an earlier showing is freed
    // here. The whole profile is copied, but revert takes only the two volumes and the cursor
    // choice from it.
    delete savedCopy;
    savedCopy = new gcPlayer(*edited);
    ZCSettings& settings = ZCSettings::instance();
    savedFullscreen = settings.gameConfig.getBool("fullscreen");
    setSliderValue(sideWidget<ZOR::ZC_GUI_SIMPLE_SLIDER>(gui->root, MUSIC), edited->music_volume);
    setSliderValue(sideWidget<ZOR::ZC_GUI_SIMPLE_SLIDER>(gui->root, SOUNDS), edited->sound_volume);
    // On mobile platforms the cursor and fullscreen boxes are left alone; revert skips both
    // settings there too.
    if (settings.isMobilePlatform())
        return;
    if (auto* box = sideWidget<ZOR::ZC_GUI_CHECKBOX_INTERFACE>(gui->root, CURSOR))
        box->setChecked(edited->game_cursor, true);
    auto* fullscreen = sideWidget<ZOR::ZC_GUI_CHECKBOX_INTERFACE>(gui->root, FULLSCREEN);
    // Both sides must be large enough: a 1280 by 720 desktop fails on its height and loses the
    // checkbox and its caption.
    if (gDesktopWidth >= 1024 && gDesktopHeight >= 768) {
        if (fullscreen)
            fullscreen->setChecked(savedFullscreen, true);
        return;
    }
    // The desktop cannot hold the game windowed: fullscreen is no choice.
    if (fullscreen) {
        fullscreen->setEnabled(false);
        fullscreen->setVisible(false);
    }
    if (ZOR::ZC_GUI_OBJECT* caption = findControl(FULLSCREEN_CAPTION))
        caption->setVisible(false);
}

// Null is returned in every case: a slider event in the base class's record is dealt with here and
// not passed on. While the window is animating, the base class does not see the move at all.
ZOR::ZS_GUI_EVENT* gcWindow_Options::onMouseMove()
{
    if (animating)
        return nullptr;
    const ZOR::ZS_GUI_EVENT* record = ZCWindow::onMouseMove();
    if (record && record->code != ZOR::GUI_EVENT_NONE && (record->id == SOUNDS || record->id == MUSIC))
        setVolumeFromSlider(record->id);
    return nullptr;
}

void gcWindow_Options::setVolumeFromSlider(int id)
{
    auto* slider = sideWidget<ZOR::ZC_GUI_SIMPLE_SLIDER>(gui->root, id);
    if (!edited || !slider)
        return;
    if (id == SOUNDS) {
        edited->sound_volume = slider->value;
        post(ZOR::EV_SOUNDS_VOLUME_CHANGED);
    } else {
        edited->music_volume = slider->value;
        post(ZOR::EV_MUSIC_VOLUME_CHANGED);
    }
}

void gcWindow_Options::onGuiEvent(int id)
{
    switch (id) {
    case OK:
        sideSaveAll();
        closeSelf();
        break;
    case CANCEL:
        revert();
        closeSelf();
        break;
    case HELP:
        // This way out neither saves nor reverts, so the edits made so far stay in force.
        closeSelf();
        if (manager)
            manager->open("Help");
        break;
    case CREDITS:
        if (ZCWindow* credits = manager ? manager->open(kCredits) : nullptr)
            credits->onClickCallback = Closure<void(int)>::bind<&gcWindow_Options::onCreditsAnswer>(this);
        break;
    case FULLSCREEN:
        if (auto* box = sideWidget<ZOR::ZC_GUI_CHECKBOX_INTERFACE>(gui->root, FULLSCREEN); box && edited) {
            ZCSettings::instance().setFullscreen(box->isChecked());
            post(ZOR::EV_FULLSCREEN_CHANGED);
        }
        break;
    case CURSOR:
        if (auto* box = sideWidget<ZOR::ZC_GUI_CHECKBOX_INTERFACE>(gui->root, CURSOR); box && edited) {
            edited->game_cursor = box->isChecked();
            post(ZOR::EV_SYSTEM_CURSOR_CHANGED);
        }
        break;
    case SOUNDS:
    case MUSIC: setVolumeFromSlider(id); break;
    default: break;
    }
}

void gcWindow_Options::revert()
{
    if (!edited || !savedCopy)
        return;
    ZCSettings& settings = ZCSettings::instance();
    bool displayChanged = false, cursorChanged = false;
    if (!settings.isMobilePlatform()) {
        // Both comparisons have to come before the values are put back; afterwards they would find
        // no difference.
        cursorChanged = edited->game_cursor != savedCopy->game_cursor;
        displayChanged = settings.gameConfig.getBool("fullscreen") != savedFullscreen;
        edited->game_cursor = savedCopy->game_cursor;
        settings.gameConfig.setBool("fullscreen", savedFullscreen);
    }
    edited->music_volume = savedCopy->music_volume;
    edited->sound_volume = savedCopy->sound_volume;
    // What was put back is applied again, so the sound, the display and the
    // cursor follow the profile; nothing is saved.
    post(ZOR::EV_SOUNDS_VOLUME_CHANGED);
    post(ZOR::EV_MUSIC_VOLUME_CHANGED);
    // Unlike the volume events, which are always posted here, these two go out only after a real
    // change, so cancelling without edits does not announce a new display mode or cursor.
    if (displayChanged)
        post(ZOR::EV_FULLSCREEN_CHANGED);
    if (cursorChanged)
        post(ZOR::EV_SYSTEM_CURSOR_CHANGED);
}

void gcWindow_Options::onCreditsAnswer(int id)
{
    if (id == 1)
        sideHide(manager, kCredits, 0);
}
