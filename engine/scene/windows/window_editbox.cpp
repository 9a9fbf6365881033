/*
 * Runs a one-line text entry whose OK button is enabled only while the text is accepted. Each show
 * empties the line and disables OK; each mouse release then checks the text again and updates the
 * line's colour, the button and the error label. OK or cancel hands the text to onAnswer and
 * closes the window.
 */
#include "engine/scene/windows/window_editbox.h"

#include <pugixml.hpp>

#include "engine/core/render/quad.h"
#include "engine/core/text/conversions.h"
#include "engine/core/text/font_mesh.h"
#include "engine/scene/gui/button5.h"
#include "engine/scene/gui/linebox.h"
#include "engine/scene/gui/wlabel.h"

const ZOR::WChar ZCWindow_Editbox::kRefusedCharacters[] = u" \\*/.-+=_?&^!@#$%(){}[]|><,`~;:";

void ZCWindow_Editbox::onGuiLoaded(const pugi::xml_node&)
{
    // A control that is missing or of another kind gives null here, which is why the methods below
    // test these pointers before use.
    line = dynamic_cast<ZOR::ZC_GUI_LINEBOX*>(findControl(ID_LINE));
    okButton = dynamic_cast<ZOR::ZC_GUI_BUTTON5*>(findControl(ID_OK));
    errorLabel = dynamic_cast<ZOR::ZC_GUI_WLABEL*>(findControl(ID_ERROR));
    if (line) {
        line->mouseFocusLocked = true;
        line->refusedCharacters = kRefusedCharacters;
    }
}

void ZCWindow_Editbox::onSettings(const pugi::xml_node& element)
{
    if (pugi::xml_attribute a = element.attribute("text_color"))
        textColor = hexTextToColor(a.value());
    if (pugi::xml_attribute a = element.attribute("text_color_error"))
        errorColor = hexTextToColor(a.value());
}

void ZCWindow_Editbox::setLineColor(ZOR::ZS_COLOR color)
{
    if (!line)
        return;
    line->textColor = color;
    // As at the line's first load: into the glyph quad, then its alpha again.
    if (line->font) {
        line->font->quad->setColor(color);
        line->setAlpha(line->alpha);
    }
}

// The error label is hidden first and shown again only for a refused text that is not empty, so a
// freshly opened window has OK disabled but shows no error. Without an OK button the label is left
// alone too.
void ZCWindow_Editbox::updateOkState(bool valid)
{
    if (!okButton)
        return;
    if (errorLabel)
        errorLabel->setVisible(false);
    if (valid) {
        okButton->setState(ZOR::ZC_GUI_BUTTON5::NORMAL);
        return;
    }
    okButton->setState(ZOR::ZC_GUI_BUTTON5::DISABLED);
    if (errorLabel && line && !line->getText().empty())
        errorLabel->setVisible(true);
}

void ZCWindow_Editbox::onShowBegin()
{
    if (line) {
        setLineColor(textColor);
        line->setText(ZOR::WString());
    }
    updateOkState(false);
}

void ZCWindow_Editbox::onShown()
{
    // Waits for the end of the opening, when the window also begins to accept the mouse.
    if (line)
        line->setFocusTree(true);
}

ZOR::ZS_GUI_EVENT* ZCWindow_Editbox::onMouseUp(int code)
{
    ZOR::ZS_GUI_EVENT* answer = ZCWindow::onMouseUp(code);
    const ZOR::WString text = line ? line->getText() : ZOR::WString();
    bool valid = !text.empty();
    // An empty text is invalid without asking the validator, and the line keeps its colour. With
    // no validator set, whatever is not empty passes.
    if (valid && validator) {
        Closure<bool(const ZOR::WString&)> check = validator;
        valid = check(text);
        setLineColor(valid ? textColor : errorColor);
    }
    updateOkState(valid);
    return answer;
}

void ZCWindow_Editbox::onGuiEvent(int id)
{
    if (id != ID_OK && id != ID_CANCEL)
        return;
    // Taken before the callback and closeSelf, so the answer carries the text as it stood at the
    // click.
    const ZOR::WString text = line ? line->getText() : ZOR::WString();
    if (Closure<void(bool, const ZOR::WString&)> call = onAnswer)
        call(id == ID_OK, text);
    closeSelf();
}
