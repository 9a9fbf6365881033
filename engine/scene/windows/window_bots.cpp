// The window file's "bots": each description names a kind and the controls
// it drives; a description whose control is missing, or of the wrong kind,
// makes nothing and says so once on standard error.
#include <pugixml.hpp>

#include <cstdio>

#include "engine/core/text/conversions.h"
#include "engine/scene/bots/animation_bot.h"
#include "engine/scene/bots/bot_factories.h"
#include "engine/scene/bots/gui_fade_bots.h"
#include "engine/scene/bots/move_bot.h"
#include "engine/scene/gui/gui_object.h"
#include "engine/scene/windows/window.h"
#include "engine/scene/windows/window_widgets.h"

namespace {

// makeXmlBots runs at each show, so a faulty description is reported again every time the window
// opens.
void reportSkipped(const std::string& window, const std::string& type, const std::string& gui, const char* why)
{
    std::fprintf(stderr, "window \"%s\": bot \"%s\" for \"%s\" skipped: %s\n", window.c_str(), type.c_str(),
                 gui.c_str(), why);
}

}  // namespace

void ZCWindow::readGui(const pugi::xml_node& element) { loadWindowGui(*gui, element); }

// Turns one description into bots in xmlBots, which makeXmlBots has emptied beforehand. The
// controls are looked up by id in the loaded GUI, so readGui must have run.
void ZCWindow::makeXmlBot(const ZCPropertyMap& description)
{
    const std::string& type = description.getText("type");
    const std::string& ids = description.getText("gui");
    if (type == "show" || type == "hide") {
        // One bot is made per id: "3|4|7" gives three bots with the same settings. A missing id is
        // reported and skipped, and the others still get theirs.
        for (const std::string& part : splitByChar(ids, '|')) {
            ZOR::ZC_GUI_OBJECT* control = findControl(stringToInt(part));
            if (!control) {
                reportSkipped(name, type, part, "no such control");
                continue;
            }
            if (type == "show")
                xmlBots.add(createBotGuiShow(description, control));
            else
                xmlBots.add(createBotGuiHide(description, control));
        }
        return;
    }
    // An unknown type is dropped without a message, before its control is looked up.
    if (type != "move" && type != "move_loop" && type != "animation")
        return;
    // These kinds drive a single control, so the text is read as one id and not split at '|'.
    ZOR::ZC_GUI_OBJECT* control = findControl(stringToInt(ids));
    if (!control) {
        reportSkipped(name, type, ids, "no such control");
        return;
    }
    if (type == "move") {
        xmlBots.add(createBotMove(description, control->transform));
    } else if (type == "move_loop") {
        // The move kinds work on the transform that each control has; an animation needs an image,
        // so imageAnimation may give null and the report below follows.
        xmlBots.add(createBotMoveLoop(description, control->transform));
    } else if (ZOR::G_ANIMATION* animation = imageAnimation(control)) {
        xmlBots.add(createBotAnimation(description, animation));
    } else {
        reportSkipped(name, type, ids, "not an image with an animation");
    }
}
