#pragma once

// The game's sounds. The values are the game's own and not consecutive.
enum class NameClip : int {
    none = 0,
    sound_back = 3,
    sound_onButton_on = 5,
    sound_onButton_cancel = 10,
    sound_poster = 15,
    sound_shop_button_on = 20,
    sound_explosionBuilding = 25,
    sound_gradeBilding = 30,
    sound_BuildingShotBoss = 35,
    sound_coin = 40,
    sound_levelUpButton = 45,
    sound_windowOpen = 50,
};
