"""The real window on a virtual display (Xvfb), played with real mouse events (xdotool).

A new game: a click on zone 1's lot opens its purchase banner, a click on the banner's buy button
buys it; the level-up button enters level-up mode, a finger held on the building levels it up
(developer money pays), and the cancel button leaves the mode; the shop button opens the shop, Escape closes
it and, on the bare city, does nothing. The collected coin, the level-up button and the shop opening are
each heard in the audio output (SDL's disk driver writes it to a file). Every position comes from the
game's own dumps, which its script writes every 0.2 s of game time; each step waits for the game
to show that the last one took. The outcome is read from the dump the game writes at quit.

Usage: window_plays_by_mouse.py GAME WORK. Exits 77 (skipped), saying why, where Xvfb or xdotool
is missing or no virtual display can start.
"""

import array
import json
import os
import shutil
import signal
import subprocess
import sys
import time

SKIP = 77
# The loudest sample of a quiet moment: without music the city itself is silent.
QUIET = 200
# Generous: a loaded machine (or the sanitizer build) can take a minute to load the city.
STEP_SECONDS = 120


def skip(why):
    print("SKIPPED: " + why)
    sys.exit(SKIP)


def fail(why):
    print("FAILED: " + why, file=sys.stderr)
    sys.exit(1)


