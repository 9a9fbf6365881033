/*
 * A tutorial window that steers the game with commands as it shows and hides, and moves on once
 * the player has done what its XML asks. Loading fills the messages and the finish conditions.
 * Showing joins the screen's event hub, whose events then either ask the tutorial manager for the
 * next step or mark a move to be undone at the next update. mActive limits this to the time from
 * the start of showing to the start of hiding.
 */
#include "game/app/tutorial/tutorial_step.h"

#include <algorithm>

#include <pugixml.hpp>

#include "engine/core/render/animation.h"
#include "engine/core/text/conversions.h"
#include "engine/scene/bots/lerp_tick_bot.h"
#include "engine/scene/events/event_dispatcher.h"
#include "engine/scene/gui/gui_image.h"
#include "engine/scene/windows/window_manager.h"
#include "game/app/screens/level_screen_host.h"
#include "game/app/screens/screen_state.h"
#include "game/app/screens/screen_support.h"
#include "game/app/tutorial/tutorial_manager.h"
#include "game/gameplay/element.h"
#include "game/gameplay/message_bot.h"

ZCWindow* createTutorialStepWindow() { return new gcWindow_TutorialStep; }

namespace {

using ColorBot = ZCBot_LerpTick<ZOR::ZS_COLORf>;

// The packed value is read as alpha, red, green, blue from the top byte down: 0xFF804000 gives
// alpha 1, red about 0.502, green about 0.251 and blue 0.
ZOR::ZS_COLORf colorFromHex(const std::string& text) {
    const ZOR::ZS_COLOR packed = hexTextToColor(text);
    ZOR::ZS_COLORf colour;
    colour.a = float((packed >> 24) & 0xFF) / 255.0f;
    colour.r = float((packed >> 16) & 0xFF) / 255.0f;
    colour.g = float((packed >> 8) & 0xFF) / 255.0f;
    colour.b = float(packed & 0xFF) / 255.0f;
    return colour;
}

std::vector<gcWindow_TutorialStep::Message> readMessages(const pugi::xml_node& list) {
    std::vector<gcWindow_TutorialStep::Message> messages;
    for (pugi::xml_node child : list.children()) {
        // Comments and text between the elements are passed over; the messages keep the order of
        // the XML.
        if (child.type() != pugi::node_element) continue;
        gcWindow_TutorialStep::Message message;
        message.command = child.attribute("value").value();
        parseFloat(child.attribute("delay").value(), message.delay);
        messages.push_back(message);
    }
    return messages;
}

// Makes one plain function per word, so a closure needs nothing but the step's pointer to know
// which action was heard.
template <const char* Word>
void actionHeard(void* step) {
    static_cast<gcWindow_TutorialStep*>(step)->onAction(Word);
}

// These words are arrays because they serve as template arguments, which a string literal cannot
// be. The two pointers at the end are only used as ordinary text.
constexpr char kUseReset[] = "use_reset";
constexpr char kUseHint[] = "use_hint";
constexpr char kUseStore[] = "use_store";
constexpr char kCloseStore[] = "close_store";
constexpr char kLevelDidComplete[] = "level_did_complete";
constexpr const char* kBuyPrefix = "buy::";
constexpr const char* kUndo = "gameplay::process::undo";

}  // namespace

// The handlers are only registered with the window here; events arrive once onShowBegin has added
// it to the hub.
gcWindow_TutorialStep::gcWindow_TutorialStep() {
    using Cells = void(const std::vector<gcElement*>*);
    listen<Cells>(ZOR::EV_OPEN_COMMAND_CORRECT, Closure<Cells>::bind<&gcWindow_TutorialStep::onOpenCorrect>(this));
    listen<Cells>(ZOR::EV_OPEN_COMMAND_WRONG, Closure<Cells>::bind<&gcWindow_TutorialStep::onOpenWrong>(this));
    listen<void()>(ZOR::EV_SELECTION_CLEARED, Closure<void()>{this, actionHeard<kUseReset>});
    listen<void()>(ZOR::EV_HINT_APPLIED, Closure<void()>{this, actionHeard<kUseHint>});
    listen<void()>(ZOR::EV_STORE_OPENED, Closure<void()>{this, actionHeard<kUseStore>});
    listen<void()>(ZOR::EV_STORE_CLOSED, Closure<void()>{this, actionHeard<kCloseStore>});
    listen<void()>(ZOR::EV_FINISH_WINDOW_OPENED, Closure<void()>{this, actionHeard<kLevelDidComplete>});
    listen<void(std::string)>(ZOR::EV_ITEM_BOUGHT,
                              Closure<void(std::string)>::bind<&gcWindow_TutorialStep::onItemBought>(this));
}

