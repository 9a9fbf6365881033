#pragma once
// The page indicator of a paged grid: a row of dots, the current page's drawn
// differently, and two buttons to the previous and the next page. It owns its
// buttons itself, outside its children, and hands input on to them.
#include <cstdint>
#include <memory>

#include "engine/core/render/sprite.h"
#include "engine/core/render/transform.h"
#include "engine/scene/gui/button5.h"
#include "engine/scene/gui/gui_object.h"

namespace pugi {
class xml_node;
}

// What the indicator keeps: the dots, the pages and the two buttons.
struct ZS_PAGINATION {
    bool drawDots = true;
    ZOR::G_SPRITE dots;  // left half of its texture the current page's dot, right half the others'
    ZOR::ZS_TRANSFORM3 dotsTransform;  // under the widget's transform: the middle of the row
    unsigned pageCount = 0;
    int currentPage = 0;
    std::unique_ptr<ZOR::ZC_GUI_BUTTON5> previous;
    std::unique_ptr<ZOR::ZC_GUI_BUTTON5> next;
    intptr_t callbackUserData = 0;
    void (*callback)(intptr_t userData) = nullptr;  // after a button turned the page
};

class ZCGUI_PageNumber : public ZOR::ZC_GUI_OBJECT {
public:
    // Reads "ID", "FILE", "DRAW_PAGINATION" and "BUTTONS".
    explicit ZCGUI_PageNumber(const pugi::xml_node& element);
    ~ZCGUI_PageNumber() override;

    ZOR::ZS_GUI_EVENT* update() override;
    void draw() override;
    // A click on either button turns the page, within the pages.
    ZOR::ZS_GUI_EVENT* onMouseUp() override;
    ZOR::ZS_GUI_EVENT* onMouseDown() override;
    ZOR::ZS_GUI_EVENT* onMouseMove() override;
    void loadResources() override;
    void releaseResources() override;
    void setAlpha(float value) override;

    // The end buttons show their disabled frame on the first and last pages.
    void refreshButtons();

    std::unique_ptr<ZS_PAGINATION> pagination;

private:
    // The widget's own record when a button answered.
    ZOR::ZS_GUI_EVENT* forwarded(ZOR::ZS_GUI_EVENT* (ZOR::ZC_GUI_OBJECT::*dispatch)());
};
