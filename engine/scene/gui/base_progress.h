#pragma once
// What a progress display answers to: a caller sets its fraction and asks it
// to show it again.
#include "engine/scene/gui/gui_object.h"

namespace ZOR {

class ZC_BASEPROGRESS : public ZC_GUI_OBJECT {
public:
    using ZC_GUI_OBJECT::ZC_GUI_OBJECT;

    virtual void setValue() = 0;
};

}  // namespace ZOR
