/*
 * Edits and draws a single line of text in a box. A press decides the focus, and while it is held
 * onMouseDown is also the keyboard path, handing the last key to editWithKey. The update only
 * blinks the caret; draw places the glyphs one by one and so finds the caret's x. The transforms
 * form a chain from widget to input area to text, so margins move the area and the alignment moves
 * the text inside it. Text can be set only after loadResources has built the font and raised the
 * created flag.
 */
#include "engine/scene/gui/linebox.h"

#include <pugixml.hpp>

#include "engine/core/engine_globals.h"
#include "engine/core/platform/input.h"
#include "engine/core/render/quad.h"
#include "engine/core/resources/repository.h"
#include "engine/core/resources/resource_item.h"
#include "engine/core/text/font_mesh.h"
#include "engine/scene/gui/gui_resources.h"

namespace ZOR {

namespace {

constexpr int kBackspace = 8;
constexpr int kTab = 9;
constexpr int kLeft = 37;
constexpr int kRight = 39;
constexpr int kDelete = 46;
constexpr WChar kCaret = u'|';
// Half of the margin every quad-drawn font carries.
constexpr float kHalfFontMargin = 10.0f;

}  // namespace

ZC_GUI_LINEBOX::ZC_GUI_LINEBOX(int id, const std::string& backgroundTextureName, const std::string& fontTextureName,
                               const std::string& fontName)
    : ZC_GUI_OBJECT(id),
      backgroundTextureName(backgroundTextureName),
      fontTextureName(fontTextureName),
      fontName(fontName)
{
    typeCode = GUI_TYPE_LINEBOX;
    areaTransform.parent = transform;
    textTransform.parent = &areaTransform;
}

ZC_GUI_LINEBOX::~ZC_GUI_LINEBOX()
{
    if (background)
        releaseGuiTexture(background->texture);
    delete background;
    // Done here because the font member is destroyed after this body, and its quad still has to
    // name the texture.
    if (font)
        releaseGuiTexture(font->quad->texture);
}

int ZC_GUI_LINEBOX::textWidth(const WString& characters) const
{
    return font ? font->lineWidth(characters.c_str()) : 0;
}

void ZC_GUI_LINEBOX::setText(const WString& newText)
{
    if (!font || !created)
        return;
    const int width = textWidth(newText);
    // A text that breaks a limit is refused whole and the old one stays. With a background 200
    // wide and margins of 4 the area is 192, so a text 193 wide is refused.
    if (newText.size() > size_t(unsigned(maxCharacters)) || float(width) > area.sizeX || width > maxWidth)
        return;
    text = newText;
    caret = 0;
}

void ZC_GUI_LINEBOX::setInputArea(float left, float top, float right, float bottom)
{
    marginLeft = left, marginTop = top, marginRight = right, marginBottom = bottom;
    // The margins are already stored, so loadResources can apply them once the background exists.
    if (!background)
        return;
    area.sizeX = background->width() - left - right;
    area.sizeY = background->height() - top - bottom;
    // Unequal margins shift the centre by half their difference: left 10 and right 4 move it by 3.
    areaTransform.positionX = (left - right) / 2;
    areaTransform.positionY = (top - bottom) / 2;
    // The hit area measures from its pivot: the middle of the input area.
    areaTransform.pivotX = area.sizeX / 2;
    areaTransform.pivotY = area.sizeY / 2;
    // The text's offset is derived from the area's width, so it is worked out again after each
    // resize.
    setAlignment(alignment);
}

void ZC_GUI_LINEBOX::setAlignment(int code)
{
    // Before the font exists the call changes nothing, not even the stored alignment.
    if (code < 0 || code > 8 || !font)
        return;
    const float width = area.sizeX;
    // Only the column of the code counts for a single line: 0, 3 and 6 all become 3. In an area
    // 192 wide that puts the text at 10 - 96 = -86.
    switch (code % 3) {
    case 0: alignment = 3; textTransform.positionX = kHalfFontMargin - width / 2; break;
    case 1: alignment = 4; textTransform.positionX = 0; break;
    default: alignment = 5; textTransform.positionX = kHalfFontMargin + width / 2; break;
    }
    textTransform.positionY = 0;
    textTransform.positionZ = 0;
}

// Uses gInput and font without a test; the callers check both first.
bool ZC_GUI_LINEBOX::mayInsert(WChar c) const
{
    if (c == 0 || c == kTab)
        return false;
    if (text.size() >= size_t(unsigned(maxCharacters)))
        return false;
    const int width = textWidth(text);
    if (width >= maxWidth || isControlKey(gInput->lastKey))
        return false;
    if (refusedCharacters.find(c) != WString::npos)
        return false;
    // The new glyph is counted twice, which keeps a spare glyph's room free. In an area of 192
    // with advance 10 and no spacing, a text 170 wide needs 190 and passes; one 172 wide needs 192
    // and is refused.
    const float room = float(width) + 2.0f * (float(font->glyphAdvance(c)) + letterSpacing);
    return area.sizeX > room && size_t(caret) <= text.size();
}

void ZC_GUI_LINEBOX::editWithKey()
{
    const int key = gInput->lastKey;
    if (key != 0) {
        // A key restarts the blink with the caret shown, so it stays visible during typing.
        blinkRemaining = blinkPeriod;
        caretShown = true;
    }
    // The editing keys return before the typed character is looked at and set no event code, so
    // only an insertion reports a changed value.
    switch (key) {
    case kBackspace:
        if (caret > 0) {
            // The caret stands between characters: with "abc" and caret 2 this removes the b and
            // leaves the caret at 1.
            text.erase(size_t(caret - 1), 1);
            --caret;
        }
        return;
    case kLeft:
        if (caret > 0)
            --caret;
        return;
    case kRight:
        if (size_t(caret) < text.size())
            ++caret;
        return;
    case kDelete:
        if (size_t(caret) < text.size())
            text.erase(size_t(caret), 1);
        return;
    default: break;
    }
    const WChar c = gInput->typedText[0];
    if (!font || !mayInsert(c))
        return;
    text.insert(size_t(caret), 1, c);
    ++caret;
    event.code = GUI_EVENT_VALUE_CHANGED;
}

ZS_GUI_EVENT* ZC_GUI_LINEBOX::onMouseDown()
{
    event.code = GUI_EVENT_NONE;
    if (!gInput)
        return nullptr;
    if (leftPressed() && !mouseFocusLocked) {
        // Each press that gets here decides the focus anew, so one outside the area drops it and
        // answers nothing.
        focus = created && area.contains(cursorX, cursorY);
        if (focus)
            event.code = GUI_EVENT_PRESS;
    } else if (focus && created) {
        // Also reached during a left press while the mouse focus is locked.
        editWithKey();
    }
    return answer();
}

ZS_GUI_EVENT* ZC_GUI_LINEBOX::onMouseMove()
{
    event.code = GUI_EVENT_NONE;
    if (focusOnHover) {
        focus = true;
        event.code = GUI_EVENT_EDIT_FOCUS;
    }
    return answer();
}

ZS_GUI_EVENT* ZC_GUI_LINEBOX::update()
{
    if (!focus) {
        caretShown = false;
    } else if (blinkRemaining > 0) {
        // The toggle comes in the first update that finds the time used up, so a period of 0.5
        // flips the caret about twice a second.
        blinkRemaining -= gFrameDelta;
    } else {
        blinkRemaining = blinkPeriod;
        caretShown = !caretShown;
    }
    return nullptr;
}

void ZC_GUI_LINEBOX::draw()
{
    if (!background)
        return;
    background->draw();
    if (!font)
        return;
    const int savedAlignment = font->alignment;
    // Set before the offset is asked for and put back at the end, so the font leaves draw as it
    // came.
    font->alignment = alignment;
    float x = float(font->alignOffsetX(text.c_str()));
    const int y = int(-marginBottom);
    float caretX = x;
    for (size_t i = 0; i < text.size(); ++i) {
        if (i == size_t(caret))
            caretX = x;
        x += float(font->drawGlyph(text[i], int(x), y)) + letterSpacing;
    }
    // A caret at the end is not met in the loop, so it takes the x after the last glyph, or the
    // start x for an empty text.
    if (size_t(caret) >= text.size())
        caretX = x;
    if (caretShown)
        font->drawGlyph(kCaret, int(caretX - 2), y);
    font->alignment = savedAlignment;
}

void ZC_GUI_LINEBOX::loadResources()
{
    if (created) {
        // Later calls only refill textures that are the default one, the state releaseResources
        // leaves; the quads and the font are kept.
        if (isDefaultTexture(background->texture))
            background->setTexture(acquireGuiTexture(backgroundTextureName));
        if (font && isDefaultTexture(font->quad->texture))
            font->quad->setTexture(acquireGuiTexture(fontTextureName));
        setAlpha(alpha);
        return;
    }
    ZS_TEXTURE* backgroundTexture = acquireGuiTexture(backgroundTextureName);
    if (!backgroundTexture)
        return;  // no renderer
    // Without a font description the line shows its background only.
    if (pugi::xml_document* description = getResourceXml(fontName)) {
        if (pugi::xml_node root = description->child("font")) {
            font = std::make_unique<ZC_MESH_FONT>(root, acquireGuiTexture(fontTextureName));
            font->quad->setColor(textColor);
            font->letterSpacing = int(letterSpacing);
            font->quad->transform->parent = &textTransform;
        }
        // Released only after the font has been built from its root node.
        ZC_RESOURCE_ITEM::releaseXml(description);
    }
    background = new ZC_QUAD();
    background->setTextureWhole(backgroundTexture, transform);
    background->setHotSpot(4, 0, 0);
    area.kind = HIT_RECTANGLE;
    area.transform = &areaTransform;
    // Must come before setText, which refuses everything until then; the area must be sized before
    // it too, as the text is measured against it.
    created = true;
    setAlignment(alignment);
    setInputArea(marginLeft, marginTop, marginRight, marginBottom);
    setText(initialText);
    setAlignment(alignment);
    setAlpha(alpha);
}

void ZC_GUI_LINEBOX::releaseResources()
{
    // The quad lives on with the default texture, so it can still be drawn and a later
    // loadResources can refill it.
    if (background)
        background->setTexture(releaseGuiTexture(background->texture));
    if (font)
        font->quad->setTexture(releaseGuiTexture(font->quad->texture));
}

void ZC_GUI_LINEBOX::setAlpha(float value)
{
    applyMeshAlpha(background, value);
    if (font)
        applyMeshAlpha(font->quad.get(), value);
}

}  // namespace ZOR
