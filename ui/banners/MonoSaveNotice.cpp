/*
 * Polls the save place's health in update and shows a localized notice for each kind of trouble,
 * one at a time. shownFor_ is both the timer and the state: below 0 the plate is hidden and health
 * is read, from 0 up the notice on screen runs out first. The two told flags keep a lasting
 * condition from bringing its notice back.
 */
#include "ui/banners/MonoSaveNotice.h"

#include "core/ID.h"
#include "core/ProcessorAI.h"
#include "economy/OnOffLineAutoSave_Mono.h"
#include "platform/engine/Fields.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/ScriptTypes.h"
#include "platform/localization/Placeholders.h"
#include "ui/texts/GameLocalization.h"

#include <array>

namespace {
const bool registered = engine::registerScript<MonoSaveNotice>("MonoSaveNotice");

// The damaged file's place, for the "{path}" of the texts.
struct PathParameter : loc::ParameterProvider {
    std::string path;
    // Returning nullopt marks a name this provider does not answer, which differs from an empty
    // path.
    std::optional<std::string> parameterValue(std::string_view name) const override {
        if (name == "path") return path;
        return std::nullopt;
    }
};
} // namespace

void MonoSaveNotice::configure(const engine::Fields& fields) {
    fields.object("plate", plate_);
    fields.object("text", text_);
    showSeconds_ = fields.get<float>("showSeconds", showSeconds_);
}

void MonoSaveNotice::setup() {
    if (plate_) plate_->setActive(false);
    enableUpdate(true);
}

void MonoSaveNotice::update(float dt) {
    if (shownFor_ >= 0) {
        shownFor_ += dt;
        // Only the update that reaches the limit goes on: with 8 seconds, 7.99 + 0.02 = 8.01 hides
        // the plate, and a waiting second notice can open in that same update.
        if (shownFor_ < showSeconds_) return;
        shownFor_ = -1;
        if (plate_) plate_->setActive(false);
    }
    // Not over the loading screen: the player would never see it.
    if (!ProcessorAI::onWorkStarter || !ID::monoAutoSave) return;
    const SaveHealth& health = *ID::monoAutoSave->place().health;
    // A set-aside save goes first; a write failure present at the same time waits until that
    // notice has run out.
    if (health.setAside && !toldSetAside_) {
        toldSetAside_ = true;
        Show(health.setAside->backupUsed ? "txt_save_setAside_backup" : "txt_save_setAside_new",
             health.setAside->movedTo);
    } else if (health.writeFailed && !toldWriteFailed_) {
        toldWriteFailed_ = true;
        Show("txt_save_notWritten", {});
    }
}

void MonoSaveNotice::Show(const std::string& term, const std::string& path) {
    if (!plate_ || !text_ || !text_->text) return;
    PathParameter parameter;
    parameter.path = path;
    // The array points at the local parameter, so it must not outlive this call.
    const std::array<const loc::ParameterProvider*, 1> providers{&parameter};
    text_->text->text = loc::fillPlaceholders(GameLocalization().localize(term), providers);
    plate_->setActive(true);
    shownFor_ = 0;
}
