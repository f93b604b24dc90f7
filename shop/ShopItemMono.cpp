/*
 * Runs one item card on the shop shelf, from its first showing to its purchase. The card finds its
 * button, text and picture parts on waking, then waits one routine pass so that its creator can
 * fill in the list, item, currency and panel. After that it takes one of two paths: the
 * free-crystal card asks for an advert and pays out in the callback, while a priced card is
 * redrawn through a watcher on its index and has a second watcher on whether its price can be
 * paid. Bought counts and crystals live in the shared game record, so the card holds only what it
 * displays.
 */
#include "shop/ShopItemMono.h"

#include "characters/visitors/Visitor.h"
#include "core/GameWorld.h"
#include "core/ID.h"
#include "core/Tag.h"
#include "core/UtilityChief.h"
#include "core/UtilsProcessor.h"
#include "economy/DataGame.h"
#include "economy/DataShop.h"
#include "economy/DataValueUtils.h"
#include "economy/OnOffLineAutoSave_Mono.h"
#include "economy/Ut_Buy.h"
#include "platform/ecs/World.h"
#include "platform/engine/Fields.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/ScriptTypes.h"
#include "services/analytics/DataMetrica.h"
#include "shop/ComponentShop.h"
#include "shop/ModelShopAI.h"
#include "ui/banners/BannerParts.h"
#include "ui/banners/MonoPng.h"
#include "ui/buttons/MonoButtonTrue.h"
#include "ui/buttons/WidgetParts.h"
#include "ui/texts/MonoTxt.h"
#include "ui/texts/TimeSkipPreview.h"

namespace {
const bool registered = engine::registerScript<ShopItemMono>("ShopItemMono");

constexpr int kFreeCrystalList = 3, kFreeCrystalItem = 0;
constexpr int kAdCurrency = 4;
constexpr std::uint64_t kFreeCrystals = 10;
constexpr int kFreeCrystalUses = 5;
constexpr double kAdDelay = 0.25;

ecs::World& W() { return GameWorld(); }

// Null for a list or index out of range, negatives included; callers test for it and leave the
// card as it was.
const ShopItem* Item(int list, int index) {
    if (list < 0 || list >= int(DataShop::allShopItemsVersion.size())) return nullptr;
    const std::vector<ShopItem>& items = *DataShop::allShopItemsVersion[size_t(list)];
    return index >= 0 && index < int(items.size()) ? &items[size_t(index)] : nullptr;
}

// A reference into the game record, so changing it changes what the next save writes. The indexes
// must be valid, since at() throws on a bad one.
int& Counter(int list, int index) { return DataGame::Use->saveShopBuyItems.at(size_t(list)).at(size_t(index)); }

void SetText(engine::SceneObject* object, const std::string& text) {
    if (object && object->text) object->text->text = text;
}

engine::SceneObject* At(const std::vector<engine::SceneObject*>& list, size_t index) {
    return index < list.size() ? list[index] : nullptr;
}

} // namespace

void ShopItemMono::configure(const engine::Fields& fields) {
    fields.object("button", button_);
    fields.object("adLabel", adLabel);
    fields.object("preview", preview_);
}

void ShopItemMono::awake() {
    monoTxt = object().script<MonoTxt>();
    monoPng = object().script<MonoPng>();
    if (button_) monoButton = button_->script<MonoButtonTrue>();
}

void ShopItemMono::setup() {
    // The creator assigns the fields in this routine pass; show them at the next.
    begin_ = W().delay(0, [this] { Begin(); });
}

// The pending start, both watchers and the button's actions hold a pointer to this card, so all of
// them must go before it does.
void ShopItemMono::onDestroy() {
    W().stop(begin_);
    Unwatch();
    if (monoButton) monoButton->action = monoButton->action2 = nullptr;
}

// Each id is cleared once its watcher is removed, so a repeated call does nothing.
void ShopItemMono::Unwatch() {
    for (std::optional<ecs::WatcherId>* id : {&indexWatcher_, &balanceWatcher_})
        if (*id) {
            W().watchers().unwatch(**id);
            id->reset();
        }
}

// Both showing paths begin here and then turn on only the parts their item needs; otherwise the
// icon and texts of a previous index would stay beside the new ones.
void ShopItemMono::HideAll() {
    if (monoPng) monoPng->LetsShow(false);
    if (monoTxt) monoTxt->LetsShow(false);
    WidgetParts::SetTextEnabled(adLabel, false);
    WidgetParts::SetTextEnabled(preview_, false);
}

void ShopItemMono::Begin() {
    if (!DataGame::Use) return;
    if (monoButton) monoButton->ShowImageButton(true);
    // Returning here leaves the index unwatched, so a later change of indexItem does not redraw a
    // free-crystal card.
    if (tListItems == kFreeCrystalList && indexItem == kFreeCrystalItem) return SetUpFreeCrystals();
    // Begin does not call ShowItem itself: the first drawing, like later ones, comes through this
    // watcher.
    indexWatcher_ = W().watch([this] { return indexItem; }, [this](int) { ShowItem(); });
}

