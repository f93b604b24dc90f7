#include "ui/texts/MonoTextLetterByLetter.h"

#include "core/GameWorld.h"
#include "platform/ecs/World.h"
#include "platform/engine/Fields.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/ScriptTypes.h"
#include "ui/buttons/WidgetParts.h"

namespace {
const bool registered = engine::registerScript<MonoTextLetterByLetter>("MonoTextLetterByLetter");

// The length of the letter at `at`: a rich-text tag whole (half a tag would show as text), else
// one UTF-8 character.
size_t LetterLength(const std::string& s, size_t at) {
    if (s[at] == '<') {
        size_t close = s.find('>', at);
        if (close != std::string::npos) return close - at + 1;
    }
    size_t n = 1;
    while (at + n < s.size() && (static_cast<unsigned char>(s[at + n]) & 0xC0) == 0x80) ++n;
    return n;
}
} // namespace

void MonoTextLetterByLetter::configure(const engine::Fields& fields) {
    fields.object("txt", txt);
    timerDelayOutTxt = fields.get<float>("timerDelayOutTxt", 0);
    timerWaitChar = fields.get<float>("timerWaitChar", 0.03f);
}

void MonoTextLetterByLetter::setup() { handleCoroutine = GameWorld().run(TypeOut()); }

void MonoTextLetterByLetter::onEnable() { WidgetParts::SetTextEnabled(txt, false); }

void MonoTextLetterByLetter::onDisable() { GameWorld().stop(handleCoroutine); }

void MonoTextLetterByLetter::onDestroy() { GameWorld().stop(handleCoroutine); }

// Stopped when the widget is disabled or destroyed; `txt` is a child, so it lives as long.
ecs::Routine MonoTextLetterByLetter::TypeOut() {
    co_await ecs::NextFrame{};
    if (!txt || !txt->text) co_return;
    while (txt->text->text.empty()) co_await ecs::NextFrame{};
    const std::string letters = txt->text->text;
    txt->text->text.clear();
    txt->text->enabled = true;
    co_await ecs::WaitSeconds{timerDelayOutTxt};
    for (size_t at = 0; at < letters.size();) {
        const size_t n = LetterLength(letters, at);
        txt->text->text.append(letters, at, n);
        at += n;
        co_await ecs::WaitSeconds{timerWaitChar};
    }
}
