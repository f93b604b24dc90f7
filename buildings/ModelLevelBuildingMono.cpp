#include "buildings/ModelLevelBuildingMono.h"

#include "buildings/MonoFriendsBilding.h"
#include "buildings/MonoLevelBuildingLevelUp.h"
#include "buildings/MonoPriceZone.h"
#include "core/GameWorld.h"
#include "economy/DataValueUtils.h"
#include "economy/EqualityComparers.h"
#include "economy/ParamsZoneBuilding.h"
#include "platform/engine/AssetError.h"
#include "platform/engine/Fields.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/ScriptTypes.h"
#include "ui/texts/MonoUI_ProgressBar.h"

namespace {

const bool registered = engine::registerScript<ModelLevelBuildingMono>("ModelLevelBuildingMono");

constexpr int kPaths = 9;
constexpr const char* kKeys[kPaths + 1] = {"goTextCoinNumber",   "coinNumberMonoUiProgressBar", "goPlaceCoin",
                                           "goPriceZone",        "goLeveling_up_tablet",        "goArmatureBirth",
                                           "goOnWorkCoinNumber", "goArmatureOnWork",            "goFriendsBilding",
                                           "nameAnimOnWork"};

} // namespace

void ModelLevelBuildingMono::configure(const engine::Fields& fields) {
    for (int i = 0; i <= kPaths; ++i) paths_[i] = fields.require<std::string>(kKeys[i]);
}

engine::SceneObject* ModelLevelBuildingMono::Child(const std::string& key) const {
    for (int i = 0; i < kPaths; ++i)
        if (key == kKeys[i]) {
            engine::SceneObject* o = object().find(paths_[i]);
            if (!o) throw engine::AssetError(object().origin, "ModelLevelBuildingMono." + key,
                                         "no child \"" + paths_[i] + "\"");
            return o;
        }
    return nullptr;
}

void ModelLevelBuildingMono::awake() {
    goTextCoinNumber = Child("goTextCoinNumber");
    textCoinNumber = goTextCoinNumber->text ? &*goTextCoinNumber->text : nullptr;
    coinNumberMonoUiProgressBar = Child("coinNumberMonoUiProgressBar")->script<MonoUI_ProgressBar>();
    goPlaceCoin = Child("goPlaceCoin");
    goPriceZone = Child("goPriceZone");
    monoPriceZone = goPriceZone->script<MonoPriceZone>();
    goLeveling_up_tablet = Child("goLeveling_up_tablet");
    levelingUpTablet = goLeveling_up_tablet->script<MonoLevelBuildingLevelUp>();
    goArmatureBirth = Child("goArmatureBirth");
    goOnWorkCoinNumber = Child("goOnWorkCoinNumber");
    goArmatureOnWork = Child("goArmatureOnWork");
    nameAnimOnWork = paths_[kPaths];
    goFriendsBilding = Child("goFriendsBilding");
    monoFriendsBilding = goFriendsBilding->script<MonoFriendsBilding>();
}

void ModelLevelBuildingMono::ArmatureOnWork(bool onEnable) {
    goOnWorkCoinNumber->setActive(onEnable);
    goArmatureOnWork->setActive(onEnable);
}

void ModelLevelBuildingMono::SetBarGreen(bool green) {
    MonoUI_ProgressBar* bar = coinNumberMonoUiProgressBar;
    if (!bar) return;
    if (bar->goBarGetCoinGreen) bar->goBarGetCoinGreen->setActive(green);
    if (bar->goBarGetCoinBlue) bar->goBarGetCoinBlue->setActive(!green);
}

void ModelLevelBuildingMono::ObserverUI(ecs::Entity entity, const ParamsZoneBuilding* param) {
    ecs::World& w = GameWorld();
    w.watch([param] { return param->coinAccrued; },
            [this, entity](const BigInteger& sum) {
                if (!GameWorld().exists(entity)) return;
                goTextCoinNumber->setActive(sum != 0);
                if (textCoinNumber && sum != 0) textCoinNumber->text = DataValueUtils::BigIntToString(sum);
            },
            [](const BigInteger& a, const BigInteger& b) { return EqualityBigInteger::Equals(a, b); });
}
