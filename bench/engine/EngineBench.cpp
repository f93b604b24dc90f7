/*
 * Times one physics step and one draw list build over a synthetic scene, each with 100 and 400
 * grid objects. Both cases build their Level before the timed loop, so scene construction stays
 * out of the figures.
 */
#include "platform/engine/DrawListBuilder.h"
#include "platform/engine/Physics.h"
#include "platform/engine/Scene.h"
#include "platform/engine/ScriptTypes.h"

#include <benchmark/benchmark.h>

using namespace engine;

namespace {

// A level-sized scene: a camera, `count` sprites with colliders on a grid, one moving trigger.
struct Level {
    explicit Level(int count) {
        SceneObject camera("Camera");
        camera.localPosition = {360, 640};
        camera.camera = Camera{};
        scene.instantiate(camera);
        for (int i = 0; i < count; ++i) {
            SceneObject o("Object" + std::to_string(i));
            // Twelve to a row, 60 units apart: i = 25 gives column 1, row 2, so (60, 120). Radius
            // 25 leaves 10 units between neighbours, so the grid's colliders do not overlap each
            // other.
            o.localPosition = {static_cast<float>(i % 12) * 60, static_cast<float>(i / 12) * 60};
            o.sprite = SpriteRenderer{};
            o.sprite->sprite = "building";
            o.collider = Collider{};
            o.collider->radius = 25;
            scene.instantiate(o);
        }
        SceneObject finger("Finger");
        finger.collider = Collider{};
        finger.collider->radius = 20;
        finger.collider->trigger = true;
        this->finger = &scene.instantiate(finger);
    }
    // Members are initialised in declaration order: scene is built from types and physics from
    // scene, so this order must hold.
    ScriptTypes types;
    Scene scene{types, SortingLayers{}};
    Physics physics{scene};
    SceneObject* finger = nullptr;
};

void PhysicsStep(benchmark::State& state) {
    Level level(static_cast<int>(state.range(0)));
    int frame = 0;
    for (auto _ : state) {
        // The two coordinates wrap separately: frame 200 gives (200, 120), since 1400 % 1280 is
        // 120.
        level.finger->setPosition({static_cast<float>(frame % 720), static_cast<float>((frame * 7) % 1280)});
        level.physics.step();
        ++frame;
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(PhysicsStep)->Arg(100)->Arg(400);

void BuildDrawList(benchmark::State& state) {
    Level level(static_cast<int>(state.range(0)));
    for (auto _ : state) benchmark::DoNotOptimize(buildDrawList(level.scene, 1080, 1920));
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BuildDrawList)->Arg(100)->Arg(400);

} // namespace
