/*
 * Runs the region map: a button opens a banner with a panel for each region, where the player
 * pages through the regions and buys one. Opening the map puts a ComponentChiefWorld on the
 * entity; that component, reached through Map(), is the state shared by the buttons, the watchers
 * and the behaviours. Button actions change the index or close the window and enable a behaviour,
 * and Init, Move, Buy and Release do the longer work over the following frames. Code that resumes
 * after a wait fetches its pointers again, since the banner, the entity or the game records can go
 * meanwhile.
 */
#include "world/ChiefWorld_AI.h"

#include <algorithm>
#include <functional>
#include <string>

#include "buildings/Building_AI.h"
#include "buildings/Building_Actor.h"
#include "buildings/ModelLevelBuildingMono.h"
#include "core/ComponentAI.h"
#include "core/EntityObjects.h"
#include "core/GameWorld.h"
#include "core/ID.h"
#include "core/Tag.h"
#include "core/UtilityChief.h"
#include "core/WindowStack.h"
#include "core/UtilsProcessor.h"
#include "core/effects/Ut_Buffers.h"
#include "economy/DataConstants.h"
#include "economy/DataGame.h"
#include "economy/DataRegion.h"
#include "economy/DataValueUtils.h"
#include "economy/EqualityComparers.h"
#include "economy/OnOffLineAutoSave_Mono.h"
#include "economy/ParamsZoneBuilding.h"
#include "economy/RegionPurchase.h"
#include "platform/ecs/World.h"
#include "platform/engine/SceneObject.h"
#include "services/analytics/DataMetrica.h"
#include "ui/banners/BannerParts.h"
#include "ui/banners/MonoGo.h"
#include "ui/banners/MonoPng.h"
#include "ui/banners/StaticBanners.h"
#include "ui/buttons/MonoButtonTrue.h"
#include "ui/buttons/MonoButtons.h"
#include "ui/buttons/WidgetParts.h"
#include "ui/texts/GameLocalization.h"
#include "ui/texts/MonoTxtTrue.h"
#include "world/ChiefWorld_Actor.h"
#include "world/ChiefWorld_Const.h"
#include "world/ChiefWorld_Setting.h"
#include "world/ComponentChiefWorld.h"
#include "world/MonoShelfWorld.h"

namespace {

using T = TypeEnumAI;

constexpr const char* kBannerId = "bannerWorld";
// Positions in the banner's button list; the banner's scene data must keep this order.
constexpr std::size_t kClose = 0, kBuy = 1, kPrevious = 2, kNext = 3;
// Positions in a region panel's image list, of which SetUpdRegion shows one at a time.
constexpr std::size_t kLookCan = 0, kLookLocked = 1, kLookBought = 2;
constexpr engine::Color kWhite{1, 1, 1, 1};
constexpr engine::Color kGreen{0, 1, 0, 1};
// An unlit Buy button: its gold darkens and its price stays readable, where the widgets' faded
// word on bright gold read as a smudge.
constexpr engine::Color kUnlitButton{0.6f, 0.6f, 0.6f, 1};
constexpr float kUnlitLabelAlpha = 0.8f;

void ShowUnlit(MonoButtonTrue& buy) {
    // Reads the state that Interactable left behind, so it has to run after that call. A widget
    // without a button counts as unlit.
    const bool lit = buy.button && buy.button->interactable;
    if (buy.textInButton) WidgetParts::SetAlpha(*buy.textInButton, lit ? 1 : kUnlitLabelAlpha);
    if (buy.iconInButton) WidgetParts::SetAlpha(*buy.iconInButton, lit ? 1 : kUnlitLabelAlpha);
    if (engine::SceneObject& o = buy.object(); o.image) o.image->color = lit ? kWhite : kUnlitButton;
}

ecs::World& W() { return GameWorld(); }
bool TrainingOff() { return DataGame::Use && DataGame::Use->trainingOff; }
std::string Tr(const std::string& key) { return GameLocalization().translate(key); }

template <class List>
auto At(const List& list, std::size_t i) -> decltype(list[i]) {
    // An index past the end yields a value-initialised element, null for pointers, and the static
    // keeps the returned reference valid. A negative int cast to size_t becomes huge and ends here
    // too.
    static const std::remove_cvref_t<decltype(list[i])> none{};
    return i < list.size() ? list[i] : none;
}

void SetText(engine::SceneObject* o, const std::string& text) {
    if (o && o->text) o->text->text = text;
}

MonoButtonTrue* ButtonAt(const ComponentChiefWorld& c, std::size_t i) {
    return c.monoButtons ? At(c.monoButtons->buttons, i) : nullptr;
}

// Every object from `o` down, depth first.
void ForEachBelow(engine::SceneObject& o, const std::function<void(engine::SceneObject&)>& visit) {
    visit(o);
    for (std::size_t i = 0; i < o.childCount(); ++i) ForEachBelow(*o.child(i), visit);
}

} // namespace

