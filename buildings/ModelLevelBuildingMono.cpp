/*
 * Resolves a building's child objects in two steps and switches the parts that change together.
 * Configuration stores the children and the clip name; awake then looks up the scripts and the
 * text on those children, so it must run after configuration. From then on the working look and
 * the bar colour change by direct calls, while the waiting-sum label follows the zone record
 * through a world watcher.
 */
#include "buildings/ModelLevelBuildingMono.h"

#include "buildings/MonoFriendsBilding.h"
#include "buildings/MonoLevelBuildingLevelUp.h"
#include "buildings/MonoPriceZone.h"
#include "core/GameWorld.h"
#include "economy/DataValueUtils.h"
#include "economy/EqualityComparers.h"
#include "economy/ParamsZoneBuilding.h"
#include "platform/engine/Fields.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/ScriptTypes.h"
#include "ui/texts/MonoUI_ProgressBar.h"

const bool registered = engine::registerScript<ModelLevelBuildingMono>("ModelLevelBuildingMono");

void ModelLevelBuildingMono::configure(const engine::Fields& fields) {
    fields.requireObject("goTextCoinNumber", goTextCoinNumber);
    // Only the object is known at this point; awake turns it into the public MonoUI_ProgressBar
    // pointer.
    fields.requireObject("coinNumberMonoUiProgressBar", goCoinNumberProgressBar_);
    fields.requireObject("goPlaceCoin", goPlaceCoin);
    fields.requireObject("goPriceZone", goPriceZone);
    fields.requireObject("goLeveling_up_tablet", goLeveling_up_tablet);
    fields.requireObject("goArmatureBirth", goArmatureBirth);
    fields.requireObject("goOnWorkCoinNumber", goOnWorkCoinNumber);
    fields.requireObject("goArmatureOnWork", goArmatureOnWork);
    fields.requireObject("goFriendsBilding", goFriendsBilding);
    nameAnimOnWork = fields.require<std::string>("nameAnimOnWork");
}

void ModelLevelBuildingMono::awake() {
    // The pointer leads into the child's own text, so writing through it changes the label
    // directly. A child without a text gives null, which ObserverUI checks before writing.
    textCoinNumber = goTextCoinNumber->text ? &*goTextCoinNumber->text : nullptr;
    coinNumberMonoUiProgressBar = goCoinNumberProgressBar_->script<MonoUI_ProgressBar>();
    monoPriceZone = goPriceZone->script<MonoPriceZone>();
    levelingUpTablet = goLeveling_up_tablet->script<MonoLevelBuildingLevelUp>();
    monoFriendsBilding = goFriendsBilding->script<MonoFriendsBilding>();
}

void ModelLevelBuildingMono::ArmatureOnWork(bool onEnable) {
    goOnWorkCoinNumber->setActive(onEnable);
    goArmatureOnWork->setActive(onEnable);
}

void ModelLevelBuildingMono::SetBarGreen(bool green) {
    MonoUI_ProgressBar* bar = coinNumberMonoUiProgressBar;
    if (!bar) return;
    // Each look is checked separately, so a bar that has just one of them still shows or hides it
    // correctly.
    if (bar->goBarGetCoinGreen) bar->goBarGetCoinGreen->setActive(green);
    if (bar->goBarGetCoinBlue) bar->goBarGetCoinBlue->setActive(!green);
}

void ModelLevelBuildingMono::ObserverUI(ecs::Entity entity, const ParamsZoneBuilding* param) {
    ecs::World& w = GameWorld();
    // The record is read before the entity check in the callback, so it must outlive the watcher
    // and not merely the entity.
    w.watch([param] { return param->coinAccrued; },
            [this, entity](const BigInteger& sum) {
                // This check comes before any use of the captured object, so nothing on it is
                // touched once the entity is gone.
                if (!GameWorld().exists(entity)) return;
                // A sum of 0 hides the label and leaves its old text; going from 0 to 15 shows it
                // and writes the new sum in the same call.
                goTextCoinNumber->setActive(sum != 0);
                if (textCoinNumber && sum != 0) DataValueUtils::WriteMoneyText(sum, textCoinNumber->text);
            },
            [](const BigInteger& a, const BigInteger& b) { return EqualityBigInteger::Equals(a, b); });
}
