#!/bin/bash
# The statistics file survives a SIGKILL in the middle of a save loop: a long headless game on a
# coarse frame step writes it every few frames; killed at a random moment, again and again, the
# file is whole JSON each time and the next start plays on.
set -u
game="$1"
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT
written() { stat -c '%i %y' "$dir/Statistics.json" 2>/dev/null; }
for round in 1 2 3 4 5; do
    before=$(written)
    "$game" --headless --data-dir "$dir" --dt 0.5 --seconds 1000000 --seed "$round" >/dev/null 2>&1 &
    pid=$!
    # Killed only once this run has saved, so a slow start (sanitizers, a busy machine) cannot
    # end the round before its save loop.
    for _ in $(seq 1200); do
        [ "$(written)" != "$before" ] && break
        kill -0 "$pid" 2>/dev/null || break
        sleep 0.1
    done
    sleep "0.$((RANDOM % 4))"
    kill -KILL "$pid"
    wait "$pid" 2>/dev/null
    if [ -e "$dir/Statistics.json" ]; then
        /usr/bin/python3 -c 'import json,sys; d=json.load(open(sys.argv[1])); assert isinstance(d, dict)' \
            "$dir/Statistics.json" || { echo "round $round: Statistics.json is not whole"; exit 1; }
        seen=1
    fi
done
[ "${seen:-0}" = 1 ] || { echo "no statistics were ever written"; exit 1; }
"$game" --headless --data-dir "$dir" --seconds 1 >/dev/null || { echo "the next start failed"; exit 1; }
echo "statistics whole after 5 kills: $(cat "$dir/Statistics.json" | tr -d '\n ' | cut -c1-80)"
