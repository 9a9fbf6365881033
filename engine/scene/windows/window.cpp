/*
 * Reads a window from its file and drives it through its cycle of opening and closing. loadXml
 * fills in the settings, controls and bot descriptions; computeOffscreenPositions then works out
 * where the window opens from, stands and closes to. show and hide only start things: they queue
 * bots in showHideBots, and update runs these until a sleep bot calls the shown or hidden stage.
 * The flags shown, closed and animating carry the state between these steps, and mouse input is
 * turned away while animating is set.
 */
#include "engine/scene/windows/window.h"

#include <pugixml.hpp>

#include <algorithm>

#include "engine/core/engine_globals.h"
#include "engine/core/hooks.h"
#include "engine/core/render/sprite.h"
#include "engine/core/resources/repository.h"
#include "engine/core/text/conversions.h"
#include "engine/scene/bots/bot_color.h"
#include "engine/scene/bots/bot_move.h"
#include "engine/scene/bots/bot_sleep.h"
#include "engine/scene/bots/lerp_tick_bot.h"
#include "engine/scene/bots/transform_sleep_bot.h"
#include "engine/scene/windows/input_code.h"
#include "engine/scene/windows/window_manager.h"

namespace {

constexpr float W = ZOR::kLogicalWidth;
constexpr float H = ZOR::kLogicalHeight;

// Window-file booleans: true when the text begins with 1, t, T, y or Y.
bool readFlag(const char* text)
{
    // Only the first character counts, so "yes" is true, while an empty text or one with a leading
    // space is false.
    const char c = text[0];
    return c == '1' || c == 't' || c == 'T' || c == 'y' || c == 'Y';
}

// Fractions and the position they give on the logical screen.
void placeAtFractions(ZOR::ZS_TRANSFORM3_AUTO& transform, float fx, float fy)
{
    // The fractions are kept beside the position because computeOffscreenPositions derives the
    // off-screen places from them. positionZ is left as it was.
    transform.autoX = fx;
    transform.autoY = fy;
    transform.positionX = W * fx;
    transform.positionY = H * fy;
}

// Two numbers x y; a single one leaves y at 0.
ZOR::ZS_VECTOR2 readPair(const std::string& text)
{
    ZOR::ZS_VECTOR2 pair;
    const std::vector<std::string> parts = splitByChar(text, ' ');
    if (!parts.empty())
        pair.x = stringToFloat(parts[0]);
    if (parts.size() > 1)
        pair.y = stringToFloat(parts[1]);
    return pair;
}

}  // namespace

int parseShowType(const std::string& text)
{
    static const char* const names[] = {"SH_MOMENTAL", "SH_FADE", "SH_MOVE_UP", "SH_MOVE_DOWN", "SH_MOVE_LEFT",
                                        "SH_MOVE_RIGHT"};
    // The index is the answer, so the order must match WindowShowType: "SH_MOVE_UP" stands at 2
    // and returns 2. A new name needs its enum value, its place in the table and this bound
    // changed together.
    for (int i = 0; i < 6; ++i) {
        if (text == names[i])
            return i;
    }
    return SH_IN_PLACE;
}

int parsePositionType(const std::string& text)
{
    if (text == "POS_MIDDLE_SCREEN")
        return POS_MIDDLE_SCREEN;
    if (text == "POS_IN_PIX")
        return POS_IN_PIX;
    return POS_FRACTIONS;
}

ZCWindow::ZCWindow() : gui(new ZOR::ZC_GUI_CONTAINER), windowTransform(new ZOR::ZS_TRANSFORM3_AUTO)
{
    gui->root->transform->parent = windowTransform;
}

ZCWindow::~ZCWindow()
{
    // A borrowed bot may be a member of the subclass, gone by now: it is
    // neither touched nor deleted, only the owned ones are taken out.
    std::vector<ZOR::ZC_BASE*> owned;
    for (size_t i = 0; i < windowBots.count(); ++i) {
        ZOR::ZC_BASE* bot = windowBots.at(i);
        if (std::find(mBorrowed.begin(), mBorrowed.end(), bot) == mBorrowed.end())
            owned.push_back(bot);
    }
    for (ZOR::ZC_BASE* bot : owned) {
        windowBots.detach(bot);
        delete bot;
    }
    // These bots hold pointers to controls, windowTransform and the background's mesh, so they go
    // before the things they drive are deleted.
    xmlBots.clear();
    showHideBots.clear();
    delete gui;
    delete background;
    delete windowTransform;
}

