#pragma once
// Draws a file of widget elements, or a window file as its window shows it
// (background and widgets in their place), with the real renderer offscreen
// and writes the picture as a PNG of 1024 by 768.
#include <string>

// 0 when the picture was written; otherwise 1, with the reason on standard error.
int drawWidgetsPng(const std::string& file, const std::string& out);
