#pragma once
// What the picture tools share: an offscreen OpenGL window to draw in, and
// the frame being drawn written as an opaque PNG, top row first.
#include <string>

// Enters FOLDER, where the repository looks for Resources, and opens an
// offscreen OpenGL window of WIDTH x HEIGHT with gRenderer and gRepository
// over it. Says why on standard error and answers false when it cannot.
bool openOffscreenFrame(const char* title, int width, int height, const char* folder);
// Deletes the repository and the renderer, closes the window and SDL's video.
void closeOffscreenFrame();

bool writeFramePng(const std::string& path);
