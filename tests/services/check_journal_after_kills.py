"""Kills (SIGKILL) a process that records analytics events in a loop, many times, and checks that
the journal and its rotated part hold only whole JSON lines (and blank fillers), and that a torn tail left by a power
cut is cut back at the next start."""
import json
import random
import shutil
import signal
import subprocess
import sys
import time
from pathlib import Path

tool, folder = sys.argv[1], Path(sys.argv[2])
shutil.rmtree(folder, ignore_errors=True)
folder.mkdir(parents=True)
journal = folder / "analytics.jsonl"
rng = random.Random(20261223)
rounds = 60
for round_ in range(rounds):
    if round_ % 10 == 5 and journal.exists():
        with journal.open("a") as f:
            f.write('{"time": "2026-03-01T08:30:00.000Z", "service": "appme')
    loop = subprocess.Popen([tool, "loop", str(folder)], stdout=subprocess.PIPE, text=True)
    assert loop.stdout.readline().strip(), "the loop did not start"
    time.sleep(rng.uniform(0.001, 0.05))
    loop.send_signal(signal.SIGKILL)
    loop.stdout.read()
    loop.wait()
    for part in (journal, folder / "analytics.jsonl.1"):
        if not part.exists():
            continue
        data = part.read_bytes()
        assert not data or data.endswith(b"\n"), f"round {round_}: {part.name} ends inside a line"
        for number, line in enumerate(data.split(b"\n")[:-1]):
            if not line.strip():
                continue  # the filler before a line that would straddle a page
            record = json.loads(line)
            assert set(record) == {"time", "service", "name", "value"}, f"round {round_}: {part.name}:{number + 1}"
assert (folder / "analytics.jsonl.1").exists(), "the journal never rotated"
print(f"journal after kills: {rounds} kills, only whole lines")
