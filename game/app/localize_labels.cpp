/*
 * Passes the widget tree on with the current context's string table, or null without a context.
 */
#include "game/app/localize_labels.h"

#include "engine/scene/gui/widget_factory.h"
#include "game/progress/settings.h"

void localizeLabels(ZOR::ZC_GUI_OBJECT* object) {
    const ZCGameContext* context = ZCSettings::instance().context;
    ZOR::relocalizeGuiLabels(object, context ? &context->stringTable : nullptr);
}
