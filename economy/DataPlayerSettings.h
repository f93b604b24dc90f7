#pragma once

#include "platform/session/SessionAccess.h"
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "economy/RecordMembers.h"

// How money texts write large values: the suffix table ("1.2M", "3.45aa"), scientific
// ("1.23e45") or engineering ("123e42", exponents in steps of three).
enum class MoneyNotation { Short, Scientific, Engineering };

// The setting's word for a notation ("short", "scientific", "engineering") and back.
std::string_view NotationName(MoneyNotation notation);
std::optional<MoneyNotation> NotationNamed(std::string_view name);

// The player's own choices, kept in the data folder's settings.json under "player". One shared
// object (DataPlayerSettings::Use) for the whole run, across levels; absent in tools and tests
// that never set it, where everything behaves as the defaults.
struct DataPlayerSettings {
    bool sound = true;
    float soundVolume = 1; // 0 to 1
    bool music = true;
    float musicVolume = 0.5f; // 0 to 1
    MoneyNotation notation = MoneyNotation::Short;
    std::string language;         // a shipped language, or empty for the device's
    std::filesystem::path folder; // the data folder whose settings.json keeps them; empty: not kept

    // The factor every sound effect's own volume is played at: 0 when muted.
    float EffectsGain() const { return sound ? soundVolume : 0.0f; }
    // The same for the music.
    float MusicGain() const { return music ? musicVolume : 0.0f; }

    static constexpr SessionOwned<DataPlayerSettings> Use{};
};

// The members as settings.json's "player" section keeps them, and as the dump shows them.
template <class A>
void PlayerSettingsMembers(A& a) {
    using P = DataPlayerSettings;
    a.Bool(Own("sound", &P::sound), true);
    a.Float(Own("soundVolume", &P::soundVolume), {1, 0, 1, Outside::fallback});
    a.Bool(Own("music", &P::music), true);
    a.Float(Own("musicVolume", &P::musicVolume), {0.5f, 0, 1, Outside::fallback});
    a.Notation(Own("notation", &P::notation));
    a.Text(Own("language", &P::language));
}
