/*
 * Joins the pairs into one XML text, parses it and hands the table the first Row; nothing is
 * escaped, so an entity in a text is decoded.
 */
#include "tests/engine/core/text/string_rows.h"

#include <pugixml.hpp>

namespace texttest {

bool loadStringRows(ZOR::ZC_STRING_TABLE& table, const StringRows& rows)
{
    std::string xml = "<Table>";
    for (const auto& [key, text] : rows)
        xml += "<Row><Cell><Data>" + key + "</Data></Cell><Cell><Data>" + text + "</Data></Cell></Row>";
    xml += "</Table>";
    pugi::xml_document document;
    if (!document.load_string(xml.c_str()))
        return false;
    table.loadRows(document.first_child().child("Row"));
    return true;
}

}  // namespace texttest
