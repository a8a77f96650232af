#pragma once
// The checks every packaged text file goes through: enough variants, and only
// tokens that the operation filling a list replaces, in an order in which no
// replacement breaks another token.

#include "model/JsonConverter.h"
#include "model/Resources.h"
#include "support/TestEnvironment.h"
#include "text/BaseProceduralTextEngine.h"
#include "text/PersonaData.h"
#include "text/PersonaFlavorData.h"
#include "text/ProceduralTextMetadata.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace xb::test {

inline constexpr std::size_t MIN_VARIANTS = 5;
// Lists drawn once a save or rarer.
inline constexpr std::size_t RARE_VARIANTS = 3;

inline const std::vector<std::string> ENGINE_TOKENS = {
    "ACTIVITY", "UNIVERSITY", "MOVIEC",    "MOVIE",   "BOOK",       "EPITHET", "RNAME",
    "RFNAME",   "RFFNAME",    "RFMNAME",   "RTEAM",   "ISUFFIX",    "BAND",    "RESTAURANT",
    "RCITY",    "GREETINGS",  "NEWSPAPER", "COMPANY", "HOTEL",      "COUNTRY", "JOB",
    "FASHION",  "RN100",      "RN10",      "RN50",    "VISITPLACE", "SPORTS"};
inline const std::vector<std::string> GENDER_TOKENS = {"UHEA", "HEA", "OWN", "HER"};
// Upper-case words that are plain text; checked below to hold no token.
inline const std::set<std::string> PLAIN_ACRONYMS = {"MVP", "XB", "XB21"};

inline bool Contains(const std::vector<std::string>& list, const std::string& word) {
    return std::find(list.begin(), list.end(), word) != list.end();
}

inline bool IsWordCharacter(char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_';
}

// Every word of two or more characters written in capitals, digits and '_'.
inline std::vector<std::string> UpperCaseWords(const std::string& text) {
    std::vector<std::string> words;
    for (std::size_t pos = 0; pos < text.size();) {
        if (!IsWordCharacter(text[pos])) {
            ++pos;
            continue;
        }
        std::size_t end = pos;
        while (end < text.size() && IsWordCharacter(text[end]))
            ++end;
        const std::string word = text.substr(pos, end - pos);
        const bool upper =
            word.size() > 1 && word[0] >= 'A' && word[0] <= 'Z' &&
            std::none_of(word.begin(), word.end(), [](char c) { return c >= 'a' && c <= 'z'; });
        if (upper) words.push_back(word);
        pos = end;
    }
    return words;
}

// How one list's templates are filled: the caller's tokens in replacement
// order, then the gender words when the operation applies them, then the
// engine's passes. Raw lists are shown as written, without any pass.
struct TokenRules {
    std::vector<std::string> callerTokens;
    bool genderWords = false;
    bool raw = false;
};

class TextContentTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        Resources::SetRoot(test::AssetsDir());
        metadata = JsonConverter::FromResFile<ProceduralTextMetadata>(ProceduralTextMetadata::RESOURCE_PATH);
        persona = JsonConverter::FromResFile<PersonaData>(PersonaData::RESOURCE_PATH);
        flavor = JsonConverter::FromResFile<PersonaFlavorData>(PersonaFlavorData::RESOURCE_PATH);
    }

    // Reports every fault of one template under `where`.
    static void CheckTemplate(const std::string& where, const std::string& text, const TokenRules& rules) {
        for (const std::string& word : UpperCaseWords(text)) {
            if (PLAIN_ACRONYMS.count(word)) continue;
            const auto caller = std::find(rules.callerTokens.begin(), rules.callerTokens.end(), word);
            const bool isGender = rules.genderWords && Contains(GENDER_TOKENS, word);
            const bool isEngine = !rules.raw && Contains(ENGINE_TOKENS, word);
            EXPECT_TRUE(caller != rules.callerTokens.end() || isGender || isEngine)
                << where << ": \"" << word << "\" is replaced by nobody in: " << text;
            // Tokens replaced earlier must not eat into this one.
            const auto earlierEnd = caller != rules.callerTokens.end() ? caller : rules.callerTokens.end();
            for (auto earlier = rules.callerTokens.begin(); earlier != earlierEnd; ++earlier) {
                EXPECT_EQ(word.find(*earlier), std::string::npos)
                    << where << ": \"" << *earlier << "\" breaks \"" << word << "\" in: " << text;
            }
            if (isEngine && rules.genderWords) {
                for (const auto& gender : GENDER_TOKENS)
                    EXPECT_EQ(word.find(gender), std::string::npos) << where;
            }
        }
        if (rules.raw) {
            EXPECT_EQ(text.find_first_of("{}["), std::string::npos)
                << where << " is shown as written: " << text;
            return;
        }
        CheckGroupsAndSynonyms(where, text);
    }

    // Every brace group is one the alternatives pass resolves, and every
    // synonym token names a word with an entry.
    static void CheckGroupsAndSynonyms(const std::string& where, const std::string& text) {
        const std::string resolved = BaseProceduralTextEngine().ReplaceAlternativeTexts(text, '|');
        EXPECT_EQ(resolved.find_first_of("{}"), std::string::npos) << where << ": broken group in: " << text;
        static const std::string prefix = "[syn:";
        std::string rest = text;
        for (std::size_t pos = rest.find('['); pos != std::string::npos; pos = rest.find('[', pos + 1)) {
            const std::size_t close = rest.find(']', pos);
            const bool wellFormed =
                rest.compare(pos, prefix.size(), prefix) == 0 && close != std::string::npos &&
                std::all_of(rest.begin() + static_cast<std::ptrdiff_t>(pos + prefix.size()),
                            rest.begin() + static_cast<std::ptrdiff_t>(close),
                            [](char c) { return c != '_' && IsWordCharacter(c); });
            ASSERT_TRUE(wellFormed) << where << ": broken synonym in: " << text;
            const std::string word = rest.substr(pos + prefix.size(), close - pos - prefix.size());
            EXPECT_TRUE(metadata.GetSynonymForToken(word).has_value())
                << where << ": no synonyms for \"" << word << "\"";
        }
    }

    static void CheckList(const std::string& name, const std::vector<std::string>& list,
                          const TokenRules& rules, std::size_t minimum = MIN_VARIANTS) {
        EXPECT_GE(list.size(), minimum) << name;
        for (const auto& text : list) {
            EXPECT_FALSE(text.empty()) << name;
            CheckTemplate(name, text, rules);
        }
    }

    template <typename Sample> static std::vector<std::string> Messages(const std::vector<Sample>& samples) {
        std::vector<std::string> messages;
        for (const auto& sample : samples)
            messages.push_back(sample.message);
        return messages;
    }

    static inline ProceduralTextMetadata metadata;
    static inline PersonaData persona;
    static inline PersonaFlavorData flavor;
};

} // namespace xb::test
