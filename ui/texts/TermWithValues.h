#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

// The translation of `term` with each named placeholder ("{goal}") replaced by its value, for texts
// whose values the caller has at hand rather than a parameter widget. A placeholder the
// translation lacks is skipped; one it has twice is filled twice.
std::string TermWithValues(std::string_view term,
                           const std::vector<std::pair<std::string_view, std::string>>& values);
