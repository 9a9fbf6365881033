// Draws a file of widget elements, or a window file shown as its window, as
// the game would and writes the picture as a PNG for a person to look at:
//
//   draw_widgets_png FILE OUT.png
//
// The labels are re-localised from the English strings, the widgets take
// their textures from the game's Resources, a few frames are stepped, and the
// real renderer draws offscreen (SDL's offscreen driver unless SDL_VIDEODRIVER
// says otherwise). A file's "STATES" element may set what no widget element
// can: see widget_drawing.cpp.
#include <cstdio>

#include "tests/engine/scene/gui/widget_drawing.h"

int main(int argc, char** argv)
{
    if (argc != 3) {
        std::fprintf(stderr, "usage: %s FILE OUT.png\n", argv[0]);
        return 2;
    }
    const int result = drawWidgetsPng(argv[1], argv[2]);
    if (result == 0)
        std::printf("%s\n", argv[2]);
    return result;
}
