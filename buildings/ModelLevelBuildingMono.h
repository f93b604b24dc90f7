#pragma once

#include <string>

#include "platform/ecs/Entity.h"
#include "platform/engine/Script.h"

namespace engine {
class SceneObject;
struct Text;
} // namespace engine
struct ParamsZoneBuilding;
class MonoPriceZone;
class MonoLevelBuildingLevelUp;
class MonoFriendsBilding;
class MonoUI_ProgressBar;

// The visual parts of a building ("ModelLevelBuildingMono" in scene data). Every field but the
// clip name is a child path of the building object; a missing path stops the load with the file
// and the field named.
//   goArmatureBirth     the appearance animation (clip "animtion0")
//   goArmatureOnWork    the working animation (clip `nameAnimOnWork`, looping); its sprite is
//                       "the building sprite" whose bounds place coins and signs
//   goOnWorkCoinNumber  what shows with the working animation: the production bar and the label
//   goTextCoinNumber    the label with the waiting sum (a text)
//   coinNumberMonoUiProgressBar  the production bar (MonoUI_ProgressBar, with its two looks)
//   goPlaceCoin         where the coin rests
//   goPriceZone         the price sign (MonoPriceZone)
//   goLeveling_up_tablet the level-up tablet (MonoLevelBuildingLevelUp)
//   goFriendsBilding    the friends panel (MonoFriendsBilding)
class ModelLevelBuildingMono : public engine::Script {
public:
    void configure(const engine::Fields& fields) override;
    void awake() override;

    engine::SceneObject* goTextCoinNumber = nullptr;
    engine::Text* textCoinNumber = nullptr;
    MonoUI_ProgressBar* coinNumberMonoUiProgressBar = nullptr;
    engine::SceneObject* goPlaceCoin = nullptr;
    engine::SceneObject* goPriceZone = nullptr;
    MonoPriceZone* monoPriceZone = nullptr;
    engine::SceneObject* goLeveling_up_tablet = nullptr;
    MonoLevelBuildingLevelUp* levelingUpTablet = nullptr;
    engine::SceneObject* goArmatureBirth = nullptr;
    engine::SceneObject* goOnWorkCoinNumber = nullptr;
    engine::SceneObject* goArmatureOnWork = nullptr;
    std::string nameAnimOnWork;
    engine::SceneObject* goFriendsBilding = nullptr;
    MonoFriendsBilding* monoFriendsBilding = nullptr;

    // Shows or hides the working animation and the bar with its label together.
    void ArmatureOnWork(bool onEnable);
    // The waiting-sum label follows param.coinAccrued (shown only when it is not 0) while
    // `entity` exists.
    void ObserverUI(ecs::Entity entity, const ParamsZoneBuilding* param);
    // Exactly one of the bar's two looks is shown.
    void SetBarGreen(bool green);

private:
    engine::SceneObject* goCoinNumberProgressBar_ = nullptr;
};
