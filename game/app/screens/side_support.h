#pragma once
// What the shop, options, help, bar and trophy screens share: the game's
// context, the current profile, localised texts, the widgets they look up by
// id and the windows they open and hide by name.
#include <string>

#include "engine/core/types.h"

namespace ZOR {
class ZC_GUI_OBJECT;
class ZC_STRING_TABLE;
class ZC_GUI_WLABEL;
}

class ZCGameContext;
class ZCStoreItem;
class ZCWindow;
class ZCWindowManager;
class gcPlayer;

ZCGameContext* sideContext();
// The current profile, or null.
gcPlayer* sidePlayer();
const ZOR::ZC_STRING_TABLE* sideStrings();

class ZCWindow;
class ZCPages;
namespace pugi { class xml_node; }
// The grid a window embeds, from its "pages" element ("file" the layout,
// "gui" the id of its page-number widget, answered): loaded with the side
// screens' strings and lent to the window, which never deletes it.
int loadEmbeddedPages(ZCWindow* window, ZCPages& pages, const pugi::xml_node& element);
// The table's text for the key; the key itself without a table.
ZOR::WString sideLocalised(const std::string& key);
// The edition names an in-app catalogue.
bool sideInAppEdition();

// Through the host, when there is one.
void sideCommand(const std::string& text);
void sideSaveAll();
bool sideLevelActive();
// The tier of that good the current player can take next, or null.
const ZCStoreItem* sideFindStoreItem(const std::string& name);

// The widget of that id in the tree when it is of that kind, else null.
template <typename Widget>
Widget* sideWidget(ZOR::ZC_GUI_OBJECT* root, int id);
ZOR::ZC_GUI_WLABEL* sideLabel(ZOR::ZC_GUI_OBJECT* root, int id);

bool sideIsOpen(const ZCWindowManager* manager, const std::string& name);
// Hides the open window of that name; nothing when it is not open.
void sideHide(ZCWindowManager* manager, const std::string& name, int immediately);

#include "engine/scene/gui/gui_object.h"

template <typename Widget>
Widget* sideWidget(ZOR::ZC_GUI_OBJECT* root, int id)
{
    return root ? dynamic_cast<Widget*>(root->findChild(id)) : nullptr;
}
