#!/bin/bash
# The frame benchmark: the bare floor program (bench/frame/floor.cpp) and the
# game, each for 10 s (or the seconds given), one after the other, offscreen.
# Prints for both the frames per second, the longest gap between two
# presents and the gaps over 25 ms (after the first second), the processor milliseconds per frame (every thread of the
# process, from the first frame on) and the peak resident memory, then the
# ratios game/floor. Frames are finished (glFinish) before they are
# presented, so that the rasteriser really draws them; --unfinished measures
# both as they run without it. The floor draws every frame, so the game is
# told to as well (NONOGRAM_DRAW_EVERY_FRAME=1): it would otherwise drop the
# title's repeated frames. Build first: cmake --build build --target
# nonogram frame_floor.
set -e
cd "$(dirname "$0")/../.."
seconds=10
finish=1
for arg in "$@"; do
    case "$arg" in
        --unfinished) finish=0 ;;
        *) seconds=$arg ;;
    esac
done
build=${NONOGRAM_BUILD:-build}
for program in "$build/nonogram" "$build/bench/frame_floor"; do
    [ -x "$program" ] || { echo "no $program: build first" >&2; exit 1; }
done

export SDL_VIDEODRIVER=offscreen ALSOFT_DRIVERS=null
floor_args=("$seconds")
[ "$finish" = 1 ] || floor_args+=(--unfinished)
floor=$("$build/bench/frame_floor" "${floor_args[@]}" 2>/dev/null | grep '^floor:')
# The game runs until it is closed; a second for start-up comes on top.
game=$(NONOGRAM_CLOCK_REPORT=1 NONOGRAM_FINISH_FRAMES=$finish NONOGRAM_DRAW_EVERY_FRAME=1 \
    timeout --preserve-status -s TERM "$(awk -v s="$seconds" 'BEGIN { print s + 1 }')" "$build/nonogram" \
    2>/dev/null | grep '^clock:' || true)
[ -n "$floor" ] && [ -n "$game" ] || { echo "a run printed no figures: floor '$floor', game '$game'" >&2; exit 1; }

field() { sed -n "s/.* $1=\([0-9.]*\).*/\1/p" <<<"$2"; }
awk -v ff="$(field frames "$floor")" -v fr="$(field real "$floor")" -v fg="$(field longest_gap_ms "$floor")" \
    -v fh="$(field hitches "$floor")" -v fc="$(field cpu "$floor")" -v fm="$(field peak_rss_kb "$floor")" \
    -v gf="$(field frames "$game")" -v gr="$(field real "$game")" -v gg="$(field longest_gap_ms "$game")" \
    -v gh="$(field hitches "$game")" -v gc="$(field cpu "$game")" -v gm="$(field peak_rss_kb "$game")" -v finish="$finish" 'BEGIN {
    printf "frames %s, %s s each, offscreen\n", finish ? "finished" : "unfinished", fr
    printf "%-7s %8s %16s %12s %14s %14s\n", "", "fps", "longest gap ms", "gaps >25 ms", "cpu ms/frame", "peak RSS MB"
    printf "%-7s %8.2f %16.1f %12d %14.3f %14.1f\n", "floor", (ff - 1) / fr, fg, fh, 1000 * fc / ff, fm / 1024
    printf "%-7s %8.2f %16.1f %12d %14.3f %14.1f\n", "game", (gf - 1) / gr, gg, gh, 1000 * gc / gf, gm / 1024
    printf "%-7s %8.2f %16.2f %12s %14.2f %14.2f\n", "ratio", ((gf - 1) / gr) / ((ff - 1) / fr), gg / fg, "",
        (gc / gf) / (fc / ff), gm / fm
}'
