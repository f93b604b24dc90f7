/*
 * Runs queued jobs one by one on a background thread, or at once in the browser. One mutex guards
 * the queue and flags; one condition variable wakes both Run and Wait.
 */
#include "economy/SaveWriter.h"

SaveWriter::~SaveWriter() {
    {
        std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    changed_.notify_all();
    if (thread_.joinable()) thread_.join();
}

void SaveWriter::Submit(std::string_view kind, std::function<void()> job) {
#ifdef __EMSCRIPTEN__
    (void)kind;
    job();
#else
    std::lock_guard lock(mutex_);
    // A running job has left the queue and still finishes; waiting A, B plus a new A becomes B, A.
    std::erase_if(jobs_, [kind](const Job& waiting) { return waiting.kind == kind; });
    jobs_.push_back({std::string(kind), std::move(job)});
    if (!thread_.joinable()) thread_ = std::thread([this] { Run(); });
    changed_.notify_all();
#endif
}

void SaveWriter::Wait() {
    std::unique_lock lock(mutex_);
    changed_.wait(lock, [this] { return jobs_.empty() && !busy_; });
}

void SaveWriter::Run() {
    std::unique_lock lock(mutex_);
    while (true) {
        changed_.wait(lock, [this] { return stopping_ || !jobs_.empty(); });
        // Stopping, the jobs still waiting run first: a quit never loses the last save.
        if (jobs_.empty()) return;
        std::function<void()> job = std::move(jobs_.front().run);
        jobs_.pop_front();
        // Set before unlocking, so Wait cannot take an emptied queue for finished work.
        busy_ = true;
        lock.unlock();
        job();
        lock.lock();
        busy_ = false;
        changed_.notify_all();
    }
}
