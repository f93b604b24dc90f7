#pragma once

#include "platform/localization/ParameterProvider.h"

#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace loc {

// Placeholder syntax of our translations: {name}, where name is one or more of A-Z a-z 0-9 _
// ("{num0}", "{num_boss_start}", "{bossNum2}"). A brace that does not open such a name is plain text.
// There is no escape: a translation that needs a literal "{word}" is not expected in this game.

// The names of the placeholders of a text, in order of appearance, repeats included.
std::vector<std::string> placeholderNames(std::string_view text);

// Replaces every placeholder with the first answer of the providers, asked in order. A placeholder
// that no provider knows stays exactly as written, braces included.
std::string fillPlaceholders(std::string_view text, std::span<const ParameterProvider* const> providers);

} // namespace loc
