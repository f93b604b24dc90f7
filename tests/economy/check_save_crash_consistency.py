"""Kills (SIGKILL) a process in the middle of a loop of saves, many times, and checks that both saves on
disk (the game record and the region record) always load whole: the latest save or the one before it."""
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
rng = random.Random(20240601)
rounds = 25
for round_ in range(rounds):
    loop = subprocess.Popen([tool, "loop", str(folder)], stdout=subprocess.PIPE, text=True)
    first = loop.stdout.readline()  # the loop is running and has saved once
    assert first.strip(), "the save loop did not start"
    time.sleep(rng.uniform(0.002, 0.06))
    loop.send_signal(signal.SIGKILL)
    rest = loop.stdout.read()
    loop.wait()
    acknowledged = [int(line) for line in (first + rest).split()]
    last = acknowledged[-1]
    check = subprocess.run([tool, "check", str(folder)], capture_output=True, text=True)
    assert check.returncode == 0, f"round {round_}: {check.stdout} {check.stderr}"
    game, region = (int(n) for n in check.stdout.split()[-2:])
    # The last acknowledged save, or the one in flight that was renamed before the kill.
    assert game in (last, last + 1), f"round {round_}: game record {game}, last acknowledged {last}"
    assert region in (last, last + 1), f"round {round_}: region record {region}, last acknowledged {last}"
print(f"crash consistency: {rounds} kills, both saves on disk whole every time")
