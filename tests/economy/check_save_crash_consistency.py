"""Kills (SIGKILL) a process in the middle of a loop of saves, many times, in a data folder that already
holds a save, and checks that both records on disk (and their backups) always read whole: the latest
save or the one before it."""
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
subprocess.run([tool, "sample", str(folder)], check=True, capture_output=True)
rng = random.Random(20240601)
rounds = 200
for round_ in range(rounds):
    loop = subprocess.Popen([tool, "loop", str(folder)], stdout=subprocess.PIPE, text=True)
    first = loop.stdout.readline()  # the loop is running and has saved once
    assert first.strip(), "the save loop did not start"
    time.sleep(rng.uniform(0.001, 0.03))
    loop.send_signal(signal.SIGKILL)
    rest = loop.stdout.read()
    loop.wait()
    acknowledged = [int(line) for line in (first + rest).split()]
    last = acknowledged[-1]
    check = subprocess.run([tool, "check", str(folder)], capture_output=True, text=True)
    assert check.returncode == 0, f"round {round_}: {check.stdout} {check.stderr}"
    money, timer = (int(word) for word in check.stdout.split()[-2:])
    # The last acknowledged save, or the one in flight that was renamed before the kill.
    for what, on_disk in (("game record", money), ("region record", timer)):
        assert on_disk in (last, last + 1), f"round {round_}: {what} on disk {on_disk}, last acknowledged {last}"
print(f"crash consistency: {rounds} kills, both records on disk whole")