// ---- access ----

ComponentChiefWorld* ChiefWorld_AI::Map() const {
    // The component can outlive its banner, and its widget pointers lead into the banner, so both
    // must exist before the map counts as open.
    ComponentChiefWorld* c = W().get<ComponentChiefWorld>(entity);
    return c && W().exists(c->eBunner) ? c : nullptr;
}

// The actor's shelf pointer leads into the banner; going through Map() keeps it from being used
// once the banner is gone.
MonoShelfWorld* ChiefWorld_AI::Shelf() const { return Map() ? actor->monoShelfWorld : nullptr; }

// ---- set-up ----

void ChiefWorld_AI::Setup(ecs::Entity e) {
    entity = e;
    ComponentAI& cAI = *W().get<ComponentAI>(e);
    // Wraps a static coroutine in the factory form the scheduler takes. The routines get the
    // object as a plain argument, since a coroutine that captured it in a lambda would depend on
    // that lambda staying alive.
    auto beh = [this](ecs::Routine (*f)(ChiefWorld_AI*)) -> BehaviourFactory {
        return [this, f](ecs::Entity, ecs::Entity, T) { return f(this); };
    };
    UtilsProcessor::AddBehaviour(cAI, UtilsProcessor::MakeBehaviour(T::AI_Init, {}, beh(Init), false));
    UtilsProcessor::AddBehaviour(cAI, UtilsProcessor::MakeBehaviour(T::AI_Move, {}, beh(Move), true));
    UtilsProcessor::AddBehaviour(cAI, UtilsProcessor::MakeBehaviour(T::AI_Buy, {}, beh(Buy), false));
    UtilsProcessor::AddBehaviour(cAI, UtilsProcessor::MakeBehaviour(T::AI_Release, {}, beh(Release), false));
    cAI.handleStarter = W().run(Start(this), e);
    // The captured entity is tested before the object is touched, so a press after the entity has
    // gone does nothing.
    actor->monoButtonTrue->action = [this, e] {
        if (W().exists(e)) OpenMap();
    };
    WatchButtonVisibility();
}

ecs::Routine ChiefWorld_AI::Start(ChiefWorld_AI* self) {
    // Goes through all the regions with false first, so that only the current one is left on
    // whatever the scene started with.
    for (int r = 0; r < int(ChiefWorld_Actor::kRegions); ++r) self->actor->setting->GoRegionOn(r, false);
    self->actor->setting->GoRegionOn(DataRegion::Use->iRegion, true);
    co_await ecs::NextFrame{};
}

// ---- the map button ----

void ChiefWorld_AI::ShowButton(bool show) { actor->monoButtonTrue->Show(show); }

void ChiefWorld_AI::WatchButtonVisibility() {
    const ecs::Entity e = entity;
    // The watcher's id is not kept, so it is never removed here; the entity test is what silences
    // it once the map's entity is gone.
    W().watch(UtilityChief::StateGame, [this, e](int key) {
        // The tutorial shows and hides the button itself until it is over.
        if (!W().exists(e) || !TrainingOff()) return;
        // Cancels a show still waiting from an earlier change. Without this, a state that goes to
        // None and straight on to another would bring the button back in the middle of that other
        // state.
        W().stop(pendingShow_);
        if (key != Tag::GlobalState_None) {
            ShowButton(false);
            return;
        }
        pendingShow_ = W().delay(ChiefWorld_Const::buttonShowDelay, [this, e] {
            if (W().exists(e)) ShowButton(true);
        });
    });
}

// ---- opening ----

