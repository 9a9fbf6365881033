#pragma once
// One step of a tutorial: a window that sends command strings when it shows
// and hides (setting the board and the controls up for the step), waits for
// what the step asks (certain cells opened, the hint, the store, the reset
// control, a purchase, the level won), takes a wrong move back with a flash
// of its error image, and hands over to the next step.
#include <string>
#include <vector>

#include "engine/core/property_map.h"
#include "engine/core/types.h"
#include "engine/scene/bots/bot_list.h"
#include "engine/scene/events/listener.h"
#include "engine/scene/windows/window.h"

namespace ZOR {
class ZC_EVENT_DISPATCHER;
class ZC_GUI_IMAGE;
}

class gcElement;

inline constexpr const char* kTutorialStepWindowType = "TWindow_TutorialStep";

class gcWindow_TutorialStep : public ZCWindow, public ZOR::gListener {
public:
    struct Message {
        std::string command;
        float delay = 0.0f;
    };

    gcWindow_TutorialStep();
    // Leaves the hub first when it goes while shown.
    ~gcWindow_TutorialStep() override;

    void onLoadXml(const pugi::xml_node& element) override;
    void onGuiLoaded(const pugi::xml_node&) override {}
    void onSettings(const pugi::xml_node& element) override;
    void onShowBegin() override;
    void onHideBegin() override;
    void onHidden() override;
    void onUpdate() override;
    void onGuiEvent(int id) override;

    bool isInStack() const;
    // The same step shown again: pending delayed messages are dropped, the
    // end messages sent, then the start messages run again.
    void start();

    // The event handlers of a shown step.
    void onOpenCorrect(const std::vector<gcElement*>* cells);
    void onOpenWrong(const std::vector<gcElement*>* cells);
    void onAction(const std::string& word);
    void onItemBought(std::string item);

    ZCPropertyMap settings;
    ZOR::ZC_BOT_LIST messageBots;
    std::vector<Message> messagesStart;
    std::vector<Message> messagesEnd;
    bool hasFinishElements = false;
    std::vector<ZOR::ZS_POINT> finishElements;
    std::vector<ZOR::ZS_POINT> remainingElements;
    std::vector<std::string> finishActions;
    ZOR::ZC_GUI_IMAGE* errorImage = nullptr;
    float errorTime = 0.0f;
    ZOR::ZS_COLORf errorColorStart;
    ZOR::ZS_COLORf errorColorEnd;
    // A wrong move waits here for the step's update: the undo frees the
    // command whose cells the event is still handing round.
    bool undoPending = false;

private:
    bool hasAction(const std::string& word) const;
    void sendStartMessages();
    void sendEndMessages();
    void undoAndFlash();
    void flash(const ZOR::ZS_COLORf& from, const ZOR::ZS_COLORf& to, bool thereAndBack);
    void setErrorColor(const ZOR::ZS_COLORf* colour);
    void showErrorImage(bool show);

    ZOR::ZC_EVENT_DISPATCHER* mHub = nullptr;  // the hub it registered with while shown
    // From the show's beginning to the hide's: a hiding step still hears the
    // hub until it has gone, but must not advance or undo again.
    bool mActive = false;
};

ZCWindow* createTutorialStepWindow();
