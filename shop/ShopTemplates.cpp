#include "core/ComponentAI.h"
#include "core/EntityObjects.h"
#include "core/GameWorld.h"
#include "core/ID.h"
#include "core/IDForTraining.h"
#include "core/Model.h"
#include "core/WindowStack.h"
#include "core/UtilsProcessor.h"
#include "platform/ecs/World.h"
#include "shop/ComponentShop.h"
#include "shop/ModelShopAI.h"
#include "shop/ModelShopActor.h"
#include "shop/MonoBookmarkObserver.h"
#include "ui/banners/MonoGo.h"
#include "ui/banners/StaticBanners.h"
#include "ui/buttons/MenuWindowButton.h"
#include "ui/buttons/MonoUIButtonNoSignals.h"

#include <functional>

namespace {

constexpr int kTabCount = 5;
constexpr int kFreeCrystalTab = 4;

ecs::World& W() { return GameWorld(); }

MonoGo* Objects(ecs::Entity panel) {
    engine::SceneObject* o = EntityObjects::Object(panel);
    return o ? o->script<MonoGo>() : nullptr;
}

// The panel's close control: object 0 of its object list.
MonoUIButtonNoSignals* CloseControl(ecs::Entity panel) {
    MonoGo* go = Objects(panel);
    if (!go || go->goList.empty() || !go->goList[0]) return nullptr;
    go->goList[0]->setActive(true);
    return go->goList[0]->script<MonoUIButtonNoSignals>();
}

void ClearClose(ecs::Entity panel) {
    if (MonoUIButtonNoSignals* close = CloseControl(panel)) close->legat = nullptr;
}

// The shop button's close: after 0.03 s the handler goes and play resumes, 0.03 s later the
// panel shrinks away.
void BindShopClose(ecs::Entity panel) {
    MonoUIButtonNoSignals* close = CloseControl(panel);
    if (!close) return;
    close->legat = [panel](ecs::Entity, ecs::Entity) {
        W().delay(0.03, [panel] {
            if (!W().exists(panel)) return;
            ClearClose(panel);
            WindowStack::Close(panel);
            W().delay(0.03, [panel] { StaticBanners::ShrinkAndRelease(panel, StaticBanners::kGrowSeconds); });
        });
    };
}

// The crystal button's close: after 0.15 s the handler goes and the panel shrinks; play resumes
// when it has gone.
void BindShopMoneyClose(ecs::Entity panel) {
    MonoUIButtonNoSignals* close = CloseControl(panel);
    if (!close) return;
    close->legat = [panel](ecs::Entity, ecs::Entity) {
        W().delay(0.15, [panel] {
            if (!W().exists(panel)) return;
            ClearClose(panel);
            StaticBanners::ShrinkAndRelease(panel, StaticBanners::kGrowSeconds, [panel] { WindowStack::Close(panel); });
        });
    };
}

// Opens tab `tab` as a tab press does: every mark cleared, the shelf emptied, the tab filled.
void OpenTab(ecs::Entity panel, int tab) {
    ComponentShop* shop = W().get<ComponentShop>(panel);
    if (!shop) return;
    AI::ModelShop::UnselectTabs(panel);
    shop->bookmarkActive = tab;
    shop->ClearEnts();
    UtilsProcessor::EnableBeh(panel, TypeEnumAI::AI_ShopNewBookmark);
}

// Once the panel's start routine has filled tab 0, the free-crystal tab.
ecs::Routine OpenFreeCrystalTab(ecs::Entity panel) {
    co_await ecs::WaitUntil{[panel] {
        const ComponentAI* ai = W().get<ComponentAI>(panel);
        return !ai || !W().isRunning(ai->handleStarter);
    }};
    if (W().exists(panel)) OpenTab(panel, kFreeCrystalTab);
}

// The main-screen button that opens the shop on tab 0.
void ButtonShop(ecs::Entity e) {
    IDForTraining::entButtonShop = e;
    MenuWindowButton::Bind(e, {"Model Shop", "Shop", {}, BindShopClose});
}

// The main-screen crystal button: the shop on its free-crystal tab.
void ButtonShopMoney(ecs::Entity e) {
    IDForTraining::entButtonShopMoney = e;
    MenuWindowButton::Bind(e,
                           {"Model Shop", "Shop", [](ecs::Entity panel) { W().run(OpenFreeCrystalTab(panel), panel); },
                            BindShopMoneyClose});
}

// The shop panel: its tabs on objects 1 to 5 of its object list.
void Shop(ecs::Entity e) {
    ID::entityShop = e;
    engine::SceneObject* object = EntityObjects::Object(e);
    ID::ActorModelShop = object ? object->script<ModelShopActor>() : nullptr;
    W().add<ComponentShop>(e);
    if (MonoGo* go = Objects(e)) go->ShowAllGO(true);
    for (int tab = 0; tab < kTabCount; ++tab) {
        MonoGo* go = Objects(e);
        const size_t index = size_t(tab) + 1;
        if (!go || index >= go->goList.size() || !go->goList[index]) continue;
        if (auto* observer = go->goList[index]->script<MonoBookmarkObserver>())
            observer->legat = [e, tab](ecs::Entity, ecs::Entity) { OpenTab(e, tab); };
    }
    AI::ModelShopAI(e);
}

const Model::Registration buttonRegistration{"ButtonShop", ButtonShop};
const Model::Registration moneyButtonRegistration{"ButtonShopMoney", ButtonShopMoney};
const Model::Registration panelRegistration{"Shop", Shop};

} // namespace
