/*
 * Owns the profiles, tracks the current one, and loads and saves them as one XML document. Names
 * act as the keys: selection goes by name, and loading drops a second profile with a name already
 * present. The delegate hears of each selection and of the end of loading. Saving is refused until
 * a load has finished, and for good once a damaged file could not be moved aside.
 */
#include "game/progress/player_manager.h"

#include <cstdio>

#include <pugixml.hpp>

#include "engine/core/platform/files.h"
#include "engine/core/platform/safe_save.h"
#include "engine/core/resources/file_system.h"
#include "engine/core/text/conversions.h"
#include "game/progress/game_player.h"
#include "game/progress/health_clock.h"
#include "game/progress/player_file.h"

namespace {

// Joined directly to the folder, which must therefore end with its separator: "saves/" gives
// "saves/players.xml", while "saves" would give "savesplayers.xml".
const char kPlayersFile[] = "players.xml";

class StringWriter : public pugi::xml_writer {
public:
    explicit StringWriter(std::string& out) : out_(out) {}
    // pugixml may deliver the document in several pieces, so each one is appended.
    void write(const void* data, size_t size) override { out_.append(static_cast<const char*>(data), size); }

private:
    std::string& out_;
};

}  // namespace

ZCPlayerManager::~ZCPlayerManager() {
    for (ZCPlayer* player : players) delete player;
}

ZCPlayer* ZCPlayerManager::findPlayer(const ZOR::WString& name) const {
    for (ZCPlayer* player : players)
        if (player->name == name) return player;
    return nullptr;
}

bool ZCPlayerManager::selectPlayerByName(const ZOR::WString& name) {
    ZCPlayer* player = findPlayer(name);
    if (!player) return false;
    // Set before the delegate is called, so that it already sees the new profile as current. The
    // call is made even when this profile was current before.
    current = player;
    if (delegate) delegate->currentPlayerChanged(this, player);
    return true;
}

// Only the name counts: given a copy of a profile, this selects the one in the list.
bool ZCPlayerManager::selectPlayer(const ZCPlayer* player) { return player && selectPlayerByName(player->name); }

bool ZCPlayerManager::removePlayer(const ZOR::WString& name) {
    for (auto at = players.begin(); at != players.end(); ++at) {
        if ((*at)->name != name) continue;
        ZCPlayer* player = *at;
        players.erase(at);
        // Cleared before the delete so that current never points to a destroyed profile. The name
        // passed in may belong to this very profile, so it must not be read after the delete.
        if (current == player) current = nullptr;
        delete player;
        return true;
    }
    return false;
}

std::vector<ZOR::WString> ZCPlayerManager::playerNames() const {
    std::vector<ZOR::WString> names;
    names.reserve(players.size());
    for (const ZCPlayer* player : players) names.push_back(player->name);
    return names;
}

void ZCPlayerManager::finishLoad(bool keepSaving) {
    // Stored before loaded_, because save runs on another thread and tests loaded_ first: once it
    // sees the load finished, it also sees the refusal.
    if (!keepSaving) savingRefused_ = true;
    loaded_ = true;
}

bool ZCPlayerManager::load(const std::string& folder) {
    std::string path = folder + kPlayersFile;
    std::string bytes;
    PlayerFileRead read = readPlayerFile(path, bytes);
    pugi::xml_document document;
    // A file counts as good only if it was read, parsed and has a root element, so an empty file
    // is treated as damaged.
    bool parsed = read == PlayerFileRead::Read &&
                  document.load_buffer(bytes.data(), bytes.size(), pugi::parse_default, pugi::encoding_auto) &&
                  document.document_element();
    if (!parsed) {
        // A damaged file is moved aside before the delegate runs: whatever it
        // creates can then be saved without destroying the profiles in it.
        bool keepSaving = true;
        if (read != PlayerFileRead::Missing) {
            std::string aside = moveDamagedFileAside(path, wallClockSeconds());
            if (aside.empty()) {
                std::fprintf(stderr, "players: %s is damaged and could not be moved aside; nothing is saved in this run\n",
                             path.c_str());
                keepSaving = false;
            } else {
                std::fprintf(stderr, "players: %s is damaged; kept as %s\n", path.c_str(), aside.c_str());
            }
        }
        // Runs before finishLoad, so a save attempted inside this callback is still refused.
        if (delegate) delegate->playersLoaded(this);
        finishLoad(keepSaving);
        return false;
    }

    pugi::xml_node root = document.document_element();
    ZOR::WString currentName = utf8ToWide(root.attribute("current").value());
    for (pugi::xml_node element : root.children()) {
        if (element.type() != pugi::node_element) continue;
        gcPlayer* player = new gcPlayer();
        player->readXml(element);
        // Can be tested only after readXml, which supplies the name. A second profile of the same
        // name could never be reached through findPlayer.
        if (findPlayer(player->name)) {
            std::fprintf(stderr, "players: a second profile named \"%s\" in %s is dropped\n",
                         player->nameUtf8().c_str(), path.c_str());
            delete player;
            continue;
        }
        players.push_back(player);
        // The first profile becomes current as a fallback, in case the file's "current" is empty
        // or names nobody.
        if (players.size() == 1) selectPlayer(player);
    }
    if (delegate) delegate->playersLoaded(this);
    // With profiles A, B, C and "current" set to B, the delegate hears of A, then that the
    // profiles are loaded, then of B. When no profile has the name, the earlier selection stands.
    if (!currentName.empty()) selectPlayerByName(currentName);
    finishLoad(true);
    return true;
}

std::string ZCPlayerManager::playersDocument() const {
    pugi::xml_document document;
    pugi::xml_node root = document.append_child("Players");
    // pugixml copies the text, so the temporary string need only last to the end of this
    // statement.
    root.append_attribute("current") = current ? current->nameUtf8().c_str() : "";
    for (const ZCPlayer* player : players) player->writeXml(root.append_child("player"));
    std::string bytes;
    StringWriter writer(bytes);
    document.save(writer, "\t", pugi::format_indent | pugi::format_write_bom, pugi::encoding_utf8);
    return bytes;
}

bool ZCPlayerManager::save(const std::string& folder) const {
    // Before a load has finished, memory holds at most part of the profiles.
    if (!loaded_) return false;
    if (savingRefused_) {
        std::fprintf(stderr, "players: not saved: the damaged %s%s is still in its place\n", folder.c_str(),
                     kPlayersFile);
        return false;
    }
    // Creates the folder for a first save. Its result is not tested here; the answer comes from
    // writing the file.
    if (plat::pathKind(folder) == plat::PathKind::Missing) makeDirectories(folder);
    return plat::saveFileSafely(folder + kPlayersFile, playersDocument());
}
