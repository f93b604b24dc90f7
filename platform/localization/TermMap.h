#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>

namespace loc {

struct TermHash {
    using is_transparent = void;
    std::size_t operator()(std::string_view s) const noexcept { return std::hash<std::string_view>{}(s); }
};

// Term -> text; looked up with string_view without building a string.
using TermMap = std::unordered_map<std::string, std::string, TermHash, std::equal_to<>>;

} // namespace loc
