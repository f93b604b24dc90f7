/*
 * Reads a terms file in one pass from bounded text through parsed JSON to a term map. Any failure
 * yields a result without terms, so a caller never gets a half-read map; over-long texts are the
 * exception, being dropped and gathered into one line while the rest loads.
 */
#include "platform/localization/TermsFile.h"

#include <nlohmann/json.hpp>

#include "platform/files/RegularFile.h"

namespace loc {

namespace {

TermsFile failure(const std::filesystem::path& file, const std::string& why) {
    return TermsFile{std::nullopt, file.string() + ": " + why, {}};
}

} // namespace

TermsFile readTermsFile(const std::filesystem::path& file) {
    std::string why;
    std::optional<std::string> text = files::ReadRegularFile(file, kMaxTermsFileBytes, why);
    if (!text) return failure(file, "cannot be read: " + why);

    nlohmann::json doc;
    try {
        doc = nlohmann::json::parse(*text);
    } catch (const nlohmann::json::parse_error& e) {
        // The library's message carries the line and column; that is what a translator needs.
        return failure(file, std::string("not valid JSON: ") + e.what());
    }
    if (!doc.is_object()) return failure(file, "must be a JSON object of term -> text");

    TermMap terms;
    terms.reserve(doc.size());
    std::string skipped;
    for (const auto& [term, value] : doc.items()) {
        if (value.is_string()) {
            std::string textOfTerm = value.get<std::string>();
            // The limit counts bytes, not characters, so accented letters use it up faster. A text
            // of exactly kMaxTermBytes is kept.
            if (textOfTerm.size() > kMaxTermBytes) {
                skipped += (skipped.empty() ? "" : ", ") +
                           ("\"" + term + "\" (" + std::to_string(textOfTerm.size()) + " bytes)");
                continue;
            }
            terms.emplace(term, std::move(textOfTerm));
        } else if (value.is_number_integer()) {
            // The number 12 becomes "12"; 1.5, true or null goes to the branch below.
            terms.emplace(term, value.dump());
        } else {
            // One wrong value rejects the whole file, including the terms already gathered.
            return failure(file, "the text of \"" + term + "\" must be a string");
        }
    }
    if (!skipped.empty())
        skipped = file.string() + ": texts longer than " + std::to_string(kMaxTermBytes) + " bytes ignored: " + skipped;
    return TermsFile{std::move(terms), {}, std::move(skipped)};
}

} // namespace loc
