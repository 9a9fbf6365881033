/*
 * Turns the Resources folder and the C++ sources into plain lists of names, so that tests can
 * compare what the code asks for with what is shipped. The folder is walked and the files are read
 * again on each call; only two fixed patterns are kept between calls. Source scans start from
 * sourceTexts and match patterns on raw text, without parsing C++. Window scans lead through
 * readWindow, which takes the name and type from a document's root. Unreadable input does not stop
 * a scan: listedWindows reports it in its problems list, while the other readers return empty
 * fields or an empty list.
 */
#include "tests/game/content/shipped_files.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>

namespace fs = std::filesystem;

namespace contenttest {

std::string resourcesFolder() { return std::string(NONOGRAM_SOURCE_DIR) + "/Resources"; }
std::string sourceFolder() { return NONOGRAM_SOURCE_DIR; }

namespace {

// Binary mode keeps the bytes as they are on disk. A file that cannot be opened gives an empty
// string.
std::string readText(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// Only game and engine are walked, so a name that stands just in the tests does not count as used
// by the code.
std::vector<std::string> sourceTexts() {
    std::vector<std::string> texts;
    for (const char* folder : {"game", "engine"}) {
        for (const auto& entry : fs::recursive_directory_iterator(fs::path(sourceFolder()) / folder)) {
            const std::string extension = entry.path().extension().string();
            if (entry.is_regular_file() && (extension == ".cpp" || extension == ".h"))
                texts.push_back(readText(entry.path()));
        }
    }
    return texts;
}

// "data/share/windows title.xml" is Resources/data/share/windows/title.xml.
fs::path pathOfResource(const std::string& name) {
    const size_t blank = name.find(' ');
    if (blank == std::string::npos) return fs::path(resourcesFolder()) / name;
    return fs::path(resourcesFolder()) / name.substr(0, blank) / name.substr(blank + 1);
}

// On a parse failure the window still comes back with its file and an empty name and type. The
// problems pointer may be null, and then those empty fields are the only sign. A missing attribute
// also reads as an empty string.
ListedWindow readWindow(const std::string& resourceName, const fs::path& path, std::vector<std::string>* problems) {
    ListedWindow window{resourceName, "", ""};
    pugi::xml_document document;
    if (!document.load_file(path.c_str())) {
        if (problems) problems->push_back(resourceName + " does not parse");
        return window;
    }
    window.name = document.document_element().attribute("_name").value();
    window.type = document.document_element().attribute("_type").value();
    return window;
}

// Looks for a "tutorial" folder directly inside each entry of Resources, then takes its .xml files
// at any depth. They are sorted because directory iteration has no fixed order.
std::vector<fs::path> tutorialStepFiles() {
    std::vector<fs::path> files;
    for (const auto& pack : fs::directory_iterator(resourcesFolder())) {
        const fs::path steps = pack.path() / "tutorial";
        if (!fs::is_directory(steps)) continue;
        for (const auto& entry : fs::recursive_directory_iterator(steps))
            if (entry.is_regular_file() && entry.path().extension() == ".xml") files.push_back(entry.path());
    }
    std::sort(files.begin(), files.end());
    return files;
}

// Records what lies below the node, depth first, but not the node's own attributes, which the
// caller must add. A text is filed under its enclosing element with an empty attribute:
// <FILE>a.png</FILE> gives element "FILE" and value "a.png".
void collect(const std::string& file, const pugi::xml_node& node, std::vector<XmlValue>& values) {
    for (pugi::xml_node child : node.children()) {
        if (child.type() == pugi::node_pcdata || child.type() == pugi::node_cdata) {
            values.push_back({file, node.name(), "", child.value()});
            continue;
        }
        // Comments and other nodes that are neither text nor element carry no value.
        if (child.type() != pugi::node_element) continue;
        for (pugi::xml_attribute attribute : child.attributes())
            values.push_back({file, child.name(), attribute.name(), attribute.value()});
        collect(file, child, values);
    }
}

}  // namespace

std::vector<std::string> shippedXmlFiles() {
    std::vector<std::string> files;
    for (const auto& entry : fs::recursive_directory_iterator(resourcesFolder()))
        if (entry.is_regular_file() && entry.path().extension() == ".xml")
            files.push_back(fs::relative(entry.path(), resourcesFolder()).string());
    std::sort(files.begin(), files.end());
    return files;
}

std::vector<std::string> codeLiterals() {
    // A backslash is consumed together with the character after it, so an escaped quote does not
    // end the literal. The captured text keeps its escapes as written, and duplicates stay in the
    // result.
    static const std::regex literal("\"((?:[^\"\\\\\\n]|\\\\.)*)\"");
    std::vector<std::string> literals;
    for (const std::string& text : sourceTexts())
        for (std::sregex_iterator it(text.begin(), text.end(), literal), end; it != end; ++it)
            literals.push_back((*it)[1].str());
    return literals;
}

std::set<std::string> literalArguments(const std::vector<std::string>& functions) {
    std::string alternatives;
    // For {"open", "openConfirm"} this gives "open|openConfirm". The order does not matter, since
    // the bracket required after the name rules out a match on half of it.
    for (const std::string& function : functions) alternatives += (alternatives.empty() ? "" : "|") + function;
    const std::regex call("\\b(?:" + alternatives + ")\\(\\s*\"([^\"]+)\"");
    // A name kept in a constant and passed by it: kFadeWindow = "Fade_Transition".
    const std::regex constant("\\b(k\\w+)\\s*(?:\\[\\])?\\s*=\\s*\"([^\"]+)\"");
    std::set<std::string> names;
    std::map<std::string, std::string> constants;
    const std::vector<std::string> texts = sourceTexts();
    for (const std::string& text : texts) {
        for (std::sregex_iterator it(text.begin(), text.end(), call), end; it != end; ++it) names.insert((*it)[1].str());
        for (std::sregex_iterator it(text.begin(), text.end(), constant), end; it != end; ++it)
            constants[(*it)[1].str()] = (*it)[2].str();
    }
    // A header's constant may be passed in any source.
    for (const auto& [constantName, value] : constants) {
        // Accepts qualified names such as ns::kName. The closing word boundary keeps kFade from
        // matching where kFadeWindow is passed.
        const std::regex passed("\\b(?:" + alternatives + ")\\(\\s*(?:\\w+::)*" + constantName + "\\b");
        for (const std::string& text : texts)
            if (std::regex_search(text, passed)) {
                names.insert(value);
                // One call that passes the constant is enough.
                break;
            }
    }
    return names;
}

// Keeps the list's order and its duplicates, so that a caller can detect a name used twice. A
// missing file is reported and left out; one that does not parse is reported but still returned.
std::vector<ListedWindow> listedWindows(std::vector<std::string>& problems) {
    std::vector<ListedWindow> windows;
    pugi::xml_document list;
    if (!list.load_file((resourcesFolder() + "/data/share/main/other/scenes.xml").c_str())) {
        problems.push_back("the scenes list does not parse");
        return windows;
    }
    for (pugi::xml_node entry : list.document_element().children()) {
        // Without this a comment in the list would be reported as an entry that names no file.
        if (entry.type() != pugi::node_element) continue;
        const std::string file = entry.attribute("file").value();
        if (file.empty()) {
            problems.push_back("an entry of the scenes list names no file");
            continue;
        }
        const fs::path path = pathOfResource(file);
        if (!fs::is_regular_file(path)) {
            problems.push_back(file + " is not shipped");
            continue;
        }
        windows.push_back(readWindow(file, path, &problems));
    }
    return windows;
}

std::vector<ListedWindow> tutorialStepWindows() {
    std::vector<ListedWindow> windows;
    // No problems list is passed, so a step that does not parse shows up through its empty type.
    for (const fs::path& path : tutorialStepFiles())
        windows.push_back(readWindow(fs::relative(path, resourcesFolder()).string(), path, nullptr));
    return windows;
}

std::set<std::string> tutorialOpenedWindows() {
    // The name ends at the first character that is not a letter, digit or underscore. Searching
    // the raw text finds the action whichever attribute or element holds it.
    static const std::regex opened("windows::open::([A-Za-z0-9_]+)");
    std::set<std::string> names;
    for (const fs::path& path : tutorialStepFiles()) {
        const std::string text = readText(path);
        for (std::sregex_iterator it(text.begin(), text.end(), opened), end; it != end; ++it)
            names.insert((*it)[1].str());
    }
    return names;
}

std::vector<XmlValue> valuesOf(const std::string& file) {
    std::vector<XmlValue> values;
    pugi::xml_document document;
    if (!document.load_file((resourcesFolder() + "/" + file).c_str())) return values;
    pugi::xml_node root = document.document_element();
    // The root's attributes are added here because collect starts with the children.
    for (pugi::xml_attribute attribute : root.attributes())
        values.push_back({file, root.name(), attribute.name(), attribute.value()});
    collect(file, root, values);
    return values;
}

}  // namespace contenttest
