#pragma once
#include <optional>
#include <set>
#include <string>

// What went wrong with the save files during one run of the game: the player is told once (the
// save notice), and a record read with defaulted members never pushes the good backup out.
struct SaveHealth {
  // A damaged file of a record that was moved aside, and what was used in its place.
  struct SetAside {
    std::string movedTo;      // the damaged file's new path, in full
    bool backupUsed = false;  // false: no usable file was left, that record starts afresh
  };

  // The first write that failed in this run (the old file was kept).
  bool writeFailed = false;
  // The first damaged file moved aside in this run.
  std::optional<SetAside> setAside;
  // Records (by save name) whose current file loaded with defaulted members: a save replaces
  // that file without keeping it as the backup.
  std::set<std::string> readWithDefaults;
};
