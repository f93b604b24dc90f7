#include "characters/levelchief/ModelLevelChiefAI.h"

#include "characters/cursors/StaticCursor.h"
#include "characters/levelchief/DeveloperKeys.h"
#include "core/ComponentAI.h"
#include "core/EntityObjects.h"
#include "core/GameWorld.h"
#include "core/ID.h"
#include "core/Tag.h"
#include "core/UtilityChief.h"
#include "core/UtilsProcessor.h"
#include "core/WindowStack.h"
#include "economy/DataGame.h"
#include "economy/DataRegion.h"
#include "economy/DataValueUtils.h"
#include "economy/OnOffLineAutoSave_Mono.h"
#include "platform/ecs/World.h"
#include "platform/engine/AddressOpener.h"
#include "platform/engine/Settings.h"
#include "services/ServiceLog.h"
#include "services/analytics/DataMetrica.h"
#include "services/offline/OnOffLine_Actor.h"
#include "services/offline/RewardedAd.h"
#include "ui/banners/BannerParts.h"
#include "ui/banners/MonoBannerPopUpLike.h"
#include "ui/banners/MonoGo.h"
#include "ui/banners/PilesPaid.h"
#include "ui/banners/StaticBanners.h"
#include "ui/banners/StaticInternet.h"
#include "ui/buttons/MonoButton.h"
#include "ui/buttons/MonoUIButtonNoSignals.h"
#include "ui/texts/DurationText.h"
#include "ui/texts/GameLocalization.h"
#include "ui/texts/MonoTxt.h"
#include "ui/texts/TermWith.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace {

constexpr const char* kBannerRating = "monoBannerPopUpLikeOn";
constexpr const char* kBannerWelcomeBack = "monoBannerInputGame";
constexpr const char* kRatingCursorLayer = "monoBannerInputGame";
constexpr float kDimmed = 120.0f / 255.0f;

// What the behaviours of one chief share. Reset on release: no cursor.
struct ComponentLevelChiefShared {
    // Created in the pop-up's grow callback and released from several places, so it is kept on the
    // chief and not in the routine.
    ecs::Entity cursor;
};

ecs::World& W() { return GameWorld(); }
bool Alive(ecs::Entity e) { return W().exists(e); }
void SetState(int state) { UtilityChief::ChangeStateGame(state); }

void SetContinue(ecs::Entity chief) {
    if (ComponentAI* c = W().get<ComponentAI>(chief)) c->continue_ = true;
}
bool PeekContinue(ecs::Entity chief) {
    ComponentAI* c = W().get<ComponentAI>(chief);
    // Reads the flag without calling Continue(), so the wait after the drop-zone loop still finds
    // it set.
    return c && c->continue_;
}
bool TakeContinue(ecs::Entity chief) {
    ComponentAI* c = W().get<ComponentAI>(chief);
    return !c || c->Continue(); // a chief that is gone waits for nothing
}

void Save() {
    if (ID::monoAutoSave) ID::monoAutoSave->Changed();
}

// The welcome-back banner was asked for while the rating pop-up was open (both on one start).
bool WelcomeBackWaits(ecs::Entity chief) {
    ComponentAI* c = W().get<ComponentAI>(chief);
    // A negative index means the behaviour is not on this chief; it must be ruled out before the
    // cast to size_t, which would turn it into a huge index.
    const int index = UtilsProcessor::GetNumBehaviour(chief, TypeEnumAI::AI_BackOnLine);
    return c && index >= 0 && c->arrBeh[std::size_t(index)].stepBeh == StepBeh::Fired;
}

// The rating pop-up leaves the stack; when the welcome-back banner comes next, its place is taken
// first (by the chief until the banner exists): resuming in between would let the buildings'
// resume put play on (203) under that banner.
void CloseRating(ecs::Entity chief, ecs::Entity banner) {
    if (WelcomeBackWaits(chief)) WindowStack::Open(chief, kBannerWelcomeBack);
    WindowStack::Close(banner);
}

void ReleaseCursor(ecs::Entity chief) {
    ComponentLevelChiefShared* shared = W().get<ComponentLevelChiefShared>(chief);
    // May be called repeatedly: after the first release the slot holds kNoEntity, so the close
    // button, a drop zone and the end of the routine can each call it.
    if (!shared) return;
    if (Alive(shared->cursor)) W().release(shared->cursor);
    shared->cursor = ecs::kNoEntity;
}