gcWindow_TutorialStep::~gcWindow_TutorialStep() {
    // A window deleted while still showing would otherwise leave the hub, and below it the
    // manager, pointing at freed memory.
    if (mHub) mHub->removeListener(this);
    messageBots.clear();
    gcTutorialManager& tutorials = gcTutorialManager::instance();
    if (tutorials.currentWindow == this) tutorials.currentWindow = nullptr;
}

void gcWindow_TutorialStep::onLoadXml(const pugi::xml_node& element) {
    messagesStart = readMessages(element.child("messages_start"));
    messagesEnd = readMessages(element.child("messages_end"));
    pugi::xml_node finish = element.child("finish");
    hasFinishElements = false;
    // Without a finish node no move or action ends the step, and moves are neither counted nor
    // undone.
    if (!finish) return;
    if (pugi::xml_node elements = finish.child("elements")) {
        hasFinishElements = true;
        finishElements = parsePointList(elements.attribute("value").value());
    }
    // Starts at the first action and takes each element after it whatever its name, so the
    // elements node belongs before the actions.
    for (pugi::xml_node action = finish.child("action"); action; action = action.next_sibling())
        if (action.type() == pugi::node_element) finishActions.push_back(action.attribute("value").value());
}

void gcWindow_TutorialStep::onSettings(const pugi::xml_node& element) {
    settings.loadXml(element);
    // error_time switches the whole error flash: without it neither the colours nor the image are
    // read.
    if (!settings.has("error_time")) return;
    errorTime = settings.getFloat("error_time");
    errorColorStart = colorFromHex(settings.getText("error_color_start"));
    errorColorEnd = colorFromHex(settings.getText("error_color_end"));
    // The controls must exist by now. A control that is not an image gives null, which later uses
    // test for.
    errorImage = dynamic_cast<ZOR::ZC_GUI_IMAGE*>(findControl(settings.getInt("error_id")));
    showErrorImage(false);
}

bool gcWindow_TutorialStep::isInStack() const { return settings.has("is_in_stack") && settings.getInt("is_in_stack") != 0; }

void gcWindow_TutorialStep::onShowBegin() {
    mHub = screenEventHub();
    if (mHub) mHub->addListener(this);
    // Copied afresh on each showing, because onOpenCorrect crosses cells off this list and leaves
    // finishElements whole.
    remainingElements = finishElements;
    undoPending = false;
    mActive = true;
    showErrorImage(false);
    sendStartMessages();
}

void gcWindow_TutorialStep::onHideBegin() {
    // The window stays on the hub until onHidden, so this flag is what makes it ignore events
    // while it hides.
    mActive = false;
    // A move taken back after the step has gone would take the next step's.
    undoPending = false;
    sendEndMessages();
}

void gcWindow_TutorialStep::onHidden() {
    if (mHub) mHub->removeListener(this);
    // Cleared so that the destructor does not leave the hub a second time.
    mHub = nullptr;
}

void gcWindow_TutorialStep::onUpdate() {
    // Event handlers only set the flag, and the undo runs here, outside the event that reported
    // the move. Several reports before one update lead to a single undo. The flag drops first, so
    // a request raised during the undo is kept for the next update.
    if (undoPending) {
        undoPending = false;
        undoAndFlash();
    }
    messageBots.update();
}

// Restarts the messages without reopening the window: delayed ones still waiting are dropped, then
// the end messages go out before the start messages, as if the step had hidden and shown.
void gcWindow_TutorialStep::start() {
    messageBots.clear();
    sendEndMessages();
    sendStartMessages();
}

void gcWindow_TutorialStep::onGuiEvent(int id) {
    if (settings.has("button_next") && settings.getInt("button_next") == id) {
        gcTutorialManager::instance().showNextStep();
        return;
    }
    if (settings.has("button_start_game") && settings.getInt("button_start_game") == id)
        runAfterFade(manager, nullptr, [](void*) { gcTutorialManager::instance().startGame(); });
}

