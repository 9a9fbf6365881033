/*
 * Turns an XML file into live widgets or a window, lets them run for a short while and saves one
 * rendered frame as a picture. The entry point at the end first sets up the process-wide renderer,
 * repository and input, since loading and updating widgets rely on them. The content then goes
 * down one of two paths, a window or a bare container, which share the states, the frame loop and
 * the read-back. Everything built from the file is destroyed before those globals are taken down.
 */
#include "tests/engine/scene/gui/widget_drawing.h"

#include <SDL.h>
#include <epoxy/gl.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <vector>

#include <pugixml.hpp>

#include "engine/core/engine_globals.h"
#include "engine/core/platform/input.h"
#include "engine/core/render/renderer.h"
#include "engine/core/resources/file_system.h"
#include "engine/core/resources/repository.h"
#include "engine/core/text/localisation.h"
#include "engine/scene/gui/checkbox_interface.h"
#include "engine/scene/gui/gui_container.h"
#include "engine/scene/gui/listbox.h"
#include "engine/scene/gui/page_number.h"
#include "engine/scene/gui/progress_bar.h"
#include "engine/scene/gui/simple_slider.h"
#include "engine/scene/gui/widget_factory.h"
#include "engine/scene/windows/window_manager.h"
#include "engine/scene/windows/window_registry.h"
#include "engine/scene/windows/window_simple.h"
#include "tests/engine/core/render/test_images.h"

using namespace ZOR;

