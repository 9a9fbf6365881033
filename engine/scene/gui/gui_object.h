#pragma once
// The node of the GUI tree and the base of every widget. Input and the
// per-frame update run recursively from a root; the answer is the event
// record of the widget that took it.
#include <cstdint>
#include <vector>

namespace ZOR {

struct ZS_HOOK;
struct ZS_TRANSFORM3;

// The event codes a widget answers with.
enum GuiEventCode : int {
    GUI_EVENT_NONE = 0,
    GUI_EVENT_HOVER_ENTER = 3,
    GUI_EVENT_HOVER_LEAVE = 4,
    GUI_EVENT_PRESS = 7,
    GUI_EVENT_CLICK = 8,  // the only code a window hands to its click handler
    GUI_EVENT_DRAG = 9,
    GUI_EVENT_VALUE_CHANGED = 10,
    GUI_EVENT_EDIT_FOCUS = 11,
};

// Widget kinds; only the text label's is ever tested.
enum GuiTypeCode : int {
    GUI_TYPE_NONE = 0,
    GUI_TYPE_BUTTON = 1,
    GUI_TYPE_CHECKBOX = 2,
    GUI_TYPE_LINEBOX = 4,
    GUI_TYPE_PROGRESS_BAR = 5,
    GUI_TYPE_PANEL = 7,
    GUI_TYPE_IMAGE = 9,
    GUI_TYPE_SLIDER = 11,
    GUI_TYPE_LABEL = 13,
    GUI_TYPE_LISTBOX = 14,
    GUI_TYPE_PANEL9 = 15,
    GUI_TYPE_SWITCH = 16,
};

// Which control answered, and how. It lives inside its widget and is
// overwritten by the widget's next operation.
struct ZS_GUI_EVENT {
    int id = 0;
    int code = GUI_EVENT_NONE;
};

class ZC_GUI_OBJECT {
public:
    explicit ZC_GUI_OBJECT(int id);
    ZC_GUI_OBJECT(const ZC_GUI_OBJECT&) = delete;
    ZC_GUI_OBJECT& operator=(const ZC_GUI_OBJECT&) = delete;
    // Deletes the children and the transform.
    virtual ~ZC_GUI_OBJECT();

    // Each answers its own event record, or null when it took nothing.
    virtual ZS_GUI_EVENT* update() { return nullptr; }
    // Draws this object only; the container or drawTree draws the children.
    virtual void draw() {}
    virtual ZS_GUI_EVENT* onMouseUp() { return nullptr; }
    virtual ZS_GUI_EVENT* onMouseDown() { return nullptr; }
    virtual ZS_GUI_EVENT* onMouseMove() { return nullptr; }
    virtual float getWidth() { return 0.0f; }
    virtual float getHeight() { return 0.0f; }
    // Objects drawn with the same key (an image's texture) are kept together.
    virtual uintptr_t getBatchKey() { return 0; }
    virtual void setPosition(float x, float y, float z);
    virtual void setSize(int, int) {}
    // Passes the flag on to every child.
    virtual void setEnabled(bool value);
    virtual void loadResources() {}
    virtual void releaseResources() {}
    virtual void setAlpha(float) {}

    // The subtree's answer: children first, in order, the first answer wins;
    // a disabled object and its subtree take nothing.
    ZS_GUI_EVENT* dispatchUpdate();
    ZS_GUI_EVENT* dispatchMouseUp();
    ZS_GUI_EVENT* dispatchMouseDown();
    ZS_GUI_EVENT* dispatchMouseMove();

    void drawTree();
    void setVisible(bool value);
    void setFocusTree(bool value);
    // Every object's setAlpha runs after those of its whole subtree.
    void setAlphaTree(float value);
    // Depth-first, pre-order among the descendants; never this object.
    ZC_GUI_OBJECT* findChild(int id);
    void loadResourcesTree();
    void releaseResourcesTree();

    // Takes ownership of the child and places it in this object's space.
    void addChild(ZC_GUI_OBJECT* child);

    // The record when its code is set, else null: what a widget answers.
    ZS_GUI_EVENT* answer() { return event.code != GUI_EVENT_NONE ? &event : nullptr; }
    ZS_GUI_EVENT* answer(int code)
    {
        event.code = code;
        return answer();
    }

    ZS_GUI_EVENT event;  // event.id is the widget's GUI id
    int tag = 0;
    ZC_GUI_OBJECT* parent = nullptr;
    std::vector<ZC_GUI_OBJECT*> children;  // owned, in load order
    ZS_HOOK* hoverEnterHook = nullptr;
    ZS_HOOK* hoverLeaveHook = nullptr;
    ZS_HOOK* pressHook = nullptr;
    ZS_HOOK* clickHook = nullptr;
    int typeCode = GUI_TYPE_NONE;
    bool visible = true;
    bool enabled = true;
    bool focus = false;
    ZS_TRANSFORM3* transform;  // owned
    float cursorX = 0.0f;
    float cursorY = 0.0f;
    float alpha = 1.0f;

private:
    enum class Input { Update, Up, Down, Move };
    ZS_GUI_EVENT* dispatch(Input input);
    ZS_GUI_EVENT* ownAnswer(Input input);
};

}  // namespace ZOR
