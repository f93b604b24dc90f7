#pragma once
#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <string>
#include <string_view>
#include <thread>

// The saves' slow file work (flushes to the disk, renames, the statistics' whole file) on a thread
// of its own, one job at a time in the order given, so that a frame that saves never waits for the
// disk. Each job holds
// what it writes: nothing of the game is read off the main thread. In the browser, which has no
// thread to spare, a job runs at once (its storage is flushed to IndexedDB in the background anyway).
class SaveWriter {
public:
    SaveWriter() = default;
    // Waits for every job given.
    ~SaveWriter();
    SaveWriter(const SaveWriter&) = delete;
    SaveWriter& operator=(const SaveWriter&) = delete;

    // Runs `job` after those given before it. A job of the same `kind` that has yet to start is
    // dropped, since each holds the whole of what it writes: a disk slower than the saves never
    // holds a frame up, and never gets more than one save of each kind behind.
    void Submit(std::string_view kind, std::function<void()> job);
    // Returns once every job given has run: before the files are read or written from elsewhere.
    void Wait();

private:
    void Run();

    std::mutex mutex_;
    std::condition_variable changed_;
    struct Job {
        std::string kind;
        std::function<void()> run;
    };
    std::deque<Job> jobs_;
    bool busy_ = false;
    bool stopping_ = false;
    std::thread thread_; // started with the first job
};
