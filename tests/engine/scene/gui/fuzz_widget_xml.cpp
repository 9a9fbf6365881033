// Feeds arbitrary bytes to the widget loader as an XML document, then gives
// the tree its (default) textures, runs input and frames through it and draws
// it on the recording device.
#include <cstddef>
#include <cstdint>
#include <memory>

#include <pugixml.hpp>

#include "engine/core/engine_globals.h"
#include "engine/core/platform/input.h"
#include "engine/core/render/recording_device.h"
#include "engine/core/render/renderer.h"
#include "engine/core/text/localisation.h"
#include "engine/scene/gui/gui_container.h"
#include "engine/scene/gui/widget_factory.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    pugi::xml_document document;
    if (!document.load_buffer(data, size))
        return 0;
    static ZOR::ZC_RENDERER* renderer = [] {
        auto* made = new ZOR::ZC_RENDERER();
        made->init(std::make_unique<ZOR::ZC_RECORDING_DEVICE>());
        return made;
    }();
    gRenderer = renderer;
    ZOR::ZC_INPUT input;
    gInput = &input;
    gFrameDelta = 1.0f / 30;
    {
        ZOR::ZC_GUI_CONTAINER container;
        container.loadXml(document.document_element());
        ZOR::ZC_STRING_TABLE strings;
        ZOR::relocalizeGuiLabels(container.root, &strings);
        container.loadResources();
        // The first bytes steer the pointer and the buttons.
        for (size_t i = 0; i < size && i < 16; ++i) {
            input.advanceFrame();
            input.moveMouse(int(data[i]) * 4, int(data[size - 1 - i]) * 3);
            container.root->dispatchMouseMove();
            if (data[i] & 1)
                input.keyDown(1);
            else
                input.keyUp(1);
            container.root->dispatchMouseDown();
            container.root->dispatchMouseUp();
            container.root->dispatchUpdate();
        }
        container.root->setAlphaTree(0.5f);
        container.draw();
        renderer->flush();
        container.releaseResources();
        container.loadXml(document.document_element());
    }
    gInput = nullptr;
    return 0;
}
