#pragma once
// A screen of the game: a GUI tree read from a window file, how it opens and
// closes (at once, by a fade or sliding in from a side), its place, layer and
// modality, a background with a colour fade, timed behaviours for its
// widgets and the sounds of its buttons. The window manager owns the windows
// and routes input, frames and drawing to them; subclasses react to clicks
// through onGuiEvent.
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "engine/core/property_map.h"
#include "engine/core/render/transform.h"
#include "engine/core/types.h"
#include "engine/scene/bots/bot_list.h"
#include "engine/scene/events/closure.h"
#include "engine/scene/gui/gui_container.h"

namespace pugi {
class xml_node;
}

namespace ZOR {
class G_SPRITE;
class ZC_BASE;
}

class ZCWindowManager;

// How a window opens and closes ("_typeOpen", "_typeClose").
enum WindowShowType : int {
    SH_MOMENTAL = 0,
    SH_FADE = 1,
    SH_MOVE_UP = 2,
    SH_MOVE_DOWN = 3,
    SH_MOVE_LEFT = 4,
    SH_MOVE_RIGHT = 5,
    SH_IN_PLACE = 6,  // any other text: no motion, no fade, over the time
};

// Where "_position" puts it ("_typePos").
enum WindowPositionType : int {
    POS_MIDDLE_SCREEN = 0,
    POS_IN_PIX = 1,
    POS_FRACTIONS = 2,  // any other text
};

int parseShowType(const std::string& text);
int parsePositionType(const std::string& text);

// A press answer: taken while the window animates, or the record of the
// control that took it (none when no control did).
struct ZS_WINDOW_PRESS {
    bool taken = false;
    ZOR::ZS_GUI_EVENT* record = nullptr;
    explicit operator bool() const { return taken || record; }
};

class ZCWindow {
public:
    ZCWindow();
    ZCWindow(const ZCWindow&) = delete;
    ZCWindow& operator=(const ZCWindow&) = delete;
    // Deletes the bots of the three lists but the borrowed window bots, the
    // GUI, the background and the transforms.
    virtual ~ZCWindow();

    virtual void draw();
    virtual ZS_WINDOW_PRESS onMouseDown(int code);
    virtual ZOR::ZS_GUI_EVENT* onMouseUp(int code);
    virtual ZOR::ZS_GUI_EVENT* onMouseMove();

    // Hooks; they do nothing here.
    virtual void onLoadXml(const pugi::xml_node&) {}
    virtual void onGuiLoaded(const pugi::xml_node&) {}
    virtual void onSettings(const pugi::xml_node&) {}
    virtual void onShowBegin() {}
    virtual int onShow() { return 1; }
    virtual void onShown() {}
    virtual void onHideBegin() {}
    virtual int onHide() { return 1; }
    virtual void onHidden() {}
    virtual void onDeactivated() {}
    virtual void onActivated() {}
    virtual void refresh() {}
    virtual void onLoaded() {}
    virtual void onUnloaded() {}
    virtual void onDraw() {}
    virtual void onUpdate() {}
    virtual void onTimer() {}
    virtual void onGuiEvent(int id) = 0;

    // 0: take me off the open stack; 1: end the manager's pass; 2: go on.
    virtual int update();

    // Reads the window file's element; the creator then places the window
    // with computeOffscreenPositions.
    void loadXml(const pugi::xml_node& element);
    void computeOffscreenPositions();
    // Once until unloaded: textures of the GUI and the background.
    void loadResources();
    // Gives them back (the manager's unload, or the end of a hide).
    void unloadResources();
    // 1 = at once, without animation. A shown window, or for hide a window
    // that is not shown, answers 0 and nothing changes.
    int show(int immediately);
    int hide(int immediately);

    // The click sound of a control, or "".
    std::string soundName(int id) const;

    // The window bots: owned ones are deleted with the window; borrowed ones
    // (a grid embedded in a screen, or one that belongs to a pack) are left
    // alone, so a screen's own member may go before the window's base does.
    void addWindowBot(ZOR::ZC_BASE* bot);
    void addBorrowedBot(ZOR::ZC_BASE* bot);
    bool removeBorrowedBot(ZOR::ZC_BASE* bot);

    bool isClosed() const { return closed; }
    bool isShown() const { return shown; }
    bool isAnimating() const { return animating; }

    ZCWindowManager* manager = nullptr;
    ZOR::ZC_GUI_CONTAINER* gui;  // owned
    ZOR::ZS_GUI_EVENT* lastRecord = nullptr;
    ZOR::G_SPRITE* background = nullptr;  // owned
    std::string name = "gWidnow";
    ZOR::ZS_TRANSFORM3_AUTO* windowTransform;  // owned; the GUI root hangs under it
    ZOR::ZS_TRANSFORM3_AUTO openFrom;
    ZOR::ZS_TRANSFORM3_AUTO shownAt;
    ZOR::ZS_TRANSFORM3_AUTO closeTo;
    ZOR::ZC_BOT_LIST xmlBots;
    ZOR::ZC_BOT_LIST windowBots;
    ZOR::ZC_BOT_LIST showHideBots;
    int openType = SH_MOVE_DOWN;
    int closeType = SH_MOVE_DOWN;
    int positionType = POS_MIDDLE_SCREEN;
    bool closed = false;
    bool modal = false;
    bool shown = false;
    bool loaded = false;
    bool active = false;
    bool animating = false;
    bool unloadPending = false;
    uint32_t layer = 0;
    float showTime = 0.5f;
    float hideTime = 0.5f;
    float showDelay = 0.0f;
    float hideDelay = 0.0f;
    ZOR::ZS_COLOR backgroundStart = 0xFFFFFFFF;
    ZOR::ZS_COLOR backgroundEnd = 0xFFFFFFFF;
    std::vector<ZCPropertyMap> botDescriptions;
    std::map<int, std::string> clickSounds;
    float timer = 0.0f;

    // Set by the game; each is copied before it is called, so a callback may
    // clear or replace itself.
    Closure<void(int)> onClickCallback;
    Closure<void()> onShowBeginsCallback;
    Closure<int()> onShowStartedCallback;
    Closure<void()> onShownCallback;
    Closure<void()> onHideBeginsCallback;
    Closure<int()> onHideStartedCallback;
    Closure<void()> onHiddenCallback;
    Closure<void()> onDeactivatedCallback;
    Closure<void()> onActivatedCallback;
    Closure<void(const std::string&)> onSoundCallback;  // the manager sets it

protected:
    // The widget of that id in the window's tree, or null.
    ZOR::ZC_GUI_OBJECT* findControl(int id) const;
    // The stock windows close by hiding the open window of their name; the
    // answer is the hide's, 0 when none is open.
    int closeSelf();

private:
    static int shownStage(intptr_t self);
    static int hiddenStage(intptr_t self);
    void runShownStage();
    void runHiddenStage();
    void makeXmlBots();
    void makeXmlBot(const ZCPropertyMap& description);
    void readGui(const pugi::xml_node& element);
    void readBackground(const pugi::xml_node& element);
    void readSounds(const pugi::xml_node& element);
    void fadeBackground(ZOR::ZS_COLOR from, ZOR::ZS_COLOR to, float time, float delay);
    void setGuiAlpha(const float* value);
    void placeAtOpenFrom();

    std::vector<ZOR::ZC_BASE*> mBorrowed;
    bool mHideRequested = false;  // a hide has begun since the last show
};