// ---------------------------------------------------------------------------
// The window file

void ZCWindow::loadXml(const pugi::xml_node& element)
{
    if (pugi::xml_attribute a = element.attribute("_name"))
        name = a.value();
    if (pugi::xml_attribute a = element.attribute("_typeOpen"))
        openType = parseShowType(a.value());
    if (pugi::xml_attribute a = element.attribute("_typeClose"))
        closeType = parseShowType(a.value());
    if (pugi::xml_attribute a = element.attribute("_typePos"))
        positionType = parsePositionType(a.value());
    // "_timeShow" sets both times and "_timeHide", read after it, overrides the second: "0.3"
    // alone gives 0.3 for both. A momental opening skips "_timeShow", so hideTime then keeps its
    // default unless "_timeHide" is given.
    if (openType != SH_MOMENTAL) {
        if (pugi::xml_attribute a = element.attribute("_timeShow")) {
            showTime = stringToFloat(a.value());
            hideTime = showTime;
        }
    }
    if (closeType != SH_MOMENTAL) {
        if (pugi::xml_attribute a = element.attribute("_timeHide"))
            hideTime = stringToFloat(a.value());
    }
    if (pugi::xml_attribute a = element.attribute("_delayHide"))
        hideDelay = stringToFloat(a.value());
    if (pugi::xml_attribute a = element.attribute("_delayShow"))
        showDelay = stringToFloat(a.value());
    if (pugi::xml_attribute a = element.attribute("_modal"))
        modal = readFlag(a.value());
    if (pugi::xml_attribute a = element.attribute("layer"))
        layer = static_cast<uint32_t>(stringToInt(a.value()));
    // Read after "layer", so "_layer" wins when both are present.
    if (pugi::xml_attribute a = element.attribute("_layer"))
        layer = static_cast<uint32_t>(stringToInt(a.value()));
    // How the pair is read depends on positionType, so "_typePos" must be parsed before this. For
    // POS_MIDDLE_SCREEN the pair is ignored and computeOffscreenPositions centres the window.
    if (pugi::xml_attribute a = element.attribute("_position")) {
        const ZOR::ZS_VECTOR2 at = readPair(a.value());
        if (positionType == POS_IN_PIX) {
            shownAt.positionX = at.x;
            shownAt.positionY = at.y;
            shownAt.positionZ = 0;
        } else if (positionType == POS_FRACTIONS) {
            placeAtFractions(shownAt, at.x, at.y);
        }
    }

    // Runs before the controls are read. onGuiLoaded is the first hook here that can find them,
    // and onSettings comes last.
    onLoadXml(element);

    if (pugi::xml_node node = element.child("GUI")) {
        readGui(node);
        onGuiLoaded(node);
    }
    if (pugi::xml_node node = element.child("background"))
        readBackground(node);
    if (pugi::xml_node node = element.child("bots")) {
        for (pugi::xml_node child = node.first_child(); child; child = child.next_sibling()) {
            if (child.type() != pugi::node_element)
                continue;
            botDescriptions.emplace_back();
            botDescriptions.back().loadXml(child);
        }
    }
    if (pugi::xml_node node = element.child("sounds"))
        readSounds(node);
    pugi::xml_node settings = element.child("settings");
    if (!settings)
        settings = element.child("SETTINGS");
    if (settings)
        onSettings(settings);
}

void ZCWindow::readBackground(const pugi::xml_node& element)
{
    delete background;
    background = new ZOR::G_SPRITE(std::string(element.text().get()));
    if (pugi::xml_attribute a = element.attribute("START_COLOR"))
        parseColorARGB(a.value(), backgroundStart);
    if (pugi::xml_attribute a = element.attribute("END_COLOR"))
        parseColorARGB(a.value(), backgroundEnd);
    if (pugi::xml_attribute a = element.attribute("SIZE")) {
        ZOR::ZS_VECTOR2 size{background->width, background->height};
        size.parse(a.value());
        background->setSize(size.x, size.y);
    }
    background->mesh.setColor(backgroundStart);
    background->setHotSpot(4);
    // Centred on the screen and not hung under windowTransform here, so the background stays in
    // place while the GUI slides; only its colour is animated.
    background->transform()->positionX = W / 2;
    background->transform()->positionY = H / 2;
}

