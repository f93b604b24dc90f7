/*
 * Fills the shop panel's shelf with item views for the open tab. ModelShopAI() starts the opening
 * routine and registers two behaviours, one returning to the default tab and one showing a newly
 * chosen tab. Each routine marks the tab, creates its views, waits a frame and then sizes the
 * shelf, which is when the views become visible. The open tab and the list of views live in
 * ComponentShop on the panel entity, and that component is fetched again after a wait because the
 * panel may have been released.
 */
#include "shop/ModelShopAI.h"

#include "core/ComponentAI.h"
#include "core/EntityObjects.h"
#include "core/GameWorld.h"
#include "core/UtilsProcessor.h"
#include "economy/DataShop.h"
#include "platform/ecs/World.h"
#include "platform/engine/Scene.h"
#include "services/ServiceLog.h"
#include "shop/ComponentShop.h"
#include "shop/ModelShopActor.h"
#include "shop/MonoBookmarkObserver.h"
#include "shop/ShopItemMono.h"
#include "ui/banners/MonoGo.h"
#include "ui/banners/MonoGridLayout.h"
#include "ui/banners/StaticBanners.h"

#include <cmath>

namespace {

constexpr const char* kItemView = "mono itemShop";
constexpr double kStartDelay = 0.1;
constexpr int kTabCount = 5;
// A cap for one tab of a single list: an offer of 12 items makes 10 views.
constexpr size_t kTabViews = 10;
constexpr engine::Vec2 kShelfScale{1.32f, 1.1f};

ecs::World& W() { return GameWorld(); }

engine::SceneObject* Panel(ecs::Entity panel) { return EntityObjects::Object(panel); }

ModelShopActor* Actor(ecs::Entity panel) {
    engine::SceneObject* o = Panel(panel);
    return o ? o->script<ModelShopActor>() : nullptr;
}

// Entry 0 of goList is not a tab, so tab 0 is entry 1 and tab 4 is entry 5. A shorter list, or an
// empty entry, gives null.
MonoBookmarkObserver* Tab(ecs::Entity panel, int tab) {
    engine::SceneObject* o = Panel(panel);
    MonoGo* go = o ? o->script<MonoGo>() : nullptr;
    const size_t index = size_t(tab) + 1;
    if (!go || index >= go->goList.size() || !go->goList[index]) return nullptr;
    return go->goList[index]->script<MonoBookmarkObserver>();
}

ShopItemMono* View(ecs::Entity item) {
    engine::SceneObject* o = EntityObjects::Object(item);
    return o ? o->script<ShopItemMono>() : nullptr;
}

// A view of item `first` of the offer `offer` of `list`, in `currency`.
void AddView(ecs::Entity panel, int list, int currency, const std::vector<int>& offer, int first) {
    // Creation and lookup are tested together: without a panel, a shelf or the script there is no
    // view to fill.
    ShopItemMono* view = View(AI::ModelShop::CreateItem(panel));
    if (!view) return;
    view->tListItems = list;
    view->tMoney = currency;
    view->indexs = offer;
    view->indexItem = first;
}

// Fills tab `tab` (0 to 4) and answers how many views its shelf is sized for.
int FillTab(ecs::Entity panel, int tab) {
    if (tab == 0) {
        AI::ModelShop::Set0Bookmark(panel);
        // Tab 0 mixes three lists with at most one view from each. The shelf is sized for three
        // even when an offer is empty and fewer views were made.
        return 3;
    }
    // Tabs 1 to 4 show lists 0 to 3, as tab 0 is the mixed one.
    const int list = tab - 1;
    const std::vector<int> offer = DataShop::SetItem(list);
    int made = 0;
    for (size_t i = 0; i < offer.size() && i < kTabViews; ++i, ++made)
        AddView(panel, list, DataShop::CurrencyOfList(list), offer, offer[i]);
    return made;
}

ecs::Routine Starter(ecs::Entity panel) {
    co_await ecs::WaitSeconds{kStartDelay};
    ComponentShop* shop = W().get<ComponentShop>(panel);
    if (!shop) co_return;
    // The opening routine starts from an empty shelf, so views left in the list are not shown
    // beside the new ones.
    shop->ClearEnts();
    shop->bookmarkActive = 0;
    AI::ModelShop::SelectTab(panel, 0);
    AI::ModelShop::Set0Bookmark(panel);
    co_await ecs::NextFrame{};
    AI::ModelShop::SetSizeShel(panel, 3);
}

ecs::Routine BookmarkDefault(ecs::Entity panel) {
    co_await ecs::WaitSeconds{kStartDelay};
    ComponentShop* shop = W().get<ComponentShop>(panel);
    // The player may have moved to another tab during the wait; the default views must not be
    // added to that tab's shelf.
    if (!shop || shop->bookmarkActive != 0) co_return;
    AI::ModelShop::SelectTab(panel, 0);
    AI::ModelShop::Set0Bookmark(panel);
    co_await ecs::NextFrame{};
    AI::ModelShop::SetSizeShel(panel, 3);
}

ecs::Routine NewBookmark(ecs::Entity panel) {
    ServiceLog(" AI_ShopNewBookmark");
    ComponentShop* shop = W().get<ComponentShop>(panel);
    if (!shop) co_return;
    // Copied before the wait, so the tab marked and the tab filled are the same one. A value
    // outside 0 to 4 adds nothing.
    const int tab = shop->bookmarkActive;
    if (tab < 0 || tab >= kTabCount) co_return;
    AI::ModelShop::SelectTab(panel, tab);
    const int count = FillTab(panel, tab);
    co_await ecs::NextFrame{};
    AI::ModelShop::SetSizeShel(panel, count);
}

Behaviour Named(TypeEnumAI name, ecs::Routine (*routine)(ecs::Entity)) {
    Behaviour b;
    b.name = name;
    // Behaviours are called with three arguments, but these routines need only the entity that
    // owns them; the other two are dropped.
    b.behaviour = [routine](ecs::Entity e, ecs::Entity, TypeEnumAI) { return routine(e); };
    return b;
}

} // namespace

