#pragma once
#include <atomic>
#include <cstdint>
#include <functional>
#include <optional>
#include <set>
#include <string>

// What the saves learnt about their files during one run of the game: what went wrong (the player
// is told once, by the save notice), which current file read with defaulted members (it never
// pushes the good backup out), and which current files are the game's own.
struct SaveHealth {
    // A damaged file of a record that was moved aside, and what was used in its place.
    struct SetAside {
        std::string movedTo;     // the damaged file's new path, in full
        bool backupUsed = false; // false: no usable file was left, that record starts afresh
        // With no usable file left, what could be read of the damaged one was kept.
        bool partlyRead = false;
    };

    // The first write that failed in this run (the old file was kept). Set by the saves' writer
    // thread, read by the save notice on the main one; the rest is touched by one thread at a
    // time (the main thread reads it only once the writer is idle).
    std::atomic<bool> writeFailed = false;
    // The first damaged file moved aside in this run.
    std::optional<SetAside> setAside;
    // Records (by save name) whose current file loaded with defaulted members: a save replaces
    // that file without keeping it as the backup.
    std::set<std::string> readWithDefaults;
    // Records (by save name) whose game came from the backup (the current file was of a save cut
    // short, or damaged): the next save replaces the current file and keeps that backup.
    std::set<std::string> backupLoaded;
    // Records (by save name) whose game came from a temporary file: a commit cut short between
    // putting its two files in place. The next commit puts it in place first, since writing its
    // own temporary file would destroy the only copy.
    std::set<std::string> temporaryLoaded;
    // The highest commit number found on disk or written in this run.
    std::int64_t lastCommit = 0;
    // Records (by save name) whose current file is a regular file that this run read whole or wrote,
    // so that a save moves it to the backup without looking at it first.
    std::set<std::string, std::less<>> currentIsOwn;
};