void ChiefWorld_AI::OpenMap() {
    if (W().has<ComponentChiefWorld>(entity)) return; // open already
    // The map opens neither over itself nor while another window stops play.
    if (WindowStack::IsOpen(kBannerId) || WindowStack::StopsPlay()) return;
    const ecs::Entity banner = StaticBanners::CreateBanner(kBannerId, false);
    const BannerParts parts = BannerParts::Of(banner);
    // All the parts are checked before the window is entered in the stack and the component is
    // added, so an incomplete banner is released with nothing else to undo.
    if (!parts.object || !parts.buttons || !parts.go || !parts.png || !parts.txtTrue) {
        if (W().exists(banner)) W().release(banner);
        return;
    }
    WindowStack::Open(banner, kBannerId);
    ComponentChiefWorld& c = W().add<ComponentChiefWorld>(entity);
    c.eBunner = banner;
    c.monoButtons = parts.buttons;
    c.monoGo = parts.go;
    c.monoPng = parts.png;
    c.monoTxtTrue = parts.txtTrue;
    // SetUpdRegion moves this label to 0 for an owned region, so the original position is kept
    // here to be put back for the others.
    if (engine::SceneObject* price = At(c.monoTxtTrue->txtButtons, 0)) c.priceLabelX = price->localPosition.x;
    actor->monoShelfWorld = nullptr;
    ForEachBelow(*parts.object, [this](engine::SceneObject& o) {
        // The first shelf met going down from the banner is taken; later ones are ignored.
        if (!actor->monoShelfWorld) actor->monoShelfWorld = o.script<MonoShelfWorld>();
    });
    c.monoButtons->Show(true);
    c.monoGo->ShowAllGO(true);
    c.monoPng->LetsShow(true);
    c.monoTxtTrue->Show(true);

    const auto& panels = c.monoGo->goList;
    // Stops at the shorter of the two lists: 4 panels with 3 scrollbar positions would give 3
    // regions.
    for (std::size_t i = 0; i < panels.size() && i < ChiefWorld_Const::shelfScrollbarPos.size(); ++i) {
        engine::SceneObject* panel = panels[i];
        MonoTxtTrue* txt = panel ? panel->script<MonoTxtTrue>() : nullptr;
        if (txt) {
            // Each region has its own name and line; a key followed by the index read "District 0".
            const std::string n = std::to_string(i);
            SetText(At(txt->headers, 0), Tr("txt_region_name_" + n));
            SetText(At(txt->descriptions, 0), Tr("txt_region_description_" + n));
            SetText(At(txt->descriptions, 1), Tr("txt_region_bonus"));
            SetText(At(txt->descriptions, 2), "x" + DataValueUtils::BigIntToString(DataConstants::arrMultiToProfit[i]));
            txt->Show(true);
        }
        // An entry is added even when the panel is null, so that a position in regionWorld is
        // always the region's index.
        c.regionWorld.push_back(
            {int(i), panel ? panel->script<MonoPng>() : nullptr, ChiefWorld_Const::shelfScrollbarPos[i]});
    }

    const ecs::Entity e = entity;
    // Actions are bound when the growth ends, not before. The map may have gone by then, hence the
    // test of both entity and Map().
    StaticBanners::Grow(banner, StaticBanners::kGrowSeconds, [this, e] {
        if (W().exists(e) && Map()) BindButtons();
    });
    WatchButtons();
    // Comes after the component is filled, because Init reads the regions and buttons from it.
    UtilsProcessor::EnableBeh(entity, T::AI_Init);
}

void ChiefWorld_AI::BindButtons() {
    // Map() must not be null here; the caller has just tested it. The reference serves this call
    // alone, and the actions look the map up again when pressed.
    ComponentChiefWorld& c = *Map();
    const ecs::Entity e = entity;
    auto bind = [&c](std::size_t i, std::function<void()> action) {
        if (MonoButtonTrue* b = ButtonAt(c, i)) b->action = std::move(action);
    };
    bind(kClose, [this, e] {
        ComponentChiefWorld* map = Map();
        // The purchase finishes its reset of the city before play may resume.
        if (!map || UtilsProcessor::IsRunningBehaviour(e, T::AI_Buy)) return;
        for (MonoButtonTrue* b : map->monoButtons->buttons)
            if (b) b->action = nullptr;
        // The window leaves the stack before the shrinking starts, while the component stays until
        // AI_Release has cleaned up.
        WindowStack::Close(map->eBunner);
        StaticBanners::ShrinkAndRelease(map->eBunner, StaticBanners::kGrowSeconds,
                                        [e] { UtilsProcessor::EnableBeh(e, T::AI_Release); });
    });
    // Needs no test of price or state, because Buy makes its own before changing anything.
    bind(kBuy, [e] { UtilsProcessor::EnableBeh(e, T::AI_Buy); });
    auto step = [this, e](int by) {
        return [this, e, by] {
            ComponentChiefWorld* map = Map();
            if (!map || UtilsProcessor::IsRunningBehaviour(e, T::AI_Buy)) return;
            // The index is set before Move is enabled, since Move takes its target from it. The
            // watchers of the two arrows follow the same index.
            map->Index(map->Index() + by);
            UtilsProcessor::EnableBeh(e, T::AI_Move);
        };
    };
    bind(kPrevious, step(-1));
    bind(kNext, step(+1));
}

