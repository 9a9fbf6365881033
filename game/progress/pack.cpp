/*
 * Builds a pack from its folder and answers questions about its levels. Loading mounts the
 * packages first, then reads the descriptor into the pack's properties, lets the layout file
 * create the grid, and pairs the folder's files with the grid's slots by position. The one-based
 * "number" given there is what later finds the following level. Level lookups that fail answer the
 * shared no-level object rather than null, except levelAt, which answers null.
 */
#include "game/progress/pack.h"

#include <pugixml.hpp>

#include "engine/core/engine_globals.h"
#include "engine/core/resources/file_system.h"
#include "engine/core/resources/repository.h"
#include "engine/core/resources/resource_item.h"
#include "engine/core/text/conversions.h"

namespace {

// Builds the items of the pack's grid as ZCLevel; the cast in levelAt depends on it.
ZCPagesItem* makeLevel(void*, const pugi::xml_node& element, int index) { return new ZCLevel(element, index); }

}  // namespace

ZCPack::ZCPack() {
    property.setText("name", "empty");
    property.setBool("is_open", false);
    property.setBool("is_lock", false);
    property.setText("inapp", "");
    property.setUInt("price", 0);
    property.setInt("condition_to_pass", 0);
    property.setUInt("number", 0);
}

ZCPack::~ZCPack() = default;

void ZCPack::load(const std::string& folder, const ZOR::ZC_STRING_TABLE* strings, int packGroup,
                  const std::string& descriptorName) {
    group = packGroup;
    for (const std::string& package : {folder, folder + "/main", folder + "/image"}) gRepository->mountPackage(package);

    const std::string descriptor = folder + "/main " + descriptorName;
    pugi::xml_document* document = getResourceXml(descriptor);
    // fatalLoadError ends the program, so the lines below can use the document without another
    // test.
    if (!document || !document->document_element()) fatalLoadError(descriptor);
    loadXml(document->document_element(), strings);
    ZOR::ZC_RESOURCE_ITEM::releaseXml(document);
    // The folder name is the pack's key in every lookup and record.
    property.setText("name", folder);
    // Taken after the descriptor is read and before restoreProgress can put a profile's own value
    // into "is_lock".
    descriptorLock = property.getBool("is_lock");

    levels.loadLayoutFile(folder + "/main pages.xml", nullptr, ZCPages::ItemMaker{nullptr, &makeLevel});

    const std::vector<std::string> files = listDirectoryFiles(resourcePaths().resourcesFolder + folder);
    // The shorter of the two lists sets the end: with 12 files and 10 slots, the last 2 files are
    // left out.
    for (size_t i = 0; i < files.size() && i < levels.items.size(); ++i) {
        const std::string& file = files[i];
        // Cuts at the first point: "03.xml" gives "03", and "03.old.xml" gives "03" as well. A
        // name without a point stays whole.
        const std::string stem = file.substr(0, file.find('.'));
        ZCLevel& level = *levelAt(i);
        level.property.setText("name", folder + "." + stem);
        level.property.setText("path", folder + " " + file);
        level.property.setUInt("number", static_cast<uint32_t>(i + 1));
        // isTutorial reads group, which is why load sets group before anything else.
        level.property.setBool("is_open", isTutorial());
        level.loadTutorialFolder(folder + "/tutorial/" + stem);
    }
}

void ZCPack::unmountFolders() {
    for (size_t i = 0; i < levelCount(); ++i) levelAt(i)->unmountFolders();
    const std::string folder = name();
    gRepository->unmountPackage(folder + "/main");
    gRepository->unmountPackage(folder + "/image");
    gRepository->unmountPackage(folder);
}

const ZCProperty& ZCPack::getProperty(const std::string& key) const {
    const std::vector<std::string> parts = splitByChar(key, '.');
    if (parts.size() < 2) return property.get(key);
    for (size_t i = 0; i < levelCount(); ++i) {
        if (levelAt(i)->property.getText("name") == parts[0]) return levelAt(i)->property.get(parts[1]);
    }
    return noLevel().property.get(parts[1]);
}

// The range test makes an index past the end a null pointer. Loops bounded by levelCount can use
// the result directly.
ZCLevel* ZCPack::levelAt(size_t index) const {
    return index < levels.items.size() ? static_cast<ZCLevel*>(levels.items[index]) : nullptr;
}

ZCLevel& ZCPack::findLevel(const std::string& key) {
    for (size_t i = 0; i < levelCount(); ++i) {
        if (levelAt(i)->property.getText("name") == key) return *levelAt(i);
    }
    return noLevel();
}

ZCLevel& ZCPack::firstLevel() { return levelCount() ? *levelAt(0) : noLevel(); }

// "number" counts from 1 while levelAt counts from 0, so a level's number is already the index of
// its successor: number 3 sits at index 2, and levelAt(3) is the fourth level.
ZCLevel& ZCPack::nextLevel() {
    if (!currentLevel) return noLevel();
    ZCLevel* next = levelAt(currentLevel->property.getUInt("number"));
    return next ? *next : noLevel();
}

unsigned ZCPack::totalStars() const {
    unsigned total = 0;
    for (size_t i = 0; i < levelCount(); ++i) total += levelAt(i)->property.getUInt("stars");
    return total;
}

unsigned ZCPack::perfectLevelCount() const {
    unsigned count = 0;
    for (size_t i = 0; i < levelCount(); ++i) count += levelAt(i)->property.getUInt("stars") == 3 ? 1 : 0;
    return count;
}

float ZCPack::starredFraction() const {
    if (!levelCount()) return 0.0f;
    unsigned starred = 0;
    for (size_t i = 0; i < levelCount(); ++i) starred += levelAt(i)->property.getUInt("stars") >= 1 ? 1 : 0;
    // Both counts become floats before the division; as integers, 3 starred levels of 12 would
    // give 0 instead of 0.25.
    return static_cast<float>(starred) / static_cast<float>(levelCount());
}

bool ZCPack::openIfEnoughStars(int starTotal) {
    // Reaching the condition exactly is enough: with 30 required, 29 is refused and 30 opens the
    // pack. Nothing here closes a pack again.
    if (starTotal < property.getInt("condition_to_pass")) return false;
    property.setBool("is_open", true);
    if (ZCLevel* first = levelAt(0)) first->property.setBool("is_open", true);
    return true;
}

// One object shared by all callers and built on the first call. It can be written to, and a change
// made through the reference shows in every later failed lookup.
ZCPack& noPack() {
    static ZCPack pack;
    return pack;
}
