#pragma once
// The list: rows of text over an inner panel, one of them selected by the
// pointer or the arrow keys. It always shows its first rows.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/types.h"
#include "engine/scene/gui/gui_object.h"
#include "engine/scene/gui/hit_area.h"
#include "engine/scene/gui/panel.h"

namespace ZOR {

class ZC_MESH_FONT;
class ZC_QUAD;

class ZC_GUI_LISTBOX : public ZC_GUI_OBJECT {
public:
    ZC_GUI_LISTBOX(int id, const std::string& highlightTextureName, const std::string& panelTextureName,
                   const std::string& scrollTextureName, const std::string& fontTextureName,
                   const std::string& fontName, float scrollDistance);
    ~ZC_GUI_LISTBOX() override;

    void draw() override;
    // Down and Up arrows released move the selection; never answers.
    ZS_GUI_EVENT* onMouseUp() override;
    // A left press on a row selects it (7).
    ZS_GUI_EVENT* onMouseDown() override;
    // The focus follows the pointer over the rows; never answers.
    ZS_GUI_EVENT* onMouseMove() override;
    void setSize(int width, int height) override;
    void loadResources() override;
    void releaseResources() override;
    void setAlpha(float value) override;

    void addRow(const std::string& utf8);
    // Null when nothing is selected.
    const WString* getSelectedText() const;
    WString getFirstText() const;
    // The last row equal to the text; unchanged when there is none.
    void selectByText(const WString& wanted);
    void setVisibleCount(int count);
    void setTextColor(ZS_COLOR colour);
    // A count of 0 shows every row.
    void setRowTexture(const std::string& name, int count);

    std::string rowTextureName;
    std::string highlightTextureName;
    std::string fontTextureName;
    std::string scrollTextureName;  // kept; nothing draws it
    std::string fontName;
    ZS_HIT_AREA area;  // the inner panel's size on its transform, once created
    bool created = false;
    uint32_t maxRows = 0xFFFFFFFFu;
    int visibleRows = 3;
    int selection = 0;  // -1: none
    int paddingDivisor = 20;
    int rowHeight = 1;
    ZC_GUI_PANEL innerPanel;
    std::unique_ptr<ZC_MESH_FONT> font;
    ZS_COLOR textColor = 0xFF000000;
    ZS_COLOR selectedColor = 0xFF000000;
    ZC_QUAD* highlight = nullptr;  // owned; under the widget's transform, centred
    ZC_QUAD* row = nullptr;        // owned; likewise, when there is a row texture
    float scrollDistance = 1.5f;   // kept; nothing reads it
    std::vector<WString> rows;
    int leftMargin = 0;
    int upperMargin = 0;

private:
    ZC_QUAD* makeRowQuad(const std::string& textureName);
    float panelWidth() const;
    float panelHeight() const;
};

}  // namespace ZOR
