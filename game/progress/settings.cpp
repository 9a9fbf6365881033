/*
 * Brings the game's configuration up and takes it down again. Start-up mounts the resource
 * folders, then reads game.xml, the edition it names and the gameplay file that edition names,
 * because each step needs a value from the one before. Strings, bar sprites and the saved
 * fullscreen choice follow, then the display mode, and the game object comes last. Later calls
 * work on the same maps and context: volumes go to the sound groups, and the display mode sets the
 * globals that the bar drawing reads each frame. Shut-down releases the context, which the next
 * start-up makes anew.
 */
#include "game/progress/settings.h"

#include <pugixml.hpp>

#include <cstdio>
#include <sstream>

#include "engine/core/engine.h"
#include "engine/core/platform/files.h"
#include "engine/core/platform/main_thread_queue.h"
#include "engine/core/platform/main_window.h"
#include "engine/core/platform/safe_save.h"
#include "engine/core/platform/user_folder.h"
#include "engine/core/render/sprite.h"
#include "engine/core/render/texture.h"
#include "engine/core/resources/file_system.h"
#include "engine/core/resources/repository.h"
#include "engine/core/resources/resource_item.h"
#include "engine/core/text/conversions.h"
#include "game/progress/screen_bars.h"

namespace {

constexpr const char* kEditionsFile = "data/share/main/other editions.xml";
constexpr const char* kUserSettingsFile = "game.xml";

// Kept outside the settings object, so it outlives shutDown and serves a later start-up too. It
// must be set before startUp; while null, no game object is made.
ZCSettings::GameObjectCreator gGameObjectCreator = nullptr;

// The save folder is built from these two names, so each must stay one
// folder inside the user's data folder.
bool isPlainFolderName(const std::string& name) {
    return !name.empty() && name != "." && name != ".." && name.find('/') == std::string::npos;
}

// Reads the children of the document's root element into the map and gives
// the document's use back; a missing or broken file ends the game.
void loadParamsOrDie(const std::string& resourceName, const char* caption, ZCPropertyMap& into) {
    pugi::xml_document* document = getResourceXml(resourceName);
    // The caption only names the file in the error. fatalLoadError must not return, since the next
    // line uses the document.
    if (!document) fatalLoadError(caption);
    into.loadXml(document->document_element());
    ZOR::ZC_RESOURCE_ITEM::releaseXml(document);
}

// The desktop as the engine measured it; a size that could not be measured
// counts as the picture's, so it forces nothing and divides by nothing.
void measuredDesktop(int& width, int& height) {
    width = gAppState ? gAppState->desktopWidth : 0;
    height = gAppState ? gAppState->desktopHeight : 0;
    // One unusable side replaces both, so 1920 by 0 becomes 1024 by 768 and the proportions stay
    // those of the picture.
    if (width <= 0 || height <= 0) {
        width = 1024;
        height = 768;
    }
}

// A missing context or an unknown group is passed over, so volumes may be set before the sounds
// exist or after shutDown.
void setGroupVolume(ZCGameContext* context, const char* group, float volume) {
    if (!context) return;
    if (ZOR::ZC_SOUND_GROUP* found = context->soundLibrary.findGroup(group)) found->setVolume(volume);
}

}  // namespace

ZCSettings& ZCSettings::instance() {
    static ZCSettings settings;
    return settings;
}

// The context exists from the first use of the settings, before startUp, so others can already
// reach it.
ZCSettings::ZCSettings() { makeContext(); }

void ZCSettings::makeContext() {
    context = new ZCGameContext;
    context->settings = this;
    context->playSound = gameContextPlaySound;
}

// At process exit only the maps go; the context went with shutDown.
ZCSettings::~ZCSettings() = default;

void ZCSettings::setGameObjectCreator(GameObjectCreator creator) { gGameObjectCreator = creator; }

