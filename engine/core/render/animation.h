#pragma once
// A sprite whose texture is a grid of frames, played at a rate, looping,
// ping-ponging or stopping as its description says.
#include "engine/core/render/sprite.h"

namespace ZOR {

class G_ANIMATION : public G_SPRITE {
public:
    bool reverse = true;  // XML "reverese": plays from the first frame and wraps back to it
    bool pingPong = false;
    bool loop = true;
    bool flip = false;  // mirrored horizontally
    bool playing = false;
    int cols = 1, rows = 1;
    int frame = 0;  // the next frame to show
    int frameCount = 1;
    int direction = 1;  // +1 or -1
    float fps = 1;
    float frameTime = 0;  // the part of a frame played so far
    float delay = 0;      // seconds before playing starts
    float cellWidth = 1, cellHeight = 1;

    G_ANIMATION();
    explicit G_ANIMATION(const pugi::xml_node& element);
    G_ANIMATION(const G_ANIMATION& other);
    G_ANIMATION& operator=(const G_ANIMATION& other);
    ~G_ANIMATION() override;

    // The sprite's children, then the "ANIMATION" child's attributes.
    bool loadXml(const pugi::xml_node& element) override;
    // The grid follows the real texture, so the cells take its size.
    void acquireTexture() override;

    void reset();
    void setGrid(int columns, int gridRows);
    void setFrame(int index);
    // Plays on by the frame delta; 1 when it did something, 0 otherwise.
    int update();
    // Plays from the start: frame 0 when "reverese" is set, the last frame when not.
    void start();

private:
    void copyAnimationFrom(const G_ANIMATION& other);
};

}  // namespace ZOR
