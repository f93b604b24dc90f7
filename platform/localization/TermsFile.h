#pragma once

#include "platform/localization/TermMap.h"

#include <filesystem>
#include <optional>
#include <string>

namespace loc {

// The result of reading one terms file: the terms, or an error line that names the file; and a
// line naming the terms that were left out for their length, if any.
struct TermsFile {
    std::optional<TermMap> terms;
    std::string error;
    std::string skipped;
};

// Bounds on what a terms file may hold; the remote copy comes from outside and could be anything.
inline constexpr std::size_t kMaxTermsFileBytes = 1u << 20;
inline constexpr std::size_t kMaxTermBytes = 4096;

// Reads a JSON object of term -> text. Texts are strings; whole numbers are accepted too and kept
// as their decimal text (handy for the remote tuning values). Anything else is an error naming the
// file and, where it helps, the term. A file that is not a regular file, or of more than
// kMaxTermsFileBytes, is an error too; a text longer than kMaxTermBytes is left out (the term
// keeps the text it had elsewhere) and named in `skipped`.
TermsFile readTermsFile(const std::filesystem::path& file);

} // namespace loc