bool ZCSettings::startUp() {
    // A start-up after a shut-down (tests do so) begins as the first did.
    if (!context) makeContext();
    // loadXml adds to what a map holds, so without fresh maps a key from an earlier run would
    // survive.
    gameConfig = ZCPropertyMap();
    gameplayConfig = ZCPropertyMap();
    editionConfig = ZCPropertyMap();

    if (gAppState) gAppState->desktopScaling = true;

    // The configuration files are fetched through the repository, so the mounts come before the
    // first load.
    gRepository->mount("");
    gRepository->mount("data");
    mountDataFolders();

    loadParamsOrDie("game.xml", "game.xml", gameConfig);
    // Both names become part of the save path; checking them here stops start-up before
    // loadUserSettings would look for that folder.
    for (const char* key : {"company", "product"}) {
        if (!isPlainFolderName(gameConfig.getText(key))) {
            std::fprintf(stderr, "game.xml: \"%s\" must name one folder, not \"%s\"\n", key,
                         gameConfig.getText(key).c_str());
            return false;
        }
    }

    if (!loadEdition()) {
        std::fprintf(stderr, "editions.xml has no entry of the edition \"%s\"\n", gameConfig.getText("edition").c_str());
        return false;
    }

    // Replaces the language of game.xml, so it has to happen before the language object takes its
    // default and fallback from the same key.
    if (platformCode(editionConfig.getText("platform")) != 0) gameConfig.setText("lang", plat::systemLocaleName());

    ZOR::ZC_LANGUAGE& language = context->language;
    language.unload();
    language.folderPrefix = "data/";
    language.defaultLanguage = gameConfig.getText("lang");
    language.fallbackLanguage = gameConfig.getText("lang");
    pugi::xml_document* strings = language.setLanguage("");
    if (!strings) fatalLoadError("strings.xml");
    context->stringTable.keyColumn = 1;
    context->stringTable.valueColumn = 2;
    // In pugixml a missing child is a null node, so a table without one of these levels passes an
    // empty row on and does not crash.
    context->stringTable.loadRows(strings->child("Workbook").child("Worksheet").child("Table").child("Row"));

    if (!loadScreenBarSprites()) return false;

    // True when no per-user file was found or no save folder is known; a file that exists but does
    // not parse does not count as a first run.
    context->firstRun = !loadUserSettings();

    // Comes after the user settings, so the saved fullscreen choice is the one applied.
    applyDisplayMode();

    // Last, so the creator receives a context with its strings loaded and its first-run flag set.
    if (gGameObjectCreator) context->game = gGameObjectCreator(context);
    return true;
}

bool ZCSettings::loadEdition() {
    pugi::xml_document* editions = getResourceXml(kEditionsFile);
    if (!editions) fatalLoadError(kEditionsFile);
    const std::string target = gameConfig.getText("edition");
    bool matched = false;
    // The map is not cleared between entries: a key the matching entry
    // lacks keeps the value an earlier entry gave it.
    for (pugi::xml_node entry : editions->document_element().children()) {
        // Comments and text between the entries are nodes too and carry no settings.
        if (entry.type() != pugi::node_element) continue;
        editionConfig.loadXml(entry);
        // Reading stops at the first match, so later entries with the same type have no effect.
        // Without a match the map ends up holding the merge of every entry, and the gameplay file
        // comes from that.
        if (editionConfig.has("type") && editionConfig.getText("type") == target) {
            matched = true;
            break;
        }
    }
    ZOR::ZC_RESOURCE_ITEM::releaseXml(editions);

    // Read even without a match, so a broken gameplay file is reported first.
    loadParamsOrDie(editionConfig.getText("gameplay"), "edition.gameplay", gameplayConfig);
    return matched;
}

// Undoes start-up roughly backwards. The game object is shut down first among the context's parts,
// while the managers it may use still exist. The null checks let it run after a start-up that
// stopped early.
void ZCSettings::shutDown() {
    deleteScreenBarSprites();
    if (context && context->game) context->game->shutdown();
    // The window manager's windows are cleared here too once the context holds it.
    if (context) context->packManager.clear();
    if (context) context->language.unload();
    if (gRepository) {
        // Run before the unmounting and again after it, when the sources are gone.
        gRepository->releaseUnused();
        unmountDataFolders();
        gRepository->unmount("data");
        gRepository->unmount("");
        gRepository->releaseUnused();
    }
    // Only now, because unmountDataFolders walks this list.
    dataFolders.clear();
    delete context;
    context = nullptr;
}

