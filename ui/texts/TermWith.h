#pragma once

#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>

// A term's translation with the given {name} placeholders filled in ("+{money} at your
// buildings", {{"money", "3.7K"}}); placeholders not given stay as written.
std::string TermWith(std::string_view term, std::initializer_list<std::pair<std::string_view, std::string>> values);
