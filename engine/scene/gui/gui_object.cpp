/*
 * Holds the widget tree and carries input through it. dispatch asks the children in order, depth
 * first, and an object handles the input itself only if no child answered; the first answer stops
 * the search and travels up to the caller. Answers such as a press also mark each ancestor on the
 * way as focused and clear its other branches. Visibility, focus, alpha and the enabled flag are
 * pushed down to every descendant.
 */
#include "engine/scene/gui/gui_object.h"

#include "engine/core/render/transform.h"
#include "engine/core/platform/input.h"

namespace ZOR {

namespace {

// Answers that move the focus mark onto the answering branch.
bool takesFocus(int code)
{
    return code == 2 || code == GUI_EVENT_PRESS || code == GUI_EVENT_CLICK || code == GUI_EVENT_EDIT_FOCUS;
}

}  // namespace

ZC_GUI_OBJECT::ZC_GUI_OBJECT(int id) : transform(new ZS_TRANSFORM3)
{
    event.id = id;
}

ZC_GUI_OBJECT::~ZC_GUI_OBJECT()
{
    // Children go first, as their transforms point at this one.
    for (ZC_GUI_OBJECT* child : children)
        delete child;
    delete transform;
}

void ZC_GUI_OBJECT::setPosition(float x, float y, float z)
{
    transform->positionX = x;
    transform->positionY = y;
    transform->positionZ = z;
}

void ZC_GUI_OBJECT::setEnabled(bool value)
{
    enabled = value;
    for (ZC_GUI_OBJECT* child : children)
        child->setEnabled(value);
}

ZS_GUI_EVENT* ZC_GUI_OBJECT::ownAnswer(Input input)
{
    switch (input) {
    case Input::Update: return update();
    case Input::Up: return onMouseUp();
    case Input::Down: return onMouseDown();
    case Input::Move: return onMouseMove();
    }
    return nullptr;
}

ZS_GUI_EVENT* ZC_GUI_OBJECT::dispatch(Input input)
{
    // A disabled object cuts off its whole branch, updates included.
    if (!enabled)
        return nullptr;
    if (input == Input::Move) {
        // Without a mouse position the last cursor stays.
        if (gMousePos) {
            cursorX = float(gMousePos->x);
            cursorY = float(gMousePos->y);
        }
    }
    size_t winner = 0;
    ZS_GUI_EVENT* answer = nullptr;
    for (; winner < children.size(); ++winner) {
        answer = children[winner]->dispatch(input);
        if (answer)
            break;
    }
    if (!answer)
        return ownAnswer(input);
    if (takesFocus(answer->code)) {
        focus = true;
        // An update answer only clears the siblings before the winner: the
        // ones after it were not asked this frame.
        const size_t end = input == Input::Update ? winner : children.size();
        // Say child 1 of 3 answers: a press clears children 0 and 2, an update only child 0.
        for (size_t i = 0; i < end; ++i)
            if (i != winner)
                children[i]->setFocusTree(false);
    }
    return answer;
}

ZS_GUI_EVENT* ZC_GUI_OBJECT::dispatchUpdate()
{
    return dispatch(Input::Update);
}

ZS_GUI_EVENT* ZC_GUI_OBJECT::dispatchMouseUp()
{
    return dispatch(Input::Up);
}

ZS_GUI_EVENT* ZC_GUI_OBJECT::dispatchMouseDown()
{
    return dispatch(Input::Down);
}

ZS_GUI_EVENT* ZC_GUI_OBJECT::dispatchMouseMove()
{
    return dispatch(Input::Move);
}

void ZC_GUI_OBJECT::drawTree()
{
    if (!visible)
        return;
    draw();
    for (ZC_GUI_OBJECT* child : children)
        child->drawTree();
}

void ZC_GUI_OBJECT::setVisible(bool value)
{
    visible = value;
    // The container draws each level flat and asks no parent, so every descendant needs the flag
    // itself.
    for (ZC_GUI_OBJECT* child : children)
        child->setVisible(value);
}

void ZC_GUI_OBJECT::setFocusTree(bool value)
{
    focus = value;
    for (ZC_GUI_OBJECT* child : children)
        child->setFocusTree(value);
}

void ZC_GUI_OBJECT::setAlphaTree(float value)
{
    // Stored as well as applied, because loadResources puts it on meshes made later.
    alpha = value;
    for (ZC_GUI_OBJECT* child : children)
        child->setAlphaTree(value);
    setAlpha(value);
}

ZC_GUI_OBJECT* ZC_GUI_OBJECT::findChild(int id)
{
    // Depth first, so with duplicate ids the first match in that order wins; the object's own id
    // is not tested.
    for (ZC_GUI_OBJECT* child : children) {
        if (child->event.id == id)
            return child;
        if (ZC_GUI_OBJECT* found = child->findChild(id))
            return found;
    }
    return nullptr;
}

void ZC_GUI_OBJECT::loadResourcesTree()
{
    loadResources();
    for (ZC_GUI_OBJECT* child : children)
        child->loadResourcesTree();
}

void ZC_GUI_OBJECT::releaseResourcesTree()
{
    releaseResources();
    for (ZC_GUI_OBJECT* child : children)
        child->releaseResourcesTree();
}

void ZC_GUI_OBJECT::addChild(ZC_GUI_OBJECT* child)
{
    if (!child)
        return;
    // From here the destructor deletes the child, so it must have no other owner. A container's
    // levels need rebuildLevels before they draw it.
    child->parent = this;
    child->transform->parent = transform;
    children.push_back(child);
}

}  // namespace ZOR