// With user folder "/u", company "c" and product "p" the result is "/u/c/p/"; callers append the
// file name directly. The names are checked again because this can be called before startUp or
// after it refused them.
std::string ZCSettings::saveFolder() const {
    const std::string userFolder = plat::userDataFolder();
    const std::string& company = gameConfig.getText("company");
    const std::string& product = gameConfig.getText("product");
    if (userFolder.empty() || !isPlainFolderName(company) || !isPlainFolderName(product)) return std::string();
    return userFolder + "/" + company + "/" + product + "/";
}

bool ZCSettings::saveUserSettings() const {
    const std::string folder = saveFolder();
    if (folder.empty()) {
        std::fprintf(stderr, "No user data folder is known: the settings are not saved\n");
        return false;
    }
    // The folder need not exist yet on a first save.
    if (!makeDirectories(folder)) {
        std::fprintf(stderr, "Could not create the save folder %s\n", folder.c_str());
        return false;
    }
    pugi::xml_document document;
    gameConfig.saveXml(document.append_child("game"));
    // The document is written to memory first, so saveFileSafely gets the complete bytes in one
    // piece.
    std::ostringstream bytes;
    document.save(bytes, "\t", pugi::format_default | pugi::format_write_bom, pugi::encoding_utf8);
    return plat::saveFileSafely(folder + kUserSettingsFile, bytes.str());
}

bool ZCSettings::loadUserSettings() {
    const std::string folder = saveFolder();
    if (folder.empty()) {
        std::fprintf(stderr, "No user data folder is known: no saved settings are read\n");
        return false;
    }
    const std::string path = folder + kUserSettingsFile;
    if (plat::pathKind(path) == plat::PathKind::Missing) return false;
    pugi::xml_document document;
    // A file that does not parse still counts as there: nothing is taken.
    if (!document.load_file(path.c_str())) return true;
    ZCPropertyMap saved;
    saved.loadXml(document.document_element());
    // The file holds the whole map, but only this key is taken back, so the installed game.xml
    // keeps deciding the rest.
    if (saved.has("fullscreen")) gameConfig.setText("fullscreen", saved.getText("fullscreen"));
    return true;
}

// Only collects paths; mountDataFolders does the mounting. The starting folder itself is not
// added. With a file b.zip and a folder main holding x, the recursion adds main/x first, then this
// level adds b.zip and main.
void ZCSettings::mountFolderTree(const std::string& folder) {
    std::vector<std::string> found;
    for (const std::string& name : listDirectory(folder, LIST_FILES, "*")) found.push_back(folder + "/" + name);
    for (const std::string& name : listDirectory(folder, LIST_FOLDERS, "*")) found.push_back(folder + "/" + name);
    // Children before their parent: a folder's tree goes in before the folder.
    for (const std::string& path : found) mountFolderTree(path);
    dataFolders.insert(dataFolders.end(), found.begin(), found.end());
}

void ZCSettings::mountDataFolders() {
    dataFolders.clear();
    mountFolderTree("data/share");
    // Files that are not zip archives are refused and skipped.
    for (const std::string& path : dataFolders) gRepository->mount(path.c_str());
}

// Leaves the list as it is, so the caller clears it afterwards.
void unmountDataFolders() {
    if (!gRepository) return;
    for (const std::string& path : ZCSettings::instance().dataFolders) gRepository->unmount(path.c_str());
}

// The profile's own volumes are not touched, so applyPlayerVolumes can bring the sound back.
void ZCSettings::muteAudio() {
    setGroupVolume(context, "music", 0.0f);
    setGroupVolume(context, "sounds", 0.0f);
}

void ZCSettings::applyPlayerVolumes() {
    float music = 0.8f;
    float sounds = 0.8f;
    if (context && context->playerManager.current) {
        music = context->playerManager.current->music_volume;
        sounds = context->playerManager.current->sound_volume;
    }
    setGroupVolume(context, "music", music);
    setGroupVolume(context, "sounds", sounds);
}

