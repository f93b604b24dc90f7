#pragma once

#include "platform/ecs/Routine.h"
#include "platform/engine/Script.h"

#include <string>

// Chooses the language at every level start ("MonoChief_Language", one in the level). Each time
// it is enabled: after 2 s it waits up to 5 s for the remote terms (the refresh event, or a read
// that already happened), reads the switch "AAA_keyOn_Localization" from them, and sets the
// device's language when the package has it, else keeps English (loc::chooseLanguage). The
// switch is read for diagnostics only: a player whose language we ship always gets it.
// Diagnostic lines go to the Chief's debugText2. Its set-up also gives money texts their
// translated suffixes.
class MonoChief_Language : public engine::Script {
public:
    static constexpr double kStartDelay = 2;
    static constexpr float kRemoteTimeout = 5;

    void setup() override;
    void onEnable() override;
    void onDisable() override;
    void onDestroy() override;

    std::string language; // the device's language when it is in the device table, else empty
    bool onLoad = false;
    int AAA_keyOn_Localization = 0;

private:
    ecs::Routine SetLocalization();
    void Unsubscribe();
    ecs::RoutineHandle routine_;
    int subscription_ = 0;
};
