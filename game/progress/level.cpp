/*
 * Gives a level its default properties and mounts or unmounts the folder of its tutorial.
 * tutorialFolder is set only after mounting, so it records whether there is something to unmount.
 */
#include "game/progress/level.h"

#include "engine/core/engine_globals.h"
#include "engine/core/platform/files.h"
#include "engine/core/resources/file_system.h"
#include "engine/core/resources/repository.h"

ZCLevel::ZCLevel() { setDefaults(); }

ZCLevel::ZCLevel(const pugi::xml_node& element, int index) : ZCPagesItem(element, index, nullptr) { setDefaults(); }

ZCLevel::~ZCLevel() = default;

// These replace whatever the slot's XML gave for the same keys.
void ZCLevel::setDefaults() {
    property.setText("name", "empty");
    property.setText("path", "");
    property.setBool("is_open", false);
    property.setUInt("score", 0);
    property.setUInt("stars", 0);
    property.setUInt("number", 0);
    property.setFloat("time", kNoTime);
    property.setUInt("play_count", 0);
}

void ZCLevel::loadTutorialFolder(const std::string& folder) {
    const std::string path = resourcePaths().resourcesFolder + folder;
    if (plat::pathKind(path) != plat::PathKind::Directory) return;
    // Each entry is the folder, a space and the file, as in "intro a.png".
    for (const std::string& file : listDirectoryFiles(path)) tutorialResources.push_back(folder + " " + file);
    // Without files or a repository nothing is mounted and tutorialFolder is left as it was.
    if (tutorialResources.empty() || !gRepository) return;
    gRepository->mountPackage(folder);
    tutorialFolder = folder;
}

void ZCLevel::unmountFolders() {
    if (tutorialFolder.empty() || !gRepository) return;
    gRepository->unmountPackage(tutorialFolder);
    // Clearing the name makes a second call do nothing.
    tutorialFolder.clear();
}

ZCLevel& noLevel() {
    // Built on the first call and shared, so a change made through the reference is seen by every
    // caller.
    static ZCLevel level;
    return level;
}
