// Feeds arbitrary bytes to the property-map reader as an XML document, and
// checks that what the map writes reads back to the same texts.
#include <cstddef>
#include <cstdint>
#include <sstream>

#include <pugixml.hpp>

#include "engine/core/property_map.h"

namespace {

int heardCount = 0;
void listen(void*, const std::string&, ZCProperty*) { ++heardCount; }

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    pugi::xml_document doc;
    if (!doc.load_buffer(data, size)) return 0;

    ZCPropertyMap map;
    map.setListener(listen, nullptr);
    map.loadXml(doc.document_element());
    map.loadXml(doc.document_element().first_child());

    pugi::xml_document written;
    map.saveXml(written.append_child("properties"));
    std::ostringstream text;
    written.save(text, "\t", pugi::format_default, pugi::encoding_utf8);

    pugi::xml_document reread;
    if (!reread.load_string(text.str().c_str())) __builtin_trap();
    ZCPropertyMap back;
    back.loadXml(reread.document_element());
    if (back.size() != map.size()) __builtin_trap();
    for (const auto& [key, property] : map.entries()) {
        const ZCProperty* found = back.find(key);
        if (!found || found->text() != property.text()) __builtin_trap();
    }
    return 0;
}