void ReleaseIfAlive(ecs::Entity e) {
    if (Alive(e)) W().release(e);
}

void SetAlphaDeep(engine::SceneObject* object, float alpha) {
    if (!object) return;
    object->setAlpha(alpha);
    // Descendants get the same value, which replaces whatever alpha they had of their own.
    for (size_t i = 0; i < object->childCount(); ++i) SetAlphaDeep(object->child(i), alpha);
}

engine::SceneObject* At(const std::vector<engine::SceneObject*>& list, size_t index) {
    // Null for a missing entry; SetText and SetAlphaDeep accept null, so a banner with fewer parts
    // loses a detail and nothing more.
    return index < list.size() ? list[index] : nullptr;
}

void SetText(engine::SceneObject* object, std::string text) {
    if (object && object->text) object->text->text = std::move(text);
}

// The five stars promise the store page: when it cannot open, the player is told so.
void OpenStorePage() {
    using namespace LevelChiefLinks;
    std::string error = "no store page to open";
    if (settings && opener && settings->has(kStorePageSetting) &&
        opener->open(settings->text(kStorePageSetting), error))
        return;
    ServiceWarning("rating: " + error);
    StaticInternet::ErrorOpening();
}

ecs::Routine Starter() { co_await ecs::NextFrame{}; }

// --- AI_Debug

ecs::Routine TriggerDebug(ecs::Entity chief) {
    UtilsProcessor::EnableBeh(chief, TypeEnumAI::AI_Debug);
    co_return;
}

ecs::Routine Debug(ecs::Entity) {
    // Polls once a frame without end, until the behaviour is stopped. Keys are taken only while a
    // game is loaded, so a press made earlier waits in its flag.
    for (;;) {
        bool changed = false;
        if (DataGame::Use) {
            DataGame& game = *DataGame::Use;
            if (DeveloperKeys::TakePress('M')) {
                game.curMoney *= 12;
                changed = true;
            }
            if (DeveloperKeys::TakePress('K')) {
                game.curMoney += BigInteger("30000000000000000");
                changed = true;
            }
            if (DeveloperKeys::TakePress('N')) {
                // Zones missing from the dictionary are skipped, not created, because find is used
                // instead of indexing.
                for (int z = 1; z <= 4; ++z)
                    if (auto it = game.zoneBuildingDict.find(z); it != game.zoneBuildingDict.end())
                        it->second.OnNumFriends(it->second.OnNumFriends() + 1);
                changed = true;
            }
        }
        // One save covers the frame, even when several keys were taken in it.
        if (changed) Save();
        co_await ecs::NextFrame{};
    }
}

// --- AI_canUse: the rating pop-up

ecs::Routine TriggerCanBuy(ecs::Entity chief) {
    const DataGame* game = DataGame::Use.get();
    // Asks for the pop-up after the tutorial and as long as popUpLikeOn is unset; CanEnable sets
    // that mark, so it is shown once per saved game. The next test adds that zone 4 must be
    // bought.
    if (!game || !game->trainingOff || game->popUpLikeOn) co_return;
    if (auto it = game->zoneBuildingDict.find(4); it != game->zoneBuildingDict.end() && it->second.onBildingZone)
        UtilsProcessor::EnableBeh(chief, TypeEnumAI::AI_canUse);
    co_await ecs::NextFrame{};
}

void BindRatingClose(ecs::Entity chief, ecs::Entity banner) {
    BannerParts parts = BannerParts::Of(banner);
    MonoUIButtonNoSignals* close = parts.button ? parts.button->NoSignals(0) : nullptr;
    if (!close) return;
    close->legat = [chief, banner](ecs::Entity, ecs::Entity) {
        // One close a showing: a second tap of a double tap finds the button dead.
        BannerParts open = BannerParts::Of(banner);
        if (MonoUIButtonNoSignals* b = open.button ? open.button->NoSignals(0) : nullptr) b->legat = nullptr;
        DataMetrica::SendSocialAppEvent("fb_mobile_rate", 0);
        W().delay(StaticBanners::kButtonDelay, [chief, banner] {
            CloseRating(chief, banner);
            StaticBanners::ShrinkAndRelease(banner, StaticBanners::kGrowSeconds, [chief] {
                ReleaseCursor(chief);
                SetContinue(chief);
            });
        });
    };
}

