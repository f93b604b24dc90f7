#include "core/GameWorld.h"
#include "core/Model.h"
#include "core/WindowStack.h"
#include "economy/DataGame.h"
#include "economy/DataPlayerSettings.h"
#include "economy/DataValueUtils.h"
#include "platform/ecs/World.h"
#include "platform/engine/SceneObject.h"
#include "platform/files/Log.h"
#include "player/PanelParts.h"
#include "player/settings/PlayerSettingsFile.h"
#include "player/statistics/StatisticsPanel.h"
#include "player/statistics/StatisticsTracker.h"
#include "player/transfer/SaveTransferPanel.h"
#include "ui/banners/StaticBanners.h"
#include "ui/buttons/MenuWindowButton.h"
#include "ui/buttons/MonoUIButtonNoSignals.h"
#include "ui/texts/GameLocalization.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

namespace {

using PanelParts::ButtonAt;
using PanelParts::Part;
using PanelParts::SetText;

constexpr double kCloseDelay = 0.15;
constexpr float kVolumeStep = 0.1f;
// Shows the notation on a value where the three differ: 12.3T, 1.23e13, 12.34e12.
const BigInteger kNotationSample("12345678901234");

std::string Term(const std::string& term) { return GameLocalization().translate(term); }

// The texts that follow the choices (the fixed captions are localised texts of their own).
void Refresh(ecs::Entity panel) {
    if (!DataPlayerSettings::Use) return;
    const DataPlayerSettings& s = *DataPlayerSettings::Use;
    auto toggle = [panel](const char* path, bool on) {
        SetText(panel, std::string(path) + "/Label", Term(on ? "txt_settings_on" : "txt_settings_off"));
        if (engine::SceneObject* o = Part(panel, path)) o->setSprite(on ? "button_green" : "button_red");
    };
    toggle("Sound", s.sound);
    toggle("Music", s.music);
    SetText(panel, "Volume", std::to_string(int(std::lround(s.soundVolume * 100))) + "%");
    SetText(panel, "MusicVolume", std::to_string(int(std::lround(s.musicVolume * 100))) + "%");
    SetText(panel, "Notation/Label", Term("txt_settings_notation_" + std::string(NotationName(s.notation))));
    SetText(panel, "NotationSample", DataValueUtils::BigIntToString(kNotationSample));
    SetText(panel, "Language/Label", Term("txt_settings_languageName"));
    SetText(panel, "Version", Term("txt_settings_version") + " " + TT_GAME_VERSION);
}

// A choice takes effect at once: every money text and localised text is drawn again, and the
// choice is kept.
void Apply(ecs::Entity panel) {
    GameWorld().watchers().renew();
    GameLocalization().relocalizeAll();
    Refresh(panel);
    std::string error;
    if (!PlayerSettingsFile::Save(*DataPlayerSettings::Use, error)) files::LogWarning("settings: " + error);
}

void Change(ecs::Entity panel, const std::function<void(DataPlayerSettings&)>& change) {
    if (!DataPlayerSettings::Use) return;
    change(*DataPlayerSettings::Use);
    Apply(panel);
}

void NextLanguage(DataPlayerSettings& s) {
    loc::Localization& package = GameLocalization();
    const std::vector<std::string> languages = package.availableLanguages();
    if (languages.empty()) return;
    auto at = std::find(languages.begin(), languages.end(), package.language());
    const std::string& next = at == languages.end() || at + 1 == languages.end() ? languages.front() : *(at + 1);
    package.setLanguage(next);
    // The level's language choice at its next start keeps it too.
    package.setDeviceLanguage(next);
    s.language = next;
}

void Bind(ecs::Entity panel, const char* path, std::function<void(DataPlayerSettings&)> change) {
    if (MonoUIButtonNoSignals* b = ButtonAt(panel, path))
        b->legat = [panel, change = std::move(change)](ecs::Entity, ecs::Entity) { Change(panel, change); };
}

// A volume one step down or up, on the steps' grid, within 0 and 1.
void StepVolume(float& volume, float step) { volume = std::clamp(std::round((volume + step) * 10) / 10, 0.0f, 1.0f); }

void BindButtons(ecs::Entity panel) {
    Bind(panel, "Sound", [](DataPlayerSettings& s) { s.sound = !s.sound; });
    Bind(panel, "VolumeDown", [](DataPlayerSettings& s) { StepVolume(s.soundVolume, -kVolumeStep); });
    Bind(panel, "VolumeUp", [](DataPlayerSettings& s) { StepVolume(s.soundVolume, kVolumeStep); });
    Bind(panel, "Music", [](DataPlayerSettings& s) { s.music = !s.music; });
    Bind(panel, "MusicVolumeDown", [](DataPlayerSettings& s) { StepVolume(s.musicVolume, -kVolumeStep); });
    Bind(panel, "MusicVolumeUp", [](DataPlayerSettings& s) { StepVolume(s.musicVolume, kVolumeStep); });
    Bind(panel, "Notation", [](DataPlayerSettings& s) {
        s.notation = s.notation == MoneyNotation::Short        ? MoneyNotation::Scientific
                     : s.notation == MoneyNotation::Scientific ? MoneyNotation::Engineering
                                                               : MoneyNotation::Short;
    });
    Bind(panel, "Language", NextLanguage);
    // Closing, play goes on; or the statistics or the transfer panel takes the settings' place, play
    // still stopped: it opens before the settings leave the stack.
    auto closeTo = [panel](std::function<void()> then) {
        return [panel, then](ecs::Entity, ecs::Entity) {
            GameWorld().delay(kCloseDelay, [panel, then] {
                for (const char* path : {"Close", "Statistics", "Transfer"})
                    if (MonoUIButtonNoSignals* b = ButtonAt(panel, path)) b->legat = nullptr;
                StaticBanners::ShrinkAndRelease(panel, StaticBanners::kGrowSeconds, [panel, then] {
                    if (then) then();
                    WindowStack::Close(panel);
                });
            });
        };
    };
    if (MonoUIButtonNoSignals* close = ButtonAt(panel, "Close")) close->legat = closeTo({});
    if (MonoUIButtonNoSignals* statistics = ButtonAt(panel, "Statistics"))
        statistics->legat = closeTo(StatisticsPanel::Open);
    if (MonoUIButtonNoSignals* transfer = ButtonAt(panel, "Transfer"))
        transfer->legat = closeTo(SaveTransferPanel::Open);
}

// The gear on the main screen, once the tutorial is over: opens the settings panel. The
// statistics are gathered while it is there, that is while the level is.
void ButtonSettings(ecs::Entity e) {
    MenuWindowButton::Window window;
    window.id = "Model Settings";
    window.opened = Refresh;
    window.grown = BindButtons;
    window.shown = [] { return DataGame::Use && DataGame::Use->trainingOff; };
    MenuWindowButton::Bind(e, std::move(window));
    StatisticsTracker::Track(e);
}

const Model::Registration registration{"ButtonSettings", ButtonSettings};

} // namespace
