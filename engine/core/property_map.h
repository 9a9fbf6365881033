#pragma once
// The general key/value store of the engine and the game: configuration,
// editions, the command line, profile statistics, pack and level records.
// Each value holds the same datum in five views kept in step, so a reader
// takes whichever view it needs.
#include <cstdint>
#include <map>
#include <string>

#include <pugixml.hpp>

#include "engine/core/types.h"

class ZCPropertyMap;

class ZCProperty {
public:
    using ChangeCallback = void (*)(ZCPropertyMap* owner, ZCProperty* property);

    ZCProperty() = default;
    // A copy is a plain value: it belongs to no map, so changing it later
    // cannot reach a map that may be gone. Assigning keeps the target's own
    // map and notifies nobody.
    ZCProperty(const ZCProperty& other);
    ZCProperty& operator=(const ZCProperty& other);

    // Each setter sets all five views, then runs the change callback.
    void setBool(bool value);
    void setInt(int32_t value);
    void setUInt(uint32_t value);
    // Out of the 32-bit range, or NaN, the int view is -2147483648; the
    // unsigned view keeps the low 32 bits of the 64-bit truncation.
    void setFloat(float value);
    // The numbers are parsed from the text; each view that cannot be read is 0.
    void setString(const std::string& text);

    int32_t asInt() const { return int_; }
    uint32_t asUInt() const { return uint_; }
    float asFloat() const { return float_; }
    bool asBool() const { return int_ != 0; }
    const std::string& text() const { return text_; }
    // (0, 0) unless the value was set from a text holding two numbers.
    const ZOR::ZS_VECTOR2& vector() const { return vector_; }

    ZCPropertyMap* owner() const { return owner_; }

private:
    friend class ZCPropertyMap;

    void setViews(int32_t i, uint32_t u, float f, std::string text);
    void copyViews(const ZCProperty& other);
    void changed();

    int32_t int_ = 0;
    uint32_t uint_ = 0;
    float float_ = 0.0f;
    std::string text_;
    ZOR::ZS_VECTOR2 vector_;
    ZCPropertyMap* owner_ = nullptr;
    ChangeCallback onChange_ = nullptr;
};

class ZCPropertyMap {
public:
    // Hears every change of a key that already exists; new keys are silent.
    using Listener = void (*)(void* userData, const std::string& key, ZCProperty* property);
    using Entries = std::map<std::string, ZCProperty>;

    ZCPropertyMap() = default;
    // Copies take the entries and the listener; the entries then belong to the copy.
    ZCPropertyMap(const ZCPropertyMap& other);
    ZCPropertyMap& operator=(const ZCPropertyMap& other);
    virtual ~ZCPropertyMap() = default;

    void assign(const ZCPropertyMap& other);

    // Insert-or-assign: a new key is filled before it joins the map, so only
    // an existing key notifies.
    void setBool(const std::string& key, bool value);
    void setInt(const std::string& key, int32_t value);
    void setUInt(const std::string& key, uint32_t value);
    void setFloat(const std::string& key, float value);
    void setText(const std::string& key, const std::string& text);
    // A new key copies every view of property; an existing one takes its text.
    void setString(const std::string& key, const ZCProperty& property);
    void setNamedText(const std::string& text);  // under the key "name"
    // Sets a key of the command-line map gCommandLine (nothing while it is absent).
    static void setCommandLineOption(const std::string& key, const std::string& text);

    // Reading never inserts: an absent key reads as an empty property
    // (zero numbers, empty text, vector (0, 0)).
    const ZCProperty& get(const std::string& key) const;
    const ZCProperty* find(const std::string& key) const;
    ZCProperty* find(const std::string& key);
    bool has(const std::string& key) const { return entries_.count(key) != 0; }
    int32_t getInt(const std::string& key) const { return get(key).asInt(); }
    uint32_t getUInt(const std::string& key) const { return get(key).asUInt(); }
    float getFloat(const std::string& key) const { return get(key).asFloat(); }
    bool getBool(const std::string& key) const { return get(key).asBool(); }
    const std::string& getText(const std::string& key) const { return get(key).text(); }
    const ZOR::ZS_VECTOR2& getVector(const std::string& key) const { return get(key).vector(); }

    const Entries& entries() const { return entries_; }
    size_t size() const { return entries_.size(); }

    void setListener(Listener listener, void* userData) {
        listener_ = listener;
        listenerUserData_ = userData;
    }
    Listener listener() const { return listener_; }
    void* listenerUserData() const { return listenerUserData_; }

    // Every element child of element, whatever its name, gives its "key" and
    // "value" attributes (empty when absent); "true" and "false" become
    // booleans, anything else text. Keys not in the XML stay.
    void loadXml(pugi::xml_node element);
    // Appends one "param" element per entry, in key order.
    void saveXml(pugi::xml_node node) const;

    // Calls the listener with the key of the entry that holds property.
    void notifyChanged(ZCProperty* property);

private:
    template <typename Setter>
    void insertOrAssign(const std::string& key, Setter set);
    void adoptEntries();

    Entries entries_;
    void* listenerUserData_ = nullptr;
    Listener listener_ = nullptr;
};

// The change callback of every property inside a map: forwards to its owner.
void propertyChanged(ZCPropertyMap* owner, ZCProperty* property);