ecs::Routine CanEnable(ecs::Entity chief) {
    co_await ecs::NextFrame{};
    while (UtilityChief::StateGame() != Tag::GlobalState_None) co_await ecs::NextFrame{};
    if (!DataGame::Use) co_return;
    DataGame::Use->popUpLikeOn = true;
    Save();
    const ecs::Entity banner = StaticBanners::CreateBanner(kBannerRating, false);
    WindowStack::Open(banner, kBannerRating);
    BannerParts parts = BannerParts::Of(banner);
    if (parts.txt) parts.txt->LetsShow(true);
    if (parts.button) parts.button->Show(true);
    StaticBanners::Grow(banner, StaticBanners::kGrowSeconds, [chief, banner] {
        if (!Alive(banner) || !Alive(chief)) return;
        ComponentLevelChiefShared& shared = W().add<ComponentLevelChiefShared>(chief);
        MonoBannerPopUpLike* zones = BannerParts::Of(banner).popUpLike;
        if (!Alive(shared.cursor) && zones && zones->left_trigger && zones->right_trigger) {
            // The hand shows the drag the text asks for: from between the zones onto the stars.
            const engine::Vec2 stars = zones->right_trigger->object().position();
            const engine::Vec2 between = (zones->left_trigger->object().position() + stars) * 0.5f;
            shared.cursor = StaticCursor::CreateCursorTraining(between, kRatingCursorLayer);
            StaticCursor::ShowDrag(shared.cursor, between, stars);
        }
        BindRatingClose(chief, banner);
    });

    // The drop zones, every frame until the banner goes or a zone was hit.
    while (Alive(banner) && !PeekContinue(chief)) {
        BannerParts open = BannerParts::Of(banner);
        MonoBannerPopUpLike* zones = open.popUpLike;
        if (zones && zones->right_trigger && zones->right_trigger->onTrigger) {
            DataMetrica::SendSocialAppEvent("fb_mobile_rate", 5);
            W().delay(0.1, OpenStorePage);
            W().delay(0.5, [chief] { ReleaseCursor(chief); });
            SetContinue(chief);
            CloseRating(chief, banner);
            W().release(banner);
            break;
        }
        if (zones && zones->left_trigger && zones->left_trigger->onTrigger) {
            for (MonoBannerPopUpLikeTrigger* zone : {zones->left_trigger, zones->right_trigger})
                if (zone->object().collider) zone->object().collider->enabled = false;
            if (open.txt)
                SetText(At(open.txt->descriptionsSmall, 0),
                        GameLocalization().translate("txt_BannerPopUpLike_badRating"));
            ReleaseCursor(chief);
            break;
        }
        co_await ecs::NextFrame{};
    }
    while (!TakeContinue(chief)) co_await ecs::NextFrame{};
    ReleaseCursor(chief);
    CloseRating(chief, banner);
}

// --- AI_BackOnLine: the welcome-back banner

// Every coin waiting on a bought lot, those of the absence and those from before it alike: all
// of them are what the doubling adds, and the banner says so with this same sum.
BigInteger WaitingCoins() {
    BigInteger waiting = 0;
    for (const auto& [zone, pile] : PilesPaid::Now()) waiting += pile;
    return waiting;
}

void DoubleWaitingCoins() {
    if (!DataGame::Use) return;
    const PilesPaid::Piles before = PilesPaid::Now();
    for (const auto& [zone, pile] : before) DataGame::Use->zoneBuildingDict.at(zone).coinAccrued += pile;
    PilesPaid::Show(before, StaticBanners::BannerPosition());
    Save();
    SetState(Tag::GlobalState_OnAllBeh);
}

