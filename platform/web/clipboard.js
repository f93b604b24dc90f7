// The browser's clipboard for the game's carry line. The browser reads it only asynchronously,
// so the page keeps a copy: read afresh each time the game reads it and whenever the page comes
// back (once the player has let the page read it), so that a line copied in another app is here
// by the time the player has come back and taps Paste. Ctrl+V on the page puts its text here too.
Module.turfClipboard = {
  text: null,
  refresh() {
    if (!navigator.clipboard || !navigator.clipboard.readText) return;
    navigator.clipboard.readText().then(
      (text) => {
        this.text = text;
      },
      () => {},
    );
  },
  refreshIfAllowed() {
    if (!navigator.permissions) return;
    navigator.permissions.query({ name: "clipboard-read" }).then(
      (status) => {
        if (status.state === "granted") this.refresh();
      },
      () => {},
    );
  },
  read() {
    const text = this.text;
    this.refresh();
    return text;
  },
  write(text) {
    this.text = text;
    if (!navigator.clipboard || !navigator.clipboard.writeText) return false;
    navigator.clipboard.writeText(text).catch((error) => err("turf-tycoon: warning: the clipboard took no text: " + error));
    return true;
  },
};

document.addEventListener("visibilitychange", () => {
  if (!document.hidden) Module.turfClipboard.refreshIfAllowed();
});
window.addEventListener("focus", () => Module.turfClipboard.refreshIfAllowed());
document.addEventListener("paste", (event) => {
  Module.turfClipboard.text = event.clipboardData.getData("text");
});
