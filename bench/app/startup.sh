#!/bin/sh
# Start-up and idle cost of the real program, driven by input scripts:
#   - the median of five runs' seconds from the start to "Title" open;
#   - processor seconds (user + system) spent in 10 s of idle on the title
#     and in 10 s of idle in a running level (each a run with the idle minus
#     the same run without it).
# Usage: bench/app/startup.sh [build folder]   (from the repository's top)
set -eu
BUILD=${1:-build}
PROGRAM=$(cd "$BUILD" && pwd)/nonogram
WORK=$(mktemp -d)
trap 'rm -rf "$WORK"' EXIT
export SDL_VIDEODRIVER=offscreen ALSOFT_DRIVERS=null NONOGRAM_SHOT_DIR="$WORK"

# run NAME HOME SCRIPT: plays the script; prints the seconds until "Title"
# opened and the processor seconds the run used.
run() {
    printf '%s' "$3" >"$WORK/$1.script"
    start=$(date +%s.%N)
    NONOGRAM_INPUT_SCRIPT="$WORK/$1.script" XDG_DATA_HOME="$2" \
        sh -c 'exec "$0"' "$PROGRAM" >"$WORK/$1.out" 2>"$WORK/$1.err" &
    pid=$!
    title=""
    ticks=0
    while kill -0 "$pid" 2>/dev/null; do
        if [ -z "$title" ] && grep -q '^script: opened Title$' "$WORK/$1.out"; then
            title=$(echo "$(date +%s.%N) - $start" | bc)
        fi
        # The program's own user and system time, last seen 20 ms before it ends.
        ticks=$(awk '{print $14 + $15}' /proc/$pid/stat 2>/dev/null || echo "$ticks")
        sleep 0.02
    done
    wait "$pid" || true
    echo "${title:-nan} $(echo "scale=3; $ticks / $(getconf CLK_TCK)" | bc)"
}

cpu_of() {  # cpu_of NAME HOME SCRIPT: processor seconds of one run
    run "$@" | cut -d' ' -f2
}

# A profile to play with: Ann, made once.
mkdir -p "$WORK/home"
run make "$WORK/home" 'wait-mode 1 60
wait-open Title 60
click Title 1
wait-open Players_EditBox
type Ann
click Players_EditBox 3
wait-open Packs
close
' >/dev/null

times=""
for i in 1 2 3 4 5; do
    times="$times $(run "start$i" "$WORK/home" 'wait-open Title 60
close
' | cut -d' ' -f1)"
done
median=$(echo "$times" | tr ' ' '\n' | grep -v '^$' | sort -n | sed -n 3p)

title_script='wait-open Title 60
wait-closed Fade_Transition
'
title_base=$(cpu_of tb "$WORK/home" "${title_script}close
")
title_idle=$(cpu_of ti "$WORK/home" "${title_script}wait 10
close
")

level_script='wait-open Title 60
wait-closed Fade_Transition
click Title 1
wait-open Packs
wait-closed Fade_Transition
click-item Packs 0
wait-open Levels
click-item Levels 0
wait-open GP_Tutorial_Question 30
click GP_Tutorial_Question 4
wait-open GP_Start 30
click GP_Start 1
wait-closed GP_Start
'
# Without tutorial stars, level 1 asks whether to take the tutorial first.
level_base=$(cpu_of lb "$WORK/home" "${level_script}
close
")
level_idle=$(cpu_of li "$WORK/home" "${level_script}
wait 10
close
")

echo "start to Title open, five runs:$times s; median $median s"
echo "processor seconds per 10 s idle on the title: $(echo "$title_idle - $title_base" | bc)"
echo "processor seconds per 10 s idle in a level:   $(echo "$level_idle - $level_base" | bc)"
