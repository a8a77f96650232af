// Loads every packaged text file of the feed and the template engine and checks
// what the seasons rely on: every list read has enough variants, every indexed
// combination exists, and every template only uses tokens that its operation
// replaces, in an order in which no replacement breaks another token.

#include "model/JsonConverter.h"
#include "model/Resources.h"
#include "support/TestEnvironment.h"
#include "text/BaseProceduralTextEngine.h"
#include "text/BaseballInGameMessages.h"
#include "text/PersonaData.h"
#include "text/PersonaFlavorData.h"
#include "text/ProceduralTextMetadata.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace xb {
namespace {

constexpr std::size_t MIN_VARIANTS = 5;

const std::vector<std::string> ENGINE_TOKENS = {
    "ACTIVITY", "UNIVERSITY", "MOVIEC",    "MOVIE",   "BOOK",       "EPITHET", "RNAME",
    "RFNAME",   "RFFNAME",    "RFMNAME",   "RTEAM",   "ISUFFIX",    "BAND",    "RESTAURANT",
    "RCITY",    "GREETINGS",  "NEWSPAPER", "COMPANY", "HOTEL",      "COUNTRY", "JOB",
    "FASHION",  "RN100",      "RN10",      "RN50",    "VISITPLACE", "SPORTS"};
const std::vector<std::string> GENDER_TOKENS = {"UHEA", "HEA", "OWN", "HER"};
// Upper-case words that are plain text; checked below to hold no token.
const std::set<std::string> PLAIN_ACRONYMS = {"MVP"};

bool Contains(const std::vector<std::string>& list, const std::string& word) {
    return std::find(list.begin(), list.end(), word) != list.end();
}

bool IsWordCharacter(char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_';
}

// Every word of two or more characters written in capitals, digits and '_'.
std::vector<std::string> UpperCaseWords(const std::string& text) {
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
        commentary = JsonConverter::FromResFile<BaseballInGameMessages>(BaseballInGameMessages::RESOURCE_PATH);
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
    static inline BaseballInGameMessages commentary;
};

TEST_F(TextContentTest, WordListsAreFullAndHoldNoTokens) {
    const std::map<std::string, const ProceduralTextSample*> samples = {
        {"ListUniversities", &metadata.ListUniversities},
        {"ListSportsTeamNames", &metadata.ListSportsTeamNames},
        {"ListFirstNames", &metadata.ListFirstNames},
        {"ListFirstNamesMale", &metadata.ListFirstNamesMale},
        {"ListFirstNamesFemale", &metadata.ListFirstNamesFemale},
        {"ListLastNames", &metadata.ListLastNames},
        {"ListSimpleMovies", &metadata.ListSimpleMovies},
        {"ListComplexMovies", &metadata.ListComplexMovies},
        {"ListItemEpithets", &metadata.ListItemEpithets},
        {"ListItemSuffixes", &metadata.ListItemSuffixes},
        {"ListBooks", &metadata.ListBooks},
        {"ListBands", &metadata.ListBands},
        {"ListRestaurants", &metadata.ListRestaurants},
        {"ListCities", &metadata.ListCities},
        {"ListGreetings", &metadata.ListGreetings},
        {"ListNewspapers", &metadata.ListNewspapers},
        {"ListCompanies", &metadata.ListCompanies},
        {"ListHotels", &metadata.ListHotels},
        {"ListCountries", &metadata.ListCountries},
        {"ListPlacesToVisit", &metadata.ListPlacesToVisit},
        {"ListFashionBrands", &metadata.ListFashionBrands},
        {"ListJobs", &metadata.ListJobs}};
    const TokenRules plainWords{{}, false, true};
    for (const auto& [name, sample] : samples) {
        CheckList(name, sample->ListWords, plainWords);
        if (sample->Type == ProceduralTextSample::TWO_WORDS)
            CheckList(name + " second", sample->ListSecondWords, plainWords);
    }
    // Names of people must be unique within their list, or the draws repeat.
    for (const auto* list :
         {&metadata.ListFirstNamesMale, &metadata.ListFirstNamesFemale, &metadata.ListLastNames}) {
        EXPECT_EQ(std::set<std::string>(list->ListWords.begin(), list->ListWords.end()).size(),
                  list->ListWords.size());
    }
}

TEST_F(TextContentTest, SynonymsAndPlotFragments) {
    ASSERT_GE(metadata.ListSynonyms.size(), MIN_VARIANTS);
    std::set<std::string> tokens;
    for (const auto& synonym : metadata.ListSynonyms) {
        EXPECT_TRUE(tokens.insert(synonym.Token).second) << "twice: " << synonym.Token;
        EXPECT_TRUE(std::all_of(synonym.Token.begin(), synonym.Token.end(), [](char c) {
            return c >= 'a' && c <= 'z';
        })) << synonym.Token;
        EXPECT_FALSE(synonym.ListSynonyms.empty()) << synonym.Token;
    }
    const TokenRules plot{{"FNEMESIS", "NEMESIS_REL", "NEMESIS", "PLACE", "FNAME", "NAME"}, true, false};
    CheckList("ListPlotNpcGoals", metadata.ListPlotNpcGoals, plot);
    CheckList("ListPlotNemesisGoals", metadata.ListPlotNemesisGoals, plot);
    CheckList("ListPlotNpcRelationship", metadata.ListPlotNpcRelationship, plot);
    CheckList("ListPlotPlaces", metadata.ListPlotPlaces, plot);
    CheckList("ListPlotGoalTransitions", metadata.ListPlotGoalTransitions, plot);
    CheckList("ListPlotTimePeriods", metadata.ListPlotTimePeriods, plot);
    CheckList("ListPlotActivities", metadata.ListPlotActivities, TokenRules{});
    for (const auto& activity : metadata.ListPlotActivities)
        EXPECT_EQ(activity.find("ACTIVITY"), std::string::npos);
}

TEST_F(TextContentTest, VoicesOfTheFeed) {
    ASSERT_GE(persona.listCommentators.size(), MIN_VARIANTS);
    ASSERT_GE(persona.listJournalists.size(), MIN_VARIANTS);
    std::set<std::string> ids;
    for (const auto& commentator : persona.listCommentators) {
        EXPECT_EQ(commentator.id.rfind("c", 0), 0u) << commentator.id;
        EXPECT_TRUE(ids.insert(commentator.id).second) << commentator.id;
        EXPECT_FALSE(commentator.name.empty() || commentator.bio.empty()) << commentator.id;
    }
    for (const auto& journalist : persona.listJournalists) {
        // Posts by "c..." authors are looked up among the commentators, "f" is a fan.
        EXPECT_NE(journalist.id.rfind("c", 0), 0u) << journalist.id;
        EXPECT_NE(journalist.id, "f");
        EXPECT_TRUE(ids.insert(journalist.id).second) << journalist.id;
        EXPECT_FALSE(journalist.name.empty() || journalist.bio.empty()) << journalist.id;
    }
    EXPECT_GE(persona.listFans.size(), MIN_VARIANTS);
}

TEST_F(TextContentTest, EveryFeedListUsesTheTokensOfItsPost) {
    const TokenRules none{};
    const TokenRules teamAndPlayer{{"PLAYER", "COACH", "TEAM"}};
    const TokenRules gameVoices{{"PLAYER2", "PLAYER", "COACH", "TEAM2", "TEAM"}, true};
    const TokenRules summary{{"WINNER", "LOSER", "ADJSCORE", "SCORE"}};
    const TokenRules weekly{{"BATTER", "PITCHER", "TEAM2", "TEAM"}};
    const TokenRules yearly{{"PITCHER", "PTEAM", "BATTER", "TEAM"}};
    const TokenRules contest{{"PLAYER1", "PLAYER2", "WINNER", "WTEAM"}, true};
    const struct {
        std::string name;
        std::vector<std::string> list;
        TokenRules rules;
    } lists[] = {
        {"listTradeMessages",
         persona.listTradeMessages,
         {{"COACH_PLAYERS", "TEAM2_PLAYERS", "TEAM2", "TEAM"}}},
        {"listMessagesEndSummary", Messages(persona.listMessagesEndSummary), summary},
        {"listMessagesPlayoffsEndSummary", Messages(persona.listMessagesPlayoffsEndSummary), summary},
        {"listMessagesInterview", Messages(persona.listMessagesInterview), gameVoices},
        {"listMessagesFan", Messages(persona.listMessagesFan), gameVoices},
        {"listTeamMessages",
         Messages(persona.listTeamMessages),
         {{"HOMENAME", "AWAYNAME", "HOMESCORE", "AWAYSCORE", "NAME", "COACH", "UCITY", "CITY"}}},
        {"listPlayersWeekMessages", persona.listPlayersWeekMessages, weekly},
        {"listPlayersMonthMessages", persona.listPlayersMonthMessages, weekly},
        {"listCloserPitcherMessages", persona.listCloserPitcherMessages, {{"PLAYER", "TEAM"}}},
        {"listMvpMessages", persona.listMvpMessages, yearly},
        {"listRookiePlayerYearMessages", persona.listRookiePlayerYearMessages, yearly},
        {"ListMipMessages", persona.ListMipMessages, {{"PLAYER", "TEAM"}}},
        {"ListCollegeFreshmanYearMessages", persona.ListCollegeFreshmanYearMessages, {{"PLAYER", "TEAM"}}},
        {"listEndSeasonMessages", persona.listEndSeasonMessages, none},
        {"listOffseasonMessages", persona.listOffseasonMessages, none},
        {"listEndOffseasonMessages", persona.listEndOffseasonMessages, none},
        {"ListAlumniCupMessages", persona.ListAlumniCupMessages, none},
        {"ListInternationalBestMessages", persona.ListInternationalBestMessages, teamAndPlayer},
        {"ListRetiringPlayerMessages", persona.ListRetiringPlayerMessages, teamAndPlayer},
        {"ListHofMessages", persona.ListHofMessages, teamAndPlayer},
        {"ListTrainingMessages", persona.ListTrainingMessages, teamAndPlayer},
        {"ListWorldCupEndMessages", persona.ListWorldCupEndMessages, {{"TEAM"}}},
        {"ListTradeRumorMessages", persona.ListTradeRumorMessages, {{"PLAYER", "TEAM2", "TEAM"}}},
        {"ListScoutingRumors", persona.ListScoutingRumors, {{"PLAYER", "SCOUT", "TEAM"}}},
        {"ListInternationalScoutingRumors",
         persona.ListInternationalScoutingRumors,
         {{"PLAYER", "SCOUT", "CITY", "TEAM"}}},
        {"ListCoachHiredMessages", persona.ListCoachHiredMessages, {{"COACH", "TEAM"}}},
        {"ListMinorCoachHiredMessages", persona.ListMinorCoachHiredMessages, {{"COACH", "MINOR", "TEAM"}}},
        {"ListPlayerSentToMinorsMessages",
         persona.ListPlayerSentToMinorsMessages,
         {{"PLAYER", "COACH", "MINOR", "TEAM"}}},
        {"ListInterviewQuoteMessages", persona.ListInterviewQuoteMessages, {{"QUOTE", "COACH", "TEAM"}}},
        {"ListMyUniversityJoinMessages", persona.ListMyUniversityJoinMessages, {{"COACH", "UNIVERSITY"}}},
        {"ListMyUniversityCoachFiredMessages",
         persona.ListMyUniversityCoachFiredMessages,
         {{"UCOACH", "COACH", "UNIVERSITY"}}},
        {"ListPowerContestMessages", persona.ListPowerContestMessages, contest},
        {"ListPitchingContestMessages", persona.ListPitchingContestMessages, contest},
        {"ListMilestoneWinsMessages", flavor.ListMilestoneWinsMessages, {{"COACH", "WINS"}}},
    };
    for (const auto& list : lists)
        CheckList(list.name, list.list, list.rules);
}

TEST_F(TextContentTest, GamePostsHaveSamplesForEverySide) {
    // A game uses up two fan samples of its side.
    const auto count = [](const std::vector<PersonaInterviewSample>& list, auto predicate) {
        return std::count_if(list.begin(), list.end(), predicate);
    };
    EXPECT_GE(count(persona.listMessagesFan, [](const auto& s) { return s.fromWinner; }), 5);
    EXPECT_GE(count(persona.listMessagesFan, [](const auto& s) { return s.fromLoser; }), 5);
    EXPECT_GE(count(persona.listMessagesInterview, [](const auto& s) { return s.fromWinner; }), 5);
    EXPECT_GE(count(persona.listMessagesInterview, [](const auto& s) { return !s.fromWinner; }), 5);
    for (const auto& sample : persona.listMessagesInterview) {
        // A home-run sample names no player, a coach sample's speaker is the coach.
        if (sample.condition == PersonaSample::PERSONA_CONDITION_HOMERUN) {
            EXPECT_EQ(sample.message.find("PLAYER"), std::string::npos) << sample.message;
        }
        if (sample.condition2 == PersonaSample::PERSONA_CONDITION_HOMERUN) {
            EXPECT_EQ(sample.message.find("PLAYER2"), std::string::npos) << sample.message;
        }
    }
    for (const int type : {PersonaTeamSample::TYPE_WIN, PersonaTeamSample::TYPE_LOSS}) {
        EXPECT_GE(std::count_if(persona.listTeamMessages.begin(), persona.listTeamMessages.end(),
                                [type](const auto& s) { return s.type == type; }),
                  5)
            << type;
    }
}

TEST_F(TextContentTest, StartingSummariesSetUpEveryGame) {
    // The two teams go in by position, then the conferences and the second voice.
    const TokenRules rules{{"CONFERENCE2", "CONFERENCE", "COMMENTATOR2"}};
    for (const auto* list : {&persona.listMessagesSummary, &persona.listMessagesPlayoffsSummary}) {
        EXPECT_GE(list->size(), MIN_VARIANTS);
        for (const auto& sample : *list) {
            EXPECT_NE(sample.message.find("{0}"), std::string::npos) << sample.message;
            EXPECT_NE(sample.message.find("{1}"), std::string::npos) << sample.message;
            std::string text = BaseProceduralTextEngine::ReplaceEvery(sample.message, "{0}", "the first team");
            text = BaseProceduralTextEngine::ReplaceEvery(text, "{1}", "the second team");
            CheckTemplate("starting summary", text, rules);
        }
    }
    EXPECT_GE(persona.listCommentators.size(), 2u);
}

TEST_F(TextContentTest, CommentaryCoversEveryPlayAndExperience) {
    using Trigger = BaseballInGameMessage::MessageTrigger;
    for (const int probability : {commentary.ProbabilityForHomerunMessage, commentary.ProbabilityForStrikeoutMessage}) {
        EXPECT_GE(probability, 1);
        EXPECT_LE(probability, 100);
    }
    const TokenRules rules{{"PLAYER", "BATTER", "PITCHER", "TEAM2", "TEAM", "SCORE", "DISTANCE"}, true};
    std::map<std::pair<Trigger, int>, std::size_t> lines;
    for (const auto& line : commentary.ListMessages) {
        const bool homerun = line.HasTrigger(Trigger::HOMERUN);
        EXPECT_NE(homerun, line.HasTrigger(Trigger::STRIKEOUT)) << "one play a line: " << line.Content;
        const int experience = line.HasTrigger(Trigger::ROOKIE) ? 1 : line.HasTrigger(Trigger::ALL_STAR) ? 2 : 0;
        EXPECT_FALSE(line.HasTrigger(Trigger::ROOKIE) && line.HasTrigger(Trigger::ALL_STAR)) << line.Content;
        ++lines[{homerun ? Trigger::HOMERUN : Trigger::STRIKEOUT, experience}];
        CheckTemplate("commentary", line.Content, rules);
        // Lines are shown as filled, without a capital put back at their start.
        EXPECT_NE(line.Content.rfind("TEAM", 0), 0u) << line.Content;
    }
    // Plain lines fit every player, so each experience has its own and the plain ones.
    for (const Trigger play : {Trigger::HOMERUN, Trigger::STRIKEOUT}) {
        const std::size_t plain = lines[std::pair(play, 0)];
        const std::size_t rookie = lines[std::pair(play, 1)];
        const std::size_t seasoned = lines[std::pair(play, 2)];
        EXPECT_GE(plain + rookie, MIN_VARIANTS) << static_cast<int>(play);
        EXPECT_GE(plain + seasoned, MIN_VARIANTS) << static_cast<int>(play);
        EXPECT_GE(rookie, 1u) << static_cast<int>(play);
        EXPECT_GE(seasoned, 1u) << static_cast<int>(play);
    }
}

TEST_F(TextContentTest, MoundVisitsCoverEveryLevelPair) {
    for (const int energy : {0, 1, 2}) {
        for (const int morale : {-1, 1}) {
            EXPECT_GE(std::count_if(
                          persona.listMoundVisitMessages.begin(), persona.listMoundVisitMessages.end(),
                          [&](const auto& m) { return m.energyLevel == energy && m.moraleLevel == morale; }),
                      MIN_VARIANTS)
                << energy << "/" << morale;
        }
    }
    for (const auto& visit : persona.listMoundVisitMessages)
        CheckTemplate("mound visit", visit.message, {{}, false, true});
}

TEST_F(TextContentTest, NicknamesForEveryPersonality) {
    std::set<int> categories;
    for (const auto& category : persona.listNicknameCategories) {
        EXPECT_TRUE(categories.insert(category.id).second) << category.id;
        EXPECT_FALSE(category.text.empty()) << category.id;
        EXPECT_FALSE(category.listNicknames.empty()) << category.id;
        for (const auto& nickname : category.listNicknames) {
            EXPECT_FALSE(nickname.name.empty() || nickname.text.empty()) << category.id;
            CheckTemplate("nickname", nickname.name + " " + nickname.text, {{}, false, true});
        }
    }
    for (int archetype = 0; archetype <= 12; ++archetype)
        EXPECT_TRUE(categories.count(archetype)) << archetype;
}

TEST(TextContentRules, PlainAcronymsHoldNoToken) {
    for (const auto& acronym : PLAIN_ACRONYMS) {
        for (const auto* tokens : {&ENGINE_TOKENS, &GENDER_TOKENS}) {
            for (const auto& token : *tokens)
                EXPECT_EQ(acronym.find(token), std::string::npos) << acronym;
        }
    }
}

} // namespace
} // namespace xb
