/*
 * Binds an on-screen text to a translation term. While enabled it is registered with the package,
 * which can push new text through showLocalized; enabling and SetTerm also fetch the translation
 * directly.
 */
#include "ui/texts/MonoLocalizedText.h"

#include "platform/engine/Fields.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/ScriptTypes.h"
#include "ui/texts/GameLocalization.h"

const bool registered = engine::registerScript<MonoLocalizedText>("MonoLocalizedText");

void MonoLocalizedText::configure(const engine::Fields& fields) { term_ = fields.require<std::string>("term"); }

void MonoLocalizedText::onEnable() {
    GameLocalization().addLocalizedText(this);
    registered_ = true;
    showLocalized(GameLocalization().localize(term_));
}

void MonoLocalizedText::onDisable() {
    // The flag pairs each removal with an earlier registration, so onDestroy can reuse this after
    // a normal disable.
    if (registered_) GameLocalization().removeLocalizedText(this);
    registered_ = false;
}

void MonoLocalizedText::onDestroy() { onDisable(); }

void MonoLocalizedText::showLocalized(std::string_view text) {
    if (object().text) object().text->text = std::string(text);
}

void MonoLocalizedText::SetTerm(std::string term) {
    // Stored before localising, because term() reports this string and later refreshes must find
    // the new term.
    term_ = std::move(term);
    showLocalized(GameLocalization().localize(term_));
}
