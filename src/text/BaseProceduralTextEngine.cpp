/*
 * Turns a template into finished text through a fixed chain of passes: drawn names and words, then
 * alternatives, then synonyms, then the sport word. Names from outside travel through the chain
 * sealed and are opened after it; ExpandProceduralText stops short of that step for text that has
 * another expansion ahead. The word lists are shared metadata and the sport comes from a callable.
 * Either may be absent: the name pass then changes nothing, or the sport is baseball. GeneratePlot
 * builds a sentence from the lists and sends it through the same chain.
 */
#include "text/BaseProceduralTextEngine.h"

#include "model/GenericNpc.h"
#include "model/ListExtensions.h"
#include "model/RandomExtension.h"
#include "model/StringExtensions.h"

#include <cctype>
#include <string_view>
#include <vector>

namespace xb {
namespace {

// These are the characters allowed between the braces of a group. Any other one, such as a full
// stop or a colon, means that the braces are ordinary text and stay as they are.
bool IsAlternativeCharacter(char c) {
    const auto u = static_cast<unsigned char>(c);
    // Bytes from 0x80 up belong to multi-byte UTF-8 characters, and isalnum could accept some of
    // them under certain locales. The cast above matters as well, as isalnum is undefined for a
    // negative char.
    if (u >= 0x80) return false;
    return std::isalnum(u) != 0 || c == ',' || c == '&' || c == '|' || c == '\'' || c == '-' || c == ' ';
}

bool IsSynonymWordCharacter(char c) {
    const auto u = static_cast<unsigned char>(c);
    return u < 0x80 && std::isalnum(u) != 0;
}

// Every "{...}" whose inside holds only the characters alternatives may use.
std::vector<std::string> FindAlternativeGroups(const std::string& text) {
    std::vector<std::string> groups;
    std::size_t pos = text.find('{');
    while (pos != std::string::npos) {
        std::size_t end = pos + 1;
        while (end < text.size() && IsAlternativeCharacter(text[end]))
            ++end;
        // The closing brace has to be the very character that stopped the scan. In "{a {b|c}" the
        // first scan stops at the second "{", the search resumes there, and "{b|c}" is found.
        if (end < text.size() && text[end] == '}') {
            groups.push_back(text.substr(pos, end - pos + 1));
            pos = text.find('{', end + 1);
        } else {
            // The scan stopped at a character no group holds, which may open the next one.
            pos = text.find('{', end);
        }
    }
    return groups;
}

// Every "[syn:word]" with a word of ASCII letters and digits.
std::vector<std::string> FindSynonymTokens(const std::string& text) {
    static constexpr std::string_view PREFIX = "[syn:";
    std::vector<std::string> tokens;
    std::size_t pos = text.find(PREFIX);
    while (pos != std::string::npos) {
        std::size_t end = pos + PREFIX.size();
        while (end < text.size() && IsSynonymWordCharacter(text[end]))
            ++end;
        // A text that ends inside a token fails the size test and yields nothing.
        if (end < text.size() && text[end] == ']') {
            tokens.push_back(text.substr(pos, end - pos + 1));
            pos = text.find(PREFIX, end + 1);
        } else {
            // One step forward is enough to find a token that starts inside a failed one:
            // "[syn:[syn:big]" still yields "[syn:big]".
            pos = text.find(PREFIX, pos + 1);
        }
    }
    return tokens;
}

// Empty parts are kept and the result holds at least one part, so there is something to sample.
// "{|very}" gives "{" and "very}", which lets a template make a word optional.
std::vector<std::string> Split(const std::string& text, char separator) {
    std::vector<std::string> parts;
    std::size_t start = 0;
    while (true) {
        const std::size_t next = text.find(separator, start);
        // For the last part next is npos, so the length is larger than what is left and substr
        // cuts it at the end of the text.
        parts.push_back(text.substr(start, next - start));
        if (next == std::string::npos) return parts;
        start = next + 1;
    }
}

// Split leaves the opening brace on the first part and the closing one on the last, so the braces
// come off after the choice has been made.
std::string WithoutBraces(std::string text) {
    std::erase(text, '{');
    std::erase(text, '}');
    return text;
}

} // namespace

std::string BaseProceduralTextEngine::ReplaceEvery(std::string text, const std::string& token,
                                                   const std::string& value) {
    return StringExtensions::ReplaceEvery(std::move(text), token, value);
}

std::string BaseProceduralTextEngine::ReplaceAllProceduralText(const std::string& text) const {
    return OutsideText::Unseal(ExpandProceduralText(text));
}

// Names go first, so groups, synonyms and sport tokens inside the drawn words are still expanded
// by the later passes. The sport word goes last, so it also reaches tokens that a chosen
// alternative or a synonym brought in.
std::string BaseProceduralTextEngine::ExpandProceduralText(const std::string& text) const {
    std::string result = ReplaceProceduralNames(text);
    result = ReplaceAlternativeTexts(result, '|');
    result = ReplaceSynonyms(result);
    return ReplaceEvery(std::move(result), SPORTS_TOKEN, SportWord());
}

// Each token gets one draw, so all its occurrences in a text show the same value. Each line works
// on the result of the one before, so a drawn text may itself hold tokens that are replaced
// further down.
std::string BaseProceduralTextEngine::ReplaceProceduralNames(const std::string& text) const {
    if (!metadata_) return text;
    const ProceduralTextMetadata& m = *metadata_;
    // Longer tokens go before the shorter ones they contain ("MOVIEC", "RN100").
    std::string r = ReplaceEvery(text, ACTIVITY_TOKEN, ListExtensions::Sample(m.ListPlotActivities));
    r = ReplaceEvery(std::move(r), UNIVERSITY_TOKEN, m.ListUniversities.GenerateText());
    r = ReplaceEvery(std::move(r), MOVIE_COMPLEX_TOKEN,
                     StringExtensions::UcFirst(m.ListComplexMovies.GenerateText()));
    r = ReplaceEvery(std::move(r), MOVIE_TOKEN, StringExtensions::UcFirst(m.ListSimpleMovies.GenerateText()));
    r = ReplaceEvery(std::move(r), BOOK_TOKEN, StringExtensions::UcFirst(m.ListBooks.GenerateText()));
    r = ReplaceEvery(std::move(r), EPITHET_TOKEN, m.ListItemEpithets.GenerateText());
    r = ReplaceEvery(std::move(r), RANDOM_NAME_TOKEN, m.ListLastNames.GenerateText());
    r = ReplaceEvery(std::move(r), RANDOM_FIRST_NAME_TOKEN, m.ListFirstNames.GenerateText());
    r = ReplaceEvery(std::move(r), RANDOM_FIRST_NAME_FEMALE_TOKEN, m.ListFirstNamesFemale.GenerateText());
    r = ReplaceEvery(std::move(r), RANDOM_FIRST_NAME_MALE_TOKEN, m.ListFirstNamesMale.GenerateText());
    r = ReplaceEvery(std::move(r), SPORTS_TEAM_TOKEN, m.ListSportsTeamNames.GenerateText());
    r = ReplaceEvery(std::move(r), ITEM_SUFFIX_TOKEN, m.ListItemSuffixes.GenerateText());
    r = ReplaceEvery(std::move(r), BAND_TOKEN, m.ListBands.GenerateText());
    r = ReplaceEvery(std::move(r), RESTAURANT_TOKEN, m.ListRestaurants.GenerateText());
    r = ReplaceEvery(std::move(r), RANDOM_CITY_TOKEN, m.ListCities.GenerateText());
    r = ReplaceEvery(std::move(r), GREETINGS_TOKEN, m.ListGreetings.GenerateText());
    r = ReplaceEvery(std::move(r), NEWSPAPER_TOKEN, m.ListNewspapers.GenerateText());
    r = ReplaceEvery(std::move(r), COMPANY_TOKEN, m.ListCompanies.GenerateText());
    r = ReplaceEvery(std::move(r), HOTEL_TOKEN, m.ListHotels.GenerateText());
    r = ReplaceEvery(std::move(r), COUNTRY_TOKEN, m.ListCountries.GenerateText());
    r = ReplaceEvery(std::move(r), JOB_TOKEN, m.ListJobs.GenerateText());
    r = ReplaceEvery(std::move(r), FASHION_BRAND_TOKEN, m.ListFashionBrands.GenerateText());
    // RN100 has to be gone before RN10 is replaced, or its first four characters would match and
    // leave a stray 0. The three numbers come from separate rolls; a roll of 47 gives 48 here, 5
    // for RN10 and 24 for RN50.
    r = ReplaceEvery(std::move(r), RANDOM_NUMBER_100,
                     std::to_string(RandomExtension::RollGaussianD100() + 1));
    r = ReplaceEvery(std::move(r), RANDOM_NUMBER_10,
                     std::to_string(RandomExtension::RollGaussianD100() / 10 + 1));
    r = ReplaceEvery(std::move(r), RANDOM_NUMBER_50,
                     std::to_string(RandomExtension::RollGaussianD100() / 2 + 1));
    // The place is drawn once and kept, because the article has to fit the very same place: "old
    // mill" becomes "an old mill".
    if (r.find(VISITPLACE_TOKEN) != std::string::npos) {
        const std::string place = m.ListPlacesToVisit.GenerateText();
        r = ReplaceEvery(std::move(r), VISITPLACE_TOKEN, GetArticleForEpithet(place) + place);
    }
    return r;
}

std::string BaseProceduralTextEngine::ReplaceAlternativeTexts(const std::string& text, char separator) const {
    if (text.find('{') == std::string::npos) return text;
    std::string result = text;
    // Groups are compared by their full text, so two identical groups get the same choice. The
    // first round replaces both, and the round for the second finds nothing left.
    for (const std::string& group : FindAlternativeGroups(text)) {
        const std::string choice = WithoutBraces(ListExtensions::Sample(Split(group, separator)));
        result = ReplaceEvery(std::move(result), group, choice);
    }
    return result;
}

std::string BaseProceduralTextEngine::ReplaceSynonyms(const std::string& text) const {
    if (text.find('[') == std::string::npos) return text;
    std::string result = text;
    for (const std::string& token : FindSynonymTokens(text)) {
        // The 5 is the length of "[syn:" and the 6 adds the closing bracket: "[syn:big]" has 9
        // characters, so 3 are taken from index 5, which is "big".
        const std::string word = token.substr(5, token.size() - 6);
        // The word itself is the fallback, so the brackets disappear even without metadata or a
        // known synonym.
        std::string replacement = word;
        if (metadata_) {
            if (const auto synonym = metadata_->GetSynonymForToken(word)) {
                replacement = synonym->GetTokenOrSynonym();
                // A capital in the token is carried over: if "[syn:Big]" draws "large", the text
                // gets "Large". The empty word of "[syn:]" has no first letter to look at.
                if (!word.empty() && std::isupper(static_cast<unsigned char>(word.front())) != 0) {
                    replacement = StringExtensions::UcFirst(replacement);
                }
            }
        }
        result = ReplaceEvery(std::move(result), token, replacement);
    }
    return result;
}

// UHEA contains HEA and must go first. With the article "she", the other order would turn UHEA
// into "Ushe" instead of "She".
std::string BaseProceduralTextEngine::ReplaceGenderWords(const std::string& text, const std::string& article,
                                                         const std::string& owning,
                                                         const std::string& qualifier) {
    std::string result = ReplaceEvery(text, GENDER_ARTICLE_UPPER_TOKEN, StringExtensions::UcFirst(article));
    result = ReplaceEvery(std::move(result), GENDER_ARTICLE_TOKEN, article);
    result = ReplaceEvery(std::move(result), GENDER_OWNING_TOKEN, owning);
    return ReplaceEvery(std::move(result), GENDER_QUALIFIER_TOKEN, qualifier);
}

// The tags are plain text while the id and the name are sealed, so the link can be put into a
// template before expansion. The text has to be unsealed before it is shown.
std::string BaseProceduralTextEngine::MakePlayerLink(const std::string& playerId,
                                                     const std::string& playerName, bool isBold) {
    const std::string link =
        "<link=player/" + OutsideText::Seal(playerId) + ">" + OutsideText::Seal(playerName) + "</link>";
    return isBold ? "<b>" + link + "</b>" : link;
}

// The first letter decides, in either case, and the result ends with a space so that the word can
// be appended directly. An empty word gets "a ".
std::string BaseProceduralTextEngine::GetArticleForEpithet(const std::string& epithet) {
    if (epithet.empty()) return "a ";
    switch (std::toupper(static_cast<unsigned char>(epithet.front()))) {
    case 'A':
    case 'E':
    case 'I':
    case 'O':
    case 'U':
        return "an ";
    default:
        return "a ";
    }
}

// Without metadata there is no sentence to fill, and the result is empty. The nemesis exists just
// for this call, and his gender decides the gender words.
std::string BaseProceduralTextEngine::GeneratePlot(const std::string& npcName,
                                                   const std::string& npcFirstName) const {
    GenericNpc nemesis;
    std::string sentence;
    if (metadata_) {
        const ProceduralTextMetadata& m = *metadata_;
        nemesis.Name = m.ListLastNames.GenerateText();
        nemesis.GenerateFirstNameFromGender(m);
        const std::string relationship = ListExtensions::Sample(m.ListPlotNpcRelationship);
        const std::string npcGoal = ListExtensions::Sample(m.ListPlotNpcGoals);
        const std::string nemesisGoal = ListExtensions::Sample(m.ListPlotNemesisGoals);
        const std::string place = ListExtensions::Sample(m.ListPlotPlaces);
        sentence = ListExtensions::Sample(m.ListPlotTimePeriods) + ", " + npcGoal + " " +
                   ListExtensions::Sample(m.ListPlotGoalTransitions) + " " + nemesisGoal;
        // FNEMESIS and NEMESIS_REL both contain NEMESIS, so they go before it; otherwise
        // NEMESIS_REL would end up as the last name followed by "_REL".
        sentence = ReplaceEvery(std::move(sentence), "FNEMESIS", nemesis.FirstName);
        sentence = ReplaceEvery(std::move(sentence), "NEMESIS_REL", relationship);
        sentence = ReplaceEvery(std::move(sentence), "NEMESIS", nemesis.Name);
        sentence = ReplaceEvery(std::move(sentence), "PLACE", place);
    }
    // A character without a first name is called by his full name in both places. FNAME is
    // replaced before NAME, which it contains.
    const std::string firstName = npcFirstName.empty() ? npcName : npcFirstName;
    sentence = ReplaceEvery(std::move(sentence), FIRST_NAME_TOKEN, OutsideText::Seal(firstName));
    sentence = ReplaceEvery(std::move(sentence), NAME_TOKEN, OutsideText::Seal(npcName));
    // The nemesis's gender words go in before the names are unsealed.
    return OutsideText::Unseal(ReplaceGenderTexts(ExpandProceduralText(sentence), nemesis));
}

std::string BaseProceduralTextEngine::SportWord() const {
    // The source is asked on each expansion, so a change of game type shows in the next text. No
    // source counts as 0, which lands in the default together with unknown numbers.
    switch (gameTypeSource_ ? gameTypeSource_() : 0) {
    case 1:
        return "basketball";
    case 2:
    case 4:
        return "football";
    case 3:
        return "hockey";
    case 5:
        return "racing";
    default:
        return "baseball";
    }
}

} // namespace xb
