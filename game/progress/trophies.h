#pragma once
// Trophies (achievements to the player): each is earned when a named sample
// of the play statistics meets its one condition. The list announces every
// unlock through the event hub.
#include <cstdint>
#include <string>
#include <vector>

#include <pugixml.hpp>

#include "engine/core/render/animation.h"

namespace ZOR {

class ZC_EVENT_DISPATCHER;

enum TrophyValueType : int32_t {
    TROPHY_BOOL = 0,
    TROPHY_FLOAT = 1,
    TROPHY_INT = 2,
    TROPHY_UINT = 3,
};

enum TrophyOperator : int32_t {
    TROPHY_GREATER = 0,
    TROPHY_LESS = 1,
    TROPHY_EQUAL = 2,
    TROPHY_NOT_EQUAL = 3,
    TROPHY_GREATER_EQUAL = 4,
    TROPHY_LESS_EQUAL = 5,
};

// A sample handed to a check: one value of each type, of which the
// condition's type picks one.
struct G_TROPHY_VALUE {
    std::string name;
    bool boolValue = false;
    float floatValue = 0.0f;
    int32_t intValue = 0;
    uint32_t uintValue = 0;
    int32_t valueType = TROPHY_BOOL;
};

struct G_TROPHY_CONDITION {
    std::string name;
    bool boolValue = false;
    float floatValue = 0.0f;
    int32_t intValue = 0;
    uint32_t uintValue = 0;
    int32_t valueType = TROPHY_BOOL;
    int32_t op = TROPHY_GREATER_EQUAL;

    // False (and the condition untouched) unless the element has
    // "value_type", "value" and "operator".
    bool loadXml(pugi::xml_node element);
    // 0.0 for a sample of another name. Comparisons give 1.0 or 0.0; "==" and
    // ">=" on numbers give the ratio of the sample to the target.
    double evaluate(const G_TROPHY_VALUE& sample) const;
};

class G_TROPHY {
public:
    G_TROPHY() = default;
    G_TROPHY(const G_TROPHY&) = delete;
    G_TROPHY& operator=(const G_TROPHY&) = delete;

    void loadXml(pugi::xml_node element);
    // Unlocks once, and only a trophy of exactly one condition that the
    // sample meets in full.
    bool tryUnlock(const G_TROPHY_VALUE& sample);

    std::string name;  // also the key of its title
    std::string gc_id;
    std::string desc;  // the key of its description
    G_ANIMATION openPicture;
    G_ANIMATION closedPicture;
    int32_t bonus = 0;
    bool achieved = false;  // never saved: recomputed for each profile
    std::vector<G_TROPHY_CONDITION> conditions;
};

class G_TROPHY_LIST {
public:
    G_TROPHY_LIST() = default;
    G_TROPHY_LIST(const G_TROPHY_LIST&) = delete;
    G_TROPHY_LIST& operator=(const G_TROPHY_LIST&) = delete;
    ~G_TROPHY_LIST();

    // False when the resource or its "trophies" element is missing.
    bool load(const std::string& resourceName);
    // Appends one trophy per element below "trophies".
    void loadXml(pugi::xml_node trophiesElement);
    G_TROPHY* find(const std::string& name) const;
    // tryUnlock of the named trophy; an unlock sends EV_TROPHY_UNLOCKED.
    bool check(const std::string& name, const G_TROPHY_VALUE& sample);
    void clear();

    std::vector<G_TROPHY*> trophies;
    ZC_EVENT_DISPATCHER* hub = nullptr;
};

}  // namespace ZOR
