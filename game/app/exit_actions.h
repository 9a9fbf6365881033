#pragma once
// The edition's two exit actions: the files named by "url_file" and
// "exe_file", relative to the start folder, must exist at start-up (unless
// "run_if_url_lost" or "run_if_exe_lost" is set) and are opened with the
// desktop's default program at exit. A name from data never leaves the
// start folder: one that is absolute or has a ".." part is refused.
#include <string>

#include "engine/core/property_map.h"

// The name is a plain relative path below the start folder.
bool exitActionNameAllowed(const std::string& name);
// 1 when both files are there or tolerated; otherwise the "Error" box and
// RC_LOAD_FAIL.
int checkExitActionFiles(const ZCPropertyMap& edition, const std::string& startFolder);
// Opens each action whose name is not empty and allowed, the url first.
void runExitActions(const ZCPropertyMap& edition, const std::string& startFolder);
