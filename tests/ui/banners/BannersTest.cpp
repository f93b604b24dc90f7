/*
 * Checks the shipped banners against what their openers rely on: widget counts, art names, and how
 * they grow, take taps, close and return from the pool. The fixture loads the real prefab files
 * before a test, so the cases open banners by id and reach their widgets through BannerParts. The
 * tests step time themselves, which lets them probe the moment just before and just after an
 * animation ends. A close is seen through the entity's existence, the object's active flag and the
 * state held in Chief.
 */
#include "core/Chief.h"
#include "core/Tag.h"
#include "core/effects/ProcessorBuffers.h"
#include "core/input/ScreenView.h"
#include "core/input/TouchInput.h"
#include "platform/engine/SceneLoader.h"
#include "platform/engine/ScriptTypes.h"
#include "tests/ui/buttons/UiSceneFixture.h"
#include "ui/banners/BannerParts.h"
#include "ui/banners/MonoBannerPopUpLike.h"
#include "ui/banners/MonoGo.h"
#include "ui/banners/MonoPng.h"
#include "ui/banners/MonoTxtBannerInputGame.h"
#include "ui/banners/MonoUI_bannerPurchaseSmall.h"
#include "ui/banners/StaticBanners.h"
#include "ui/banners/StaticInternet.h"
#include "ui/buttons/MonoButton.h"
#include "ui/buttons/MonoButtons.h"
#include "ui/buttons/MonoUIButtonNoSignals.h"
#include "ui/texts/GameLocalization.h"
#include "ui/texts/MonoTxt.h"
#include "ui/texts/MonoTxtTrue.h"

#include <cstdlib>
#include <filesystem>
#include <set>

#include <unistd.h>

