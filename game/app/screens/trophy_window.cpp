/*
 * Fills a paged grid with items, each tied to a trophy by its "trophy" property, and keeps their
 * pictures in step with the achieved flag. The window loads the grid, creates the items as its
 * delegate and changes how pages are attached around the show and hide animations. Items listen to
 * the game's event hub from constructor to destructor, so an unlock reaches them without the
 * window's help.
 */
#include "game/app/screens/trophy_window.h"

#include <pugixml.hpp>

#include "engine/core/text/conversions.h"
#include "engine/scene/events/event_ids.h"
#include "engine/scene/gui/gui_container.h"
#include "engine/scene/gui/gui_image.h"
#include "engine/scene/gui/page_number.h"
#include "engine/scene/gui/wlabel.h"
#include "engine/scene/windows/window_manager.h"
#include "game/app/screens/side_support.h"
#include "game/progress/settings.h"
#include "game/progress/trophies.h"

gcPagesItem_Trophy::gcPagesItem_Trophy(const pugi::xml_node& element, int index,
                                       const ZOR::ZC_STRING_TABLE* strings)
    : ZCPagesItem(element, index, strings)
{
    // The handler is in place before the item joins the hub, and the isListening test keeps it
    // from joining twice.
    listen<void(ZOR::G_TROPHY*)>(ZOR::EV_TROPHY_UNLOCKED,
                                 Closure<void(ZOR::G_TROPHY*)>::bind<&gcPagesItem_Trophy::onTrophyUnlocked>(this));
    ZCGameContext* context = sideContext();
    if (context && !context->eventHub.isListening(this))
        context->eventHub.addListener(this);
}

// The hub was handed a pointer to this item, so the item must leave before it is gone.
gcPagesItem_Trophy::~gcPagesItem_Trophy()
{
    if (ZCGameContext* context = sideContext())
        context->eventHub.removeListener(this);
}

// Looked up by name on each call instead of being kept, so callers must be ready for null each
// time.
ZOR::G_TROPHY* gcPagesItem_Trophy::trophy() const
{
    ZCGameContext* context = sideContext();
    return context ? context->trophies.find(getProperty("trophy").text()) : nullptr;
}

void gcPagesItem_Trophy::loadResources()
{
    ZCPagesItem::loadResources();
    ZOR::G_TROPHY* shown = trophy();
    if (!gui || !shown) {
        // Nothing to show but the design: the not-earned picture and texts.
        setAchieved(false);
        return;
    }
    if (ZOR::ZC_GUI_WLABEL* label = sideLabel(gui->root, TITLE))
        label->setWideText(sideLocalised(shown->name));
    if (ZOR::ZC_GUI_WLABEL* label = sideLabel(gui->root, DESCRIPTION))
        label->setWideText(sideLocalised(shown->desc));
    if (ZOR::ZC_GUI_WLABEL* label = sideLabel(gui->root, BONUS))
        label->setText(intToString(shown->bonus));
    if (auto* image = sideWidget<ZOR::ZC_GUI_IMAGE>(gui->root, EARNED))
        image->setTexture(shown->openPicture.textureName);
    if (auto* image = sideWidget<ZOR::ZC_GUI_IMAGE>(gui->root, NOT_EARNED))
        image->setTexture(shown->closedPicture.textureName);
    setAchieved(shown->achieved);
}

void gcPagesItem_Trophy::refresh()
{
    ZOR::G_TROPHY* shown = trophy();
    // An item whose trophy is not found counts as not earned.
    setAchieved(shown && shown->achieved);
}

void gcPagesItem_Trophy::onTrophyUnlocked(ZOR::G_TROPHY* unlocked)
{
    // The event reaches the items of other trophies too, so each compares the name with its own.
    if (unlocked && unlocked->name == getProperty("trophy").text())
        setAchieved(unlocked->achieved);
}

void gcPagesItem_Trophy::setAchieved(bool achieved)
{
    setWidgetVisible(EARNED, achieved);
    setWidgetVisible(NOT_EARNED, !achieved);
}

// ---------------------------------------------------------------------------

gcWindow_Trophy::gcWindow_Trophy()
{
    // The window's transform as parent makes the grid move with the window.
    pages.transform.parent = windowTransform;
    pages.delegate = this;
}

// The grid is a member and dies before the base class does, so it has to be taken from the
// window's bots here; otherwise the base destructor could still meet it.
gcWindow_Trophy::~gcWindow_Trophy() { removeBorrowedBot(&pages); }

void gcWindow_Trophy::onLoadXml(const pugi::xml_node& element)
{
    // Kept for onGuiLoaded, which looks the page-number widget up by this id once the GUI exists.
    pageNumberId = loadEmbeddedPages(this, pages, element);
}

void gcWindow_Trophy::onGuiLoaded(const pugi::xml_node&)
{
    if (auto* number = sideWidget<ZCGUI_PageNumber>(gui->root, pageNumberId))
        pages.setPageNumberWidget(number);
}

// The flag must be set first: attachItems takes no argument and is told the mode by nothing else
// here.
void gcWindow_Trophy::attachPageByPage(bool pageByPage)
{
    pages.pageByPage = pageByPage;
    pages.attachItems();
}

void gcWindow_Trophy::onShowBegin()
{
    if (manager)
        manager->open("Trophy_Title");
    attachPageByPage(true);
}

void gcWindow_Trophy::onShown() { attachPageByPage(false); }

void gcWindow_Trophy::onHideBegin() { attachPageByPage(true); }

void gcWindow_Trophy::onHidden() { attachPageByPage(false); }

void gcWindow_Trophy::refresh() { pages.refreshItems(); }

ZCPagesItem* gcWindow_Trophy::createItem(const pugi::xml_node& element, int index)
{
    return new gcPagesItem_Trophy(element, index, sideStrings());
}
