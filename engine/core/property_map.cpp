/*
 * Holds values that can be read as several types at once, and a map of them by key that reports
 * changes and is stored as XML. Each setter of a ZCProperty fills all its views and then calls
 * changed, which goes through propertyChanged to the owning map and on to its listener. That path
 * exists only once the map has set the entry's owner and callback, so code that adds or copies
 * entries must set both.
 */
#include "engine/core/property_map.h"

#include <cmath>
#include <utility>

#include "engine/core/engine_globals.h"
#include "engine/core/text/conversions.h"

// ---------------------------------------------------------------------------
// ZCProperty

void ZCProperty::setViews(int32_t i, uint32_t u, float f, std::string text) {
    int_ = i;
    uint_ = u;
    float_ = f;
    text_ = std::move(text);
    // Each new value clears the vector view; only setString fills it again afterwards.
    vector_ = ZOR::ZS_VECTOR2();
}

ZCProperty::ZCProperty(const ZCProperty& other) { copyViews(other); }

ZCProperty& ZCProperty::operator=(const ZCProperty& other) {
    copyViews(other);
    return *this;
}

// Owner and callback are left out on purpose: an entry that is assigned to stays tied to its own
// map. Copying also notifies nobody.
void ZCProperty::copyViews(const ZCProperty& other) {
    int_ = other.int_;
    uint_ = other.uint_;
    float_ = other.float_;
    text_ = other.text_;
    vector_ = other.vector_;
}

void ZCProperty::changed() {
    if (onChange_) onChange_(owner_, this);
}

void ZCProperty::setBool(bool value) {
    setViews(value ? 1 : 0, value ? 1u : 0u, value ? 1.0f : 0.0f, boolToString(value));
    changed();
}

void ZCProperty::setInt(int32_t value) {
    setViews(value, static_cast<uint32_t>(value), static_cast<float>(value), intToString(value));
    changed();
}

void ZCProperty::setUInt(uint32_t value) {
    // The text is the signed reading of the same bits, so 4294967295 saves as -1.
    setViews(static_cast<int32_t>(value), value, static_cast<float>(value),
             intToString(static_cast<int32_t>(value)));
    changed();
}

void ZCProperty::setFloat(float value) {
    // The range tests stand in for what the hardware conversion gives out of
    // range (the "integer indefinite" value), which C++ leaves undefined.
    double truncated = std::trunc(static_cast<double>(value));
    // 3.9 gives 3 in both views. 3000000000 does not fit the signed view, which becomes INT32_MIN,
    // but the unsigned view holds it. NaN fails every comparison and gives INT32_MIN and 0.
    int32_t i = truncated >= -2147483648.0 && truncated <= 2147483647.0 ? static_cast<int32_t>(truncated)
                                                                       : INT32_MIN;
    // Going through int64_t lets negative values wrap: -1.5 is cut to -1 and gives 4294967295. The
    // upper test is "<" because a double cannot hold 2^63 - 1 exactly.
    uint32_t u = truncated >= -9223372036854775808.0 && truncated < 9223372036854775808.0
                     ? static_cast<uint32_t>(static_cast<int64_t>(truncated))
                     : 0u;
    setViews(i, u, value, floatToString(value));
    changed();
}

void ZCProperty::setString(const std::string& text) {
    int32_t i = 0;
    uint32_t u = 0;
    float f = 0.0f;
    // The results of the parsers are not checked: text that is no number is still stored as text.
    parseInt(text, i);
    parseUInt(text, u);
    parseFloat(text, f);
    setViews(i, u, f, text);
    // Must follow setViews, which would wipe the parsed vector.
    vector_.parse(text);
    changed();
}

// ---------------------------------------------------------------------------
// ZCPropertyMap

void propertyChanged(ZCPropertyMap* owner, ZCProperty* property) {
    if (owner) owner->notifyChanged(property);
}

ZCPropertyMap::ZCPropertyMap(const ZCPropertyMap& other)
    : entries_(other.entries_), listenerUserData_(other.listenerUserData_), listener_(other.listener_) {
    // The copied entries did not receive an owner or callback, and without them their changes
    // would not reach the listener. The listener is copied as well, so both maps report to the
    // same one.
    adoptEntries();
}

ZCPropertyMap& ZCPropertyMap::operator=(const ZCPropertyMap& other) {
    assign(other);
    return *this;
}

void ZCPropertyMap::assign(const ZCPropertyMap& other) {
    if (&other != this) entries_ = other.entries_;
    listener_ = other.listener_;
    listenerUserData_ = other.listenerUserData_;
    adoptEntries();
}