void ShopItemMono::SetUpFreeCrystals() {
    const ShopItem* item = Item(tListItems, indexItem);
    if (!item || !monoButton) return;
    HideAll();
    monoButton->Show(true);
    if (adLabel) {
        // The advert's own label in place of "Buy".
        WidgetParts::SetTextEnabled(monoButton->textInButton, false);
        monoButton->textInButton = adLabel;
        WidgetParts::SetTextEnabled(adLabel, true);
    }
    if (monoPng) {
        BannerParts::ShowImageAt(monoPng->images, kAdCurrency);
        BannerParts::ShowImageAt(monoPng->imagesBig, size_t(item->idIcon));
    }
    if (monoTxt) {
        BannerParts::ShowTextAt(monoTxt->okeys, 0);
        BannerParts::ShowTextAt(monoTxt->headers, size_t(item->txt_shopHeader));
        BannerParts::ShowTextAt(monoTxt->descriptionsSmall, size_t(item->txt_shopDes));
        // The price serves as a number of uses here: with a price of 5 and a counter of 2 the
        // label reads "3 / 5".
        const BigInteger left = item->price - Counter(tListItems, indexItem);
        SetText(At(monoTxt->okeys, 0), left.get_str() + " / " + std::to_string(kFreeCrystalUses));
    }
    const int list = tListItems, index = indexItem;
    const ecs::Entity panel = cShop;
    monoButton->action = [this, list, index, panel] {
        // One advert a showing: the panel goes with the press.
        monoButton->action = nullptr;
        W().delay(kAdDelay, [list, index, panel] {
            // The reward callback holds only the list and index and looks the item up again,
            // because the panel is released without waiting for it.
            Visitor::ShowRewardedAd([list, index] {
                if (!DataGame::Use) return;
                if (const ShopItem* free = Item(list, index)) DataMetrica::SendMetricaEvent(free->metrica);
                DataGame::Use->curCrystal += kFreeCrystals;
                int& counter = Counter(list, index);
                counter += 1;
                // A counter of 4 becomes 5 and is kept; the next reward makes it 6, which is
                // stored as -1, and the one after that brings it to 0.
                if (counter >= kFreeCrystalUses + 1) counter = -1;
                // Saved after both changes, so the crystals and the counter reach the record
                // together.
                Visitor::Save();
                UtilityChief::ChangeStateGame(Tag::GlobalState_OnAllBeh);
            });
            // The panel may already have been closed during the 0.25 s delay.
            if (W().exists(panel)) W().release(panel);
        });
    };
}

void ShopItemMono::ShowItem() {
    const ShopItem* item = Item(tListItems, indexItem);
    if (!item || !monoButton || !DataGame::Use) return;
    HideAll();
    if (monoPng) {
        BannerParts::ShowImageAt(monoPng->images, size_t(tMoney));
        BannerParts::ShowImageAt(monoPng->imagesBig, size_t(item->idIcon));
    }
    // Kept in a field because the balance watcher below reads it long after this method has
    // returned.
    curPriceItem = DataShop::CurrentPrice(tListItems, indexItem);
    if (monoTxt) {
        BannerParts::ShowTextAt(monoTxt->okeys, 0);
        BannerParts::ShowTextAt(monoTxt->headers, size_t(item->txt_shopHeader));
        BannerParts::ShowTextAt(monoTxt->descriptionsSmall, size_t(item->txt_shopDes));
        SetText(At(monoTxt->okeys, 0), DataValueUtils::BigIntToString(curPriceItem));
    }
    if (item->timeSkip > 0 && preview_) {
        SetText(preview_, TimeSkipPreview(*DataGame::Use, item->timeSkip));
        WidgetParts::SetTextEnabled(preview_, true);
    }
    monoButton->Show(true);
    // Whether the price can be paid follows the balance of its currency, frame by frame.
    if (balanceWatcher_) W().watchers().unwatch(*balanceWatcher_);
    // Without a game record the condition is false, which keeps the button from being pressed.
    balanceWatcher_ = W().watch([this] { return DataGame::Use && Ut::CanBuy(curPriceItem, tMoney); },
                                [this](bool canBuy) {
                                    if (monoButton) monoButton->Interactable(canBuy);
                                });
    monoButton->action = [this] { Purchase(); };
    monoButton->action2 = nullptr;
}

void ShopItemMono::Purchase() {
    const ShopItem* item = Item(tListItems, indexItem);
    ComponentShop* shop = W().get<ComponentShop>(cShop);
    if (!item || !shop || !ID::monoAutoSave) return;
    // A refused purchase ends here, with no event sent and the card still in place.
    if (!DataShopOnButtonLegat::BuyAndNext(tListItems, indexItem, *ID::monoAutoSave)) return;
    if (!item->metrica.empty()) DataMetrica::SendMetricaEvent(item->metrica);
    if (shop->bookmarkActive != 0) {
        // Hidden until the tab is shown again, even when it could be bought again; the cards
        // after it move up rather than leave its place empty.
        object().setActive(false);
        AI::ModelShop::CloseGaps(cShop);
        return;
    }
    // Tab 0 is rebuilt a pass later because emptying the shelf takes this card with it, and its
    // press is still being handled. The routine therefore holds the panel, not the card, and does
    // nothing if the panel's shop component has gone.
    W().delay(0, [panel = cShop] {
        ComponentShop* open = W().get<ComponentShop>(panel);
        if (!open) return;
        open->ClearEnts();
        open->bookmarkActive = 0;
        UtilsProcessor::EnableBeh(panel, TypeEnumAI::AI_ShopBookmarkDefault);
    });
}