namespace AI {

namespace ModelShop {

// Gives kNoEntity without the panel's component, its actor, a first shelf or the prefab. The new
// view goes into entsItems, and from there the panel owns and releases it.
ecs::Entity CreateItem(ecs::Entity panel) {
    ComponentShop* shop = W().get<ComponentShop>(panel);
    ModelShopActor* actor = Actor(panel);
    if (!shop || !actor || actor->storeShelf.empty() || !actor->storeShelf[0]) return ecs::kNoEntity;
    engine::SceneObject& shelf = *actor->storeShelf[0];
    const ecs::Entity item = EntityObjects::Spawn(kItemView, StaticBanners::BannerPosition(), false);
    engine::SceneObject* view = EntityObjects::Object(item);
    if (!view) {
        ServiceLog(std::string("shop: the item view ") + kItemView + " is missing");
        return ecs::kNoEntity;
    }
    // Taken before the view joins the list: the first view gets place 0 of 1, the second place 1
    // of 2.
    const int index = int(shop->entsItems.size());
    if (MonoGridLayout* grid = shelf.script<MonoGridLayout>())
        grid->Place(*view, index, index + 1);
    else if (engine::Scene* scene = shelf.scene())
        scene->setParent(*view, &shelf, false);
    // Out of sight until the shelf is sized.
    view->localScale = {0, 0};
    shop->entsItems.push_back(item);
    if (ShopItemMono* mono = view->script<ShopItemMono>()) mono->cShop = panel;
    return item;
}

void Set0Bookmark(ecs::Entity panel) {
    // One view per list, showing the first item, though the view keeps the whole offer. The
    // currencies do not follow the list numbers: list 0 uses 0, list 1 uses 2 and list 2 uses 1.
    if (const std::vector<int> offer = DataShop::SetItem(0); !offer.empty()) AddView(panel, 0, 0, offer, offer[0]);
    if (const std::vector<int> offer = DataShop::SetItem(1); !offer.empty()) AddView(panel, 1, 2, offer, offer[0]);
    // List 2 always has its repeatable boosts on offer.
    if (const std::vector<int> offer = DataShop::SetItem(2); !offer.empty()) AddView(panel, 2, 1, offer, offer[0]);
}

// The rounding moves the height in steps of 500. Three views give 1.2, rounded to 1, so 1250; four
// give 1.6, rounded to 2, so 1750; ten give 4, so 2750.
float ContentHeight(int count) { return 750.0f + 500.0f * float(std::lround(count * 0.4)); }

// The count sets only the height of the content. Scaling and switching on apply to each view in
// the list, whatever the count says.
void SetSizeShel(ecs::Entity panel, int count) {
    ComponentShop* shop = W().get<ComponentShop>(panel);
    if (!shop) return;
    for (ecs::Entity item : shop->entsItems)
        if (engine::SceneObject* view = EntityObjects::Object(item)) {
            view->localScale = kShelfScale;
            view->setActive(true);
        }
    if (ModelShopActor* actor = Actor(panel)) actor->SetContentHeight(ContentHeight(count));
}

void CloseGaps(ecs::Entity panel) {
    ComponentShop* shop = W().get<ComponentShop>(panel);
    if (!shop) return;
    int place = 0;
    for (ecs::Entity item : shop->entsItems) {
        engine::SceneObject* view = EntityObjects::Object(item);
        // A hidden view takes no place. With three views and the middle one hidden, the third
        // moves from place 2 to place 1.
        if (!view || !view->activeSelf()) continue;
        MonoGridLayout* grid = view->parent() ? view->parent()->script<MonoGridLayout>() : nullptr;
        if (!grid) continue;
        grid->Place(*view, place, place + 1);
        view->localScale = kShelfScale;
        ++place;
    }
}

// Switches one tab on and leaves the others as they are; UnselectTabs() is the call that switches
// them off.
void SelectTab(ecs::Entity panel, int tab) {
    if (MonoBookmarkObserver* observer = Tab(panel, tab)) observer->onButton(true);
}

void UnselectTabs(ecs::Entity panel) {
    for (int tab = 0; tab < kTabCount; ++tab)
        if (MonoBookmarkObserver* observer = Tab(panel, tab)) observer->onButton(false);
}

} // namespace ModelShop

void ModelShopAI(ecs::Entity entity) {
    ComponentAI& cAI = W().add<ComponentAI>(entity);
    // The opening routine is run directly rather than registered as a behaviour, and its handle is
    // kept in the component.
    cAI.handleStarter = W().run(Starter(entity), entity);
    UtilsProcessor::AddBehaviour(cAI, Named(TypeEnumAI::AI_ShopBookmarkDefault, BookmarkDefault));
    UtilsProcessor::AddBehaviour(cAI, Named(TypeEnumAI::AI_ShopNewBookmark, NewBookmark));
}

} // namespace AI