void ZCWindow::readSounds(const pugi::xml_node& element)
{
    // The first child taken must be an "item", but after it each sibling element counts, whatever
    // its name. A repeated id keeps the last sound.
    for (pugi::xml_node item = element.child("item"); item; item = item.next_sibling()) {
        if (item.type() != pugi::node_element)
            continue;
        clickSounds[stringToInt(item.attribute("id").value())] = item.attribute("sound").value();
    }
}

std::string ZCWindow::soundName(int id) const
{
    auto found = clickSounds.find(id);
    return found == clickSounds.end() ? std::string() : found->second;
}

// Needs the types and the position from loadXml. The direction names the motion, so opening and
// closing use opposite sides: with SH_MOVE_UP and a centred window, fy = 0.5, it opens from 3 * fy
// = 1.5 screen heights, stands at 0.5 and closes to -0.5, one full height each way.
void ZCWindow::computeOffscreenPositions()
{
    if (positionType == POS_MIDDLE_SCREEN)
        placeAtFractions(shownAt, 0.5f, 0.5f);
    const float fx = shownAt.autoX;
    const float fy = shownAt.autoY;

    // Starts as a copy of shownAt, so the kinds without motion keep the window at its place, pixel
    // positions included.
    openFrom = shownAt;
    switch (openType) {
    case SH_MOVE_UP: placeAtFractions(openFrom, fx, 3 * fy); break;
    case SH_MOVE_DOWN: placeAtFractions(openFrom, fx, -fy); break;
    case SH_MOVE_LEFT: placeAtFractions(openFrom, 3 * fx, fy); break;
    case SH_MOVE_RIGHT: placeAtFractions(openFrom, -fx, fy); break;
    default: break;
    }
    closeTo = shownAt;
    switch (closeType) {
    case SH_MOVE_UP: placeAtFractions(closeTo, fx, -fy); break;
    case SH_MOVE_DOWN: placeAtFractions(closeTo, fx, 3 * fy); break;
    case SH_MOVE_LEFT: placeAtFractions(closeTo, -fx, fy); break;
    case SH_MOVE_RIGHT: placeAtFractions(closeTo, 3 * fx, fy); break;
    default: break;
    }
    placeAtOpenFrom();
}

void ZCWindow::placeAtOpenFrom()
{
    // The whole open-from placement, not only its fractions: a window placed
    // in pixels has fractions 0, and one that fades in would otherwise stand
    // at the corner instead of at its position.
    ZOR::ZS_TRANSFORM3* parent = windowTransform->parent;
    *windowTransform = openFrom;
    // The assignment above also copied openFrom's parent; the window's own link is put back.
    windowTransform->parent = parent;
}

// ---------------------------------------------------------------------------
// Resources

void ZCWindow::loadResources()
{
    if (loaded)
        return;
    gui->loadResources();
    if (background)
        background->acquireTexture();
    windowBots.broadcast(ZOR::MSG_RESOURCES_LOADED, 0, 0, 0, nullptr, 0);
    loaded = true;
    onLoaded();
}

void ZCWindow::unloadResources()
{
    unloadPending = false;
    if (!loaded)
        return;
    // Cleared before the calls below, so an unload started from inside one of them returns at
    // once.
    loaded = false;
    gui->releaseResources();
    if (background)
        background->releaseTexture();
    windowBots.broadcast(ZOR::MSG_RESOURCES_RELEASED, 0, 0, 0, nullptr, 0);
    onUnloaded();
    // Comes last, after the GUI, the background and the bots have been told to give up what they
    // hold.
    if (gRepository)
        gRepository->releaseUnused();
}

// ---------------------------------------------------------------------------
// Show and hide

void ZCWindow::setGuiAlpha(const float* value) { gui->root->setAlphaTree(*value); }

void ZCWindow::fadeBackground(ZOR::ZS_COLOR from, ZOR::ZS_COLOR to, float time, float delay)
{
    if (!background || backgroundStart == backgroundEnd)
        return;
    background->mesh.setColor(from);
    showHideBots.add(new ZOR::ZC_BOT_COLOR(time, &background->mesh, to, delay));
}

