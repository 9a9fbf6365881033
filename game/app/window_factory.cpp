#include "game/app/window_factory.h"

#include <pugixml.hpp>

#include "engine/scene/windows/window.h"
#include "engine/scene/windows/window_editbox.h"
#include "engine/scene/windows/window_simple.h"
#include "game/app/screens/level_window_types.h"
#include "game/app/screens/menu_window_types.h"
#include "game/app/screens/side_window_types.h"

namespace {

// The level screens register their own types; called from here, where the
// linker keeps it with the creator, and before main (the registry is made on
// first use, so the order of the files' initialisation does not matter).
const bool kLevelTypesRegistered = (registerLevelWindowTypes(), true);

using Maker = ZCWindow* (*)();

ZCWindow* makeSimple() { return new ZCWindow_Simple; }
ZCWindow* makeEditbox() { return new ZCWindow_Editbox; }

struct FactoryRow {
    std::string (*typeName)();
    Maker make;
};

// In the order of comparison. Rows whose screens come later make a simple
// window until their classes take their place here.
const FactoryRow kRows[] = {
    {windowTypeOptions, createOptionsWindow},
    {windowTypeSidebar, createSidebarWindow},
    {windowTypeEditbox, makeEditbox},
    {windowTypeLevel, createLevelWindow},
    {windowTypeHelp, createHelpWindow},
    {windowTypeTrophy, createTrophyWindow},
    {windowTypeSimple, makeSimple},
    {windowTypeTrophyGet, createTrophyGetWindow},
    {windowTypeSunime, createMoneyBarWindow},
    {windowTypeShop, createShopWindow},
    {windowTypeHealth, createHealthBarWindow},
    {windowTypeOfferwall, createOfferwallWindow},
};

// The screens that register their own types; until one does, the window
// manager asks here and gets a simple window, so every route still works.
const char* const kRegisteredLater[] = {
    "TWindow_HelpEx",
};

Maker makerFor(const std::string& type) {
    for (const FactoryRow& row : kRows) {
        if (row.typeName() == type) return row.make;
    }
    for (const char* later : kRegisteredLater) {
        if (type == later) return makeSimple;
    }
    return nullptr;
}

}  // namespace

ZCWindow* createGameWindow(const pugi::xml_document& document) {
    const pugi::xml_node element = document.document_element();
    if (!element.attribute("_type") || !element.attribute("_name")) return nullptr;
    const Maker make = makerFor(element.attribute("_type").value());
    if (!make) return nullptr;
    ZCWindow* window = make();
    window->loadXml(element);
    window->computeOffscreenPositions();
    return window;
}

std::string windowTypeOptions() { return "GG_WINDOW_OPTIONS"; }
std::string windowTypeSidebar() { return "WindowSidebar"; }
std::string windowTypeEditbox() { return "G_WINDOW_EDITBOX"; }
std::string windowTypeLevel() { return "GG_WINDOW_LEVEL"; }
std::string windowTypeHelp() { return "GG_WINDOW_HELP"; }
std::string windowTypeTrophy() { return "GG_WINDOW_TROPHY"; }
std::string windowTypeSimple() { return "G_WINDOW_SIMPLE"; }
std::string windowTypeTrophyGet() { return "GG_WINDOW_TROPHY_GET"; }
std::string windowTypeSunime() { return "GG_WINDOW_SUNIME"; }
std::string windowTypeShop() { return "GG_WINDOW_SHOP"; }
std::string windowTypeHealth() { return "GG_WINDOW_HEALTH"; }
std::string windowTypeOfferwall() { return "GG_WINDOW_OFFERWALL"; }
