#pragma once
// A window that only shows its widgets.
#include "engine/scene/windows/window.h"

class ZCWindow_Simple : public ZCWindow {
public:
    void onGuiEvent(int) override {}
};
