#pragma once

#include "platform/engine/Script.h"
#include "platform/localization/LocalizedText.h"

#include <string>

// A text on screen bound to a term ("MonoLocalizedText"; field "term"): while its object is
// enabled it shows the term's translation with its parameters filled in, and follows every
// change of language and every re-localisation. Texts that code fills carry no term.
class MonoLocalizedText : public engine::Script, public loc::LocalizedText {
public:
    void configure(const engine::Fields& fields) override;
    void onEnable() override;
    void onDisable() override;
    void onDestroy() override;

    std::string_view term() const override { return term_; }
    void showLocalized(std::string_view text) override;

    // Binds another term and shows it at once.
    void SetTerm(std::string term);

private:
    std::string term_;
    bool registered_ = false;
};
