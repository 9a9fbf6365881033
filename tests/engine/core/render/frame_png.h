#pragma once
// Writes the frame being drawn by gRenderer (an OpenGL window) as an opaque
// PNG, top row first, for the picture tools.
#include <string>

bool writeFramePng(const std::string& path);
