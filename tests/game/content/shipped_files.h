#pragma once
// The shipped Resources folder and the game's own sources, read as text: the
// names the code uses and the names the files use.
#include <map>
#include <set>
#include <string>
#include <vector>

#include <pugixml.hpp>

namespace contenttest {

// Every .xml file under Resources, by its path relative to Resources.
std::vector<std::string> shippedXmlFiles();
// The string literals of every .cpp and .h under game/ and engine/.
std::vector<std::string> codeLiterals();
// The literal that follows each call of one of these functions in the code,
// e.g. open("Title") gives "Title"; named constants (kName = "...") count too.
std::set<std::string> literalArguments(const std::vector<std::string>& functions);

struct ListedWindow {
    std::string file;  // the list's resource name
    std::string name;  // "_name"
    std::string type;  // "_type"
};
// The "scenes" list of the shipped edition, each file read.
std::vector<ListedWindow> listedWindows(std::vector<std::string>& problems);

// The tutorial step windows of every tutorial folder, and every
// "windows::open::NAME" their actions name.
std::vector<ListedWindow> tutorialStepWindows();
std::set<std::string> tutorialOpenedWindows();

// Every attribute value and text of a document, with where it stands.
struct XmlValue {
    std::string file;
    std::string element;
    std::string attribute;  // empty for a text
    std::string value;
};
std::vector<XmlValue> valuesOf(const std::string& file);

std::string resourcesFolder();
std::string sourceFolder();

}  // namespace contenttest