void BindWelcomeBackButtons(ecs::Entity chief, ecs::Entity banner) {
    BannerParts parts = BannerParts::Of(banner);
    if (!parts.button) return;
    MonoUIButtonNoSignals* doubling = parts.button->NoSignals(0);
    MonoUIButtonNoSignals* take = parts.button->NoSignals(1);
    // One answer per showing: the first press unbinds both buttons.
    auto unbind = [banner] {
        BannerParts p = BannerParts::Of(banner);
        if (!p.button) return;
        for (size_t i = 0; i < 2; ++i)
            if (MonoUIButtonNoSignals* b = p.button->NoSignals(i)) b->legat = nullptr;
    };
    if (doubling)
        doubling->legat = [chief, banner, unbind](ecs::Entity, ecs::Entity) {
            unbind();
            W().delay(StaticBanners::kButtonDelay, [chief, banner] {
                StaticBanners::ShrinkAndRelease(banner, StaticBanners::kGrowSeconds, [chief, banner] {
                    // The advert takes the banner's place before it goes, so play stays stopped.
                    RewardedAd::Show(DoubleWaitingCoins);
                    WindowStack::Close(banner);
                    SetContinue(chief);
                });
            });
        };
    if (take)
        take->legat = [chief, banner, unbind](ecs::Entity, ecs::Entity) {
            unbind();
            W().delay(StaticBanners::kButtonDelay, [chief, banner] {
                StaticBanners::ShrinkAndRelease(banner, StaticBanners::kGrowSeconds, [chief, banner] {
                    SetContinue(chief);
                    WindowStack::Close(banner);
                });
            });
        };
}

// How long the player was away and whether the ten-hour cap cut the pay-out.
std::string AwayLine(double away, double paid) {
    const bool capped = away - paid >= 60;
    return TermWith(capped ? "txt_banner_inputGame_awayCapped" : "txt_banner_inputGame_away",
                    {{"away", DurationText(away)}, {"paid", DurationText(paid)}});
}

// The pay-out counts up from nothing over about a second, as the banner grows and settles.
ecs::Routine CountUp(ecs::Entity banner, BigInteger payout) {
    constexpr double kSeconds = 1.0;
    for (double shown = 0; shown < kSeconds;) {
        co_await ecs::NextFrame{};
        shown += W().time().delta;
        BannerParts parts = BannerParts::Of(banner);
        // The banner can be closed in mid-count; with its texts gone the count ends.
        if (!parts.txt) co_return;
        // Works in thousandths to keep the large number in integers, multiplying before dividing:
        // at 0.25 s a pay-out of 5000 gives 5000 * 250 / 1000 = 1250. The cap at 1.0 makes the
        // last step show the exact sum.
        BigInteger part = payout * BigInteger(long(std::min(shown / kSeconds, 1.0) * 1000)) / 1000;
        SetText(At(parts.txt->descriptionsSmall, 0), DataValueUtils::BigIntToString(part));
    }
}

