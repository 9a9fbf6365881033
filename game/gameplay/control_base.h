#pragma once
// The on-screen controls beside the board: what they share. Each control is
// described by its own file (named in the gameplay file), draws itself,
// takes mouse input, obeys "control" commands and tells its delegates when
// it acts.
#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/render/sprite.h"
#include "engine/core/render/transform.h"
#include "engine/scene/events/listener.h"

namespace pugi {
class xml_document;
class xml_node;
}

namespace ZOR {
class ZC_EVENT_DISPATCHER;
}

class gcGameplayServices;

enum gcControlId : int {
    CONTROL_CHECK_MODE = 0,
    CONTROL_HINT = 1,
    CONTROL_PAUSE = 2,
    CONTROL_STORE = 3,
    CONTROL_RESET_SELECTION = 4,
};

class gcControl_Delegate {
public:
    virtual ~gcControl_Delegate() = default;
    virtual void onControlAction(int controlId) = 0;
};

class gcControl_Base : public ZOR::gListener {
public:
    using Tokens = std::deque<std::string>;

    // Input answers: not taken, or taken.
    static constexpr int kNotTaken = 0;
    static constexpr int kTaken = -109;

    // Hears the level start (event 4) through `hub`, which must outlive it.
    gcControl_Base(const std::string& name, int id, ZOR::ZC_EVENT_DISPATCHER* hub);
    virtual ~gcControl_Base();
    gcControl_Base(const gcControl_Base&) = delete;
    gcControl_Base& operator=(const gcControl_Base&) = delete;

    virtual bool load() = 0;
    virtual void setBlocked(bool value) { blocked = value; }
    virtual void draw();
    virtual int update() { return 0; }
    virtual int mouseMove() { return kNotTaken; }
    virtual int mouseUp(int /*button*/) { return kNotTaken; }
    virtual int mouseDown(int /*button*/) { return kNotTaken; }
    virtual void applyScreenScale();
    virtual void show();
    virtual void hide();
    // "is_block", bool and "visible", bool.
    virtual void command(const Tokens& tokens);
    virtual void commandString(const std::string& text);
    virtual void reset() {}

    void addDelegate(gcControl_Delegate* delegate);
    void tellDelegates(int controlId);

    std::string name;
    int id;
    bool blocked = false;
    ZOR::ZS_TRANSFORM3_AUTO transform;
    std::unique_ptr<ZOR::G_SPRITE> background;  // may be absent
    bool shown = false;
    bool visible = true;
    std::vector<gcControl_Delegate*> delegates;  // not owned
    gcGameplayServices* services = nullptr;      // not owned; may be null

protected:
    // The control's file under its gameplay-file key; the loading-error box
    // ends the process when it is missing. Released by the caller.
    static pugi::xml_document* loadFile(const std::string& key);
    // "background" and "TRANSFORM" of the four buttons.
    void loadFrame(const pugi::xml_node& root);
    // A float attribute; a missing one keeps the value, text that is no number gives 0.
    static void readFloat(const pugi::xml_node& root, const char* name, float& value);

private:
    void onLevelStarted();

    ZOR::ZC_EVENT_DISPATCHER* hub_;
};

// The first element child of a document: a control file's root.
pugi::xml_node controlRoot(const pugi::xml_document& document);