// Starts the opening and returns before it ends. shown is set here and cleared only in
// runHiddenStage, so a show called while the window is still hiding answers 0.
int ZCWindow::show(int immediately)
{
    if (shown)
        return 0;
    showHideBots.clear();
    onShowBegin();
    if (Closure<void()> call = onShowBeginsCallback)
        call();
    closed = false;
    shown = true;
    animating = true;
    mHideRequested = false;

    float animation = showTime;
    if (openType == SH_MOMENTAL || immediately == 1) {
        // Parked away from its place until showDelay is over, so the window does not appear early;
        // the sleep bot is given shownAt as the placement to apply.
        windowTransform->positionX = -1000;
        windowTransform->positionY = -1000;
        windowTransform->positionZ = 0;
        showHideBots.add(ZOR::createTransformSleep(showDelay, windowTransform, shownAt));
        animation = 0;
    } else if (openType == SH_FADE) {
        gui->root->setAlphaTree(0);
        const float from = 0, to = 1;
        showHideBots.add(new ZCBot_LerpTick<float>(showTime, &from, &to, showDelay,
                                                   Closure<void(const float*)>::bind<&ZCWindow::setGuiAlpha>(this)));
    } else {
        // Serves the four slides and SH_IN_PLACE alike. For the latter openFrom equals shownAt, so
        // the window stands still for showTime. The motion starts from where placeAtOpenFrom left
        // windowTransform.
        showHideBots.add(new ZOR::ZC_BOT_MOVE(windowTransform, shownAt.positionX, shownAt.positionY,
                                              windowTransform->positionZ, showDelay, showTime, 0));
    }
    fadeBackground(backgroundStart, backgroundEnd, animation, showDelay);
    ZOR::ZS_HOOK stage;
    stage.userData = reinterpret_cast<intptr_t>(this);
    stage.function = &ZCWindow::shownStage;
    // Due when the delay and the animation are over: showDelay 0.2 and showTime 0.5 give 0.7,
    // while a momental opening, with animation at 0, gives 0.2. The hook carries a plain pointer
    // to the window, whose destructor clears this list.
    showHideBots.add(new ZOR::ZC_BOT_SLEEP(showDelay + animation, &stage));

    // Built anew at each show, so the widgets' timed behaviours start over.
    makeXmlBots();

    const int answer = onShow();
    if (Closure<int()> call = onShowStartedCallback)
        return call();
    return answer;
}

// shown stays true and closed stays false until the hidden stage, so update keeps running while
// the window closes. The bots of a show still under way are not cleared here; mHideRequested only
// stops that show's final stage.
int ZCWindow::hide(int immediately)
{
    if (!shown)
        return 0;
    onHideBegin();
    if (Closure<void()> call = onHideBeginsCallback)
        call();
    animating = true;
    mHideRequested = true;

    float animation = hideTime;
    if (closeType == SH_MOMENTAL || immediately == 1) {
        showHideBots.add(ZOR::createTransformSleep(hideDelay, windowTransform, closeTo));
        animation = 0;
    } else if (closeType == SH_FADE) {
        const float from = 1, to = 0;
        showHideBots.add(new ZCBot_LerpTick<float>(hideTime, &from, &to, hideDelay,
                                                   Closure<void(const float*)>::bind<&ZCWindow::setGuiAlpha>(this)));
    } else {
        showHideBots.add(new ZOR::ZC_BOT_MOVE(windowTransform, closeTo.positionX, closeTo.positionY,
                                              windowTransform->positionZ, hideDelay, hideTime, 0));
    }
    fadeBackground(backgroundEnd, backgroundStart, animation, hideDelay);
    ZOR::ZS_HOOK stage;
    stage.userData = reinterpret_cast<intptr_t>(this);
    stage.function = &ZCWindow::hiddenStage;
    showHideBots.add(new ZOR::ZC_BOT_SLEEP(hideDelay + animation, &stage));

    const int answer = onHide();
    if (Closure<int()> call = onHideStartedCallback)
        return call();
    return answer;
}

int ZCWindow::shownStage(intptr_t self)
{
    reinterpret_cast<ZCWindow*>(self)->runShownStage();
    return 0;
}

int ZCWindow::hiddenStage(intptr_t self)
{
    reinterpret_cast<ZCWindow*>(self)->runHiddenStage();
    return 0;
}

void ZCWindow::runShownStage()
{
    // A hide that began during the show has the last word: a shorter hide
    // may already have closed the window, and a closed window is not shown.
    if (mHideRequested)
        return;
    animating = false;
    onShown();
    if (Closure<void()> call = onShownCallback)
        call();
}

