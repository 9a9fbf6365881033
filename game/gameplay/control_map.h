#pragma once
// The five gameplay controls by id, in id order: the gameplay passes them
// frames, input and "control" commands, and reads the tool switch.
#include <deque>
#include <map>
#include <string>

#include "engine/scene/events/closure.h"
#include "game/gameplay/control_base.h"

class gcControl_CheckMode;
class gcControl_ButtonHint;
class gcControl_ButtonPause;
class gcControl_ButtonStore;
class gcControl_ButtonResetSelection;

class gcControlMap {
public:
    using Tokens = std::deque<std::string>;

    gcControlMap(ZOR::ZC_EVENT_DISPATCHER* hub, Closure<void()> useHint);
    ~gcControlMap();
    gcControlMap(const gcControlMap&) = delete;
    gcControlMap& operator=(const gcControlMap&) = delete;

    // Each control's load in id order; false at the first that fails.
    bool load();
    void setDelegate(gcControl_Delegate* delegate);
    void setServices(gcGameplayServices* services);
    // In id order, up to the first non-zero answer, which they return.
    int update();
    int mouseDown(int button);
    int mouseUp(int button);
    int mouseMove();
    void show();
    void hide();
    // The tokens after "control": "is_block", bool for all five, otherwise
    // each control hears the tokens that follow its own name.
    void command(const Tokens& tokens);
    bool isSquareTool() const;
    // The hint count on the hint button; with none left the store button comes.
    void setHintCount(int n);
    // Hint, store, reset selection, tool switch, pause.
    void draw();

    gcControl_CheckMode* checkMode;
    gcControl_ButtonHint* hint;
    gcControl_ButtonPause* pause;
    gcControl_ButtonStore* store;
    gcControl_ButtonResetSelection* resetSelection;
    std::map<int, gcControl_Base*> controls;  // owned
};
