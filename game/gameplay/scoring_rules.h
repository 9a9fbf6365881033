#pragma once
// The rules of a running level that need nothing but numbers.

// 3 stars without an error, 2 with one, else 1.
int starsForErrors(int errors);
// A hint is earned while fewer than the most are at hand and completion has
// passed the next of the steps 1/(most+1), 2/(most+1), ... (strictly).
bool earnsHint(int available, int maxHints, int earned, float completion);

enum class gcLevelOutcome { GOES_ON, WON, LOST };
// After a command with a wrong mark: the loss comes first; a tutorial level
// is never won by such a command.
gcLevelOutcome outcomeAfterWrongCommand(int errors, int allowance, bool tutorial, bool complete);
