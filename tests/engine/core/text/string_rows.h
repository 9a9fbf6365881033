#pragma once
// A string table filled from key and text pairs, in the rows of the shipped
// strings.xml, for the screen tests.
#include <string>
#include <utility>
#include <vector>

#include "engine/core/text/localisation.h"

namespace texttest {

using StringRows = std::vector<std::pair<std::string, std::string>>;

// False when the rows do not make a table (a key or text that is not XML text).
bool loadStringRows(ZOR::ZC_STRING_TABLE& table, const StringRows& rows);

}  // namespace texttest
