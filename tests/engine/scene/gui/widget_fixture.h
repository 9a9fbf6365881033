#pragma once
// What the widgets' tests stand on: the recording renderer, a repository over
// a Resources folder of the test's own with textures of known sizes, an input
// state whose pointer and key bytes the test sets, and a set frame delta.
#include <memory>
#include <string>

#include "engine/core/platform/input.h"
#include "engine/core/render/quad.h"
#include "engine/scene/gui/gui_object.h"
#include "tests/engine/core/render/drawables_fixture.h"

class WidgetTest : public DrawablesTest {
protected:
    void SetUp() override;
    void TearDown() override;

    // Writes "gui/<file>" (a PNG of one colour) and mounts the "gui" package;
    // answers the resource name.
    std::string texture(const std::string& file, int width, int height, ZOR::ZS_COLOR argb = 0xFFFFFFFF);
    // The game's fonts, under "data/share/font".
    void useGameFonts();

    // One update's worth of input: the key bytes age first, as each update does.
    void moveTo(int x, int y);
    void press(int code = 1);
    void release(int code = 1);
    // A key press whose typed character is the given one, whatever the key.
    void type(int code, char16_t character);
    // The frame delta of the next updates.
    void frameDelta(float seconds);

    // Builds one widget element; the document stays until the next build.
    ZOR::ZC_GUI_OBJECT* build(const std::string& xml);
    template <typename Widget>
    std::unique_ptr<Widget> buildAs(const std::string& xml)
    {
        ZOR::ZC_GUI_OBJECT* widget = build(xml);
        auto* typed = dynamic_cast<Widget*>(widget);
        if (!typed)
            delete widget;
        return std::unique_ptr<Widget>(typed);
    }

    // The frame a quad of an n-frame strip shows, from its texture coordinates.
    static int shownFrame(const ZOR::ZC_QUAD& quad, int frames);

    ZOR::ZC_INPUT input;
};
