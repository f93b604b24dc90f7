#include <gtest/gtest.h>

#include <future>
#include <mutex>
#include <string>
#include <vector>

#include "economy/SaveWriter.h"

namespace {

// While a save is being written, the next ones wait in order; a newer save of the same kind takes
// the place of one still waiting (it holds all of it), and the end of the writer (a quit) writes
// whatever is still waiting.
TEST(SaveWriter, KeepsTheOrderDropsASupersededSaveAndFinishesEverySaveAtTheEnd) {
    std::mutex mutex;
    std::vector<std::string> written;
    auto write = [&](std::string what) {
        return [&, what] {
            std::lock_guard lock(mutex);
            written.push_back(what);
        };
    };
    std::promise<void> started, release;
    std::shared_future<void> gate = release.get_future().share();
    {
        SaveWriter writer;
        writer.Submit("game", [&, gate] {
            started.set_value();
            gate.wait();
            write("game 1")();
        });
        started.get_future().wait();
        writer.Submit("statistics", write("statistics 1"));
        writer.Submit("game", write("game 2"));
        writer.Submit("game", write("game 3"));
        release.set_value();
        writer.Wait();
        EXPECT_EQ(written, (std::vector<std::string>{"game 1", "statistics 1", "game 3"}));
        writer.Submit("game", write("game 4"));
    }
    EXPECT_EQ(written.back(), "game 4");
}

} // namespace