namespace {

struct BannerId {
    const char* id;
    const char* file;
};

const BannerId kBanners[] = {
    {"Model BannerPurchaseSmall", "ModelBannerPurchaseSmall.json"},
    {"Model BannerUniversal", "ModelBannerUniversal.json"},
    {"Model BannerStartBoss", "ModelBannerStartBoss.json"},
    {"BannerInfoBoss", "BannerInfoBoss.json"},
    {"monoBannerInfoFriendsInBilding", "monoBannerInfoFriendsInBilding.json"},
    {"monoBannerChemist", "monoBannerChemist.json"},
    {"monoBannerInputGame", "monoBannerInputGame.json"},
    {"monoBannerPopUpLikeOn", "monoBannerPopUpLikeOn.json"},
    {"monoBannerInternetError", "monoBannerInternetError.json"},
    {"bannerWorld", "bannerWorld.json"},
    {"bannerFacebook", "bannerFacebook.json"},
    {"monoBannerPolitics", "monoBannerPolitics.json"},
};

// The shipped banner prefabs, checked by the game's own loader. Only the banners: the folder
// also holds other subsystems' prefabs.
engine::PrefabLibrary LoadBannerPrefabs() {
    namespace fs = std::filesystem;
    const char* source = std::getenv("TT_SOURCE_DIR");
    const fs::path root = source ? source : ".";
    // One folder per test process: CTest runs the cases of this file side by side.
    const fs::path folder = fs::temp_directory_path() / ("tt-banner-prefabs-" + std::to_string(::getpid()));
    // Process ids are reused, so a run that died may have left a folder of the same name. Its
    // files would make copy_file throw, as by default it refuses to overwrite.
    fs::remove_all(folder);
    fs::create_directories(folder);
    for (const BannerId& b : kBanners) fs::copy_file(root / "assets/prefabs" / b.file, folder / b.file);
    const engine::SortingLayers layers =
        engine::loadSortingLayers((root / "assets/scenes/sorting-layers.json").string());
    engine::PrefabLibrary prefabs = engine::loadPrefabs(folder.string(), engine::ScriptTypes::shared(), layers);
    fs::remove_all(folder);
    return prefabs;
}

class BannersTest : public UiSceneFixture {
protected:
    void SetUp() override {
        UiSceneFixture::SetUp();
        prefabs = LoadBannerPrefabs();
        GameWorld().addProcessor<ProcessorBuffers>();
        chief.keyStateGame = Tag::GlobalState_OffAllBeh;
        Chief::Use = &chief;
    }
    // The scene is torn down while Chief::Use still points at a live Chief; the pointer is cleared
    // afterwards, before the member itself is destroyed.
    void TearDown() override {
        UiSceneFixture::TearDown();
        Chief::Use = nullptr;
    }
    // Presses the button without going through TouchInput, so it tests the bound handler and not
    // the finger's reach. The ASSERT leaves only this helper; the calling test goes on.
    static void Click(engine::SceneObject* o) {
        ASSERT_NE(o, nullptr);
        o->button->click();
    }
    Chief chief;
};

// Every index that an opener switches on exists in the banner it opens.
TEST_F(BannersTest, EveryBannerHasTheWidgetsAndIndexesItsOpenersUse) {
    // The numbers are minimum list sizes, one more than the highest index needed: 9 labels means
    // that indexes 0 to 8 must exist. A banner may hold more.
    struct Need {
        const char* id;
        size_t labels, images, headers, small, big, okeys, children, buttons, windowButtons;
        bool okCancel;
    };
    const Need needs[] = {
        {"Model BannerPurchaseSmall", 9, 0, 9, 0, 0, 0, 0, 0, 0, true},
        {"Model BannerUniversal", 6, 1, 7, 3, 2, 6, 1, 0, 0, true},
        {"Model BannerStartBoss", 6, 0, 6, 6, 0, 5, 0, 0, 0, true},
        {"BannerInfoBoss", 0, 0, 0, 0, 0, 0, 0, 1, 0, false},
        {"monoBannerInfoFriendsInBilding", 0, 0, 0, 0, 0, 0, 0, 1, 0, false},
        {"monoBannerChemist", 0, 0, 1, 1, 0, 0, 0, 2, 0, false},
        {"monoBannerInputGame", 0, 0, 1, 1, 0, 0, 6, 2, 0, false},
        {"monoBannerPopUpLikeOn", 0, 0, 1, 1, 0, 0, 0, 1, 0, false},
        {"monoBannerInternetError", 0, 0, 0, 0, 0, 0, 0, 1, 0, false},
        {"bannerWorld", 0, 6, 0, 0, 0, 0, 6, 0, 4, false},
        {"bannerFacebook", 0, 0, 0, 0, 0, 0, 0, 2, 0, false},
        {"monoBannerPolitics", 0, 0, 0, 0, 0, 0, 0, 1, 0, false},
    };
    for (const Need& n : needs) {
        SCOPED_TRACE(n.id);
        ecs::Entity e = EntityObjects::Spawn(n.id, {0, 0}, false);
        BannerParts p = BannerParts::Of(e);
        ASSERT_NE(p.object, nullptr);
        // A widget the banner lacks counts as an empty list, which satisfies a need of 0 and fails
        // any larger one.
        auto size = [](auto* w, auto member) { return w ? (w->*member).size() : 0u; };
        EXPECT_GE(size(p.labels, &MonoUI_bannerPurchaseSmall::spriteLebelsArr), n.labels);
        EXPECT_GE(size(p.png, &MonoPng::images), n.images);
        EXPECT_GE(size(p.txt, &MonoTxt::headers), n.headers);
        EXPECT_GE(size(p.txt, &MonoTxt::descriptionsSmall), n.small);
        EXPECT_GE(size(p.txt, &MonoTxt::descriptionsBig), n.big);
        EXPECT_GE(size(p.txt, &MonoTxt::okeys), n.okeys);
        EXPECT_GE(size(p.go, &MonoGo::goList), n.children);
        EXPECT_GE(size(p.button, &MonoButton::buttons), n.buttons);
        EXPECT_GE(size(p.buttons, &MonoButtons::buttons), n.windowButtons);
        for (size_t i = 0; i < n.buttons; ++i) EXPECT_NE(p.button->NoSignals(i), nullptr) << "button " << i;
        if (n.okCancel) {
            EXPECT_NE(p.labels->Ok(), nullptr);
            EXPECT_NE(p.labels->Cancel(), nullptr);
        }
        // Every text in the four lists is checked, also those beyond the minimum above, because
        // one that is enabled in the prefab would show without its opener asking for it.
        if (p.txt)
            for (auto* list : {&p.txt->headers, &p.txt->descriptionsSmall, &p.txt->descriptionsBig, &p.txt->okeys})
                for (engine::SceneObject* t : *list) {
                    ASSERT_NE(t, nullptr);
                    EXPECT_TRUE(t->text.has_value()) << t->path();
                    EXPECT_FALSE(t->text->enabled) << t->path() << " starts hidden";
                }
        // The conditional yields a temporary copy that the range loop keeps alive; a banner
        // without the widget gives an empty list and no checks.
        for (MonoButtonTrue* b : p.buttons ? p.buttons->buttons : std::vector<MonoButtonTrue*>{}) EXPECT_NE(b, nullptr);
        GameWorld().release(e);
    }
    EXPECT_NE(BannerParts::Of(EntityObjects::Spawn("monoBannerPopUpLikeOn", {0, 0}, false)).popUpLike->right_trigger,
              nullptr);
}

TEST_F(BannersTest, BannerArtExists) {
    const char* source = std::getenv("TT_SOURCE_DIR");
    const std::filesystem::path art = std::filesystem::path(source ? source : ".") / "assets/art";
    std::set<std::string> names;
    for (const auto& f : std::filesystem::recursive_directory_iterator(art))
        if (f.path().extension() == ".svg") names.insert(f.path().stem().string());
    for (const engine::ImageRef& ref : prefabs.images)
        EXPECT_TRUE(names.count(ref.name)) << ref.file << " " << ref.field << ": " << ref.name;
}

// Follows one banner through a full life. The two handlers count the clicks, so a button that is
// bound too early or unbound too late shows up as a wrong count.
TEST_F(BannersTest, SmallPurchaseBannerGrowsThenBindsAndShrinksAwayWhileItsLabelsFade) {
    int ok = 0, cancel = 0;
    ecs::Entity e;
    MonoUI_bannerPurchaseSmall* labels = StaticBanners::CreateBannerSmall(
        e, [&](ecs::Entity, ecs::Entity) { ++ok; }, [&](ecs::Entity, ecs::Entity) { ++cancel; });
    ASSERT_NE(labels, nullptr);
    engine::SceneObject& banner = labels->object();
    engine::SceneObject& label = *labels->spriteLebelsArr[3];
    label.sprite->enabled = true; // the caller switches its zone's label on
    Frame();
    EXPECT_LT(banner.localScale.x, 0.1f);
    Click(labels->goOkActorView);
    // One frame has already run, so this brings the total to 0.2 s. The scale is still short of 1
    // at that point; the next frame sets it exactly.
    Seconds(0.2 - kFrame);
    EXPECT_LT(banner.localScale.x, 1);
    Click(labels->goOkActorView);
    EXPECT_EQ(ok, 0) << "no handler while growing";
    Frame();
    EXPECT_EQ(banner.localScale, (engine::Vec2{1, 1}));
    Frame(); // the effect's callback runs one frame after its time is up
    Click(labels->goOkActorView);
    EXPECT_EQ(ok, 1);
    EXPECT_FLOAT_EQ(label.sprite->color.a, 1);

    StaticBanners::ReleaseBannerSmall(e);
    Click(labels->goCancelActorView);
    EXPECT_EQ(cancel, 0) << "no handler once closing began";
    Seconds(0.2 - kFrame);
    EXPECT_TRUE(GameWorld().exists(e));
    // 0.2 s plus one frame, give or take the rounding of twelve float frame steps.
    Frames(2);
    if (GameWorld().exists(e)) Frame();
    EXPECT_FALSE(GameWorld().exists(e));
    // The shrink ends before the fade does, so the label still has some alpha when the banner is
    // pooled. The sprite being off therefore cannot be the result of the fade reaching zero.
    EXPECT_GT(label.sprite->color.a, 0) << "the label fade (0.27 s) is still running";
    EXPECT_FALSE(label.sprite->enabled);
    EXPECT_FALSE(banner.activeSelf()) << "back in its pool";

    // The pooled banner opens again with nothing left of its last showing.
    ecs::Entity again;
    MonoUI_bannerPurchaseSmall* reused = StaticBanners::CreateBannerSmall(again, nullptr, nullptr);
    // The same widget under a new entity proves that the pool was used. That gives the click below
    // its meaning: a handler left from the first showing would raise ok to 2.
    ASSERT_EQ(reused, labels);
    EXPECT_NE(again, e);
    Click(reused->goOkActorView);
    EXPECT_EQ(ok, 1);
}

TEST_F(BannersTest, NoConnectionBannerBindsWhenGrownAndTwoQuickClosesEndIt) {
    StaticInternet::ErrorInternet();
    engine::SceneObject* o = scene.findByName("monoBannerInternetError");
    ASSERT_NE(o, nullptr);
    ecs::Entity e = EntityObjects::EntityOf(*o);
    engine::SceneObject* close = o->script<MonoButton>()->buttons[0];
    EXPECT_TRUE(close->button->interactable) << "shown at once";
    Click(close);
    Seconds(0.5);
    EXPECT_EQ(chief.keyStateGame, Tag::GlobalState_OffAllBeh) << "a tap while growing does nothing";
    EXPECT_EQ(o->localScale, (engine::Vec2{1, 1}));

    // Timeline of the close: the second tap comes one frame after the first, the state has changed
    // 0.2 s after that, and the entity is gone another 0.3 s on. The repeated tap must not stop
    // the ending.
    Click(close);
    Frame();
    Click(close); // a second close within 0.2 s
    Seconds(0.2);
    EXPECT_EQ(chief.keyStateGame, Tag::GlobalState_OnAllBeh);
    Seconds(0.3);
    EXPECT_FALSE(GameWorld().exists(e));
    EXPECT_FALSE(o->activeSelf()) << "back in its pool";

    // Opened again from the pool, it starts small and unbound.
    chief.keyStateGame = Tag::GlobalState_OffAllBeh;
    StaticInternet::ErrorInternet();
    EXPECT_TRUE(o->activeSelf());
    // Checked before any frame runs, so the size has to be reset on opening and not by the first
    // step of the growth.
    EXPECT_EQ(o->localScale, (engine::Vec2{0, 0}));
    Click(close);
    Seconds(0.5);
    EXPECT_EQ(chief.keyStateGame, Tag::GlobalState_OffAllBeh);
}

// A zone is marked for good when the finger is inside its box while its collider is on, by a tap
// or a drag; the finger's reach does not count, so the gap between them is in neither.
TEST_F(BannersTest, RatingZonesAreMarkedByAFingerInsideThem) {
    ScreenView::SetMainCamera(0);
    ecs::Entity e = StaticBanners::CreateBanner("monoBannerPopUpLikeOn", false);
    MonoBannerPopUpLike* zones = BannerParts::Of(e).popUpLike;
    ASSERT_NE(zones, nullptr);
    // Set before the zone positions are read: they follow from the banner's scale, and at scale 0
    // both zones would fall on one point.
    EntityObjects::Object(e)->localScale = {1, 1}; // grown
    MonoBannerPopUpLikeTrigger* left = zones->left_trigger;
    MonoBannerPopUpLikeTrigger* right = zones->right_trigger;
    const engine::Vec2 l = left->object().position(), r = right->object().position();
    // The zones step once a frame, as the scene runs them.
    auto touch = [&](std::vector<std::pair<present::TouchPhase, engine::Vec2>> steps) {
        for (const auto& [phase, world] : steps) {
            const engine::Vec2 v = ScreenView::Current().worldToView(world);
            TouchInput::SetAtView(phase, v.x, v.y);
            left->update(kFrame);
            right->update(kFrame);
        }
        TouchInput::Clear();
    };
    using P = present::TouchPhase;
    const engine::Vec2 gap = (l + r) * 0.5f;
    touch({{P::Began, gap}, {P::Stationary, gap}, {P::Ended, gap}});
    touch({{P::Began, gap}, {P::Moved, gap + engine::Vec2{0, 30}}, {P::Ended, gap}});
    EXPECT_FALSE(left->onTrigger) << "the gap is in neither zone";
    EXPECT_FALSE(right->onTrigger);
    touch({{P::Began, r}, {P::Ended, r}});
    EXPECT_TRUE(right->onTrigger) << "a tap enters the zone";
    EXPECT_FALSE(left->onTrigger);
    left->object().collider->enabled = false;
    touch({{P::Began, r}, {P::Moved, l}, {P::Ended, l}});
    EXPECT_FALSE(left->onTrigger) << "a zone whose collider is off takes nothing";
    left->object().collider->enabled = true;
    // Starts and ends in the gap, with a single step on the left zone. The right zone still
    // carries its mark from the earlier tap, as nothing here resets it.
    touch({{P::Began, gap}, {P::Moved, l}, {P::Ended, gap}});
    EXPECT_TRUE(left->onTrigger) << "a drag that crosses the zone enters it";
    EXPECT_TRUE(right->onTrigger) << "for good";
}

// Enabling is repeated in two ways, by hiding and showing the banner and by calling onEnable on a
// widget that is already enabled. Releasing the banner must take the provider out again.
TEST_F(BannersTest, WelcomeBackProviderIsRegisteredOnceAndFillsItsLimit) {
    const size_t before = GameLocalization().parameterProviderCount();
    ecs::Entity e = StaticBanners::CreateBanner("monoBannerInputGame", true);
    engine::SceneObject* o = EntityObjects::Object(e);
    o->setActive(false);
    o->setActive(true);
    o->script<MonoTxtBannerInputGame>()->onEnable();
    EXPECT_EQ(GameLocalization().parameterProviderCount(), before + 1);
    EXPECT_EQ(GameLocalization().fillParameters("{BannerInputGameNum0} h"), "10 h");
    GameWorld().release(e);
    EXPECT_EQ(GameLocalization().parameterProviderCount(), before);
}

// The first showing is released with its children active and its texts on. The second must get the
// same object with the text hidden and the scale at 0; a fresh instance would prove nothing about
// the reset.
TEST_F(BannersTest, GroupsShowOnlyWhatTheOpenerSwitchesOn) {
    ecs::Entity e = StaticBanners::CreateBanner("monoBannerInputGame", true);
    BannerParts p = BannerParts::Of(e);
    for (engine::SceneObject* c : p.go->goList) EXPECT_FALSE(c->activeSelf());
    p.go->ShowAllGO(true);
    // activeInHierarchy also needs each parent to be active, so this asks for more than the
    // object's own flag checked above.
    for (engine::SceneObject* c : p.go->goList) EXPECT_TRUE(c->activeInHierarchy());
    p.txt->LetsShow(true);
    EXPECT_TRUE(p.txt->descriptionsSmall[0]->text->enabled);
    GameWorld().release(e);
    ecs::Entity again = StaticBanners::CreateBanner("monoBannerInputGame", true);
    BannerParts q = BannerParts::Of(again);
    EXPECT_EQ(q.object, p.object);
    EXPECT_FALSE(q.txt->descriptionsSmall[0]->text->enabled);
    EXPECT_EQ(q.object->localScale, (engine::Vec2{0, 0}));
}

} // namespace
