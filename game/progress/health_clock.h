#pragma once
// The wall clock the hearts refill by: whole seconds since 1970, as the C
// library's 64-bit time gives them. Tests put a clock of their own in its
// place; the frame time never enters the hearts' reckoning.
#include <cstdint>

int64_t wallClockSeconds();

using WallClockSource = int64_t (*)();
// Replaces the clock (null brings back the real one); answers the previous source.
WallClockSource setWallClockSource(WallClockSource source);
