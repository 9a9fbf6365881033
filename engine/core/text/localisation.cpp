/*
 * Turns spreadsheet rows into key and text entries, and switches which language folder is mounted
 * in the shared gRepository. ZC_LANGUAGE::setLanguage answers a strings document whose rows can be
 * fed to ZC_STRING_TABLE::loadRows. The table copies the strings, so its entries outlive the
 * document. Changing language gives back the old document and folder before the new folder is
 * mounted.
 */
#include "engine/core/text/localisation.h"

#include <pugixml.hpp>

#include "engine/core/engine_globals.h"
#include "engine/core/platform/files.h"
#include "engine/core/resources/file_system.h"
#include "engine/core/resources/repository.h"
#include "engine/core/text/conversions.h"

namespace ZOR {

namespace {

// Skips whitespace text and comments, which pugixml can also report as children.
pugi::xml_node firstElementChild(const pugi::xml_node& node) {
    for (pugi::xml_node child = node.first_child(); child; child = child.next_sibling()) {
        if (child.type() == pugi::node_element) return child;
    }
    return pugi::xml_node();
}

// The cell's text is the first text or character-data node of its first
// element (the "Data" element).
std::string cellText(const pugi::xml_node& cell) {
    const pugi::xml_node data = firstElementChild(cell);
    for (pugi::xml_node child = data.first_child(); child; child = child.next_sibling()) {
        if (child.type() == pugi::node_pcdata || child.type() == pugi::node_cdata) return child.value();
    }
    return std::string();
}

}  // namespace

ZC_STRING_TABLE::~ZC_STRING_TABLE() {
    clear();
}

void ZC_STRING_TABLE::loadRows(const pugi::xml_node& firstRow) {
    int32_t rowNumber = 0;
    for (pugi::xml_node row = firstRow; row; row = row.next_sibling()) {
        if (row.type() != pugi::node_element) continue;
        ZS_STRING_ENTRY entry;
        // Numbering restarts at 1 on each call, although the entries are appended to those already
        // there.
        entry.row = ++rowNumber;
        // These stay when the row has too few cells: with one cell, the key is read and the text
        // remains kNotLoaded. A cell that exists but holds no text gives an empty string instead.
        entry.key = kNotLoaded;
        entry.text = kNotLoaded;
        int32_t column = 0;
        for (pugi::xml_node cell = row.first_child(); cell; cell = cell.next_sibling()) {
            if (cell.type() != pugi::node_element) continue;
            ++column;
            if (column == keyColumn) entry.key = cellText(cell);
            if (column == valueColumn) entry.text = cellText(cell);
        }
        entries_.push_back(std::move(entry));
    }
}

std::string ZC_STRING_TABLE::lookup(const std::string& key) const {
    for (const ZS_STRING_ENTRY& entry : entries_) {
        if (entry.key == key) return entry.text;
    }
    return key;
}

WString ZC_STRING_TABLE::lookupWide(const std::string& key) const {
    return utf8ToWide(lookup(key));
}

WString ZC_STRING_TABLE::lookupWideByString(const std::string& key) const {
    return lookupWide(key);
}

void ZC_STRING_TABLE::clear() {
    entries_.clear();
}

ZC_LANGUAGE::~ZC_LANGUAGE() {
    // A virtual call in a destructor runs this class's version, so an override of unload in a
    // subclass is not reached from here.
    unload();
}

pugi::xml_document* ZC_LANGUAGE::setLanguage(const std::string& language) {
    const std::string wanted = language.empty() ? defaultLanguage : language;
    // currentLanguage_ names the folder really mounted, not the one asked for. Asking again for a
    // language that fell back therefore unloads and mounts anew, while asking for the mounted one
    // keeps the document.
    if (wanted != currentLanguage_) {
        unload();
        if (!tryMount(wanted) && !tryMount(defaultLanguage)) tryMount(fallbackLanguage);
    }
    // Comes after the mount so that the search can see the new folder. It is also tried when no
    // folder could be mounted, and again on a later call if it gave null.
    if (stringsDocument_ == nullptr) stringsDocument_ = getResourceXml("strings.xml");
    return stringsDocument_;
}

// An empty name would mount the prefix folder itself, and a name from data
// must not lead outside Resources; neither counts as a language folder.
bool ZC_LANGUAGE::tryMount(const std::string& language) {
    if (language.empty() || gRepository == nullptr) return false;
    const std::string path = folderPrefix + language;
    if (!isPathInsideResources(path) || plat::pathKind(resourcePaths().resourcesFolder + path) == plat::PathKind::Missing) {
        return false;
    }
    gRepository->mount(path.c_str());
    // Set only after a mount, because unload builds the path to unmount from this name.
    currentLanguage_ = language;
    return true;
}

void ZC_LANGUAGE::unload() {
    if (currentLanguage_.empty()) return;
    if (gRepository != nullptr) {
        // The order matters: the document's use is given back first so that the release pass can
        // drop it, and the folder is unmounted last.
        if (stringsDocument_ != nullptr) ZC_RESOURCE_ITEM::releaseXml(stringsDocument_);
        gRepository->releaseUnused();
        gRepository->unmount((folderPrefix + currentLanguage_).c_str());
    }
    currentLanguage_.clear();
    stringsDocument_ = nullptr;
}

}  // namespace ZOR
