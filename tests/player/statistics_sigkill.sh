#!/bin/bash
# The statistics file survives a SIGKILL in the middle of a save loop: a long headless game on a
# coarse frame step writes it every few frames; killed at a random moment, again and again, the
# file is whole JSON each time and the next start plays on.
set -u
game="$1"
dir=$(mktemp -d)
data="$dir/data"
trap 'rm -rf "$dir"' EXIT
written() { stat -c '%i %y' "$data/Statistics.json" 2>/dev/null; }
for round in 1 2 3 4 5; do
    before=$(written)
    "$game" --headless --data-dir "$data" --dt 0.5 --seconds 1000000 --seed "$round" >"$dir/round.log" 2>&1 &
    pid=$!
    # Killed only once this run has saved, so a slow start (sanitizers, a busy machine) cannot
    # end the round before its save loop; a round that never gets there says why.
    for _ in $(seq 1800); do
        [ "$(written)" != "$before" ] && break
        if ! kill -0 "$pid" 2>/dev/null; then
            wait "$pid"
            echo "round $round: the game ended (code $?) before its first save"; tail -20 "$dir/round.log"; exit 1
        fi
        sleep 0.1
    done
    [ "$(written)" != "$before" ] || { kill -KILL "$pid"; echo "round $round: no save within 180 s"; exit 1; }
    # Somewhere among the next few saves, a write may be under way.
    sleep "0.$((RANDOM % 10))"
    kill -KILL "$pid"
    wait "$pid" 2>/dev/null
    /usr/bin/python3 -c 'import json,sys; d=json.load(open(sys.argv[1])); assert isinstance(d, dict)' \
        "$data/Statistics.json" || { echo "round $round: Statistics.json is not whole"; exit 1; }
done
"$game" --headless --data-dir "$data" --seconds 1 >/dev/null || { echo "the next start failed"; exit 1; }
echo "statistics whole after 5 kills: $(cat "$data/Statistics.json" | tr -d '\n ' | cut -c1-80)"
