#include "services/social/MonoSocialDialog.h"

#include "core/Level.h"
#include "core/utils/U.h"
#include "platform/engine/Fields.h"
#include "platform/engine/Scene.h"
#include "platform/engine/ScriptTypes.h"
#include "ui/texts/GameLocalization.h"

namespace {
const bool registered = engine::registerScript<MonoSocialDialog>("MonoSocialDialog");

void SetText(engine::SceneObject* object, const std::string& key) {
    if (object && object->text) object->text->text = GameLocalization().translate(key);
}
} // namespace

MonoSocialDialog* MonoSocialDialog::Open(Kind kind, std::function<void(bool accepted)> answer) {
    if (!Level::scene) return nullptr;
    Vec3 centre = U::PosViewConvertingToPosWorld(engine::Vec2{0.5f, 0.5f});
    engine::SceneObject* object = Level::scene->spawn(kPrefab, {centre.x, centre.y}, false);
    if (!object) return nullptr;
    auto* dialog = object->script<MonoSocialDialog>();
    if (!dialog) {
        Level::scene->destroy(*object);
        return nullptr;
    }
    dialog->answer_ = std::move(answer);
    dialog->ShowTexts(kind);
    return dialog;
}

void MonoSocialDialog::configure(const engine::Fields& fields) {
    titlePath_ = fields.require<std::string>("title");
    textPath_ = fields.require<std::string>("text");
    acceptTextPath_ = fields.require<std::string>("acceptText");
    acceptPath_ = fields.require<std::string>("accept");
    cancelPath_ = fields.require<std::string>("cancel");
}

void MonoSocialDialog::awake() {
    if (engine::SceneObject* accept = object().find(acceptPath_); accept && accept->button)
        accept->button->onClick = [this] { Answer(true); };
    if (engine::SceneObject* cancel = object().find(cancelPath_); cancel && cancel->button)
        cancel->button->onClick = [this] { Answer(false); };
    controller_.Hold();
}

void MonoSocialDialog::ShowTexts(Kind kind) {
    const bool signIn = kind == Kind::SignIn;
    SetText(object().find(titlePath_), signIn ? "txt_social_sign_in_title" : "txt_social_share_title");
    SetText(object().find(textPath_), signIn ? "txt_social_sign_in_text" : "txt_social_share_text");
    SetText(object().find(acceptTextPath_), signIn ? "txt_social_sign_in_accept" : "txt_social_share_accept");
}

void MonoSocialDialog::Answer(bool accepted) {
    if (answered_) return;
    answered_ = true;
    controller_.Release();
    auto answer = std::move(answer_);
    answer_ = {};
    scene().destroy(object());
    if (answer) answer(accepted);
}

void MonoSocialDialog::onDestroy() {
    // Taken down with the level: the controller comes back, nobody waits for the answer.
    answered_ = true;
    controller_.Release();
}
