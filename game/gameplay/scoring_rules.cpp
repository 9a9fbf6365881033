/*
 * Turns error counts and completion into stars, hints and a level's outcome, keeping no state
 * between calls.
 */
#include "game/gameplay/scoring_rules.h"

int starsForErrors(int errors) {
    if (errors == 0) return 3;
    if (errors == 1) return 2;
    return 1;
}

bool earnsHint(int available, int maxHints, int earned, float completion) {
    // With a most of 3 and one hint earned, completion must exceed 2/4.
    return available < maxHints && completion > float(earned + 1) / float(maxHints + 1);
}

gcLevelOutcome outcomeAfterWrongCommand(int errors, int allowance, bool tutorial, bool complete) {
    if (errors >= allowance) return gcLevelOutcome::LOST;
    if (!tutorial && complete) return gcLevelOutcome::WON;
    return gcLevelOutcome::GOES_ON;
}
