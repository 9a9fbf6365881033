/*
 * Looks up the file name under the key in the settings' gameplay map and loads it, treating a null
 * document as fatal.
 */
#include "game/gameplay/gameplay_files.h"

#include "engine/core/resources/repository.h"
#include "engine/core/text/conversions.h"
#include "game/progress/settings.h"

pugi::xml_document* loadGameplayFile(const std::string& key) {
    pugi::xml_document* document = getResourceXml(ZCSettings::instance().gameplayConfig.getText(key));
    if (document == nullptr) fatalLoadError("gameplay." + key);
    return document;
}
