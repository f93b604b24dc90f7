#pragma once

#include "platform/localization/TermMap.h"

#include <filesystem>
#include <optional>
#include <string>

namespace loc {

// The result of reading one terms file: the terms, or an error line that names the file.
struct TermsFile {
    std::optional<TermMap> terms;
    std::string error;
};

// Reads a JSON object of term -> text. Texts are strings; whole numbers are accepted too and kept
// as their decimal text (handy for the remote tuning values). Anything else is an error naming the
// file and, where it helps, the term.
TermsFile readTermsFile(const std::filesystem::path& file);

}  // namespace loc
