#pragma once
// The texts the player reads: a table of key and text pairs read from the
// chosen language's strings.xml (the XML form of office spreadsheets), and
// the manager that mounts the language's folder and finds that file.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/types.h"

namespace pugi {
class xml_document;
class xml_node;
}

namespace ZOR {

struct ZS_STRING_ENTRY {
    int32_t row = 0;  // from 1
    std::string key;
    std::string text;  // UTF-8
};

class ZC_STRING_TABLE {
public:
    static constexpr const char* kNotLoaded = "Value not loaded";

    ZC_STRING_TABLE() = default;
    virtual ~ZC_STRING_TABLE();

    // Appends one entry per row, from this "Row" node through its last
    // following sibling; cells count by position, whatever index they claim.
    virtual void loadRows(const pugi::xml_node& firstRow);
    // The text of the first entry whose key matches exactly; the key itself
    // when none does, so a missing translation shows its key.
    virtual std::string lookup(const std::string& key) const;
    virtual WString lookupWide(const std::string& key) const;
    virtual WString lookupWideByString(const std::string& key) const;
    virtual void clear();

    const std::vector<ZS_STRING_ENTRY>& entries() const { return entries_; }
    int32_t count() const { return static_cast<int32_t>(entries_.size()); }

    int32_t keyColumn = 1;
    int32_t valueColumn = 2;

private:
    std::vector<ZS_STRING_ENTRY> entries_;
};

class ZC_LANGUAGE {
public:
    ZC_LANGUAGE() = default;
    virtual ~ZC_LANGUAGE();

    // Mounts the folder of the language (the default one for an empty name,
    // falling back on the default and then the fallback language) and answers
    // the strings.xml document, or null when none is found or it does not parse.
    virtual pugi::xml_document* setLanguage(const std::string& language);
    // Drops the document, frees it and unmounts the language's folder.
    virtual void unload();

    const std::string& currentLanguage() const { return currentLanguage_; }
    pugi::xml_document* stringsDocument() const { return stringsDocument_; }

    std::string defaultLanguage;
    std::string fallbackLanguage;
    std::string folderPrefix;  // put before a language name to form its package path

private:
    bool tryMount(const std::string& language);

    std::string currentLanguage_;
    pugi::xml_document* stringsDocument_ = nullptr;  // one use held in the repository
};

}  // namespace ZOR