void gcWindow_TutorialStep::sendStartMessages() {
    for (const Message& message : messagesStart) {
        // Only delayed messages wait, and onUpdate moves them along. With delays 0, 1.5 and 0 the
        // first and third go out within this call and the second later.
        if (message.delay == 0.0f)
            sendScreenCommand(message.command);
        else
            messageBots.add(new gcBot_Message(message.command, gLevelScreenHost, message.delay));
    }
}

// Delays are not looked at here; the end messages all go at once, in order.
void gcWindow_TutorialStep::sendEndMessages() {
    for (const Message& message : messagesEnd) sendScreenCommand(message.command);
}

bool gcWindow_TutorialStep::hasAction(const std::string& word) const {
    return std::find(finishActions.begin(), finishActions.end(), word) != finishActions.end();
}

void gcWindow_TutorialStep::onOpenCorrect(const std::vector<gcElement*>* cells) {
    if (!mActive) return;
    // Completing the level takes ordinary moves, so correct ones are let through.
    if (hasAction(kLevelDidComplete)) return;
    // The step waits for some other action, so even a correct move is taken back.
    if (!finishActions.empty()) {
        undoPending = true;
        return;
    }
    if (!hasFinishElements) return;
    if (cells) {
        for (const gcElement* cell : *cells) {
            // A point's x is the column and its y the row. With (2,1) and (3,1) remaining, opening
            // column 2 of row 1 leaves (3,1). Cells that are not on the list are ignored, and each
            // cell crosses off one entry at most.
            auto found = std::find_if(remainingElements.begin(), remainingElements.end(), [cell](const ZOR::ZS_POINT& p) {
                return p.x == cell->column && p.y == cell->row;
            });
            if (found != remainingElements.end()) remainingElements.erase(found);
        }
    }
    if (remainingElements.empty()) gcTutorialManager::instance().showNextStep();
}

void gcWindow_TutorialStep::onOpenWrong(const std::vector<gcElement*>*) {
    // A step with any finish condition takes wrong moves back, one that waits for the level's
    // completion included; a step with none lets them stand.
    if (mActive && (!finishActions.empty() || hasFinishElements)) undoPending = true;
}

void gcWindow_TutorialStep::onAction(const std::string& word) {
    if (mActive && hasAction(word)) gcTutorialManager::instance().showNextStep();
}

void gcWindow_TutorialStep::onItemBought(std::string item) {
    // Buying an item called "hint" needs the finish action "buy::hint".
    if (mActive && hasAction(kBuyPrefix + item)) gcTutorialManager::instance().showNextStep();
}

void gcWindow_TutorialStep::undoAndFlash() {
    sendScreenCommand(kUndo);
    // Without an error image the move is still undone, just with no flash.
    if (!errorImage) return;
    showErrorImage(true);
    // Set directly, so the colour does not depend on when the bot first ticks.
    setErrorColor(&errorColorStart);
    flash(errorColorStart, errorColorEnd, true);
}

void gcWindow_TutorialStep::flash(const ZOR::ZS_COLORf& from, const ZOR::ZS_COLORf& to, bool thereAndBack) {
    auto* bot = new ColorBot(errorTime, &from, &to, 0.0f, Closure<void(const ZOR::ZS_COLORf*)>::bind<&gcWindow_TutorialStep::setErrorColor>(this));
    // The way back is a second bot with the colours swapped and no callback, which ends the chain:
    // an errorTime of 0.5 makes 1.0 for both ways. The image stays visible in its start colour
    // until the next showing hides it.
    if (thereAndBack)
        bot->callback = {this, [](void* self) {
                             auto* step = static_cast<gcWindow_TutorialStep*>(self);
                             step->flash(step->errorColorEnd, step->errorColorStart, false);
                         }};
    addWindowBot(bot);
}

void gcWindow_TutorialStep::setErrorColor(const ZOR::ZS_COLORf* colour) {
    if (errorImage && errorImage->animation) errorImage->animation->mesh.setColor(colour->toARGB());
}

void gcWindow_TutorialStep::showErrorImage(bool show) {
    if (errorImage) errorImage->setVisible(show);
}