namespace {

constexpr int kWidth = 1024;
constexpr int kHeight = 768;
// At the 1/60 second set for each frame, 30 frames let half a second pass before the picture is
// taken.
constexpr int kFrames = 30;

// Joins a relative path to the current directory, so with "/work" current, "a.xml" becomes
// "/work/a.xml". It must run before the change of directory below, or the path would mean a
// different file.
std::string absolute(const std::string& path)
{
    return !path.empty() && path[0] == '/' ? path : currentDirectory() + "/" + path;
}

// The packages the game mounts: "data", every folder under "data/share", the language.
void mountGamePackages()
{
    gRepository->mount("data");
    std::vector<std::string> shared;
    // The folder must exist, as this iterator throws when it cannot be opened. Plain files in it
    // are passed over.
    for (const auto& entry : std::filesystem::directory_iterator(resourcePaths().resourcesFolder + "data/share"))
        if (entry.is_directory())
            shared.push_back(entry.path().filename().string());
    // Directory iteration has no set order; sorting makes the mount order the same on every
    // machine.
    std::sort(shared.begin(), shared.end());
    for (const std::string& name : shared)
        gRepository->mount(("data/share/" + name).c_str());
    gRepository->mount("data/en");
}

void loadStrings(ZC_STRING_TABLE& table)
{
    pugi::xml_document strings;
    // A file that does not load leaves the table as it was. pugixml answers an absent child with
    // an empty node, so the chain of children is harmless when a level is absent.
    if (strings.load_file((resourcePaths().resourcesFolder + "data/en/strings.xml").c_str()))
        table.loadRows(strings.child("Workbook").child("Worksheet").child("Table").child("Row"));
}

// States no widget element can say, given by the file's "STATES" children:
// checked, fraction, value (a simple slider's 0..1), selected (a list row),
// pages and page (a page indicator), each on the widget of the "id".
void applyStates(ZC_GUI_OBJECT* root, const pugi::xml_node& states)
{
    // One state may carry several attributes. Each takes effect only if the widget found is of the
    // matching kind, and the others are ignored. An id that finds no widget skips the state.
    for (pugi::xml_node state : states.children("state")) {
        ZC_GUI_OBJECT* widget = root->findChild(state.attribute("id").as_int());
        if (!widget)
            continue;
        if (auto* box = dynamic_cast<ZC_GUI_CHECKBOX_INTERFACE*>(widget); box && state.attribute("checked"))
            box->setChecked(state.attribute("checked").as_bool(), true);
        if (auto* bar = dynamic_cast<ZC_GUI_PROGRESS_BAR*>(widget); bar && state.attribute("fraction"))
            bar->setFraction(state.attribute("fraction").as_float());
        if (auto* slider = dynamic_cast<ZC_GUI_SIMPLE_SLIDER*>(widget); slider && state.attribute("value")) {
            ZS_TRANSFORM3 world;
            slider->trackTransform.world(world);
            const float v = state.attribute("value").as_float();
            // Works out the pointer x that yields the wanted value, as the slider is set through
            // x. With the track's centre at 300, a travel of 80 and v = 0.25 this is 300 - 40 + 20
            // + 0.5, cut to 280. Values are limited to whole pixels: 0.33 lands on 286, which
            // reads back as 26 / 80 = 0.325.
            slider->setValueFromX(int(world.positionX - slider->travel / 2 + slider->travel * v + 0.5f));
        }
        if (auto* list = dynamic_cast<ZC_GUI_LISTBOX*>(widget); list && state.attribute("selected"))
            list->selection = state.attribute("selected").as_int();
        if (auto* pages = dynamic_cast<ZCGUI_PageNumber*>(widget); pages && state.attribute("pages")) {
            // Both numbers are set before the buttons are refreshed, so the refresh sees a
            // matching pair. Without a "page" attribute the current page is 0.
            pages->pagination->pageCount = state.attribute("pages").as_uint();
            pages->pagination->currentPage = state.attribute("page").as_int();
            pages->refreshButtons();
        }
    }
}

// A window file: its element names the window ("_name") or its kind ("_type").
bool isWindowFile(const pugi::xml_node& root) { return root.attribute("_name") || root.attribute("_type"); }

// The window of the file, made by its registered kind, else as a window that
// only shows its widgets; placed, localised and shown at once.
std::unique_ptr<ZCWindow> showWindow(const pugi::xml_document& document, ZCWindowManager& manager)
{
    std::unique_ptr<ZCWindow> window(createWindowFromXml(document));
    if (!window) {
        // An unregistered kind yields no window, so the fallback has to load the XML and work out
        // its offscreen positions itself.
        window = std::make_unique<ZCWindow_Simple>();
        window->loadXml(document.document_element());
        window->computeOffscreenPositions();
    }
    // The window only borrows the manager, which must outlive it; the caller declares the manager
    // first, so it is destroyed after the window.
    window->manager = &manager;
    manager.relocaliseWindow(window.get());
    window->loadResources();
    window->show(1);
    return window;
}

bool writeFrame(ZC_RENDERER& renderer, const std::string& path)
{
    // Quads still waiting in the renderer must reach OpenGL before the pixels are read, or they
    // would be absent from the picture.
    renderer.flush();
    int width = 0, height = 0;
    // The size comes from the drawable, which can differ from the window's size in points.
    SDL_GL_GetDrawableSize(renderer.window, &width, &height);
    std::vector<unsigned char> rgba(size_t(width) * height * 4);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, rgba.data());
    std::vector<ZS_COLOR> texels(size_t(width) * height);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            // OpenGL gives the bottom row first and the picture needs the top row first: at height
            // 768, row 0 is taken from row 767.
            const unsigned char* p = &rgba[(size_t(height - 1 - y) * width + x) * 4];
            // Packs the bytes as alpha, red, green, blue, with alpha forced to opaque. Bytes 30 34
            // 3C become 0xFF30343C, whatever alpha the frame holds.
            texels[size_t(y) * width + x] = 0xFF000000u | ZS_COLOR(p[0]) << 16 | ZS_COLOR(p[1]) << 8 | p[2];
        }
    }
    const std::vector<unsigned char> png = testimages::pngOf(width, height, texels);
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    file.write(reinterpret_cast<const char*>(png.data()), std::streamsize(png.size()));
    // The flush forces buffered bytes out first, so a failed write is reported here and not lost
    // when the file closes.
    return !png.empty() && file.flush().good();
}

}  // namespace

