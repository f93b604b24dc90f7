// Friends mode as a player opens it in a full city: what it shows must be readable, nothing laid
// over what the player reads or taps.
#include "tests/rewards/RewardsGame.h"

#include "platform/engine/SceneObject.h"

#include <array>
#include <string>

namespace {

class FriendsModeLayout : public RewardsGame {
protected:
    // The world box a sprite or a text takes on screen.
    static std::array<float, 4> Box(const engine::SceneObject& o) {
        const engine::Vec2 scale = o.lossyScale();
        const engine::Vec2 size = o.text ? engine::Vec2{o.text->box.x, o.text->box.y} : o.sprite->size;
        const engine::Vec2 at = o.position();
        const float w = size.x * scale.x / 2, h = size.y * scale.y / 2;
        return {at.x - w, at.y - h, at.x + w, at.y + h};
    }
    static bool Apart(const std::array<float, 4>& a, const std::array<float, 4>& b) {
        return a[2] <= b[0] || b[2] <= a[0] || a[3] <= b[1] || b[3] <= a[1];
    }
};

// The boss's balloon leaves every zone's friends count in sight, and the hint under the city
// keeps off the boss's spot.
TEST_F(FriendsModeLayout, TheBossBalloonAndTheHintCoverNothing) {
    ASSERT_TRUE(SavePastTutorial(options.dataDir, *options.now, [](DataGame& g) {
        for (int zone = 1; zone <= 9; ++zone) g.zoneBuildingDict.at(zone).onBildingZone = true;
        g.onBunnerFriendsInfo = true;
        g.popUpLikeOn = true;
    }));
    pastTutorial = false;
    ASSERT_NO_FATAL_FAILURE(Start());
    ASSERT_NO_FATAL_FAILURE(TapObject("ButtonFriends", 1));

    engine::SceneObject* balloon = Find("monoBalloonTxt/Speech/Balloon");
    ASSERT_TRUE(balloon && balloon->activeInHierarchy()) << "the boss speaks in friends mode";
    for (int zone = 1; zone <= 9; ++zone) {
        engine::SceneObject* panel = Find("Building_" + std::to_string(zone) + "/Friends");
        ASSERT_TRUE(panel && panel->activeInHierarchy()) << zone;
        EXPECT_TRUE(Apart(Box(*balloon), Box(*panel))) << "the balloon covers zone " << zone << "'s friends";
    }
    engine::SceneObject* hint = Find("ButtonFriends/Info/Hint");
    engine::SceneObject* spot = Find("Boss/Spot");
    ASSERT_TRUE(hint && hint->activeInHierarchy() && spot && spot->activeInHierarchy());
    EXPECT_TRUE(Apart(Box(*hint), Box(*spot))) << "the hint is written over the boss";
}

} // namespace
