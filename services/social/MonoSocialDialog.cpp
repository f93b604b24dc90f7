/*
 * Shows a yes-or-no dialog and hands the player's choice to whoever opened it. Open() spawns the
 * prefab, puts it on the window stack, then stores the callback and fills in the texts. awake()
 * ties both buttons to Answer() and holds the touch controller, which is released again on an
 * answer or when the dialog is destroyed.
 */
#include "services/social/MonoSocialDialog.h"

#include "core/Level.h"
#include "core/WindowStack.h"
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
    // The point (0.5, 0.5) is the middle of the view, so the dialog appears centred wherever the
    // camera stands.
    Vec3 centre = U::PosViewConvertingToPosWorld(engine::Vec2{0.5f, 0.5f});
    engine::SceneObject* object = Level::scene->spawn(kPrefab, {centre.x, centre.y}, false);
    if (!object) return nullptr;
    auto* dialog = object->script<MonoSocialDialog>();
    // A prefab without the script could never be answered, so its object is taken down again
    // instead of staying on screen.
    if (!dialog) {
        Level::scene->destroy(*object);
        return nullptr;
    }
    // On top of whatever asked for it, for its touches only; it leaves the stack as it goes.
    WindowStack::Open(*object, kPrefab, WindowStack::Kind::TouchOnly);
    dialog->answer_ = std::move(answer);
    dialog->ShowTexts(kind);
    return dialog;
}

void MonoSocialDialog::configure(const engine::Fields& fields) {
    fields.requireObject("title", title_);
    fields.requireObject("text", text_);
    fields.requireObject("acceptText", acceptText_);
    fields.requireObject("accept", accept_);
    fields.requireObject("cancel", cancel_);
}

void MonoSocialDialog::awake() {
    if (accept_->button) accept_->button->onClick = [this] { Answer(true); };
    if (cancel_->button) cancel_->button->onClick = [this] { Answer(false); };
    controller_.Hold();
}

void MonoSocialDialog::ShowTexts(Kind kind) {
    // Every kind other than SignIn gets the share texts; a third kind would need its own choice
    // here.
    const bool signIn = kind == Kind::SignIn;
    SetText(title_, signIn ? "txt_social_sign_in_title" : "txt_social_share_title");
    SetText(text_, signIn ? "txt_social_sign_in_text" : "txt_social_share_text");
    SetText(acceptText_, signIn ? "txt_social_sign_in_accept" : "txt_social_share_accept");
}

void MonoSocialDialog::Answer(bool accepted) {
    // A second tap, or one on the other button, ends here, so the callback runs at most once.
    if (answered_) return;
    answered_ = true;
    controller_.Release();
    // Moved to a local first, because destroying the object may take this script and its members
    // with it. After that line only locals are used, and the callback is free to open another
    // dialog.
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
