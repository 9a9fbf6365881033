#pragma once
// One content file of the repository: where it lies, and the object it was
// last loaded as. Items load on first request and count their users; the
// repository's release pass frees what nobody uses.
#include <cstdint>
#include <string>

namespace pugi {
class xml_document;
}

namespace ZOR {

class ZC_SOUND;
struct ZS_TEXTURE;

enum ResourceKind : int32_t {
    RESOURCE_NONE = 0,
    RESOURCE_BYTES = 1,    // only between reading the bytes and building the object
    RESOURCE_TEXTURE = 2,
    RESOURCE_SOUND = 3,
    RESOURCE_XML = 4,
    RESOURCE_RAW = 5,      // freed like bytes
};

class ZC_RESOURCE_ITEM {
public:
    explicit ZC_RESOURCE_ITEM(const std::string& itemName);
    ZC_RESOURCE_ITEM(const ZC_RESOURCE_ITEM&) = delete;
    ZC_RESOURCE_ITEM& operator=(const ZC_RESOURCE_ITEM&) = delete;
    virtual ~ZC_RESOURCE_ITEM();

    // Reads the file into data (kind 1): 1; -1 its package is gone (or the
    // item already holds another object); -108 it cannot be opened; -109 a
    // short or failed read. A folder file is read through the packed-file
    // reader and ends in one zero byte counted in size; a zip entry is
    // followed by a zero byte that size does not count.
    virtual int readBytes();
    // The parsed document, or null when the bytes cannot be read or parsed.
    virtual pugi::xml_document* getXml();
    // The texture the renderer made from the bytes; the renderer's default
    // texture for a null item, unreadable bytes or an image it cannot decode.
    static ZS_TEXTURE* getTexture(ZC_RESOURCE_ITEM* item);
    // A sound made by the sound system from the bytes, which it reads while
    // it plays; null without a sound system or when the bytes do not load.
    virtual ZC_SOUND* getSound(int bufferCount, bool preloaded);
    // False while users remain; otherwise frees the loaded object and answers true.
    virtual bool unload();
    // Frees bytes (kinds 1 and 5) and sets the kind to 0.
    virtual void freeBytes();

    // Drop one use of the item that holds the object; true when no use remains.
    static bool releaseXml(pugi::xml_document* document);
    // False at once for the default texture, which belongs to no item.
    static bool releaseTexture(ZS_TEXTURE* texture);

    std::string name;      // folder file name, or the full entry name in a zip archive
    std::string package;   // mount name of the package; empty for main items
    std::string password;  // zip password, copied from the repository at mount time
    int32_t size = 0;
    void* data = nullptr;
    int32_t useCount = 0;
    int32_t kind = RESOURCE_NONE;
    bool loaded = false;
    bool marked = false;  // a main item unmounted while loaded; the release pass deletes it

private:
    int readFolderFile(const std::string& path);
    int readArchiveEntry(const std::string& archivePath);
    void freeObject();
    void freeSound();

    char* soundBytes_ = nullptr;  // the bytes the loaded sound reads
};

}  // namespace ZOR

ZOR::ZC_RESOURCE_ITEM* createResourceItem(const std::string& fileName);

// Drops one use of the item whose loaded object this is, of any kind; true
// when no use remains. False when no item holds the object.
bool releaseResourceByHandle(const void* object);
