#!/bin/bash
# Runs the game without a display for a while (10 s unless given) and reports
# the processor seconds it used: the cost of the idle loop at 60 frames a
# second, start-up included. Build first (make test or make run).
set -e
cd "$(dirname "$0")/../.."
seconds=${1:-10}
program=${NONOGRAM_PROGRAM:-build/nonogram}
[ -x "$program" ] || { echo "no $program: build first" >&2; exit 1; }

export SDL_VIDEODRIVER=offscreen ALSOFT_DRIVERS=null NONOGRAM_CLOCK_REPORT=1
TIMEFORMAT='%U %S'
times=$( { time timeout --preserve-status -s TERM "$seconds" "$program" >/tmp/nonogram-bench.$$ 2>/dev/null || true; } 2>&1 )
read -r user system <<<"$times"
echo "ran:       ${seconds} s offscreen"
awk -v u="$user" -v s="$system" 'BEGIN { printf "processor: %.3f s (user %.3f s, system %.3f s)\n", u + s, u, s }'
grep '^clock:' /tmp/nonogram-bench.$$ || true
rm -f /tmp/nonogram-bench.$$
