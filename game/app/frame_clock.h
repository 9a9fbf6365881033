#pragma once
// The game's clock as the frame hook sees it: the game advances by the frame
// delta in every drawn frame, so the sum of those deltas is the time the game
// lived through. NONOGRAM_CLOCK_REPORT=1 prints it at shut-down beside the
// real time of the same frames, which shows whether the pacing keeps the game
// in step with the wall clock.

void countFrameForClock(float frameDelta);
// Prints "clock: frames=N game=S real=S longest_gap_ms=G hitches=H cpu=S
// peak_rss_kb=K stalled=S game_hitches=G" to standard output when asked: after the first
// second, the longest time between two frames and how many gaps were longer
// than 25 ms; the processor seconds of the whole process from the first frame
// on, its peak resident memory, and the seconds of stalls that the delta's
// bound kept out of the game's time.
void reportFrameClock();
// The hand-over from loading to the game. "hitches" counts the gaps of the
// loading screen, a scene cheap to draw on any renderer, where a gap shows
// the pacing; "game_hitches" those of the game's screens from a second after
// the hand-over, which on a software renderer also show what they cost.
void settleFrameClock();
