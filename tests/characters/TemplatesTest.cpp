/*
 * Spawns entities from prefabs and template names, then checks the scene objects, components and
 * animation they end up with. Tests reach the same model from two sides: the entity through
 * `w.get`, and its scene object through `EntityObjects::Object`. Time moves only when a test calls
 * `Frames` or `Seconds`, so a check placed before such a call sees the state right after creation.
 * The smoke tests take the other road: they instantiate a scene object carrying script specs, and
 * the entity comes from those.
 */
#include "TemplatesFixture.h"

#include "characters/animation/AnimatorMono.h"
#include "characters/animation/ComponentAnimator.h"
#include "characters/animation/ComponentRenderer.h"
#include "characters/cursors/StaticCursor.h"
#include "characters/templates/Anim.h"
#include "characters/templates/ComponentAnimKinet.h"
#include "core/Model.h"
#include "core/utils/ComponentObject.h"
#include "core/utils/ComponentParentChildBro.h"
#include "platform/engine/AnimationClip.h"

#include <nlohmann/json.hpp>

namespace {

class TemplatesTest : public TemplatesFixture {
protected:
    // GoogleTest runs this once before the first test of the suite, so all the tests share the
    // loaded prefabs.
    static void SetUpTestSuite() { LoadPrefabs({"ModelCoin", "ModelCursor", "ModelInfoUpCool", "ModelAnimWeapon"}); }
};

TEST_F(TemplatesTest, EveryTemplateRegistersUnderItsRoutineName) {
    for (const char* name : {"ModelCoin", "Cursor", "InfoUpCool", "AnimWeapon", "ButtonLevelZoneUp",
                             "ButtonLevelCancel", "WhiteSmoke", "YellowSmoke", "Dust"})
        EXPECT_TRUE(Model::Has(name)) << name;
    // Later tests compare the animator's state hash with `Anim::ToHash`, which works only while
    // both sides hash a clip name alike.
    EXPECT_EQ(Anim::ToHash(Anim::animModelCoin_rotation), engine::clipHash("animModelCoin_rotation"));
}

TEST_F(TemplatesTest, CoinIsBuiltWithItsClipsAndSprite) {
    ecs::Entity coin = EntityObjects::Spawn("Model Coin", {100, 200}, false, "ModelCoin");
    engine::SceneObject* object = EntityObjects::Object(coin);
    // An assertion that ends the test, since the lines below dereference the pointer.
    ASSERT_NE(object, nullptr);
    EXPECT_EQ(w.get<ComponentObject>(coin)->tr, object->id());
    const ComponentAnimKinet* kinet = w.get<ComponentAnimKinet>(coin);
    ASSERT_NE(kinet, nullptr);
    // The component refers to scene objects by id: the animator is on the root, the renderer on
    // its first child.
    EXPECT_EQ(kinet->animator, object->id());
    EXPECT_EQ(kinet->rendererSr, object->child(0)->id());
    EXPECT_EQ(object->child(0)->sprite->sprite, "coin");
    EXPECT_TRUE(object->child(0)->sprite->enabled);
    for (std::string_view clip : {Anim::animModelCoin_pulsation, Anim::animModelCoin_rotation})
        EXPECT_NE(object->animator->clip(clip), nullptr) << clip;
}

TEST_F(TemplatesTest, CoinMiniAnimationPulsesThenSpinsUntilEnded) {
    ecs::Entity coin = EntityObjects::Spawn("Model Coin", {0, 0}, false, "ModelCoin");
    engine::ClipAnimator& animator = *EntityObjects::Object(coin)->animator;
    ComponentAnimKinet& kinet = *w.get<ComponentAnimKinet>(coin);
    kinet.startMiniAnimationLegat(coin, ecs::kNoEntity);
    // Still off after 0.25 s and on by 0.35 s, so the start delay must end between the two.
    Seconds(0.25);
    EXPECT_FALSE(animator.enabled);
    Seconds(0.1);
    EXPECT_TRUE(animator.enabled);
    EXPECT_EQ(animator.currentState().hash, Anim::ToHash(Anim::animModelCoin_pulsation));
    // A pause of 2 to 6 s, the spin, and half a second later the next pulse.
    const int32_t pulse = Anim::ToHash(Anim::animModelCoin_pulsation);
    int frames = 0;
    // The cap of 420 frames, or 7 s, ends the loop even if the spin never comes; the checks below
    // then fail instead of the test hanging.
    while (animator.currentState().hash == pulse && frames < 60 * 7) {
        Frames(1);
        ++frames;
    }
    // The pulse may have begun up to 0.1 s, or 6 frames, before counting started, so a pause of 2
    // s can count as few as 114 frames.
    EXPECT_GE(frames, 60 * 2 - 6);
    EXPECT_LT(frames, 60 * 6);
    EXPECT_EQ(animator.currentState().hash, Anim::ToHash(Anim::animModelCoin_rotation));
    // Half a second plus about one frame of slack.
    Seconds(0.52);
    EXPECT_EQ(animator.currentState().hash, pulse);

    kinet.endMiniAnimationLegat(coin, ecs::kNoEntity);
    EXPECT_FALSE(animator.enabled);
    // Turning the animator off is not enough: a routine left running could start the next clip on
    // a coin that has ended its animation.
    EXPECT_FALSE(w.isRunning(kinet.miniAnimation));
}

TEST_F(TemplatesTest, CoinShowsInNormalPlayAndHidesInLevelUpAndFriendsModes) {
    ecs::Entity coin = EntityObjects::Spawn("Model Coin", {0, 0}, false, "ModelCoin");
    engine::SpriteRenderer& sprite = *EntityObjects::Object(coin)->child(0)->sprite;
    struct Case {
        int state;
        bool shown;
    };
    // State 203 comes twice, the second time after two hidden states in a row, so the coin must
    // also come back after being hidden.
    for (Case c : {Case{207, false}, Case{203, true}, Case{212, false}, Case{210, false}, Case{203, true}}) {
        chief.keyStateGame = c.state;
        // The coin has one frame to follow the new state.
        Frames(1);
        EXPECT_EQ(sprite.enabled, c.shown) << c.state;
    }
}

TEST_F(TemplatesTest, ReleasedCoinLeavesNoStateWatchersBehind) {
    Frames(1);
    const size_t before = w.watchers().size();
    for (int i = 0; i < 20; ++i) {
        ecs::Entity coin = EntityObjects::Spawn("Model Coin", {0, 0}, true, "ModelCoin");
        // Each coin lives through a frame before its release, so watchers set up during that frame
        // are counted too.
        Frames(1);
        w.release(coin);
    }
    Frames(1);
    // One watcher left per coin would make this 20 too many.
    EXPECT_EQ(w.watchers().size(), before);
}

TEST_F(TemplatesTest, TrainingCursorLoopsItsIdleFramesOnTheGivenLayer) {
    ecs::Entity cursor = StaticCursor::CreateCursorTraining({300, 400});
    engine::SceneObject* object = EntityObjects::Object(cursor);
    ASSERT_NE(object, nullptr);
    EXPECT_EQ(object->position(), (engine::Vec2{300, 400}));
    engine::SpriteRenderer& sprite = *object->child(0)->sprite;
    EXPECT_EQ(sprite.sorting.layer, "absolute");
    std::vector<std::string> shown;
    // Samples fall at 0.3, 0.6 and so on to 2.4 s; strict alternation over all eight means the
    // loop neither stops nor rests at its end.
    for (int i = 0; i < 8; ++i) {
        Seconds(0.3);
        shown.push_back(sprite.sprite);
    }
    EXPECT_EQ(shown,
              (std::vector<std::string>{"cursor_idle_01", "cursor_idle_02", "cursor_idle_01", "cursor_idle_02",
                                        "cursor_idle_01", "cursor_idle_02", "cursor_idle_01", "cursor_idle_02"}));
    EXPECT_TRUE(w.get<ComponentAnimator>(cursor)->overriding);

    // The layer argument replaces the "absolute" seen above, where none was given.
    ecs::Entity front = StaticCursor::CreateCursorTraining({0, 0}, "UI");
    EXPECT_EQ(EntityObjects::Object(front)->child(0)->sprite->sorting.layer, "UI");
}

TEST_F(TemplatesTest, ZoneCursorSitsOnTheCoinAnchorWithThePrefabLayer) {
    engine::SceneObject anchorPrototype("PlaceCoin");
    anchorPrototype.localPosition = {174, 522};
    engine::SceneObject& anchor = scene.instantiate(anchorPrototype);
    ecs::Entity cursor = StaticCursor::CreateCursorBindOnZone(anchor);
    engine::SceneObject* object = EntityObjects::Object(cursor);
    ASSERT_NE(object, nullptr);
    EXPECT_EQ(object->position(), (engine::Vec2{174, 522}));
    // Compared with the prefab itself rather than a fixed name, so the test still holds if the
    // prefab's layer changes.
    EXPECT_EQ(object->child(0)->sprite->sorting.layer, prefabs().find("Model Cursor")->child(0)->sprite->sorting.layer);
    EXPECT_EQ(w.get<ComponentAnimator>(cursor)->animNext, 1);
}

TEST_F(TemplatesTest, InfoUpCoolAndWeaponStartAtFullScaleAndDustHasAFamily) {
    ecs::Entity info = EntityObjects::Spawn("Model InfoUpCool", {0, 0}, true, "InfoUpCool");
    engine::SceneObject* object = EntityObjects::Object(info);
    EXPECT_TRUE(object->sprite->enabled);
    EXPECT_EQ(object->sprite->sprite, "info_up_arrow");
    // Shrunk before the release, so a reused object that kept its old scale would show up as 0.6
    // below.
    object->localScale = {0.6f, 0.6f};
    w.release(info);
    Frames(1);
    info = EntityObjects::Spawn("Model InfoUpCool", {0, 0}, true, "InfoUpCool");
    EXPECT_EQ(EntityObjects::Object(info)->localScale, (engine::Vec2{1, 1})); // back from the pool

    ecs::Entity weapon = EntityObjects::Spawn("Model AnimWeapon", {0, 0}, false, "AnimWeapon");
    engine::SceneObject* gun = EntityObjects::Object(weapon);
    ASSERT_TRUE(gun->rigidBody.has_value());
    EXPECT_EQ(gun->child(1)->sprite->sprite, "weapon_gun");
    // The gun image is already set, but its object starts inactive.
    EXPECT_FALSE(gun->child(1)->activeSelf());
    ASSERT_NE(w.get<ComponentObject>(weapon), nullptr);
    EXPECT_EQ(w.get<ComponentObject>(weapon)->rb2D, gun->id()); // a throw pushes the weapon itself

    // The template is chosen apart from the prefab: here the coin prefab is built with the Dust
    // template, and only the components are checked.
    ecs::Entity dust = EntityObjects::Spawn("Model Coin", {0, 0}, false, "Dust");
    EXPECT_NE(w.get<ComponentParentChildBro>(dust), nullptr);
    EXPECT_NE(w.get<ComponentObject>(dust), nullptr);
}

// A smoke object as level scenes place them: a puff image below the actor.
std::unique_ptr<engine::SceneObject> SmokePrototype(const std::string& model, bool withSettings) {
    auto smoke = std::make_unique<engine::SceneObject>("Smoke");
    smoke->model = model;
    smoke->scriptSpecs.push_back({"EntityActor", nlohmann::json::object(), "scripts[0]"});
    if (withSettings)
        smoke->scriptSpecs.push_back({"AnimatorMono", {{"animSpeedMulti", 2.0}, {"frameStartAnim", 3}}, "scripts[1]"});
    auto puff = std::make_unique<engine::SceneObject>("Puff");
    puff->image = engine::ScreenImage{};
    // Starts off, so an image found enabled later was switched on after instantiation began.
    puff->image->enabled = false;
    smoke->addChild(std::move(puff));
    return smoke;
}

TEST_F(TemplatesTest, WhiteSmokePuffsOnlyInTheFirstRegion) {
    for (int region : {0, 2}) {
        SCOPED_TRACE(region);
        // Set before the object is instantiated, because the image is checked straight afterwards
        // with no frame in between.
        DataRegion::Use->iRegion = region;
        // The prototype is destroyed at the end of this statement, so the instance must not keep
        // references into it.
        engine::SceneObject& smoke = scene.instantiate(*SmokePrototype("Model White Smoke", false));
        ASSERT_NE(smoke.script<ActorMono>(), nullptr);
        engine::ScreenImage& image = *smoke.child(0)->image;
        EXPECT_EQ(image.enabled, region == 0);
        Seconds(0.61);
        EXPECT_EQ(image.sprite, region == 0 ? "white_smoke_02" : "");
    }
}

TEST_F(TemplatesTest, YellowSmokeTakesSpeedAndStartFrameFromItsObject) {
    engine::SceneObject& smoke = scene.instantiate(*SmokePrototype("Model Yellow Smoke", true));
    ecs::Entity e = EntityOf(smoke);
    const ComponentAnimator& animator = *w.get<ComponentAnimator>(e);
    // No frame has been stepped yet: a start frame of 3 from the script settings already gives
    // sprite 04 and a next index of 5.
    EXPECT_EQ(animator.animNext, 5);
    EXPECT_FLOAT_EQ(animator.anim_speedMulti, 2);
    EXPECT_EQ(smoke.child(0)->image->sprite, "yellow_smoke_04");
    EXPECT_TRUE(smoke.child(0)->image->enabled);
}

} // namespace
