#pragma once

#include "platform/ecs/Entity.h"

#include <cstddef>
#include <vector>

namespace engine {
class SceneObject;
}
class MonoBannerPopUpLike;
class MonoButton;
class MonoButtons;
class MonoGo;
class MonoParticles;
class MonoPng;
class MonoRigidbody2D;
class MonoScrollView;
class MonoText;
class MonoTxt;
class MonoTxtBannerInputGame;
class MonoTxtParamsInsert;
class MonoTxtTrue;
class MonoUI_bannerPurchaseSmall;

// The widget groups of a banner. By convention they all sit on the banner's root object, and
// their lists are what the openers' indexes count: "label sprite 2" is labels->spriteLebelsArr[2],
// "header 6" txt->headers[6], "child object 3" go->goList[3], "button 1" button->buttons[1].
// Each pointer is null when the banner has no such group.
struct BannerParts {
    engine::SceneObject* object = nullptr;
    MonoUI_bannerPurchaseSmall* labels = nullptr;
    MonoPng* png = nullptr;
    MonoGo* go = nullptr;
    MonoTxt* txt = nullptr;
    MonoText* text = nullptr;
    MonoTxtTrue* txtTrue = nullptr;
    MonoButton* button = nullptr;
    MonoButtons* buttons = nullptr;
    MonoTxtParamsInsert* params = nullptr;
    MonoTxtBannerInputGame* inputGame = nullptr;
    MonoParticles* particles = nullptr;
    MonoRigidbody2D* rigidbodies = nullptr;
    MonoScrollView* scrollView = nullptr;
    MonoBannerPopUpLike* popUpLike = nullptr;

    // All null when the banner entity or its object is gone.
    static BannerParts Of(ecs::Entity banner);

    // Switches on entry i of one of these lists (nothing when it is out of range): a label sprite
    // or picture (its image, else its sprite), or a text.
    static void ShowImageAt(const std::vector<engine::SceneObject*>& list, std::size_t i);
    static void ShowTextAt(const std::vector<engine::SceneObject*>& list, std::size_t i);
};