void ChiefWorld_AI::WatchButtons() {
    ComponentChiefWorld& c = *W().get<ComponentChiefWorld>(entity);
    // -1: the map is closed, nothing to follow.
    auto index = [this] {
        ComponentChiefWorld* map = Map();
        return map ? map->Index() : -1;
    };
    // The ids are collected in the component so that Release can end the watchers with the map. At
    // index 0 there is nothing before, so the previous arrow goes dark.
    c.watchers.push_back(W().watch(index, [this](int i) {
        if (ComponentChiefWorld* map = Map(); map && i >= 0)
            if (MonoButtonTrue* b = ButtonAt(*map, kPrevious)) b->Interactable(i != 0);
    }));
    // With 3 regions the next arrow goes dark at index 2, where 2 + 1 equals the size.
    c.watchers.push_back(W().watch(index, [this](int i) {
        if (ComponentChiefWorld* map = Map(); map && i >= 0)
            if (MonoButtonTrue* b = ButtonAt(*map, kNext)) b->Interactable(i + 1 != int(map->regionWorld.size()));
    }));
    // The buy button follows the balance while the map is open.
    c.watchers.push_back(
        W().watch([] { return DataGame::Use ? DataGame::Use->curMoney : BigInteger(0); },
                  [this](const BigInteger&) {
                      // Refreshes the region in view alone; the others are brought up to date when
                      // Move reaches them.
                      if (ComponentChiefWorld* map = Map(); map && !map->regionWorld.empty())
                          SetUpdRegion(map->regionWorld[std::size_t(map->Index())]);
                  },
                  [](const BigInteger& a, const BigInteger& b) { return EqualityBigInteger::Equals(a, b); }));
}

// ---- panels and points ----

void ChiefWorld_AI::SetUpdRegion(const RegionWorld& region) {
    ComponentChiefWorld* c = Map();
    if (!c || !DataRegion::Use || !DataGame::Use) return;
    // All looks are switched off first, so the one chosen by the state below is the only one left
    // showing.
    if (region.monoPng)
        for (engine::SceneObject* look : region.monoPng->images)
            if (look) WidgetParts::SetImageEnabled(*look, false);
    auto showLook = [&region](std::size_t look) {
        if (engine::SceneObject* o = region.monoPng ? At(region.monoPng->images, look) : nullptr)
            WidgetParts::SetImageEnabled(*o, true);
    };
    const std::size_t i = std::size_t(region.index);
    MonoButtonTrue* buy = ButtonAt(*c, kBuy);
    const StateRegion state = At(DataRegion::Use->listStateRegion, i);
    // A region already held has no price left to pay: its button says so, without the coin, in
    // the middle.
    const bool owned = state == StateRegion::enable;
    engine::SceneObject* price = At(c->monoTxtTrue->txtButtons, 0);
    // The price label, the Buy button and the state text belong to the banner and not to the
    // panel, so they show whichever region was passed last.
    SetText(price, owned ? Tr("txt_region_owned") : DataValueUtils::BigIntToString(DataConstants::arrCostRegion[i].Price()));
    if (price) price->localPosition.x = owned ? 0 : c->priceLabelX;
    if (buy && buy->iconInButton) WidgetParts::SetImageEnabled(*buy->iconInButton, !owned);
    std::string stateText;
    switch (state) {
    case StateRegion::enable:
        showLook(kLookBought);
        if (buy) buy->Interactable(false);
        stateText = Tr("txt_region_state_on");
        break;
    case StateRegion::can:
        showLook(kLookCan);
        // The one state in which the balance matters, and the reason a change of money has to call
        // this method again.
        if (buy) buy->Interactable(RegionPurchase::CanBuy(*DataRegion::Use, DataGame::Use->curMoney, region.index));
        stateText = Tr("txt_region_state_can");
        break;
    case StateRegion::off:
        showLook(kLookLocked);
        if (buy) buy->Interactable(false);
        stateText = Tr("txt_region_state_off");
        break;
    }
    if (buy) ShowUnlit(*buy);
    SetText(At(c->monoTxtTrue->descriptions, 0), stateText);
}

