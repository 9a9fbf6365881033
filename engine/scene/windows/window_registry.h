#pragma once
// The window types the program knows by the "_type" of a window file: one
// table for the whole process, filled by static initialisation. Types the
// table lacks are left to the application's fallback creator.
#include <map>
#include <string>

namespace pugi {
class xml_document;
}

class ZCWindow;

using WindowCreator = ZCWindow* (*)();
using WindowTypeRegistry = std::map<std::string, WindowCreator>;

// Made on first use; the stock confirmation window is in it from the start.
WindowTypeRegistry& windowTypeRegistry();
// Keeps the first creator of a type; answers whether this one was taken.
bool registerWindowType(const std::string& type, WindowCreator creator);
// A new window of that type, or null when none is registered.
ZCWindow* createWindowByType(const std::string& type);
// Creates the window of the document's first element by its "_type", reads
// the element into it and places it; null when the type is not registered.
ZCWindow* createWindowFromXml(const pugi::xml_document& document);
