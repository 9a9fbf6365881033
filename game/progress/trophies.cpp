/*
 * Reads trophies and their conditions from an XML resource and unlocks them as samples arrive.
 * check() finds the trophy by name, tryUnlock() asks its single condition for a score, and a score
 * of 1.0 or more sets achieved and is announced through hub. The condition's valueType, not the
 * sample's, decides which field of the sample is read. The list owns its trophies, so pointers
 * from find() or the event last until clear().
 */
#include "game/progress/trophies.h"

#include <cstring>

#include "engine/core/resources/repository.h"
#include "engine/core/resources/resource_item.h"
#include "engine/core/text/conversions.h"
#include "engine/scene/events/event_dispatcher.h"
#include "engine/scene/gui/widget_values.h"

namespace ZOR {

namespace {

int32_t valueTypeFromText(const char* text) {
    if (std::strcmp(text, "int") == 0) return TROPHY_INT;
    if (std::strcmp(text, "float") == 0) return TROPHY_FLOAT;
    if (std::strcmp(text, "uint") == 0) return TROPHY_UINT;
    // Any other text, a misspelling as well as "bool", makes a boolean condition.
    return TROPHY_BOOL;
}

int32_t operatorFromText(const char* text) {
    if (std::strcmp(text, "<") == 0) return TROPHY_LESS;
    if (std::strcmp(text, "<=") == 0) return TROPHY_LESS_EQUAL;
    if (std::strcmp(text, "==") == 0) return TROPHY_EQUAL;
    if (std::strcmp(text, ">") == 0) return TROPHY_GREATER;
    if (std::strcmp(text, "!=") == 0) return TROPHY_NOT_EQUAL;
    // Reached by ">=" itself and by any text not matched above.
    return TROPHY_GREATER_EQUAL;
}

// The comparison operators; "==" and ">=" are the caller's (they give ratios).
template <typename T>
double compare(int32_t op, T sample, T target) {
    switch (op) {
    case TROPHY_GREATER:
        return sample > target ? 1.0 : 0.0;
    case TROPHY_LESS:
        return sample < target ? 1.0 : 0.0;
    case TROPHY_LESS_EQUAL:
        return sample <= target ? 1.0 : 0.0;
    case TROPHY_NOT_EQUAL:
        return sample != target ? 1.0 : 0.0;
    default:
        return 0.0;
    }
}

bool isRatio(int32_t op) { return op == TROPHY_EQUAL || op == TROPHY_GREATER_EQUAL; }

// A target of 0 would divide by zero: a sample at or above it is met. The
// division is done in 64 bits, where INT_MIN / -1 still fits.
double integerRatio(int64_t sample, int64_t target) {
    if (target == 0) return sample >= 0 ? 1.0 : 0.0;
    // Truncated before it becomes a double: 4 / 5 gives 0.0 and 12 / 5 gives 2.0. For a positive
    // target the result reaches 1.0 exactly when the sample reaches the target.
    return static_cast<double>(sample / target);
}

}  // namespace

bool G_TROPHY_CONDITION::loadXml(pugi::xml_node element) {
    const pugi::xml_attribute type = element.attribute("value_type");
    const pugi::xml_attribute value = element.attribute("value");
    const pugi::xml_attribute oper = element.attribute("operator");
    // Tested before the first assignment, which is what leaves the condition untouched on failure.
    if (!type || !value || !oper) return false;
    name = element.attribute("name").value();
    valueType = valueTypeFromText(type.value());
    // Fills only the field that evaluate() will read for this valueType; the others keep their
    // values.
    switch (valueType) {
    case TROPHY_FLOAT:
        parseFloat(value.value(), floatValue);
        break;
    case TROPHY_INT:
        parseInt(value.value(), intValue);
        break;
    case TROPHY_UINT:
        parseUInt(value.value(), uintValue);
        break;
    default:
        boolValue = guiBool(value.value());
        break;
    }
    op = operatorFromText(oper.value());
    return true;
}

double G_TROPHY_CONDITION::evaluate(const G_TROPHY_VALUE& sample) const {
    // This is the condition's own name, not the trophy's: check() selects the trophy, and this
    // test then matches the sample to the condition.
    if (sample.name != name) return 0.0;
    switch (valueType) {
    case TROPHY_FLOAT:
        // Unlike the integer cases this keeps the fraction: 3.0 against a target of 4.0 gives
        // 0.75, which does not unlock.
        if (isRatio(op)) return static_cast<double>(sample.floatValue / floatValue);
        return compare(op, sample.floatValue, floatValue);
    case TROPHY_INT:
        if (isRatio(op)) return integerRatio(sample.intValue, intValue);
        return compare(op, sample.intValue, intValue);
    case TROPHY_UINT:
        if (isRatio(op)) return integerRatio(sample.uintValue, uintValue);
        return compare(op, sample.uintValue, uintValue);
    default: {
        // As 0 and 1 the booleans can go through the same compare() as numbers; false < true gives
        // 1.0.
        const int s = sample.boolValue ? 1 : 0;
        const int c = boolValue ? 1 : 0;
        if (isRatio(op)) return s == c ? 1.0 : 0.0;
        return compare(op, s, c);
    }
    }
}

void G_TROPHY::loadXml(pugi::xml_node element) {
    name = element.attribute("name").value();
    gc_id = element.attribute("gc_id").value();
    desc = element.attribute("desc").value();
    if (pugi::xml_attribute open = element.attribute("image_open")) openPicture.textureName = open.value();
    if (pugi::xml_attribute closed = element.attribute("image_close")) closedPicture.textureName = closed.value();
    bonus = element.attribute("bonus").as_int(0);
    // A picture element that names no file of its own keeps the texture of
    // the attribute.
    const auto readPicture = [](G_ANIMATION& picture, pugi::xml_node child) {
        if (!child) return;
        const std::string texture = picture.textureName;
        picture.loadXml(child);
        if (picture.textureName.empty()) picture.textureName = texture;
    };
    readPicture(openPicture, element.child("image_open"));
    readPicture(closedPicture, element.child("image_close"));
    // Starts at the first "condition" but then tries each later element, whatever its name.
    // Elements without the three required attributes are dropped here and do not count towards the
    // one condition that tryUnlock() demands.
    for (pugi::xml_node node = element.child("condition"); node; node = node.next_sibling()) {
        if (node.type() != pugi::node_element) continue;
        G_TROPHY_CONDITION condition;
        if (condition.loadXml(node)) conditions.push_back(condition);
    }
}

bool G_TROPHY::tryUnlock(const G_TROPHY_VALUE& sample) {
    // Answering false for an achieved trophy keeps check() from announcing it again.
    if (achieved || conditions.size() != 1) return false;
    achieved = conditions.front().evaluate(sample) >= 1.0;
    return achieved;
}

G_TROPHY_LIST::~G_TROPHY_LIST() { clear(); }

void G_TROPHY_LIST::clear() {
    for (G_TROPHY* trophy : trophies) delete trophy;
    trophies.clear();
}

bool G_TROPHY_LIST::load(const std::string& resourceName) {
    pugi::xml_document* document = getResourceXml(resourceName);
    if (!document) return false;
    const pugi::xml_node element = document->child("trophies");
    if (element) loadXml(element);
    ZC_RESOURCE_ITEM::releaseXml(document);
    // Tests only whether the node handle is null, so it does not read the document released above.
    return bool(element);
}

void G_TROPHY_LIST::loadXml(pugi::xml_node trophiesElement) {
    for (pugi::xml_node node = trophiesElement.first_child(); node; node = node.next_sibling()) {
        if (node.type() != pugi::node_element) continue;
        G_TROPHY* trophy = new G_TROPHY;
        trophy->loadXml(node);
        trophies.push_back(trophy);
    }
}

// With duplicate names the first one loaded wins, and later ones cannot be reached through
// check().
G_TROPHY* G_TROPHY_LIST::find(const std::string& trophyName) const {
    for (G_TROPHY* trophy : trophies) {
        if (trophy->name == trophyName) return trophy;
    }
    return nullptr;
}

bool G_TROPHY_LIST::check(const std::string& trophyName, const G_TROPHY_VALUE& sample) {
    G_TROPHY* trophy = find(trophyName);
    if (!trophy) return false;
    const bool unlocked = trophy->tryUnlock(sample);
    // achieved is already set when the event goes out, so a listener that calls check() again
    // cannot unlock the same trophy twice. Without a hub the unlock still counts and is returned.
    if (unlocked && hub) hub->send<void(G_TROPHY*)>(EV_TROPHY_UNLOCKED, trophy);
    return unlocked;
}

}  // namespace ZOR
