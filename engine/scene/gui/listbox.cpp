/*
 * Keeps rows of wide text and draws the first of them over an inner panel, one marked as selected.
 * A mouse move sets the focus, and presses and arrow keys act only while it is held, so a move has
 * to come first. A press turns the pointer's height into a row index with rowHeight, the same
 * value draw spaces the rows by. The panel is a member and not one of the children, so this class
 * itself passes loading, drawing, releasing and alpha on to it.
 */
#include "engine/scene/gui/listbox.h"

#include <algorithm>
#include <pugixml.hpp>

#include "engine/core/render/quad.h"
#include "engine/core/render/sprite.h"
#include "engine/core/render/transform.h"
#include "engine/core/resources/repository.h"
#include "engine/core/resources/resource_item.h"
#include "engine/core/text/conversions.h"
#include "engine/core/text/font_mesh.h"
#include "engine/scene/gui/gui_resources.h"

namespace ZOR {

namespace {

constexpr int kUpArrow = 38;
constexpr int kDownArrow = 40;
constexpr int kAllRows = 99999;

// Rows are at least one unit high, so that a pick never divides by zero.
int rowHeightFor(float panelHeight, int visibleRows)
{
    // Truncates: a panel 200 high with 3 rows gives 66. The inner max keeps a count of 0 out of
    // the division.
    return std::max(1, int(panelHeight / float(std::max(1, visibleRows))));
}

}  // namespace

ZC_GUI_LISTBOX::ZC_GUI_LISTBOX(int id, const std::string& highlightTextureName, const std::string& panelTextureName,
                               const std::string& scrollTextureName, const std::string& fontTextureName,
                               const std::string& fontName, float scrollDistance)
    : ZC_GUI_OBJECT(id),
      highlightTextureName(highlightTextureName),
      fontTextureName(fontTextureName),
      scrollTextureName(scrollTextureName),
      fontName(fontName),
      innerPanel(1, panelTextureName),
      scrollDistance(scrollDistance)
{
    typeCode = GUI_TYPE_LISTBOX;
    innerPanel.movable = false;
    // Linked by hand and not through addChild, because children are deleted by the base class and
    // this panel is a member.
    innerPanel.parent = this;
    innerPanel.transform->parent = transform;
}

ZC_GUI_LISTBOX::~ZC_GUI_LISTBOX()
{
    // Either may be null: the highlight before loading, the row quad when there is no row texture.
    for (ZC_QUAD* quad : {highlight, row}) {
        if (quad)
            releaseGuiTexture(quad->texture);
        delete quad;
    }
    if (font)
        releaseGuiTexture(font->quad->texture);
}

float ZC_GUI_LISTBOX::panelWidth() const
{
    return innerPanel.quad ? innerPanel.quad->width() : 0.0f;
}

float ZC_GUI_LISTBOX::panelHeight() const
{
    return innerPanel.quad ? innerPanel.quad->height() : 0.0f;
}

void ZC_GUI_LISTBOX::addRow(const std::string& utf8)
{
    // Rows beyond the limit are dropped without notice.
    if (rows.size() < maxRows)
        rows.push_back(utf8ToWide(utf8));
}

const WString* ZC_GUI_LISTBOX::getSelectedText() const
{
    // The selection starts at 0 even while the list is empty, so the upper bound is needed as much
    // as the negative test.
    if (selection < 0 || size_t(selection) >= rows.size())
        return nullptr;
    return &rows[size_t(selection)];
}

WString ZC_GUI_LISTBOX::getFirstText() const
{
    return rows.empty() ? WString() : rows.front();
}

void ZC_GUI_LISTBOX::selectByText(const WString& wanted)
{
    for (size_t i = 0; i < rows.size(); ++i)
        if (rows[i] == wanted)
            selection = int(i);
}

void ZC_GUI_LISTBOX::setVisibleCount(int count)
{
    visibleRows = std::max(1, count);
    // Without a panel quad only the count is kept; loadResources derives the height later.
    if (innerPanel.quad)
        rowHeight = rowHeightFor(panelHeight(), visibleRows);
}

void ZC_GUI_LISTBOX::setTextColor(ZS_COLOR colour)
{
    textColor = colour;
    // Overwrites the selected row's colour too, so a separate one has to be assigned after this
    // call.
    selectedColor = colour;
    if (font)
        font->quad->setColor(colour);
}

void ZC_GUI_LISTBOX::setRowTexture(const std::string& name, int count)
{
    rowTextureName = name;
    // The large count only lifts the cap, since draw takes the smaller of it and the number of
    // rows. The quad for the name is made by the first loadResources.
    visibleRows = count == 0 ? kAllRows : std::max(1, count);
}

ZS_GUI_EVENT* ZC_GUI_LISTBOX::onMouseMove()
{
    focus = created && area.contains(cursorX, cursorY);
    return nullptr;
}

ZS_GUI_EVENT* ZC_GUI_LISTBOX::onMouseDown()
{
    event.code = GUI_EVENT_NONE;
    if (!(focus && created && leftPressed() && area.contains(cursorX, cursorY)))
        return nullptr;
    ZS_TRANSFORM3 world;
    transform->world(world);
    // Adding half the panel's height measures from its top edge. With the widget at y 300, a panel
    // 200 high and rows of 66, a pointer at 340 gives 140 / 66 = 2.12, so row 2.
    const int picked = int((cursorY - world.positionY + panelHeight() / 2) / float(rowHeight));
    // A press below the last row picks the last one; an empty list gives -1, no selection.
    selection = std::min(picked, int(rows.size()) - 1);
    return answer(GUI_EVENT_PRESS);
}

ZS_GUI_EVENT* ZC_GUI_LISTBOX::onMouseUp()
{
    if (!focus)
        return nullptr;
    const int last = int(rows.size()) - 1;
    // Down stops at the last row and Up at row 0, without wrapping round.
    if (keyReleased(kDownArrow))
        selection = std::min(selection + 1, last);
    else if (keyReleased(kUpArrow))
        selection = std::max(selection - 1, 0);
    return nullptr;
}

void ZC_GUI_LISTBOX::setSize(int width, int height)
{
    // A size given before loading is dropped; loadResources then takes the area from the panel's
    // own size.
    if (!created)
        return;
    innerPanel.setSize(width, height);
    area.sizeX = float(width);
    area.sizeY = float(height);
}

ZC_QUAD* ZC_GUI_LISTBOX::makeRowQuad(const std::string& textureName)
{
    auto* quad = new ZC_QUAD();
    // No shared transform is passed: the quad needs its own under the widget's, because draw moves
    // it from row to row.
    quad->setTextureWhole(acquireGuiTexture(textureName), nullptr);
    quad->transform->parent = transform;
    quad->setHotSpot(4, 0, 0);
    return quad;
}

void ZC_GUI_LISTBOX::loadResources()
{
    if (created) {
        // As in a first load, missing images give the default texture again, so each later call is
        // another try.
        if (isDefaultTexture(highlight->texture))
            highlight->setTexture(acquireGuiTexture(highlightTextureName));
        if (row && isDefaultTexture(row->texture))
            row->setTexture(acquireGuiTexture(rowTextureName));
        if (font && isDefaultTexture(font->quad->texture))
            font->quad->setTexture(acquireGuiTexture(fontTextureName));
        innerPanel.loadResourcesTree();
        setAlpha(alpha);
        return;
    }
    if (!defaultTexture())
        return;  // no renderer
    // Comes first because the row height and the hit area are measured from the panel's quad.
    innerPanel.loadResourcesTree();
    rowHeight = rowHeightFor(panelHeight(), visibleRows);
    // Without a font description the list shows its panel and highlight only.
    if (pugi::xml_document* description = getResourceXml(fontName)) {
        if (pugi::xml_node root = description->child("font")) {
            font = std::make_unique<ZC_MESH_FONT>(root, acquireGuiTexture(fontTextureName));
            font->quad->setColor(textColor);
        }
        ZC_RESOURCE_ITEM::releaseXml(description);
    }
    if (!row && !rowTextureName.empty()) {
        row = makeRowQuad(rowTextureName);
        // A row texture's own height replaces the one derived from the visible count.
        rowHeight = std::max(1, int(row->height()));
    }
    highlight = makeRowQuad(highlightTextureName);
    area.kind = HIT_RECTANGLE;
    area.sizeX = panelWidth();
    area.sizeY = panelHeight();
    area.transform = innerPanel.transform;
    // Raised only once the highlight exists, since draw and the reload branch use it without a
    // null test.
    created = true;
    setAlpha(alpha);
}

void ZC_GUI_LISTBOX::releaseResources()
{
    for (ZC_QUAD* quad : {highlight, row})
        if (quad)
            quad->setTexture(releaseGuiTexture(quad->texture));
    if (font)
        font->quad->setTexture(releaseGuiTexture(font->quad->texture));
    innerPanel.releaseResourcesTree();
}

void ZC_GUI_LISTBOX::setAlpha(float value)
{
    // A null highlight or row quad is passed over by applyMeshAlpha, so this also works before
    // loading.
    applyMeshAlpha(highlight, value);
    applyMeshAlpha(row, value);
    if (font)
        applyMeshAlpha(font->quad.get(), value);
    innerPanel.setAlphaTree(value);
}

void ZC_GUI_LISTBOX::draw()
{
    if (!created)
        return;
    innerPanel.draw();
    ZS_TRANSFORM3 world;
    innerPanel.transform->world(world);
    const float pw = panelWidth(), ph = panelHeight();
    const int rh = rowHeight;
    const int lh = font ? font->lineHeight : 0;
    // The left edge plus padding: a panel 200 wide with divisor 20 starts the text 100 - 10 = 90
    // left of the centre.
    const float x0 = world.positionX - (pw / 2 - pw / float(paddingDivisor));
    const float y0 = world.positionY - (ph / 2 - float(rh / 2) + float(lh / 2));
    const int shown = std::min(int(rows.size()), visibleRows);
    for (int i = 0; i < shown; ++i) {
        // The row's centre measured from the panel's centre: with a panel of 200 and rows of 66
        // these are -67, -1 and 65.
        const float e = float(i * rh) - ph / 2 + float(rh / 2);
        if (row) {
            row->transform->positionX = 0;
            row->transform->positionY = e;
            row->draw();
        }
        const bool selected = i == selection;
        // Drawn after the row quad and before the text, so the text comes last.
        if (selected) {
            highlight->transform->positionX = 0;
            highlight->transform->positionY = e;
            highlight->draw();
        }
        if (!font)
            continue;
        // All rows share one font quad, so the colour is set anew for each. Alpha follows it
        // because a colour carries an alpha byte of its own.
        font->quad->setColor(selected ? selectedColor : textColor);
        applyMeshAlpha(font->quad.get(), alpha);
        // The row is drawn as it stands: a '%' in a name is no format.
        font->drawText(leftMargin + int(x0), int(float(i * rh) + y0) + upperMargin, rows[size_t(i)].c_str());
    }
}

}  // namespace ZOR
