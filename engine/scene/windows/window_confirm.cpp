/*
 * Fills a question window's message from a format and turns its three buttons into answers for two
 * callbacks, after which the window closes.
 */
#include "engine/scene/windows/window_confirm.h"

#include "engine/scene/windows/window_manager.h"
#include "engine/scene/windows/window_widgets.h"

ZCWindow* createConfirmWindow() { return new ZCWindow_Confirm; }

void ZCWindow_Confirm::onGuiLoaded(const pugi::xml_node&)
{
    ZOR::ZC_GUI_OBJECT* label = findControl(ID_MESSAGE);
    messageLabel = isTextLabel(label) ? label : nullptr;
}

void ZCWindow_Confirm::setMessage(std::initializer_list<FormatArg> args)
{
    if (!messageLabel)
        return;
    // Must be saved before setLabelText overwrites the label; otherwise a second call would format
    // the previous message, its placeholders already gone.
    if (messageFormat.empty())
        messageFormat = labelText(messageLabel);
    ZOR::WChar buffer[kMessageCapacity];
    formatWideV(buffer, kMessageCapacity, messageFormat.c_str(), args.begin(), static_cast<int>(args.size()));
    setLabelText(messageLabel, ZOR::WString(buffer));
}

// Both callbacks run before the window starts to hide. No, for example, sends 0 to onAnswer and -1
// to onOwnerAnswer.
int ZCWindow_Confirm::answer(int plain, int owned)
{
    if (Closure<void(int)> call = onAnswer)
        call(plain);
    if (Closure<void(int)> call = onOwnerAnswer)
        call(owned);
    return closeSelf();
}

void ZCWindow_Confirm::onGuiEvent(int id)
{
    switch (id) {
    case ID_YES: answer(1, 1); break;
    case ID_NO: answer(0, -1); break;
    case ID_CANCEL: answer(0, 0); break;
    default: break;
    }
}
