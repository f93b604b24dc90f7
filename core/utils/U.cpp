/*
 * Converts view points to world points through a camera, and draws random numbers, directions and
 * points. Every draw takes from the one generator held by the current session, so the order of
 * calls decides what each returns, and SeedRandom makes the sequence repeatable from that moment
 * on.
 */
#include "core/utils/U.h"

#include <cmath>
#include <numbers>
#include <random>

#include "core/input/ScreenView.h"
#include "platform/session/Session.h"

namespace U {
namespace {

// The session's own source, unseeded runs draw differently each time.
struct EngineRandom {
    std::mt19937 engine{std::random_device{}()};
};

std::mt19937& Engine() { return Session::Current().Get<EngineRandom>().engine; }

float Uniform(float a, float b) { return std::uniform_real_distribution<float>(a, b)(Engine()); }

} // namespace

Vec3 PosViewConvertingToPosWorld(const engine::SceneObject& camera, engine::Vec2 posCameraView) {
    // The screen size only places the viewport on the screen; view → world ignores it.
    return Vec3::From(engine::cameraView(camera, 720, 1280).viewToWorld(posCameraView));
}

Vec3 PosViewConvertingToPosWorld(engine::Vec2 posCameraView) {
    return Vec3::From(ScreenView::Current().viewToWorld(posCameraView));
}

Vec3 RandomDirection() {
    const float x = Uniform(-1, 1);
    const float y = Uniform(-1, 1);
    const float length = std::sqrt(x * x + y * y);
    if (length == 0) return {};
    return {x / length, y / length, 0};
}

Vec3 RandomPosInCircle(Vec3 posObj, float radius) {
    // The square root keeps the density even: a quarter of the area lies within half the radius,
    // and a draw of 0.25 gives r = radius / 2.
    const float r = radius * std::sqrt(Uniform(0, 1));
    const float theta = 2 * std::numbers::pi_v<float> * Uniform(0, 1);
    return {posObj.x + r * std::cos(theta), posObj.y + r * std::sin(theta), posObj.z};
}

float RandomRange(float a, float b) {
    // The distribution excludes its upper bound, so the bound moves one float up to let b itself
    // come out.
    return std::uniform_real_distribution<float>(a, std::nextafter(b, b + 1))(Engine());
}

void SeedRandom(uint32_t seed) { Engine().seed(seed); }

} // namespace U