def start_display():
    """Xvfb on a free display number; answers (process, display)."""
    read, write = os.pipe()
    try:
        xvfb = subprocess.Popen(
            ["Xvfb", "-displayfd", str(write), "-screen", "0", "720x1280x24", "-nolisten", "tcp"],
            pass_fds=(write,), stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    finally:
        os.close(write)
    with os.fdopen(read) as f:
        number = f.readline().strip()
    if not number:
        xvfb.wait()
        skip("Xvfb cannot start a virtual display here")
    return xvfb, ":" + number


class Window:
    def __init__(self, game, work, display):
        self.work = work
        self.now = os.path.join(work, "now.json")
        self.end = os.path.join(work, "end.json")
        # SDL's disk driver writes what the game plays (16-bit stereo at 44.1 kHz) to a file.
        self.audio = os.path.join(work, "audio.raw")
        self.env = dict(os.environ, DISPLAY=display, SDL_AUDIODRIVER="disk", SDL_DISKAUDIOFILE=self.audio)
        script = os.path.join(work, "watch.txt")
        with open(script, "w") as f:
            # The game quits when its script ends, so the dumps outlast every step's timeout.
            f.write("wait 0.2\ndump %s\n" % self.now * 5 * 60 * 10)
        self.log = open(os.path.join(work, "game.log"), "w")
        self.game = subprocess.Popen(
            [game, "--dev", "--data-dir", os.path.join(work, "data"), "--script", script, "--dump", self.end,
             "--screenshot", os.path.join(work, "end.png")],
            env=self.env, stdout=self.log, stderr=subprocess.STDOUT)
        self.win = None
        deadline = time.time() + STEP_SECONDS
        while not self.win and time.time() < deadline:
            out = self.xdo("search", "--onlyvisible", "--pid", self.game.pid).stdout.split()
            self.win = out[0] if out else None
            if self.game.poll() is not None:
                fail("the game ended (code %d) before its window appeared" % self.game.returncode)
            time.sleep(0.2)
        if not self.win:
            fail("no game window appeared")

    def xdo(self, *args):
        return subprocess.run(["xdotool"] + [str(a) for a in args], env=self.env, capture_output=True, text=True)

    def dump(self):
        """The latest dump of the running game (None while it is being written)."""
        try:
            with open(self.now) as f:
                return json.load(f)
        except (OSError, ValueError):
            return None

    def until(self, what, test):
        """Waits until `test(dump)` holds; answers that dump."""
        deadline = time.time() + STEP_SECONDS
        while time.time() < deadline:
            if self.game.poll() is not None:
                fail("the game ended (code %d) while waiting for %s" % (self.game.returncode, what))
            d = self.dump()
            if d is not None and d.get("game") is not None and test(d):
                return d
            time.sleep(0.1)
        fail("timed out waiting for " + what)

    def settle(self, dump, seconds):
        """Waits until `seconds` of game time have passed since `dump`: a loaded machine runs the
        game slower than the wall clock, and windows bind their buttons once they have grown."""
        start = dump["time"]
        return self.until("%.1f s of game time" % seconds, lambda d: d["time"] >= start + seconds)

    def pixel(self, view):
        """A view point to window pixels, through the letterboxing of the 9 : 16 view. The size is
        read each time: a window just mapped may not have its final size yet."""
        geometry = dict(line.split("=") for line in self.xdo("getwindowgeometry", "--shell", self.win).stdout.split())
        width, height = int(geometry["WIDTH"]), int(geometry["HEIGHT"])
        s = min(width / 9, height / 16)
        return (int((width - 9 * s) / 2 + view[0] * 9 * s), int((height - 16 * s) / 2 + (1 - view[1]) * 16 * s))

    def press(self, view, until=None):
        """A click at `view`; with `until` (what, test), the button stays down until the game's
        dump shows it: a held finger counts in game frames, which a busy machine makes few."""
        x, y = self.pixel(view)
        self.xdo("mousemove", "--window", self.win, x, y)
        time.sleep(0.05)
        self.xdo("mousedown", 1)
        if until:
            self.until(*until)
        else:
            time.sleep(0.1)
        self.xdo("mouseup", 1)

    def audio_at(self):
        """Where the audio output has got to (bytes written so far)."""
        try:
            return os.path.getsize(self.audio)
        except OSError:
            return 0

    def loudest(self, start, end):
        """The loudest sample the game played between two places of its audio output."""
        with open(self.audio, "rb") as f:
            f.seek(start - start % 2)
            data = f.read(max(0, end - start))
        samples = array.array("h", data[:len(data) - len(data) % 2])
        return max((abs(v) for v in samples), default=0)

    def sounds_on(self, what, action):
        """Runs `action` in a quiet moment and fails unless a sound follows it within a second."""
        quiet_from = self.audio_at()
        time.sleep(0.5)
        before = self.audio_at()
        if self.loudest(quiet_from, before) > QUIET:
            fail("the game was not quiet before " + what)
        action()
        time.sleep(1.0)
        if self.loudest(before, self.audio_at()) <= QUIET:
            fail("no sound came from " + what)

    def quit(self):
        self.game.send_signal(signal.SIGTERM)  # the window's close: the game saves and dumps
        try:
            self.game.wait(STEP_SECONDS)
        except subprocess.TimeoutExpired:
            self.game.kill()
            fail("the game did not quit on SIGTERM")
        self.log.close()
        if self.game.returncode != 0:
            fail("the game quit with code %d" % self.game.returncode)
        with open(self.end) as f:
            return json.load(f)


def where(dump, path):
    """The view point of the active object at `path`, else None."""
    for o in dump["objects"]:
        if o["path"] == path:
            return o["view"]
    return None


def shown(dump, path):
    """The view point of the object at `path` when it is active and shows something, else None."""
    for o in dump["objects"]:
        if o["path"] == path and o["visible"]:
            return o["view"]
    return None


def zone1(dump):
    return dump["game"]["zoneBuildingDict"]["1"]


def play(w):
    BUY = "Model BannerPurchaseSmall/Ok"
    # A new game plays in state 0 until its first window has come and gone.
    d = w.settle(w.until("play to begin", lambda d: d["onWorkStarter"] and d["keyStateGame"] in (0, 203)
                         and where(d, "Building_1")), 0.5)
    lot = where(d, "Building_1")
    w.press(lot)
    d = w.settle(w.until("the purchase banner", lambda d: shown(d, BUY)), 0.5)
    w.press(shown(d, BUY))
    d = w.until("zone 1 bought and the level-up button", lambda d: zone1(d)["onBildingZone"]
                and d["keyStateGame"] == 203 and shown(d, "ButtonLevelZoneUp"))
    d = w.settle(w.until("zone 1's first coin", lambda d: zone1(d)["coinAccrued"] != "0"), 1)
    w.sounds_on("the coin collected", lambda: w.press(lot))
    d = w.until("the coin in the counter", lambda d: zone1(d)["coinAccrued"] == "0")
    w.xdo("key", "k")  # developer money, for the level-up
    d = w.settle(w.until("the developer money", lambda d: len(d["game"]["curMoney"]) > 10), 0.5)
    w.sounds_on("the level-up button", lambda: w.press(shown(d, "ButtonLevelZoneUp")))
    d = w.settle(w.until("level-up mode", lambda d: d["keyStateGame"] == 207 and shown(d, "ButtonLevelCancel")), 0.5)
    w.press(lot, until=("zone 1 levelled up", lambda d: zone1(d)["levelZone"] >= 2))
    w.press(shown(d, "ButtonLevelCancel"))
    d = w.settle(w.until("level-up mode left", lambda d: d["keyStateGame"] == 203 and shown(d, "ButtonShop")), 0.5)
    # The back key closes the shop as its close button would, and on the bare city does nothing.
    w.sounds_on("the shop opening", lambda: w.press(shown(d, "ButtonShop")))
    w.settle(w.until("the shop", lambda d: where(d, "ModelShop") and d["keyStateGame"] == 210), 1)
    w.xdo("key", "--window", w.win, "Escape")
    d = w.until("the shop closed by Escape", lambda d: not where(d, "ModelShop") and d["keyStateGame"] == 203)
    w.xdo("key", "--window", w.win, "Escape")
    w.settle(d, 1)


def main():
    game, work, save_tool = sys.argv[1], sys.argv[2], sys.argv[3]
    for tool in ("Xvfb", "xdotool"):
        if not shutil.which(tool):
            skip("the window test needs Xvfb and xdotool (scripts/install-deps --test); %s is missing" % tool)
    shutil.rmtree(work, ignore_errors=True)
    os.makedirs(work)
    # A city past the tutorial, whose lessons would hide the level-up button at first.
    subprocess.run([save_tool, "past-tutorial", os.path.join(work, "data")], check=True)
    # Sounds on, the music off: each step's sound is heard alone.
    with open(os.path.join(work, "data", "settings.json"), "w") as f:
        json.dump({"player": {"sound": True, "soundVolume": 1.0, "music": False}}, f)
    xvfb, display = start_display()
    w = None
    try:
        w = Window(game, work, display)
        play(w)
        end = w.quit()
    finally:
        if w and w.game.poll() is None:
            w.game.kill()
        xvfb.terminate()
        xvfb.wait()
    if not zone1(end)["onBildingZone"] or zone1(end)["levelZone"] < 2 or end["keyStateGame"] != 203:
        fail("the dump at quit shows zone 1 %s at level %d in state %d" % (
            "bought" if zone1(end)["onBildingZone"] else "not bought", zone1(end)["levelZone"], end["keyStateGame"]))
    print("the window bought zone 1, levelled it to %d in level-up mode and left the mode, by mouse; Escape closed the shop"
          % zone1(end)["levelZone"])


if __name__ == "__main__":
    main()