// The flags and the placement are reset before onHidden and its callback, so a show called from
// either is not refused and starts from openFrom.
void ZCWindow::runHiddenStage()
{
    closed = true;
    animating = false;
    shown = false;
    placeAtOpenFrom();
    onHidden();
    if (Closure<void()> call = onHiddenCallback)
        call();
    // animating is true again if a handler above has reopened the window; its resources are then
    // kept, and unloadPending stays set for the next hide.
    if (unloadPending && loaded && !animating)
        unloadResources();
}

void ZCWindow::makeXmlBots()
{
    xmlBots.clear();
    for (const ZCPropertyMap& description : botDescriptions)
        makeXmlBot(description);
}

ZOR::ZC_GUI_OBJECT* ZCWindow::findControl(int id) const { return gui->root->findChild(id); }

int ZCWindow::closeSelf()
{
    ZCWindow* open = manager ? manager->findOpenWindow(name) : nullptr;
    return open ? open->hide(0) : 0;
}

// ---------------------------------------------------------------------------
// Frames, input and drawing

int ZCWindow::update()
{
    if (closed)
        return 0;
    xmlBots.update();
    showHideBots.update();
    gui->lastRecord = gui->root->dispatchUpdate();
    // showHideBots may have run the hidden stage just above. A window closed in this frame gets no
    // onUpdate, no window bot update and no timer step.
    if (closed)
        return 0;
    onUpdate();
    windowBots.update();
    timer += gFrameDelta;
    // The excess is dropped, not carried over: three deltas of 0.4 make 1.2, onTimer runs once and
    // counting restarts from 0.
    if (timer >= 1.0f) {
        onTimer();
        timer = 0;
    }
    return 2;
}

ZS_WINDOW_PRESS ZCWindow::onMouseDown(int code)
{
    ZS_WINDOW_PRESS press;
    if (animating) {
        press.taken = true;
        return press;
    }
    press.record = gui->root->dispatchMouseDown();
    lastRecord = press.record;
    windowBots.broadcast(ZOR::MSG_PRESS, 0, 0, 0, ZOR::codeAsData(code), 0);
    // A click reported on the press reaches onGuiEvent alone; the sound and onClickCallback are
    // handled only on release.
    if (press.record && press.record->code == ZOR::GUI_EVENT_CLICK)
        onGuiEvent(press.record->id);
    return press;
}

ZOR::ZS_GUI_EVENT* ZCWindow::onMouseUp(int code)
{
    if (animating)
        return nullptr;
    ZOR::ZS_GUI_EVENT* record = gui->root->dispatchMouseUp();
    lastRecord = record;
    windowBots.broadcast(ZOR::MSG_RELEASE, 0, 0, 0, ZOR::codeAsData(code), 0);
    if (record && record->code == ZOR::GUI_EVENT_CLICK) {
        const int id = record->id;
        if (Closure<void(const std::string&)> call = onSoundCallback)
            call(soundName(id));
        onGuiEvent(id);
        if (Closure<void(int)> call = onClickCallback)
            call(id);
    }
    return record;
}

ZOR::ZS_GUI_EVENT* ZCWindow::onMouseMove()
{
    if (animating)
        return nullptr;
    // The bots hear of a move before the GUI does; for a press or a release the GUI comes first.
    windowBots.broadcast(ZOR::MSG_MOVE, 0, 0, 0, nullptr, 0);
    lastRecord = gui->root->dispatchMouseMove();
    return lastRecord;
}

void ZCWindow::draw()
{
    if (background)
        background->draw();
    gui->draw();
    windowBots.draw();
    onDraw();
}

// ---------------------------------------------------------------------------
// Window bots

void ZCWindow::addWindowBot(ZOR::ZC_BASE* bot) { windowBots.add(bot); }

void ZCWindow::addBorrowedBot(ZOR::ZC_BASE* bot)
{
    if (!bot || std::find(mBorrowed.begin(), mBorrowed.end(), bot) != mBorrowed.end())
        return;
    mBorrowed.push_back(bot);
    windowBots.add(bot);
}

// Answers false for a bot that was not borrowed, so an owned one cannot be taken out this way.
// Call it before destroying a borrowed bot while the window lives on, since update and draw keep
// using windowBots.
bool ZCWindow::removeBorrowedBot(ZOR::ZC_BASE* bot)
{
    auto found = std::find(mBorrowed.begin(), mBorrowed.end(), bot);
    if (found == mBorrowed.end())
        return false;
    mBorrowed.erase(found);
    windowBots.detach(bot);
    return true;
}
