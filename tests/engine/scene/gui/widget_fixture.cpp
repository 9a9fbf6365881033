/*
 * Points the engine's global input, mouse position and frame delta at values held by the test, and
 * turns each short call into one frame of input.
 */
#include "tests/engine/scene/gui/widget_fixture.h"

#include <cmath>

#include "engine/core/engine_globals.h"
#include "engine/core/resources/repository.h"
#include "engine/scene/gui/widget_factory.h"

void WidgetTest::SetUp()
{
    DrawablesTest::SetUp();
    gInput = &input;
    gMousePos = &input.mouse;
    gFrameDelta = 0.0f;
}

void WidgetTest::TearDown()
{
    gInput = nullptr;
    gFrameDelta = 0.0f;
    DrawablesTest::TearDown();
}

std::string WidgetTest::texture(const std::string& file, int width, int height, ZOR::ZS_COLOR argb)
{
    drawtest::writePng("gui/" + file, width, height, argb);
    gRepository->mount("gui");  // again after each new file: a later mount finds it too
    return "gui " + file;
}

void WidgetTest::useGameFonts()
{
    drawtest::copyGameResources("data/share/font");
    mount("data/share/font");
}

void WidgetTest::moveTo(int x, int y)
{
    input.advanceFrame();
    input.moveMouse(x, y);
}

void WidgetTest::press(int code)
{
    input.advanceFrame();
    input.keyDown(code);
}

void WidgetTest::release(int code)
{
    input.advanceFrame();
    input.keyUp(code);
}

void WidgetTest::type(int code, char16_t character)
{
    input.advanceFrame();
    input.keyDown(code, character);
    // The character is the test's, even for keys that type nothing.
    input.typedText[0] = character;
    input.typedText[1] = 0;
}

void WidgetTest::frameDelta(float seconds)
{
    gFrameDelta = seconds;
}

ZOR::ZC_GUI_OBJECT* WidgetTest::build(const std::string& xml)
{
    // The caller owns the widget; buildAs wraps it in a unique_ptr.
    return ZOR::createGuiWidget(element(xml));
}

int WidgetTest::shownFrame(const ZOR::ZC_QUAD& quad, int frames)
{
    // Frames lie side by side, so frame k begins at u = k / frames: a u of 0.4 in a strip of 5
    // gives 2. Rounding matters because truncation would turn 1.9999 into frame 1.
    return int(std::lround(quad.vertices[0].u * frames));
}
