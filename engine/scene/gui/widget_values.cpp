/*
 * Reads the attribute and element texts of widgets into plain values. The boolean, number, pair
 * and colour converters accept a null text and give false, 0 or the fallback, so their callers
 * need no test of their own. Pairs are split first and converted piece by piece, and
 * hookFromScripts builds hooks from script elements.
 */
#include "engine/scene/gui/widget_values.h"

#include <pugixml.hpp>
#include <vector>

#include "engine/core/hooks.h"
#include "engine/core/text/conversions.h"

namespace ZOR {

bool guiBool(const char* text)
{
    if (!text)
        return false;
    switch (text[0]) {
    case '1': case 't': case 'T': case 'y': case 'Y': return true;
    default: return false;
    }
}

int guiInt(const char* text)
{
    return text ? stringToInt(text) : 0;
}

uint32_t guiUnsigned(const char* text)
{
    uint32_t value = 0;
    if (!text || !parseUInt(text, value))
        return 0;
    return value;
}

float guiFloat(const char* text)
{
    return text ? stringToFloat(text) : 0.0f;
}

void guiIntPair(const char* text, int& x, int& y)
{
    const std::vector<std::string> parts = splitByChar(text ? text : "", ' ');
    x = parts.size() > 0 ? stringToInt(parts[0]) : 0;
    y = parts.size() > 1 ? stringToInt(parts[1]) : 0;
}

void guiFloatPair(const char* text, float& x, float& y)
{
    const std::vector<std::string> parts = splitByChar(text ? text : "", ' ');
    x = parts.size() > 0 ? stringToFloat(parts[0]) : 0.0f;
    y = parts.size() > 1 ? stringToFloat(parts[1]) : 0.0f;
}

ZS_COLOR guiDecimalColor(const char* text, ZS_COLOR fallback)
{
    ZS_COLOR colour = fallback;
    if (text)
        parseColorARGB(text, colour);
    return colour;
}

bool sameNameIgnoringCase(const char* a, const char* b)
{
    auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c; };
    for (; *a && *b; ++a, ++b)
        if (lower(*a) != lower(*b))
            return false;
    // The loop stops at the shorter name's end, so both must end here: "PANEL" against "PANEL9"
    // compares the terminator with '9' and fails.
    return *a == *b;
}

ZS_HOOK* hookFromScripts(const pugi::xml_node& element, const char* eventName, void* widget, ZS_HOOK* current)
{
    for (pugi::xml_node script : element.child("SCRIPTS").children()) {
        if (script.type() != pugi::node_element)
            continue;
        const std::string name = script.text().get();
        if (std::string(script.attribute("EVENT").value()) != eventName || name.empty())
            continue;
        // The hook passed in is deleted once a match is found, so the caller has to store the
        // answer in its place. With two matching scripts the first one's hook goes the same way
        // and the last stays.
        delete current;
        current = new ZS_HOOK();
        current->name = name;
        current->userData = reinterpret_cast<intptr_t>(widget);
    }
    return current;
}

}  // namespace ZOR
