#include "engine/scene/windows/window_registry.h"

#include <pugixml.hpp>

#include "engine/scene/windows/window.h"
#include "engine/scene/windows/window_confirm.h"

WindowTypeRegistry& windowTypeRegistry()
{
    // The confirmation window goes in here rather than through a static
    // object of its own file, which a linker may leave out of a program that
    // names nothing else in that file.
    static WindowTypeRegistry registry = [] {
        WindowTypeRegistry table;
        table.emplace(kConfirmWindowType, &createConfirmWindow);
        return table;
    }();
    return registry;
}

bool registerWindowType(const std::string& type, WindowCreator creator)
{
    if (!creator)
        return false;
    return windowTypeRegistry().emplace(type, creator).second;
}

ZCWindow* createWindowByType(const std::string& type)
{
    const WindowTypeRegistry& registry = windowTypeRegistry();
    auto found = registry.find(type);
    return found == registry.end() ? nullptr : found->second();
}

ZCWindow* createWindowFromXml(const pugi::xml_document& document)
{
    pugi::xml_node element = document.document_element();
    ZCWindow* window = createWindowByType(element.attribute("_type").value());
    if (!window)
        return nullptr;
    window->loadXml(element);
    window->computeOffscreenPositions();
    return window;
}
