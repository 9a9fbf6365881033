#pragma once
// One clue number: a run of consecutive picture cells along a row or a
// column, and whether the player has struck it out.
#include "engine/core/render/animation.h"

class gcElement;

class gcClueRun {
public:
    gcClueRun(int startColumn, int startRow, int length);

    // Strikes the number once and plays the strike from its start; a struck
    // run is left alone.
    void strike();
    // Takes the strike back and stops its animation.
    void unstrike();
    // Whether the cell lies on the run, both ends included.
    bool containsCell(const gcElement& cell) const;

    int startColumn;
    int startRow;
    int endColumn;
    int endRow;
    int length;  // 0 for the zero run of an empty line
    ZOR::G_ANIMATION strikeAnimation;  // placed over the number by its panel
    bool struck = false;
};
