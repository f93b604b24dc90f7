#include "platform/localization/TermsFile.h"

#include <nlohmann/json.hpp>

#include <fstream>
#include <sstream>

namespace loc {

namespace {

TermsFile failure(const std::filesystem::path& file, const std::string& why) {
    return TermsFile{std::nullopt, file.string() + ": " + why};
}

}  // namespace

TermsFile readTermsFile(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) return failure(file, "cannot be opened");
    std::stringstream text;
    text << in.rdbuf();

    nlohmann::json doc;
    try {
        doc = nlohmann::json::parse(text.str());
    } catch (const nlohmann::json::parse_error& e) {
        // The library's message carries the line and column; that is what a translator needs.
        return failure(file, std::string("not valid JSON: ") + e.what());
    }
    if (!doc.is_object()) return failure(file, "must be a JSON object of term -> text");

    TermMap terms;
    terms.reserve(doc.size());
    for (const auto& [term, value] : doc.items()) {
        if (value.is_string()) {
            terms.emplace(term, value.get<std::string>());
        } else if (value.is_number_integer()) {
            terms.emplace(term, value.dump());
        } else {
            return failure(file, "the text of \"" + term + "\" must be a string");
        }
    }
    return TermsFile{std::move(terms), {}};
}

}  // namespace loc
