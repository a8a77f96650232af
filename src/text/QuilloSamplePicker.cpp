#include "text/QuilloSamplePicker.h"

#include <cctype>

namespace xb {
namespace {

constexpr std::size_t PHRASE_WORD_LETTERS = 4;

// The runs of lower-case letters of four or more, in order; a shorter word or
// a token breaks the chain, so its neighbours make no phrase.
std::vector<std::string> PhraseWords(std::string_view text) {
    std::vector<std::string> words;
    std::string word;
    bool isToken = false;
    const auto close = [&] {
        words.push_back(!isToken && word.size() >= PHRASE_WORD_LETTERS ? word : std::string());
        word.clear();
        isToken = false;
    };
    for (const char c : text) {
        const auto letter = static_cast<unsigned char>(c);
        if (std::isalpha(letter)) {
            isToken = isToken || (std::isupper(letter) && !word.empty());
            word += static_cast<char>(std::tolower(letter));
        } else if (!word.empty()) {
            close();
        }
    }
    if (!word.empty()) close();
    return words;
}

std::set<std::string> Phrases(std::string_view text) {
    std::set<std::string> phrases;
    const auto words = PhraseWords(text);
    for (std::size_t i = 1; i < words.size(); ++i)
        if (!words[i - 1].empty() && !words[i].empty()) phrases.insert(words[i - 1] + " " + words[i]);
    return phrases;
}

} // namespace

bool QuilloSamplePicker::SharesPhrase(std::string_view text, std::string_view told) {
    if (told.empty()) return false;
    const auto told_phrases = Phrases(told);
    for (const auto& phrase : Phrases(text))
        if (told_phrases.count(phrase) > 0) return true;
    return false;
}

} // namespace xb
