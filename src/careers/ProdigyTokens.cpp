/*
 * Fills a template in one pass from left to right; inserted values are not scanned again, so a
 * name containing a token stays as it is.
 */
#include "careers/ProdigyTokens.h"

#include <optional>

namespace xb {

std::string ReplaceProdigyTokens(const std::string& text, const ProdigyTokens& tokens) {
    std::vector<std::optional<std::string>> values(tokens.size());
    std::string result;
    result.reserve(text.size());
    std::size_t position = 0;
    while (position < text.size()) {
        bool replaced = false;
        for (std::size_t i = 0; i < tokens.size() && !replaced; ++i) {
            const auto& token = tokens[i].first;
            // An empty token would match everywhere without moving forward, and the loop would
            // never end. Among tokens that match here, the first in the list wins.
            if (token.empty() || text.compare(position, token.size(), token) != 0) continue;
            // Computed once per call, so a random word repeats unchanged within the text.
            if (!values[i]) values[i] = tokens[i].second();
            result += *values[i];
            position += token.size();
            replaced = true;
        }
        if (!replaced) result += text[position++];
    }
    return result;
}

} // namespace xb
