#pragma once
// The game's settings: the three configuration maps every part of the game
// reads (game.xml, the chosen edition, the edition's gameplay file), the game
// context with the long-lived managers, the per-user save folder, and the
// start-up and shut-down of the game's configuration.
#include <string>
#include <vector>

#include "engine/core/property_map.h"
#include "game/progress/game_context.h"

class ZCSettings {
public:
    // Makes the game object at the end of start-up (the application
    // registers it); answers the object, which the context then holds.
    using GameObjectCreator = ZIGameObject* (*)(ZCGameContext* context);

    static ZCSettings& instance();

    // Mounts the packages and loads the configuration, the strings, the
    // screen-bar sprites, the per-user settings and the game object. False
    // when the configuration does not hold together; a required file that is
    // missing ends the process through the loading-error box.
    bool startUp();
    // Shuts the game object down and takes everything start-up made apart;
    // the context is null afterwards.
    void shutDown();

    // editions.xml and the edition's gameplay file; true when an entry matched.
    bool loadEdition();

    // The user's data folder, "/", company, "/", product, "/"; empty when no
    // user data folder is known, and then nothing is read or written.
    std::string saveFolder() const;
    // The whole game map into the per-user game.xml; false when it could not
    // be written (the old file is kept).
    bool saveUserSettings() const;
    // Takes "fullscreen" back from the per-user game.xml; true when the file
    // exists (also when it does not parse).
    bool loadUserSettings();

    // Collects every path under the folder, children before their parent,
    // files before folders.
    void mountFolderTree(const std::string& folder);
    // Collects "data/share" and mounts what was collected (zip files and folders).
    void mountDataFolders();

    // Volume 0 on the sound groups "music" and "sounds".
    void muteAudio();
    // The current profile's volumes on those groups (0.8 without a profile).
    void applyPlayerVolumes();

    // Windowed or fullscreen from "fullscreen", and which bars the desktop
    // needs. Off the main thread the call waits for the main thread's next update.
    void applyDisplayMode();
    // The bar sprites in the bars, when they are due; every frame, last.
    void drawScreenBars();
    // Stores the choice only; applyDisplayMode switches.
    void setFullscreen(bool fullscreen);
    bool isMobilePlatform() const;

    static void setGameObjectCreator(GameObjectCreator creator);

    ZCPropertyMap gameConfig;
    ZCPropertyMap gameplayConfig;
    ZCPropertyMap editionConfig;
    ZCGameContext* context = nullptr;  // owned; null after shutDown

    // The paths mountDataFolders collected, in mount order.
    std::vector<std::string> dataFolders;

private:
    ZCSettings();
    void makeContext();
    ~ZCSettings();
    ZCSettings(const ZCSettings&) = delete;
    ZCSettings& operator=(const ZCSettings&) = delete;
};

// Unmounts the paths mountDataFolders collected, in the same order.
void unmountDataFolders();