void ZCSettings::applyDisplayMode() {
    // The window may only change on the main thread.
    if (!plat::isMainThread()) {
        // The caller goes on before the mode has changed, so the screen size and bar flags may
        // still be the old ones when this returns. Capturing this is sound because the settings
        // live until process exit.
        plat::runOnMainThread([this] { applyDisplayMode(); });
        return;
    }
    int width = 0, height = 0;
    measuredDesktop(width, height);
    // Stored in the map and not just used here, so drawScreenBars sees it and the next save writes
    // it. A 1280 by 720 desktop is forced, since 720 is below 768.
    if (desktopForcesFullscreen(width, height)) gameConfig.setBool("fullscreen", true);
    if (gAppState) ZOR::engineSetFullscreen(gameConfig.getInt("fullscreen") != 0);
    // Read after the switch, so the bars are worked out from the size the engine holds then.
    gScreenWidth = gAppState ? gAppState->width : 1024;
    gScreenHeight = gAppState ? gAppState->height : 768;
    const ZS_SCREEN_BARS bars = screenBarsFor(width, height, gScreenWidth, gScreenHeight);
    gSideBars = bars.sideBars;
    gTopBottomBars = bars.topBottomBars;
}

void ZCSettings::drawScreenBars() {
    // A window has no bars around it; a mobile platform draws them whatever the fullscreen setting
    // says.
    if (gameConfig.getInt("fullscreen") == 0 && !isMobilePlatform()) return;
    if (!gBarTileSprite || !gBarLineSprite || !gAppState) return;
    int width = 0, height = 0;
    measuredDesktop(width, height);
    const int lw = gAppState->width;
    const int lh = gAppState->height;
    // Gives the sizes only; which bars are drawn follows the flags applyDisplayMode stored, so
    // that must have run before. For a 1024 by 768 picture, a desktop of 1920 by 1080 gives side
    // tiles 510 wide: the picture is 1365 wide, 341 / 2 is 170, times 3. A desktop of 1280 by 1024
    // gives tiles 128 high above and below.
    const ZS_SCREEN_BARS bars = screenBarsFor(width, height, lw, lh);
    ZOR::G_SPRITE& tile = *gBarTileSprite;
    ZOR::G_SPRITE& line = *gBarLineSprite;
    const float right = static_cast<float>(lw);
    const float bottom = static_cast<float>(lh);
    // A sprite without a texture counts as 0, which gives its line no thickness.
    const auto textureWidth = [](const ZOR::G_SPRITE& s) { return s.mesh.texture ? float(s.mesh.texture->width) : 0.0f; };
    const auto textureHeight = [](const ZOR::G_SPRITE& s) { return s.mesh.texture ? float(s.mesh.texture->height) : 0.0f; };
    const auto drawWith = [](ZOR::G_SPRITE& sprite, int hotSpot, float x, float y) {
        sprite.setHotSpot(hotSpot);
        sprite.mesh.drawAt(x, y, 0.0f, 1.0f, 1.0f);
    };
    constexpr int kUpperLeft = 0, kUpperRight = 2, kLowerLeft = 6;
    if (gSideBars) {
        tile.setSize(bars.tileWidth, bars.tileHeight);
        line.setSize(textureWidth(line), bars.lineLength);
        tile.tileTexels();
        line.tileTexels();
        // The hot spot is the corner placed on the picture's edge: the upper left at the right
        // edge sends the tile outwards to the right, the upper right at x 0 sends it to the left.
        // The lines follow the tiles so that they lie on top.
        drawWith(tile, kUpperLeft, right, 0.0f);
        drawWith(tile, kUpperRight, 0.0f, 0.0f);
        drawWith(line, kUpperLeft, right, 0.0f);
        drawWith(line, kUpperRight, 0.0f, 0.0f);
    } else if (gTopBottomBars) {
        tile.setSize(bars.tileWidth, bars.tileHeight);
        line.setSize(bars.lineLength, textureHeight(line));
        tile.tileTexels();
        line.tileTexels();
        // The same idea turned: one tile hangs down from the bottom edge, the other stands on the
        // top edge and reaches upwards.
        drawWith(tile, kUpperLeft, 0.0f, bottom);
        drawWith(tile, kLowerLeft, 0.0f, 0.0f);
        drawWith(line, kUpperLeft, 0.0f, bottom);
        drawWith(line, kLowerLeft, 0.0f, 0.0f);
    }
}

void ZCSettings::setFullscreen(bool fullscreen) { gameConfig.setBool("fullscreen", fullscreen); }

bool ZCSettings::isMobilePlatform() const {
    // Codes 0 and 1 are both not mobile, although startUp already takes the system language for
    // code 1.
    const int code = platformCode(editionConfig.getText("platform"));
    return code != 0 && code != 1;
}
