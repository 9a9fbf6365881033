/*
 * Turns a resource's bytes into an XML document, texture or sound, and frees what was built. A
 * getter returns the object already loaded for its kind; otherwise readBytes fills data from a
 * folder or archive, and the object built from those bytes takes their place in data. The kind
 * field says what data points to and so how it must be freed. The release functions drop uses,
 * while freeing waits for unload or the item's destructor.
 */
#include "engine/core/resources/resource_item.h"

#include <pugixml.hpp>

#include <mutex>
#include <new>

#include "engine/core/engine_globals.h"
#include "engine/core/platform/files.h"
#include "engine/core/platform/lock.h"
#include "engine/core/render/renderer.h"
#include "engine/core/resources/file_system.h"
#include "engine/core/resources/packed_file.h"
#include "engine/core/resources/repository.h"
#include "engine/core/resources/zip_archive.h"
#include "engine/core/result_codes.h"
#include "engine/core/sound/sound_system.h"

namespace ZOR {

ZC_RESOURCE_ITEM::ZC_RESOURCE_ITEM(const std::string& itemName) : name(itemName) {}

ZC_RESOURCE_ITEM::~ZC_RESOURCE_ITEM() {
    freeObject();
}

int ZC_RESOURCE_ITEM::readBytes() {
    // Reading over a loaded object would lose it while its users still hold it.
    if (loaded && kind != RESOURCE_BYTES && kind != RESOURCE_RAW) return RC_FAIL;
    // Clears bytes left by an earlier direct read, which would leak once data is overwritten.
    freeBytes();
    // An empty package name leaves the Resources folder itself, so main items take the folder
    // branch.
    const std::string location = resourcePaths().resourcesFolder + package;
    switch (plat::pathKind(location)) {
        case plat::PathKind::Directory:
            return readFolderFile(location + "/" + name);
        case plat::PathKind::File:
            return readArchiveEntry(location);
        case plat::PathKind::Missing:
            break;
    }
    return RC_FAIL;
}

int ZC_RESOURCE_ITEM::readFolderFile(const std::string& path) {
    ZC_PACKED_FILE file;
    if (!file.open(path.c_str())) return RC_NO_HANDLER;
    if (!file.sizeIsPlausible()) return RC_STOP;
    char* buffer = new (std::nothrow) char[file.size() + 1];
    if (buffer == nullptr) return RC_STOP;
    if (!file.read(buffer)) {
        delete[] buffer;
        return RC_STOP;
    }
    buffer[file.size()] = 0;
    // The closing zero is included: a file of 5 bytes gives 6, while an archive entry of 5 gives
    // 5.
    size = static_cast<int32_t>(file.size()) + 1;
    data = buffer;
    kind = RESOURCE_BYTES;
    return RC_OK;
}

int ZC_RESOURCE_ITEM::readArchiveEntry(const std::string& archivePath) {
    if (name.empty()) return RC_NO_HANDLER;
    ZS_ZIP_ENTRY entry;
    const int result = readZipEntry(archivePath, name, password, entry);
    if (result != RC_OK) return result;
    size = entry.size;
    // The item takes over the array, and freeBytes later deletes it.
    data = entry.bytes;
    kind = RESOURCE_BYTES;
    return RC_OK;
}

pugi::xml_document* ZC_RESOURCE_ITEM::getXml() {
    if (loaded && kind == RESOURCE_XML) return static_cast<pugi::xml_document*>(data);
    if (readBytes() != RC_OK) return nullptr;
    auto* document = new pugi::xml_document;
    const bool parsed = document->load_buffer(data, static_cast<size_t>(size));
    // pugixml parsed its own copy, so the bytes can go. This must come before data is overwritten,
    // since freeBytes works on data and kind.
    freeBytes();
    if (!parsed) {
        delete document;
        return nullptr;
    }
    data = document;
    kind = RESOURCE_XML;
    loaded = true;
    useCount = 0;
    return document;
}

// The use count is not touched here; while it is zero, a release pass may free the texture.
ZS_TEXTURE* ZC_RESOURCE_ITEM::getTexture(ZC_RESOURCE_ITEM* item) {
    ZS_TEXTURE* fallback = gRenderer != nullptr ? gRenderer->defaultTexture : nullptr;
    if (item == nullptr) return fallback;
    if (item->loaded && item->kind == RESOURCE_TEXTURE) return static_cast<ZS_TEXTURE*>(item->data);
    if (gRenderer == nullptr || item->readBytes() != RC_OK) return fallback;
    ZS_TEXTURE* texture = gRenderer->loadTextureFromMemory(item->data, static_cast<size_t>(item->size));
    item->freeBytes();
    item->data = texture;
    item->kind = RESOURCE_TEXTURE;
    item->loaded = true;
    return texture;
}

ZC_SOUND* ZC_RESOURCE_ITEM::getSound(int bufferCount, bool preloaded) {
    // A loaded sound is returned as it is, so bufferCount and preloaded matter on the first load.
    if (loaded && kind == RESOURCE_SOUND) return static_cast<ZC_SOUND*>(data);
    if (gSoundSystem == nullptr || readBytes() != RC_OK) return nullptr;
    ZC_SOUND* sound = gSoundSystem->createSound(data, size, bufferCount, preloaded);
    if (sound == nullptr) {
        freeBytes();
        return nullptr;
    }
    // The bytes stay alive beside the sound, which reads them while playing; they are kept here
    // before data is replaced, and freeSound deletes them.
    soundBytes_ = static_cast<char*>(data);
    data = sound;
    kind = RESOURCE_SOUND;
    loaded = true;
    return sound;
}

// Empties the item but leaves it usable: kind, size and data are reset, so a later getter reads
// the file afresh.
bool ZC_RESOURCE_ITEM::unload() {
    if (useCount > 0) return false;
    freeObject();
    kind = RESOURCE_NONE;
    size = 0;
    useCount = 0;
    data = nullptr;
    loaded = false;
    return true;
}

void ZC_RESOURCE_ITEM::freeBytes() {
    // Any other kind means data is not a byte array, and a built object must not be deleted as
    // one.
    if (kind != RESOURCE_BYTES && kind != RESOURCE_RAW) return;
    delete[] static_cast<char*>(data);
    data = nullptr;
    size = 0;
    kind = RESOURCE_NONE;
}

// Bytes are freed whether or not the item counts as loaded: bytes read and
// never built into an object would otherwise be lost.
void ZC_RESOURCE_ITEM::freeObject() {
    if (data == nullptr) return;
    switch (kind) {
        case RESOURCE_BYTES:
        case RESOURCE_RAW:
            freeBytes();
            break;
        case RESOURCE_XML:
            delete static_cast<pugi::xml_document*>(data);
            break;
        case RESOURCE_TEXTURE:
            // Without a renderer its textures are gone with it.
            if (gRenderer != nullptr) gRenderer->releaseTexture(static_cast<ZS_TEXTURE*>(data));
            break;
        case RESOURCE_SOUND:
            freeSound();
            break;
        default:
            break;
    }
    data = nullptr;
}

// The streaming thread may be decoding this sound from its bytes, so the
// sound leaves the system, under the sound lock, before its bytes are freed.
// Once the sound system is gone it has deleted its sounds itself.
void ZC_RESOURCE_ITEM::freeSound() {
    std::lock_guard<ZC_LOCK> guard(gSoundLock);
    if (gSoundSystem != nullptr) gSoundSystem->removeSound(static_cast<ZC_SOUND*>(data));
    delete[] soundBytes_;
    soundBytes_ = nullptr;
}

bool ZC_RESOURCE_ITEM::releaseXml(pugi::xml_document* document) {
    return releaseResourceByHandle(document);
}

bool ZC_RESOURCE_ITEM::releaseTexture(ZS_TEXTURE* texture) {
    if (gRenderer != nullptr && texture == gRenderer->defaultTexture) return false;
    return releaseResourceByHandle(texture);
}

}  // namespace ZOR

// The caller owns this item; it is not entered in the repository, so releaseResourceByHandle does
// not find it.
ZOR::ZC_RESOURCE_ITEM* createResourceItem(const std::string& fileName) {
    return new ZOR::ZC_RESOURCE_ITEM(fileName);
}

bool releaseResourceByHandle(const void* object) {
    ZOR::ZC_RESOURCE_ITEM* item = gRepository != nullptr ? gRepository->findByHandle(object) : nullptr;
    if (item == nullptr) return false;
    // Drops the count without freeing: from two uses the first call answers false and the second
    // true, and the object stays loaded until a release pass.
    --item->useCount;
    return item->useCount <= 0;
}