int drawWidgetsPng(const std::string& fileArgument, const std::string& outArgument)
{
    // The last argument 0 keeps a driver already set in the environment. SDL reads the variable
    // when video starts, so it has to be set before that.
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    const std::string file = absolute(fileArgument), out = absolute(outArgument);
    pugi::xml_document document;
    if (!document.load_file(file.c_str())) {
        std::fprintf(stderr, "cannot read %s\n", file.c_str());
        return 1;
    }
    // The repository looks for Resources in the folder it starts in.
    if (chdir(NONOGRAM_SOURCE_DIR) != 0) {
        std::fprintf(stderr, "cannot enter %s\n", NONOGRAM_SOURCE_DIR);
        return 1;
    }
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        std::fprintf(stderr, "no video: %s\n", SDL_GetError());
        return 1;
    }
    SDL_Window* window = SDL_CreateWindow("widgets", 0, 0, kWidth, kHeight, SDL_WINDOW_OPENGL);
    auto renderer = std::make_unique<ZC_RENDERER>();
    // The test for a null window comes first, so the renderer is not started without one.
    if (!window || renderer->init(window) != 1) {
        std::fprintf(stderr, "no OpenGL window: %s\n", SDL_GetError());
        return 1;
    }
    gRenderer = renderer.get();
    gRepository = new ZC_RESOURCE_REPOSITORY();
    resourcePaths();
    mountGamePackages();
    ZC_INPUT input;  // the pointer rests off the screen
    gInput = &input;
    input.moveMouse(-1000, -1000);

    int result = 0;
    {
        // These objects live in an inner block so that the widgets and the window are gone before
        // the repository and renderer are torn down. Within it they are destroyed in reverse
        // order, so the string table outlasts the manager that points to it.
        ZC_STRING_TABLE strings;
        loadStrings(strings);
        const pugi::xml_node root = document.document_element();
        // A file may wrap its widgets in a GUI element or list them directly under its root.
        const pugi::xml_node gui = root.child("GUI") ? root.child("GUI") : root;
        ZC_GUI_CONTAINER container;
        ZCWindowManager manager(nullptr, &strings);
        std::unique_ptr<ZCWindow> window;
        if (isWindowFile(root)) {
            window = showWindow(document, manager);
        } else {
            container.loadXml(gui);
            relocalizeGuiLabels(container.root, &strings);
            container.loadResources();
        }
        // States come after the resources are loaded, because a slider's travel is needed to place
        // its runner. A file without STATES gives an empty node and changes nothing.
        applyStates(window ? window->gui->root : container.root, root.child("STATES"));
        gFrameDelta = 1.0f / 60;
        for (int frame = 0; frame < kFrames; ++frame) {
            if (window) {
                window->onMouseMove();
                window->update();
            } else {
                container.root->dispatchMouseMove();
                container.root->dispatchUpdate();
            }
        }
        renderer->clearColor = 0xFF30343C;
        if (renderer->beginFrame() != 1) {
            std::fprintf(stderr, "the frame did not begin\n");
            result = 1;
        } else {
            if (window)
                window->draw();
            else
                container.draw();
            // The pixels are read before endFrame, while the finished frame is still in the buffer
            // just drawn to.
            if (!writeFrame(*renderer, out)) {
                std::fprintf(stderr, "cannot write %s\n", out.c_str());
                result = 1;
            }
            renderer->endFrame();
        }
        if (window)
            window->unloadResources();
        else
            container.releaseResources();
    }
    gInput = nullptr;
    // The repository goes while the renderer still exists, and the renderer goes before the window
    // it was started on.
    delete gRepository;
    gRepository = nullptr;
    gRenderer = nullptr;
    renderer.reset();
    SDL_DestroyWindow(window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    return result;
}