void ChiefWorld_AI::EnablePointRegion(int index) {
    ComponentChiefWorld* c = Map();
    if (!c) return;
    // Ends the growth of the earlier point before the reset, so that it cannot go on resizing a
    // point just set back to normal.
    Ut::RemoveBuffer(c->pointGrow);
    const auto& points = c->monoPng->images;
    for (engine::SceneObject* p : points) {
        if (!p) continue;
        p->localScale = {1, 1};
        p->setColor(kWhite);
    }
    // A negative index or one past the list selects no point, and all of them stay white at normal
    // size.
    engine::SceneObject* point = index >= 0 ? At(points, std::size_t(index)) : nullptr;
    if (!point) return;
    // The finishing callback keeps the id and the banner entity instead of the pointer, because
    // the banner can be released while the point still grows; it then finds no object and returns.
    const engine::ObjectId id = point->id();
    const ecs::Entity banner = c->eBunner;
    c->pointGrow = Ut::AddBufferResizeObjectUp(point, {ChiefWorld_Const::pointScale, ChiefWorld_Const::pointScale},
                                               ChiefWorld_Const::pointGrowSeconds, [banner, id] {
                                                   engine::SceneObject* o = EntityObjects::Object(banner);
                                                   if (!o) return;
                                                   ForEachBelow(*o, [id](engine::SceneObject& p) {
                                                       if (p.id() == id) p.setColor(kGreen);
                                                   });
                                               });
}

// ---- behaviours ----

ecs::Routine ChiefWorld_AI::Init(ChiefWorld_AI* self) {
    if (ComponentChiefWorld* c = self->Map()) {
        if (MonoButtonTrue* previous = ButtonAt(*c, kPrevious)) previous->Interactable(false);
        const int current = DataRegion::Use->iRegion;
        for (const RegionWorld& r : c->regionWorld) self->SetUpdRegion(r);
        c->Index(current);
        // Repeated for the current region because the loop above left the shared price, button and
        // state text on the last one.
        if (!c->regionWorld.empty()) self->SetUpdRegion(c->regionWorld[std::size_t(c->Index())]);
        self->EnablePointRegion(current);
        // Jumps straight to the current region's position; sliding is left to Move.
        if (MonoShelfWorld* shelf = self->Shelf())
            shelf->SetScrollbarValue(At(ChiefWorld_Const::shelfScrollbarPos, std::size_t(c->Index())));
    }
    co_await ecs::NextFrame{};
}

ecs::Routine ChiefWorld_AI::Move(ChiefWorld_AI* self) {
    ComponentChiefWorld* c = self->Map();
    if (!c || c->regionWorld.empty()) co_return;
    const int index = c->Index();
    const float target = c->regionWorld[std::size_t(index)].posPanel_thisRegion;
    self->SetUpdRegion(c->regionWorld[std::size_t(index)]);
    self->EnablePointRegion(index);
    MonoShelfWorld* shelf = self->Shelf();
    // Without a shelf the panel and the point have still been updated; only the slide is dropped.
    if (!shelf) co_return;
    // Left while at or before the target, else right while at or past it; either way the
    // slide ends on the first frame past the target.
    const bool left = shelf->ScrollbarValue() < target;
    for (;;) {
        // Looked up again on each pass, since the map can close between two frames.
        if (!(shelf = self->Shelf())) co_return;
        const float value = shelf->ScrollbarValue();
        if (left ? value > target : value < target) co_return;
        // Scaled by the frame time, so the slide covers the same distance in a second at 30 frames
        // as at 60.
        const float step = ChiefWorld_Const::shelfSpeed * W().time().delta;
        // MoveShelf gets a negative step when the scrollbar value has to rise towards the target,
        // and a positive one when it has to fall.
        shelf->MoveShelf(left ? -step : step);
        co_await ecs::NextFrame{};
    }
}