// Copied entries still name the map they came from.
void ZCPropertyMap::adoptEntries() {
    for (auto& entry : entries_) {
        entry.second.owner_ = this;
        entry.second.onChange_ = propertyChanged;
    }
}

template <typename Setter>
void ZCPropertyMap::insertOrAssign(const std::string& key, Setter set) {
    // Setting a key that exists changes its entry in place and notifies the listener, even when
    // the value is the same. Adding a new key is silent.
    auto found = entries_.find(key);
    if (found != entries_.end()) {
        set(found->second);
        return;
    }
    ZCProperty fresh;
    set(fresh);  // no owner yet, so nothing is notified
    ZCProperty& inserted = entries_.emplace(key, std::move(fresh)).first->second;
    // Set on the stored entry and not on fresh, because copying a property does not carry the
    // owner along.
    inserted.owner_ = this;
    inserted.onChange_ = propertyChanged;
}

void ZCPropertyMap::setBool(const std::string& key, bool value) {
    insertOrAssign(key, [value](ZCProperty& p) { p.setBool(value); });
}

void ZCPropertyMap::setInt(const std::string& key, int32_t value) {
    insertOrAssign(key, [value](ZCProperty& p) { p.setInt(value); });
}

void ZCPropertyMap::setUInt(const std::string& key, uint32_t value) {
    insertOrAssign(key, [value](ZCProperty& p) { p.setUInt(value); });
}

void ZCPropertyMap::setFloat(const std::string& key, float value) {
    insertOrAssign(key, [value](ZCProperty& p) { p.setFloat(value); });
}

void ZCPropertyMap::setText(const std::string& key, const std::string& text) {
    insertOrAssign(key, [&text](ZCProperty& p) { p.setString(text); });
}

void ZCPropertyMap::setString(const std::string& key, const ZCProperty& property) {
    // An owner means the entry was already in the map: it takes only the text, works out the other
    // views from it and notifies. A new entry has none yet and copies every view as it stands.
    insertOrAssign(key, [&property](ZCProperty& p) {
        if (p.owner_)
            p.setString(property.text_);
        else
            p = property;
    });
}

void ZCPropertyMap::setNamedText(const std::string& text) { setText("name", text); }

void ZCPropertyMap::setCommandLineOption(const std::string& key, const std::string& text) {
    // Writes to the global command-line map and not to this one; while there is none, the option
    // is dropped.
    if (gCommandLine) gCommandLine->setText(key, text);
}

const ZCProperty& ZCPropertyMap::get(const std::string& key) const {
    // One shared empty property stands for every missing key. Use find where a missing key must be
    // told from an empty value.
    static const ZCProperty empty;
    const ZCProperty* found = find(key);
    return found ? *found : empty;
}

const ZCProperty* ZCPropertyMap::find(const std::string& key) const {
    auto found = entries_.find(key);
    return found == entries_.end() ? nullptr : &found->second;
}

ZCProperty* ZCPropertyMap::find(const std::string& key) {
    auto found = entries_.find(key);
    return found == entries_.end() ? nullptr : &found->second;
}

void ZCPropertyMap::notifyChanged(ZCProperty* property) {
    if (!listener_) return;
    // A property does not know its key, so the entry is found by address, in time that grows with
    // the map. Returning right after the listener means the loop does not go on over a map the
    // listener may have changed.
    for (auto& entry : entries_) {
        if (&entry.second == property) {
            listener_(listenerUserData_, entry.first, property);
            return;
        }
    }
}

void ZCPropertyMap::loadXml(pugi::xml_node element) {
    // Only elements count: a comment or stray text between the entries is
    // not an entry with an empty key.
    for (pugi::xml_node child = element.first_child(); child; child = child.next_sibling()) {
        if (child.type() != pugi::node_element) continue;
        // pugixml gives an empty string for a missing attribute. The element's name is not
        // checked, entries already in the map stay, and a repeated key takes the last value.
        std::string key = child.attribute("key").value();
        std::string value = child.attribute("value").value();
        if (value == "true")
            setBool(key, true);
        else if (value == "false")
            setBool(key, false);
        else
            setText(key, value);
    }
}

void ZCPropertyMap::saveXml(pugi::xml_node node) const {
    // Only the text view is written, so the type a value was set with is lost and loading works
    // out the views again. Elements already under the node are kept.
    for (const auto& entry : entries_) {
        pugi::xml_node param = node.append_child("param");
        param.append_attribute("key") = entry.first.c_str();
        param.append_attribute("value") = entry.second.text().c_str();
    }
}
