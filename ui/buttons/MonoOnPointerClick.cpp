/*
 * Opens a page whose address is kept in the settings when its link area is clicked. awake gives
 * each area a handler with its index, and OnLinkClick turns that index into a settings key.
 */
#include "ui/buttons/MonoOnPointerClick.h"

#include "platform/engine/AddressOpener.h"
#include "platform/engine/Fields.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/ScriptTypes.h"
#include "platform/engine/Settings.h"
#include "platform/files/Log.h"

#include <string>

const bool registered = engine::registerScript<MonoOnPointerClick>("MonoOnPointerClick");

void MonoOnPointerClick::configure(const engine::Fields& fields) {
    fields.object("textMessage", textMessage);
    fields.objects("links", links_);
}

void MonoOnPointerClick::awake() {
    // An area without a button is skipped but still counted, so later links keep their numbers.
    for (size_t i = 0; i < links_.size(); ++i)
        if (links_[i] && links_[i]->button) links_[i]->button->onClick = [this, i] { OnLinkClick(int(i)); };
}

void MonoOnPointerClick::OnLinkClick(int linkIndex) {
    files::LogDebug(" linkIndex = " + std::to_string(linkIndex) + " ");
    const char* key = linkIndex == 1 ? "addresses.privacyPolicy" : linkIndex == 0 ? "addresses.termsOfUse" : nullptr;
    // The pointers are tested before `settings` is asked for the key.
    if (!key || !settings || !opener || !settings->has(key)) return;
    std::string error;
    if (!opener->open(settings->text(key), error)) files::LogWarning("policy link: " + error);
}
