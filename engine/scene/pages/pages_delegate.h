#pragma once
// What a screen that shows a paged grid implements: it makes its own item
// kinds and hears about clicks and page changes.
namespace pugi {
class xml_node;
}

class ZCPagesItem;

class ZIPagesDelegate {
public:
    virtual ~ZIPagesDelegate() = default;
    // A new item for the element, or null to skip it.
    virtual ZCPagesItem* createItem(const pugi::xml_node& element, int index) = 0;
    virtual void onItemClicked(ZCPagesItem*) {}
    virtual void onTurnBegins() {}
    virtual void onPageChanged(int) {}
};
