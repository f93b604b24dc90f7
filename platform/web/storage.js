// The data folder of the browser build: Emscripten's IDBFS at /data, kept in the browser's
// IndexedDB. The page copies it into memory before the game starts, and every save's folder sync
// (files::SyncFolder) flushes it back. One tab at a time holds the folder, through a Web Lock that
// the browser lets go when that tab closes; another tab reads the saves but never writes them.
Module.turfStorage = {
  folder: "/data",
  locked: false,
  flushing: false,
  again: false,
  flushes: 0, // finished, for the page's tests
  flush() {
    if (!this.locked) return;
    if (this.flushing) {
      this.again = true;
      return;
    }
    this.flushing = true;
    FS.syncfs(false, (error) => {
      this.flushing = false;
      if (error) err("turf-tycoon: warning: the data folder did not reach the browser's storage: " + error);
      else this.flushes++;
      if (this.again) {
        this.again = false;
        this.flush();
      }
    });
  },
};

Module.arguments = ["--data-dir", Module.turfStorage.folder];

Module.preRun = [].concat(Module.preRun || [], () => {
  const storage = Module.turfStorage;
  FS.mkdir(storage.folder);
  FS.mount(IDBFS, {}, storage.folder);
  addRunDependency("turf-storage");
  let waiting = 2;
  const ready = () => {
    if (--waiting === 0) removeRunDependency("turf-storage");
  };
  // Without it the browser may clear the saves when the device runs short of room.
  if (navigator.storage && navigator.storage.persist) navigator.storage.persist().catch(() => {});
  if (navigator.locks) {
    // A reload's old page may still hold the lock for a moment while it unloads: a few more
    // tries before another tab is taken to hold it.
    const take = (triesLeft) =>
      navigator.locks.request("turf-tycoon-data", { ifAvailable: true }, (lock) => {
        if (!lock && triesLeft > 0) {
          setTimeout(() => take(triesLeft - 1), 250);
          return undefined;
        }
        storage.locked = lock !== null;
        ready();
        // Held for as long as the page lives.
        return lock ? new Promise(() => {}) : undefined;
      });
    take(4);
  } else {
    storage.locked = true; // a browser without Web Locks: one tab is all it can tell
    ready();
  }
  FS.syncfs(true, (error) => {
    if (error) err("turf-tycoon: warning: the saves could not be read from the browser's storage: " + error);
    ready();
  });
});
