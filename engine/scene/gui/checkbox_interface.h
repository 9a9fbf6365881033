#pragma once
// What both checkboxes answer to: game code (the gameplay tool switch among
// it) reads and sets either kind through this.
#include "engine/scene/gui/gui_object.h"

namespace ZOR {

class ZC_GUI_CHECKBOX_INTERFACE : public ZC_GUI_OBJECT {
public:
    using ZC_GUI_OBJECT::ZC_GUI_OBJECT;

    virtual bool isChecked() = 0;
    // Immediate skips any animation the kind has.
    virtual void setChecked(bool checked, bool immediate) = 0;
};

}  // namespace ZOR