ecs::Routine ChiefWorld_AI::Buy(ChiefWorld_AI* self) {
    ComponentChiefWorld* c = self->Map();
    DataRegion* region = DataRegion::Use.get();
    DataGame* game = DataGame::Use.get();
    if (!c || !region || !game) co_return;
    const int index = c->Index();
    // Decides on the balance at this moment, since the button's look may be older than the last
    // change of money.
    if (!RegionPurchase::CanBuy(*region, game->curMoney, index)) co_return;

    // The city is cleared for the new region first; the records change only after, all in one
    // step with both saves, so an app paused meanwhile keeps the old region whole.
    std::vector<Building_Actor*> bought;
    // Gathered before the purchase, so the list holds the zones that were owned when the button
    // was pressed.
    for (Building_Actor* b : ID::listBuilding_Actor)
        if (b->param && b->param->onBildingZone) bought.push_back(b);
    for (Building_Actor* b : bought) b->building_AI->HideAnimBilding();
    self->actor->setting->GoRegionOn(region->iRegion, false);
    // The scenery moves on by one from the current region and does not use the index, so it relies
    // on regions being bought in order.
    self->actor->setting->GoRegionOn(region->iRegion + 1, true);
    // Copied out so that the test after the wait does not have to read the object, which may have
    // gone with its entity.
    const ecs::Entity e = self->entity;
    co_await ecs::WaitSeconds{0.3};
    // The records are taken afresh from here on; the pointers from before the wait are not used
    // again.
    if (!W().exists(e) || !DataRegion::Use || !DataGame::Use) co_return;

    // Kept because a successful purchase moves iRegion, while a refused one needs the old value to
    // put the scenery back.
    const int before = DataRegion::Use->iRegion;
    // Can still refuse, for instance when the money was spent during the wait; then no event is
    // sent and no save is asked for.
    if (!RegionPurchase::Buy(*DataRegion::Use, *DataGame::Use, index)) {
        self->actor->setting->GoRegionOn(before + 1, false);
        self->actor->setting->GoRegionOn(before, true);
        co_return;
    }
    const int now = DataRegion::Use->iRegion;
    DataMetrica::SendMetricaEvent_BuyRegion(now, DataGame::Use->moneyGangsters.ValMoneyGangsters());
    DataMetrica::SendSocialAppEvent("fb_mobile_level_achieved", now);
    // Buildings whose zone was bought: their working animation goes, the bar look follows.
    for (Building_Actor* b : ID::listBuilding_Actor) {
        // Walks the live list and uses the gathered pointers for comparison alone, so a building
        // destroyed during the wait is never dereferenced.
        if (std::find(bought.begin(), bought.end(), b) == bought.end()) continue;
        b->monoBuilding->ArmatureOnWork(false);
        b->building_AI->BarGetCoinGreen();
    }
    if (ComponentChiefWorld* map = self->Map(); map && std::size_t(index) < map->regionWorld.size())
        self->SetUpdRegion(map->regionWorld[std::size_t(index)]);
    // Both records change: the saver writes them as one at the end of this frame.
    if (ID::monoAutoSave) ID::monoAutoSave->Changed();
    // Buy counts as running for one more frame, which keeps closing and paging refused until then.
    co_await ecs::NextFrame{};
}

ecs::Routine ChiefWorld_AI::Release(ChiefWorld_AI* self) {
    // Reads the component directly and not through Map(), so the clean-up also runs when the
    // banner has already gone.
    ComponentChiefWorld* c = W().get<ComponentChiefWorld>(self->entity);
    if (c) {
        c->Index(DataRegion::Use ? DataRegion::Use->iRegion : 0);
        if (MonoShelfWorld* shelf = self->Shelf())
            shelf->SetScrollbarValue(At(ChiefWorld_Const::shelfScrollbarPos, std::size_t(c->Index())));
        // The watchers hold this object and would go on polling after the map has closed if they
        // were not removed here.
        for (ecs::WatcherId id : c->watchers) W().watchers().unwatch(id);
        c->watchers.clear();
        if (W().exists(c->eBunner)) W().release(c->eBunner);
    }
    // The shelf was part of the banner just released, so the pointer must not stay behind.
    self->actor->monoShelfWorld = nullptr;
    const ecs::Entity e = self->entity;
    co_await ecs::NextFrame{};
    // Removed a frame after the banner; until then OpenMap still finds the component and refuses
    // to open a second map.
    if (W().exists(e)) W().remove<ComponentChiefWorld>(e);
}
