#pragma once
// Pretends a desktop of another size for one test, as the main window would
// have measured it, and gives the real measurement back afterwards.
#include "engine/core/platform/main_window.h"

class ScopedDesktop {
public:
    ScopedDesktop(int width, int height) : savedWidth_(gDesktopWidth), savedHeight_(gDesktopHeight) {
        gDesktopWidth = width;
        gDesktopHeight = height;
    }
    ~ScopedDesktop() {
        gDesktopWidth = savedWidth_;
        gDesktopHeight = savedHeight_;
    }
    ScopedDesktop(const ScopedDesktop&) = delete;
    ScopedDesktop& operator=(const ScopedDesktop&) = delete;

private:
    int savedWidth_, savedHeight_;
};
