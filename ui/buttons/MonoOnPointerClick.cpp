#include "ui/buttons/MonoOnPointerClick.h"

#include "platform/engine/AddressOpener.h"
#include "platform/files/Log.h"
#include "platform/engine/Fields.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/ScriptTypes.h"
#include "platform/engine/Settings.h"
#include "ui/buttons/WidgetParts.h"

#include <string>

const bool registered = engine::registerScript<MonoOnPointerClick>("MonoOnPointerClick");

void MonoOnPointerClick::configure(const engine::Fields& fields) {
    textPath_ = WidgetParts::PathField(fields, "textMessage");
    linkPaths_ = WidgetParts::PathListField(fields, "links");
}

void MonoOnPointerClick::awake() {
    textMessage = WidgetParts::Resolve(object(), textPath_);
    std::vector<engine::SceneObject*> links = WidgetParts::ResolveAll(object(), linkPaths_);
    for (size_t i = 0; i < links.size(); ++i)
        if (links[i] && links[i]->button) links[i]->button->onClick = [this, i] { OnLinkClick(int(i)); };
}

void MonoOnPointerClick::OnLinkClick(int linkIndex) {
    files::LogDebug(" linkIndex = " + std::to_string(linkIndex) + " ");
    const char* key = linkIndex == 1 ? "addresses.privacyPolicy" : linkIndex == 0 ? "addresses.termsOfUse" : nullptr;
    if (!key || !settings || !opener || !settings->has(key)) return;
    std::string error;
    if (!opener->open(settings->text(key), error)) files::LogWarning("policy link: " + error);
}
