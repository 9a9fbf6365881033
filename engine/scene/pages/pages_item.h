#pragma once
// One entry of a paged grid: its size, its property map and its own widgets,
// which hang under the item's transform. The base's id is the item's index.
#include <string>

#include "engine/core/property_map.h"
#include "engine/core/render/transform.h"
#include "engine/scene/bots/base.h"

namespace pugi {
class xml_node;
}

namespace ZOR {
class ZC_GUI_CONTAINER;
class ZC_STRING_TABLE;
}

class ZCPagesItem : public ZOR::ZC_BASE {
public:
    ZCPagesItem();
    // Reads the element ("size", "GUI", "property"); labels are localised
    // with the table when one is given.
    ZCPagesItem(const pugi::xml_node& element, int index, const ZOR::ZC_STRING_TABLE* strings);
    // Copies the fields but never the widgets, which only one item can own.
    ZCPagesItem(const ZCPagesItem& other);
    ZCPagesItem& operator=(const ZCPagesItem&) = delete;
    ~ZCPagesItem() override;

    // The empty item of index -1.
    void initEmpty();
    void loadXml(const pugi::xml_node& element, const ZOR::ZC_STRING_TABLE* strings);

    int handleMessage(int message, float a, float b, float c, void* data) override;
    virtual void prepare() {}
    // The property of the map by key: read-only (an absent key reads empty),
    // or to change it (null when absent).
    virtual const ZCProperty& getProperty(const std::string& key) const;
    virtual ZCProperty* findProperty(const std::string& key);
    virtual void loadResources();
    virtual void releaseResources();
    virtual void draw();
    virtual void update() {}
    // -109 for a click: a widget took the release, or it fell inside the item.
    virtual int onMouseUp(int code);
    // -109 when a widget took the press or move.
    virtual int onMouseDown(int code);
    virtual int onMouseMove();
    virtual void refresh() {}

    // Shows or hides that widget and its subtree.
    void setWidgetVisible(int id, bool value);
    int index() const { return static_cast<int>(id); }

    int width = 0;
    int height = 0;
    ZCPropertyMap property;
    ZOR::ZC_GUI_CONTAINER* gui = nullptr;  // owned; null without "GUI"
    ZOR::ZS_TRANSFORM3 transform;          // parent of the GUI root's transform
};