ecs::Routine BackOnLine(ecs::Entity chief) {
    if (!DataGame::Use || !DataGame::Use->trainingOff) co_return;
    bool anyBought = false;
    for (const auto& [zone, params] : DataGame::Use->zoneBuildingDict) anyBought = anyBought || params.onBildingZone;
    if (!anyBought) co_return;

    // The chief holds the banner's place on the stack, over whatever is open, until it exists.
    WindowStack::Open(chief, kBannerWelcomeBack);
    co_await ecs::WaitSeconds{0.2};
    if (!DataGame::Use) {
        WindowStack::Close(chief);
        co_return;
    }
    const BigInteger waiting = WaitingCoins();
    // The absence's own pay-out, apart from the coins that lay on the lots before the game closed.
    const BigInteger earned = std::min(DataGame::Use->limitOfflineEarned, waiting);
    const BigInteger before = waiting - earned;
    if (engine::SceneObject* controller = EntityObjects::Object(ID::entityController)) controller->setActive(false);

    const ecs::Entity banner = StaticBanners::CreateBanner(kBannerWelcomeBack, true);
    if (!WindowStack::Replace(chief, banner)) WindowStack::Open(banner, kBannerWelcomeBack);
    BannerParts parts = BannerParts::Of(banner);
    if (parts.txt) {
        parts.txt->LetsShow(true);
        SetText(At(parts.txt->descriptionsSmall, 0), DataValueUtils::BigIntToString(0));
        W().run(CountUp(banner, earned), banner);
    }
    if (parts.object)
        if (engine::SceneObject* line = parts.object->find("Waiting"); line && line->text) {
            line->text->text = before == 0 ? std::string()
                                           : TermWith("txt_banner_inputGame_waiting",
                                                      {{"money", DataValueUtils::BigIntToStringInline(before)}});
            line->text->enabled = before != 0;
        }
    if (parts.object)
        if (engine::SceneObject* line = parts.object->find("Doubling"); line && line->text)
            line->text->text =
                TermWith("txt_banner_inputGame_doubling", {{"money", DataValueUtils::BigIntToStringInline(waiting)}});
    if (parts.object)
        if (engine::SceneObject* away = parts.object->find("Away"); away && away->text)
            // The game's own count of the absence is spent by now; the region keeps the last one.
            away->text->text =
                AwayLine(DataRegion::Use ? DataRegion::Use->tempOfflineSeconds : 0, DataGame::Use->limitOfflineSeconds);
    if (parts.button) parts.button->Show(true);
    if (parts.go) {
        parts.go->ShowAllGO(true);
        // The ten-hour limit is the one in force: its line bright and ticked, the basic one dimmed.
        SetAlphaDeep(At(parts.go->goList, 3), 1);
        SetAlphaDeep(At(parts.go->goList, 4), 1);
        if (engine::SceneObject* tick = At(parts.go->goList, 5)) tick->setActive(true);
        SetAlphaDeep(At(parts.go->goList, 0), kDimmed);
        SetAlphaDeep(At(parts.go->goList, 1), kDimmed);
        if (engine::SceneObject* tick = At(parts.go->goList, 2)) tick->setActive(false);
    }
    if (!parts.button) {
        // A banner nobody can answer would stop play for good.
        ServiceWarning("level chief: the banner monoBannerInputGame is missing or has no buttons");
        SetContinue(chief);
        WindowStack::Close(banner);
        WindowStack::Close(chief);
    }
    StaticBanners::Grow(banner, StaticBanners::kGrowSeconds, [chief, banner] {
        if (Alive(banner)) BindWelcomeBackButtons(chief, banner);
    });

    while (!TakeContinue(chief)) co_await ecs::NextFrame{};
    // The absence paid into the piles before the banner came: its coins fly there now, each pile
    // counting up from its share of what lay there before (after the advert when it is doubled).
    if (!WindowStack::IsOpen(RewardedAd::kWindowId)) {
        PilesPaid::Piles held = PilesPaid::Now();
        if (waiting > 0)
            for (auto& [zone, pile] : held) pile = pile * before / waiting;
        PilesPaid::Show(held, StaticBanners::BannerPosition());
    }
    WindowStack::Close(banner);
    ReleaseIfAlive(banner);
    if (engine::SceneObject* controller = EntityObjects::Object(ID::entityController)) controller->setActive(true);
}

// Stops the behaviour and answers true without conditions, which suits the endless key loop: it
// has nothing to tidy up.
bool StopAndAgree(ecs::Entity e, TypeEnumAI) {
    UtilsProcessor::StopThisBeh(e);
    return true;
}

} // namespace

namespace AI {

void ModelLevelChiefAI(ecs::Entity entity) {
    ComponentAI& cAI = W().add<ComponentAI>(entity);
    // Added before the behaviours, so the shared cursor slot exists when the pop-up first needs
    // it.
    W().add<ComponentLevelChiefShared>(entity);
    cAI.handleStarter = W().run(Starter(), entity);

    Behaviour debug;
    debug.name = TypeEnumAI::AI_Debug;
    debug.trigger = [](ecs::Entity e, TypeEnumAI) { return TriggerDebug(e); };
    debug.behaviour = [](ecs::Entity e, ecs::Entity, TypeEnumAI) { return Debug(e); };
    debug.killBehaviour = StopAndAgree;
    UtilsProcessor::AddBehaviour(cAI, std::move(debug));

    Behaviour rating;
    rating.name = TypeEnumAI::AI_canUse;
    rating.trigger = [](ecs::Entity e, TypeEnumAI) { return TriggerCanBuy(e); };
    rating.behaviour = [](ecs::Entity e, ecs::Entity, TypeEnumAI) { return CanEnable(e); };
    UtilsProcessor::AddBehaviour(cAI, std::move(rating));

    // Has no trigger, unlike the two above, so it starts when something else enables it;
    // WelcomeBackWaits looks for that pending request.
    Behaviour back;
    back.name = TypeEnumAI::AI_BackOnLine;
    back.behaviour = [](ecs::Entity e, ecs::Entity, TypeEnumAI) { return BackOnLine(e); };
    UtilsProcessor::AddBehaviour(cAI, std::move(back));
}

} // namespace AI
