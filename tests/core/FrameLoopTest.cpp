/*
 * Pins the order of one frame and of a level's start-up by letting processors, hooks, watchers and
 * routines append to one log that is then compared as a whole. The remaining tests count physics
 * steps over a stretch of scaled time and measure when the loading bar fills and behaviours are
 * let go. All of it runs on the single global game world, which the fixture clears around each
 * test, so a test that changes the time scale or the processor table has to put that back itself.
 */
#include <string>
#include <vector>

#include "core/LoadGame1.h"
#include "core/ProcessorMonoCached.h"
#include "core/ProcessorTable.h"
#include "core/StarterLevel.h"
#include "tests/core/LevelFixture.h"

namespace {

using Log = std::vector<std::string>;

// Carries no data; adding it to an entity is what changes the group that the loggers listen to.
struct Marker {};

// Logs its steps; the first one adds a component so the second can show that a structural pass
// ran in between.
struct Logger : ecs::Processor {
    Logger(Log& log, std::string name, bool adds) : log(log), name(std::move(name)), adds(adds) {
        listen(GameWorld().group<Marker>());
    }
    void step(float) override {
        log.push_back(name + " step");
        // The addition is not reported here but in the structural pass after this step, so both
        // loggers log "sees 1" before the second one steps.
        if (adds) GameWorld().add<Marker>(GameWorld().create());
    }
    void fixedStep(float) override { ++fixedSteps; }
    void onGroupEvents(ecs::Group& g) override { log.push_back(name + " sees " + std::to_string(g.added().size())); }
    Log& log;
    std::string name;
    bool adds;
    int fixedSteps = 0;
};

class FrameLoopTest : public LevelFixture {
protected:
    Log log; // outlives the processors, which go at TearDown
};

TEST_F(FrameLoopTest, RunsOneFrameInItsFixedOrder) {
    w.addProcessor<Logger>(log, "first", true);
    w.addProcessor<Logger>(log, "second", false);
    loop.sceneObjectSteps = [&](float) { log.push_back("scene objects"); };
    loop.physicsStep = [&](float) { log.push_back("physics"); };
    // The watched value is constant, so the logged call shows that the first check reports it even
    // without a change.
    w.watch([] { return 0; }, [&](int) { log.push_back("watcher"); });
    // The log is passed as a parameter because a coroutine lambda's captures die with the
    // temporary lambda, while parameters live on in the coroutine's own frame.
    w.run([](Log& log) -> ecs::Routine {
        log.push_back("routine");
        co_return;
    }(log));
    // 0.02 s is exactly one fixed step, so physics is due once in this frame.
    Frame(0.02f);
    EXPECT_EQ(log, (Log{"physics", "scene objects", "watcher", "first step", "first sees 1", "second sees 1",
                        "second step", "routine"}));
}

TEST_F(FrameLoopTest, FixedStepRunsAtFiftyHertzOfScaledTime) {
    // Steps are total scaled time divided by 0.02: 60 frames of 1/60 s make 1 s and 50 steps, half
    // speed makes 25, and a frame of 0.1 s has to run five steps at once.
    struct Case {
        float scale;
        float dt;
        int frames;
        int steps;
    } cases[] = {{1, 1.0f / 60, 60, 50}, {1, 0.02f, 50, 50}, {0.5f, 1.0f / 60, 60, 25}, {1, 0.1f, 10, 50}};
    for (auto [scale, dt, frames, steps] : cases) {
        // A new loop for each case keeps leftover time of the case before from adding a step.
        FrameLoop fresh(w);
        int physics = 0;
        fresh.physicsStep = [&](float step) {
            // The time scale changes how many steps run, not how long a step is.
            EXPECT_FLOAT_EQ(step, 0.02f);
            ++physics;
        };
        w.setTimeScale(scale);
        for (int i = 0; i < frames; ++i) fresh.RunFrame(dt);
        EXPECT_EQ(physics, steps) << scale << " " << dt;
    }
    w.setTimeScale(1);
}

// Keeps only the latest fill value but every other call in order, so the test can check both the
// bar and the sequence.
struct View : LoadGame1View {
    void SetLoadingFill(float f) override { fill = f; }
    void PlayLoadingAnimation(std::string_view clip) override { log.push_back(std::string(clip)); }
    void ActivateMainCamera() override { log.push_back("main camera"); }
    void DeactivateLoaderCamera() override { log.push_back("loader camera off"); }
    float fill = 0;
    Log log;
};

TEST_F(FrameLoopTest, LevelStartFillsTheBarOverFiveSecondsThenLetsBehavioursRun) {
    // The fixture opens this gate; it is closed here so that the level start has to be what opens
    // it.
    ProcessorAI::onWorkStarter = false;
    View view;
    const double t0 = w.time().time;
    w.run(LoadGame1(&view));
    Frame(); // the scene's first frame: the routine only waits
    Frame();
    // The bar starts at one half and gains the other half in five seconds, so one frame adds 0.5 /
    // 300, about 0.0017.
    EXPECT_FLOAT_EQ(view.fill, 0.5f + 1.0f / 60 / 5 * 0.5f);
    double fullAt = -1, startedAt = -1;
    // The limit of seven seconds stops the loop if the start never comes; the times then stay at
    // -1 and the checks below fail.
    for (int i = 0; i < 60 * 7 && startedAt < 0; ++i) {
        Frame();
        if (fullAt < 0 && view.fill >= 1) fullAt = w.time().time - t0;
        if (ProcessorAI::onWorkStarter) startedAt = w.time().time - t0;
    }
    // Five seconds after the bar started (a few frames of float rounding in the sum of deltas).
    EXPECT_GE(fullAt, 5.0);
    EXPECT_LT(fullAt, 5.0 + 5.0 / 60);
    // Behaviours are let go 0.8 s after the bar is full, with up to two and a half frames allowed
    // for the waits between.
    EXPECT_GE(startedAt - fullAt, 0.8 - 1e-6);
    EXPECT_LT(startedAt - fullAt, 0.8 + 2.5 / 60);
    EXPECT_EQ(view.log, (Log{"animOffScreen", "main camera", "loader camera off"}));
}

TEST_F(FrameLoopTest, StarterLevelKeepsTheStartUpOrder) {
    // Drops the scheduler that the fixture registered, so the eleven processors counted below all
    // come from the start-up.
    GameWorld().clear();
    Log& log = this->log;
    struct Row : ecs::Processor {};
    // Row 4 keeps the factory it already has, so it logs nothing yet still counts as a processor.
    for (int row = 1; row <= ProcessorTable::kRows; ++row)
        if (row != 4)
            ProcessorTable::Provide(ProcessorRow(row), [&log, row] {
                log.push_back("row " + std::to_string(row));
                return std::make_unique<Row>();
            });
    StarterLevelHooks hooks;
    // The returned hook holds its own copy of the text, since the argument is gone by the time the
    // start-up calls it.
    auto note = [&log](std::string what) { return [&log, what] { log.push_back(what); }; };
    hooks.setupTweens = note("tweens");
    hooks.reuseCollisionCallbacks = note("physics");
    hooks.engineRandom = [&log] {
        log.push_back("seed");
        return 7u;
    };
    hooks.collectAnimSetup = note("collectAnim");
    hooks.loadDataRegion = note("DataRegion");
    hooks.loadDataValue = note("DataValue");
    hooks.loadDataGame = note("DataGame");
    hooks.loadDataResources = note("DataResources");
    hooks.loadDataShopRegion5 = note("DataShopRegion5");
    ecs::RoutineHandle start = StarterLevel::Setup(hooks);

    EXPECT_EQ(log, (Log{"tweens", "physics", "seed", "row 1", "collectAnim", "row 2", "row 3", "row 5", "row 6",
                        "row 7", "row 8", "row 9", "DataRegion", "DataValue", "DataGame", "DataResources",
                        "DataShopRegion5", "row 10", "row 11"}));
    EXPECT_EQ(w.processorCount(), 11u);
    EXPECT_NE(ProcessorAI::use, nullptr);
    // The fixture had set this to true; after start-up it must be false while the returned routine
    // is still running.
    EXPECT_FALSE(ProcessorAI::onWorkStarter);
    EXPECT_TRUE(w.isRunning(start));
    // The table outlives this test and the factories above refer to its log, so each replaced row
    // gets a real or an empty factory before the log goes.
    ProcessorTable::Provide(ProcessorRow::ProcessorMonoCached, [] { return std::make_unique<ProcessorMonoCached>(); });
    for (int row : {2, 3, 5, 6, 7, 8, 9, 10, 11}) ProcessorTable::Provide(ProcessorRow(row), {});
}

} // namespace
