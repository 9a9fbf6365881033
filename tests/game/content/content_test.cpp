// The shipped content as one set: every window, text key, glyph, resource and
// sound the code or the files name is there, and a new profile can play,
// win and buy.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <regex>
#include <set>
#include <string>
#include <vector>

#include <pugixml.hpp>

#include "engine/core/engine_globals.h"
#include "engine/core/render/texture.h"
#include "engine/core/resources/file_system.h"
#include "engine/core/resources/repository.h"
#include "engine/core/text/conversions.h"
#include "engine/core/text/font.h"
#include "engine/core/text/localisation.h"
#include "game/progress/game_player.h"
#include "engine/core/property_map.h"
#include "game/progress/store_items.h"
#include "game/progress/trophies.h"
#include "tests/game/content/shipped_files.h"

namespace fs = std::filesystem;
using namespace contenttest;

namespace {

// Every window type the game makes: the registered ones and those of the
// game's fallback creator.
const std::set<std::string> kWindowTypes = {
    "G_WINDOW_CONFIRM",  "TWindow_GameStart",   "TWindow_GameMenu",    "TWindow_GameFinish",   "TWindow_HelpEx",
    "TWindow_Pack",      "TWindow_PackTutorial", "TWindow_TutorialStep", "GG_WINDOW_CONFIRM_EX", "GG_WINDOW_PLAYERS",
    "GG_WINDOW_TITLE",   "GG_WINDOW_TITLE_TOP", "GG_WINDOW_OPTIONS",   "WindowSidebar",        "G_WINDOW_EDITBOX",
    "GG_WINDOW_LEVEL",   "GG_WINDOW_HELP",      "GG_WINDOW_TROPHY",    "G_WINDOW_SIMPLE",      "GG_WINDOW_TROPHY_GET",
    "GG_WINDOW_SUNIME",  "GG_WINDOW_SHOP",      "GG_WINDOW_HEALTH",    "GG_WINDOW_OFFERWALL",
};

// The type a window's name asks for, or "" when any will do: its code
// answers through that type's controls.
std::string typeNeeded(const std::string& name) {
    if (name == "Players_EditBox") return "G_WINDOW_EDITBOX";
    if (name == "Players_Confirm_Del") return "GG_WINDOW_CONFIRM_EX";
    if (name == "GP_Tutorial_Question" || name == "purchase_success" || name.rfind("confirm_", 0) == 0 ||
        name.rfind("Confirm_", 0) == 0)
        return "G_WINDOW_CONFIRM";
    return "";
}

// The calls that open or look up a window by its name.
const std::vector<std::string> kWindowCalls = {"open", "openConfirm", "openQueued", "findWindow", "findOpenWindow"};

TEST(ContentWindows, EveryListedWindowIsShippedWithAKnownTypeTheTypeItsNameNeedsAndAUniqueName) {
    std::vector<std::string> problems;
    std::vector<ListedWindow> windows = listedWindows(problems);
    for (const std::string& problem : problems) ADD_FAILURE() << problem;
    ASSERT_FALSE(windows.empty());
    std::vector<ListedWindow> steps = tutorialStepWindows();
    for (const ListedWindow& step : steps) EXPECT_EQ(step.type, "TWindow_TutorialStep") << step.file;
    windows.insert(windows.end(), steps.begin(), steps.end());

    std::map<std::string, std::string> seen;
    for (const ListedWindow& window : windows) {
        EXPECT_FALSE(window.name.empty()) << window.file << " has no _name";
        EXPECT_EQ(kWindowTypes.count(window.type), 1u) << window.file << ": unknown type \"" << window.type << "\"";
        const std::string needed = typeNeeded(window.name);
        if (!needed.empty()) {
            EXPECT_EQ(window.type, needed) << window.name << " in " << window.file;
        }
        auto [at, added] = seen.emplace(window.name, window.file);
        EXPECT_TRUE(added) << window.name << " is in both " << at->second << " and " << window.file;
    }
}

// Windows the code opens only when they exist, which the shipped edition
// leaves out. Every other name the code opens must be listed.
const std::set<std::string> kScreensToCome = {
    // The second chance is offered only where the edition sells it, and the
    // stars bar is one of the level screens the game closes when present.
    "Confirm_SecondChance", "Confirm_SecondChanceBuy", "Stars",
};

TEST(ContentWindows, EveryWindowTheCodeOpensIsListedAndEveryListedOneIsOpened) {
    std::vector<std::string> problems;
    std::set<std::string> listed;
    for (const ListedWindow& window : listedWindows(problems)) listed.insert(window.name);
    std::set<std::string> steps;
    for (const ListedWindow& step : tutorialStepWindows()) steps.insert(step.name);

    const std::set<std::string> opened = literalArguments(kWindowCalls);
    ASSERT_TRUE(opened.count("Fade_Transition")) << "the scan of the code found no window names";
    for (const std::string& name : opened)
        EXPECT_TRUE(listed.count(name) || steps.count(name) || kScreensToCome.count(name))
            << "the code opens \"" << name << "\", which is not listed";

    // A listed window is opened by its name in the code (directly or from a
    // list of names), or by a tutorial step.
    const std::vector<std::string> literals = codeLiterals();
    const std::set<std::string> named(literals.begin(), literals.end());
    const std::set<std::string> byTutorial = tutorialOpenedWindows();
    for (const std::string& name : listed)
        EXPECT_TRUE(named.count(name) || byTutorial.count(name)) << "nothing opens the listed window \"" << name << "\"";
}

// --- texts

const std::regex kKeyPattern("[a-z][a-z0-9]*(_[a-z0-9]+)*_txt_[a-z0-9]+(_[a-z0-9]+)*");

bool hasLetter(const std::string& text) {
    return std::any_of(text.begin(), text.end(), [](unsigned char c) { return std::isalpha(c) || c >= 0x80; });
}

std::vector<std::string> languageFolders() {
    std::vector<std::string> folders;
    for (const auto& entry : fs::directory_iterator(resourcesFolder() + "/data"))
        if (fs::is_regular_file(entry.path() / "strings.xml")) folders.push_back(entry.path().filename().string());
    std::sort(folders.begin(), folders.end());
    return folders;
}

bool loadTable(const std::string& language, ZOR::ZC_STRING_TABLE& table) {
    pugi::xml_document document;
    if (!document.load_file((resourcesFolder() + "/data/" + language + "/strings.xml").c_str())) return false;
    table.loadRows(document.child("Workbook").child("Worksheet").child("Table").child("Row"));
    return true;
}

// Every key the code and the files use, with who uses it.
std::map<std::string, std::string> usedKeys() {
    std::map<std::string, std::string> keys = {{"loading", "the loading screen"},
                                               {"windowname_txt_premium", "the window title"}};
    for (const std::string& literal : codeLiterals())
        if (std::regex_match(literal, kKeyPattern)) keys.emplace(literal, "the code");
    for (const std::string& file : shippedXmlFiles()) {
        if (fs::path(file).filename() == "strings.xml") continue;
        for (const XmlValue& value : valuesOf(file)) {
            // A label's design text is a key unless it has no letters, when
            // it is shown as it stands.
            const bool designText = value.attribute == "TEXT" && hasLetter(value.value);
            if (designText || std::regex_match(value.value, kKeyPattern)) keys.emplace(value.value, file);
        }
    }
    return keys;
}

TEST(ContentTexts, EveryKeyUsedHasATextInEveryLanguage) {
    const std::vector<std::string> languages = languageFolders();
    ASSERT_FALSE(languages.empty());
    const std::map<std::string, std::string> keys = usedKeys();
    ASSERT_TRUE(keys.count("dialog_txt_yes")) << "the scan of the files found no label texts";
    for (const std::string& language : languages) {
        ZOR::ZC_STRING_TABLE table;
        ASSERT_TRUE(loadTable(language, table)) << language;
        for (const auto& [key, user] : keys)
            EXPECT_NE(table.lookup(key), key) << language << " has no text for \"" << key << "\" (" << user << ")";
    }
}

// Every character a player can be shown: the texts of every language and the
// literal design texts of the files.
std::set<char16_t> shownCharacters() {
    std::set<char16_t> characters;
    auto add = [&](const std::string& text) {
        for (char16_t c : utf8ToWide(text))
            if (c >= 32) characters.insert(c);
    };
    for (const std::string& language : languageFolders()) {
        pugi::xml_document document;
        document.load_file((resourcesFolder() + "/data/" + language + "/strings.xml").c_str());
        for (pugi::xml_node row : document.child("Workbook").child("Worksheet").child("Table").children("Row")) {
            pugi::xml_node text = row.child("Cell").next_sibling("Cell");
            add(text.child("Data").text().get());
        }
    }
    for (const std::string& file : shippedXmlFiles())
        for (const XmlValue& value : valuesOf(file))
            if (value.attribute == "TEXT" && !hasLetter(value.value)) add(value.value);
    return characters;
}

TEST(ContentTexts, EveryShownCharacterIsInEveryFont) {
    pugi::xml_document list;
    ASSERT_TRUE(list.load_file((resourcesFolder() + "/data/share/font/fonts.xml").c_str()));
    const std::set<char16_t> characters = shownCharacters();
    ASSERT_GT(characters.size(), 20u);
    int fonts = 0;
    for (pugi::xml_node entry : list.child("fonts").children("font")) {
        const std::string name = entry.attribute("xml").value();
        const size_t blank = name.find(' ');
        pugi::xml_document description;
        ASSERT_TRUE(description.load_file(
            (resourcesFolder() + "/" + name.substr(0, blank) + "/" + name.substr(blank + 1)).c_str()))
            << name;
        ZOR::ZS_TEXTURE page;
        ZOR::ZC_FONT font;
        ASSERT_TRUE(font.load(&description, &page, 600)) << name;
        ++fonts;
        for (char16_t c : characters)
            EXPECT_NE(font.findGlyph(c), nullptr)
                << entry.attribute("name").value() << " lacks U+" << std::hex << int(c);
    }
    EXPECT_GT(fonts, 0);
}

// --- resources and sounds

class ContentMounted : public ::testing::Test {
protected:
    // Everything the game mounts: the loose files, "data", every folder
    // under "data/share", the language folders and every pack folder with
    // its "main" and "image".
    void SetUp() override {
        gRepository = new ZOR::ZC_RESOURCE_REPOSITORY;
        std::vector<std::string> packages = {"", "data"};
        for (const auto& entry : fs::recursive_directory_iterator(resourcesFolder() + "/data/share"))
            if (entry.is_directory()) packages.push_back(fs::relative(entry.path(), resourcesFolder()).string());
        for (const std::string& language : languageFolders()) packages.push_back("data/" + language);
        for (const auto& entry : fs::directory_iterator(resourcesFolder())) {
            const std::string folder = entry.path().filename().string();
            if (!fs::is_regular_file(entry.path() / "main" / "pack.xml")) continue;
            for (const std::string& package : {folder, folder + "/main", folder + "/image"})
                packages.push_back(package);
        }
        for (const std::string& package : packages) {
            if (package.empty())
                gRepository->mount("");
            else if (fs::is_directory(resourcesFolder() + "/" + package))
                gRepository->mountPackage(package);
        }
    }
    void TearDown() override {
        delete gRepository;
        gRepository = nullptr;
    }
};

// A file name with one of the content's extensions, with or without its
// package in front.
const std::regex kResourcePattern("[A-Za-z0-9_./-]+( [A-Za-z0-9_./-]+)?\\.(png|jpg|tga|bmp|xml|ogg|wav)");

TEST_F(ContentMounted, EveryResourceAnyFileNamesResolves) {
    int names = 0;
    for (const std::string& file : shippedXmlFiles()) {
        for (const XmlValue& value : valuesOf(file)) {
            if (!std::regex_match(value.value, kResourcePattern)) continue;
            ++names;
            const bool packaged = value.value.find(' ') != std::string::npos;
            if (!packaged && value.value.find('/') != std::string::npos) {
                // A path relative to Resources (the loading screen's splashes).
                EXPECT_TRUE(fs::is_regular_file(resourcesFolder() + "/" + value.value))
                    << file << " names " << value.value;
                continue;
            }
            const bool found = packaged ? gRepository->find(value.value) != nullptr
                                        : gRepository->findAnywhere(value.value) != nullptr;
            EXPECT_TRUE(found) << file << " <" << value.element << " " << value.attribute << "> names \""
                               << value.value << "\", which no mount holds";
        }
    }
    EXPECT_GT(names, 50);
}

TEST_F(ContentMounted, EverySoundPlayedByNameIsInTheSoundList) {
    pugi::xml_document list;
    ASSERT_TRUE(list.load_file((resourcesFolder() + "/data/share/main/other/sound.xml").c_str()));
    std::set<std::string> listed;
    for (pugi::xml_node group : list.document_element().children("group"))
        for (pugi::xml_node sound : group.children()) {
            if (sound.type() != pugi::node_element) continue;
            listed.insert(sound.attribute("name").value());
            EXPECT_NE(gRepository->find(sound.attribute("path").value()), nullptr) << sound.attribute("path").value();
        }

    std::set<std::string> played = literalArguments({"playSound", "play", "playEffect"});
    // A window's click sounds.
    for (const std::string& file : shippedXmlFiles())
        for (const XmlValue& value : valuesOf(file))
            if (value.element == "item" && value.attribute == "sound" && !value.value.empty()) played.insert(value.value);
    for (const char* name : {"fulltileclick", "emptytileclick", "errorclick", "levelwin", "levelloose", "hint", "levelshow"})
        EXPECT_TRUE(played.count(name)) << "the code no longer plays \"" << name << "\"";
    for (const std::string& name : played) EXPECT_TRUE(listed.count(name)) << "\"" << name << "\" is played but not listed";
}

// --- the new profile

TEST(ContentProfile, ANewProfileHasItsCursorVolumesHeartsAndFirstLevelAndTheEditionHasHearts) {
    pugi::xml_document document;
    ASSERT_TRUE(document.load_file((resourcesFolder() + "/data/share/main/other/player.xml").c_str()));
    gcPlayer player;
    player.readXml(document.document_element());
    EXPECT_TRUE(player.game_cursor);
    for (float volume : {player.sound_volume, player.music_volume}) {
        EXPECT_GE(volume, 0.0f);
        EXPECT_LE(volume, 1.0f);
    }
    EXPECT_EQ(player.health.count, 5);
    ASSERT_EQ(player.levels.count("pack01.001"), 1u);
    EXPECT_TRUE(player.levels["pack01.001"].getBool("is_open"));

    pugi::xml_document editions;
    ASSERT_TRUE(editions.load_file((resourcesFolder() + "/data/share/main/other/editions.xml").c_str()));
    pugi::xml_document game;
    ASSERT_TRUE(game.load_file((resourcesFolder() + "/data/game.xml").c_str()));
    ZCPropertyMap gameConfig;
    gameConfig.loadXml(game.document_element());
    bool found = false;
    for (pugi::xml_node entry : editions.document_element().children("edition")) {
        ZCPropertyMap edition;
        edition.loadXml(entry);
        if (edition.getText("type") != gameConfig.getText("edition")) continue;
        found = true;
        EXPECT_TRUE(edition.getBool("heart"));
    }
    EXPECT_TRUE(found) << "no edition " << gameConfig.getText("edition");
}

TEST(ContentProfile, AFirstErrorlessWinEarnsATrophyAndPaysForAShopItem) {
    pugi::xml_document document;
    ASSERT_TRUE(document.load_file((resourcesFolder() + "/data/share/main/other/player.xml").c_str()));
    gcPlayer player;
    player.readXml(document.document_element());

    // The first level's picture and bonus cells, each paid at the gameplay's rate.
    pugi::xml_document settings, level;
    ASSERT_TRUE(settings.load_file((resourcesFolder() + "/data/share/gameplay/settings.xml").c_str()));
    ASSERT_TRUE(level.load_file((resourcesFolder() + "/pack01/001.xml").c_str()));
    int pictureCells = 0;
    for (pugi::xpath_node cell : level.select_nodes("//gElements/*"))
        if (std::string(cell.node().attribute("type").value()) == "100") ++pictureCells;
    ASSERT_GT(pictureCells, 0);
    const int bonusCells = level.document_element().child("settings").attribute("bonuses").as_int();
    const int win = pictureCells * settings.document_element().attribute("sunime_one").as_int() +
                    bonusCells * settings.document_element().attribute("sunime_bonus").as_int();

    // A first win of forty seconds, with no error and no hint, as the game
    // checks the trophies after it.
    ZOR::G_TROPHY_LIST trophies;
    pugi::xml_document list;
    ASSERT_TRUE(list.load_file((resourcesFolder() + "/data/share/main/other/trophies.xml").c_str()));
    trophies.loadXml(list.child("trophies"));
    struct Check {
        const char* trophy;
        float floatValue;
        uint32_t uintValue;
    };
    const Check checks[] = {
        {"achievements_txt_pack01_name", 1.0f / 8.0f, 0},  // one level of the pack starred
        {"achievements_txt_hints01_no_name", 0.0f, 1},     // levels in a row without a hint
        {"achievements_txt_noerrors01_name", 0.0f, 1},     // levels in a row without an error
        {"achievements_txt_intime01_name", 40.0f, 0},      // the best time
        {"achievements_txt_stars01_name", 0.0f, 1},        // perfect levels
        {"achievements_txt_currency01_name", 0.0f, static_cast<uint32_t>(win)},
    };
    int bonus = 0;
    for (const Check& check : checks) {
        ZOR::G_TROPHY_VALUE sample;
        sample.floatValue = check.floatValue;
        sample.uintValue = check.uintValue;
        if (trophies.check(check.trophy, sample)) bonus += trophies.find(check.trophy)->bonus;
    }
    EXPECT_GT(bonus, 0) << "no trophy for a first errorless win";

    // Bought from the menus, where the game goes after the win: goods the
    // shop sells only during a level do not count.
    pugi::xml_document store, shopPages;
    ASSERT_TRUE(store.load_file((resourcesFolder() + "/data/share/main/other/store.xml").c_str()));
    ASSERT_TRUE(shopPages.load_file((resourcesFolder() + "/data/share/windows/shop_pages.xml").c_str()));
    int cheapest = 1 << 30;
    for (pugi::xml_node item : store.document_element().children("item")) {
        const pugi::xml_node page =
            shopPages.document_element().find_child_by_attribute("item", "type", item.attribute("name").value());
        if (page && !page.attribute("gameplayonly").as_bool())
            cheapest = std::min(cheapest, item.attribute("price").as_int());
    }
    const int money = player.statistic.getInt("money") + win + bonus;
    EXPECT_GE(money, cheapest) << "start " << player.statistic.getInt("money") << " + win " << win << " + trophies "
                               << bonus;
}

}  // namespace
