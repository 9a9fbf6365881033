// Labels take the game's localised strings; the rest of a tree is left alone.
#include <gtest/gtest.h>

#include <pugixml.hpp>

#include "engine/scene/gui/gui_object.h"
#include "engine/scene/gui/wlabel.h"
#include "game/app/localize_labels.h"
#include "game/progress/settings.h"

namespace {

TEST(LocalizeLabels, LabelsInTheWholeTreeTakeTheirTextsAndASecondPassLooksUpThoseTexts) {
    ZCSettings& settings = ZCSettings::instance();
    delete settings.context;  // the one the settings made when first asked for
    // A new context gives the test a string table holding only the rows below.
    settings.context = new ZCGameContext;
    pugi::xml_document rows;
    // The first cell is the key and the second its text. The rows form a chain, tool to Tool to
    // Werkzeug, so each pass shows as one step.
    ASSERT_TRUE(rows.load_string(
        "<Table><Row><Cell><Data>tool</Data></Cell><Cell><Data>Tool</Data></Cell></Row>"
        "<Row><Cell><Data>Tool</Data></Cell><Cell><Data>Werkzeug</Data></Cell></Row></Table>"));
    // Only the first row is passed, yet the second row's entry is found later, so loading goes on
    // through the following rows.
    settings.context->stringTable.loadRows(rows.child("Table").child("Row"));

    auto* root = new ZOR::ZC_GUI_OBJECT(0);
    auto* top = new ZOR::ZC_GUI_WLABEL(1, "", "", u"tool");
    auto* inner = new ZOR::ZC_GUI_OBJECT(2);
    auto* deep = new ZOR::ZC_GUI_WLABEL(3, "", "", u"no such key");
    root->addChild(top);
    root->addChild(inner);
    inner->addChild(deep);

    localizeLabels(root);
    EXPECT_EQ(top->text, u"Tool");
    EXPECT_EQ(deep->text, u"no such key") << "a text with no entry stays";
    // A label keeps no key, only its current text, so a repeated pass translates again wherever
    // that text is itself a key.
    localizeLabels(root);
    EXPECT_EQ(top->text, u"Werkzeug");
    localizeLabels(top);
    EXPECT_EQ(top->text, u"Werkzeug") << "the object itself counts";

    delete root;
    delete settings.context;
    // The settings object outlives this test and must not keep a pointer to the deleted context.
    settings.context = nullptr;
}

}  // namespace
