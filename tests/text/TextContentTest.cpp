// Loads the packaged texts of the feed and the template engine and checks
// what the seasons rely on (ContentChecks.h).

#include "text/ContentChecks.h"

#include <gtest/gtest.h>

namespace xb::test {
namespace {

// Each named sample goes through CheckList under one shared rule set. The map holds pointers into
// the fixture's metadata, so nothing is copied, and its key doubles as the label that CheckList
// receives. A word list added to the metadata is covered here only once it has its own row.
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
    // The token set is empty, so no token is listed as allowed in these words.
    const TokenRules plainWords{{}, false, true};
    for (const auto& [name, sample] : samples) {
        CheckList(name, sample->ListWords, plainWords);
        // The second list is looked at only for samples of type TWO_WORDS; for the other types its
        // content plays no part in this test. The suffix on the name tells the two lists of one
        // sample apart.
        if (sample->Type == ProceduralTextSample::TWO_WORDS)
            CheckList(name + " second", sample->ListSecondWords, plainWords);
    }
    // Names of people must be unique within their list, or the draws repeat.
    for (const auto* list :
         {&metadata.ListFirstNamesMale, &metadata.ListFirstNamesFemale, &metadata.ListLastNames}) {
        // A set drops repeats, so the sizes match only when every entry differs: three names with
        // one of them twice give 2 against 3. The comparison is by exact spelling, so a difference
        // in case alone counts as two names.
        EXPECT_EQ(std::set<std::string>(list->ListWords.begin(), list->ListWords.end()).size(),
                  list->ListWords.size());
    }
}

// Synonym entries are checked one by one for a unique, well-formed token and at least one
// replacement. The plot fragments then go list by list through CheckList, with one rule set for
// all but the activities.
TEST_F(TextContentTest, SynonymsAndPlotFragments) {
    // An assertion, not an expectation: the loop below would pass without checking anything if the
    // list were empty.
    ASSERT_GE(metadata.ListSynonyms.size(), MIN_VARIANTS);
    std::set<std::string> tokens;
    for (const auto& synonym : metadata.ListSynonyms) {
        // insert reports false in second when the token is already in the set, so the later of two
        // equal tokens is the one named in the failure.
        EXPECT_TRUE(tokens.insert(synonym.Token).second) << "twice: " << synonym.Token;
        // Only the letters a to z may stand in a token. A capital, a digit or an underscore fails,
        // so "big_game" would stop at its underscore.
        EXPECT_TRUE(std::all_of(synonym.Token.begin(), synonym.Token.end(), [](char c) {
            return c >= 'a' && c <= 'z';
        })) << synonym.Token;
        EXPECT_FALSE(synonym.ListSynonyms.empty()) << synonym.Token;
    }
    // Names that contain another one stand before it: FNEMESIS and NEMESIS_REL before NEMESIS,
    // FNAME before NAME. Keep that order when adding a token, since replacing NAME first in a text
    // with FNAME would leave a stray F.
    const TokenRules plot{{"FNEMESIS", "NEMESIS_REL", "NEMESIS", "PLACE", "FNAME", "NAME"}, true, false};
    CheckList("ListPlotNpcGoals", metadata.ListPlotNpcGoals, plot);
    CheckList("ListPlotNemesisGoals", metadata.ListPlotNemesisGoals, plot);
    CheckList("ListPlotNpcRelationship", metadata.ListPlotNpcRelationship, plot);
    CheckList("ListPlotPlaces", metadata.ListPlotPlaces, plot);
    CheckList("ListPlotGoalTransitions", metadata.ListPlotGoalTransitions, plot);
    CheckList("ListPlotTimePeriods", metadata.ListPlotTimePeriods, plot);
    // Activities get the default rules in place of the plot tokens, and the loop below also bars
    // the word ACTIVITY from them, even as part of a longer word.
    CheckList("ListPlotActivities", metadata.ListPlotActivities, TokenRules{});
    for (const auto& activity : metadata.ListPlotActivities)
        EXPECT_EQ(activity.find("ACTIVITY"), std::string::npos);
}

// The two groups of authors are told apart by the first letter of their id, so this test checks
// the prefix as well as the names and bios.
TEST_F(TextContentTest, VoicesOfTheFeed) {
    ASSERT_GE(persona.listCommentators.size(), MIN_VARIANTS);
    ASSERT_GE(persona.listJournalists.size(), MIN_VARIANTS);
    // Both loops share this set, so an id must be unique across commentators and journalists
    // together, not just within its own list.
    std::set<std::string> ids;
    for (const auto& commentator : persona.listCommentators) {
        // rfind with position 0 can match only at the very start: "c12" gives 0, while "12c" gives
        // npos and fails.
        EXPECT_EQ(commentator.id.rfind("c", 0), 0u) << commentator.id;
        EXPECT_TRUE(ids.insert(commentator.id).second) << commentator.id;
        EXPECT_FALSE(commentator.name.empty() || commentator.bio.empty()) << commentator.id;
    }
    for (const auto& journalist : persona.listJournalists) {
        // Posts by "c..." authors are looked up among the commentators, "f" is a fan.
        EXPECT_NE(journalist.id.rfind("c", 0), 0u) << journalist.id;
        // Only the exact id "f" is barred; a longer id that begins with f passes.
        EXPECT_NE(journalist.id, "f");
        EXPECT_TRUE(ids.insert(journalist.id).second) << journalist.id;
        EXPECT_FALSE(journalist.name.empty() || journalist.bio.empty()) << journalist.id;
    }
    // Fans are only counted here; their entries are not looked into.
    EXPECT_GE(persona.listFans.size(), MIN_VARIANTS);
}

// Each row of the table pairs one message list with the tokens its posts may use, and a single
// loop checks them all. A list added to the persona or flavor data needs a row here to be covered.
// The rule sets that several lists share are named first; the others are written in their row.
TEST_F(TextContentTest, EveryFeedListUsesTheTokensOfItsPost) {
    const TokenRules none{};
    const TokenRules teamAndPlayer{{"PLAYER", "COACH", "TEAM"}};
    // The numbered names come before the plain ones they contain, PLAYER2 before PLAYER and TEAM2
    // before TEAM. Taking PLAYER first out of PLAYER2 would leave a loose 2 in the text.
    const TokenRules gameVoices{{"PLAYER2", "PLAYER", "COACH", "TEAM2", "TEAM"}, true};
    // ADJSCORE ends in SCORE, so it has to come first, as PTEAM comes before TEAM in the yearly
    // rules.
    const TokenRules summary{{"WINNER", "LOSER", "ADJSCORE", "SCORE"}};
    const TokenRules weekly{{"BATTER", "PITCHER", "TEAM2", "TEAM"}};
    const TokenRules yearly{{"PITCHER", "PTEAM", "BATTER", "TEAM"}};
    const TokenRules contest{{"PLAYER1", "PLAYER2", "WINNER", "WTEAM"}, true};
    // The list is held by value, so a row does not depend on how long the result of Messages
    // lives, and plain string lists and sample lists can share one table.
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
        {"ListTransactionTwoPlayersMessages", flavor.ListTransactionTwoPlayersMessages,
         {{"CITY1", "CITY2", "UTEAM1", "UTEAM2", "TEAM1", "TEAM2", "PLAYER1", "PLAYER2", "PLAYER", "UTEAM", "TEAM", "CITY"}}},
        {"ListTransactionGenericMessages", flavor.ListTransactionGenericMessages,
         {{"CITY1", "CITY2", "UTEAM1", "UTEAM2", "TEAM1", "TEAM2", "PLAYER1", "PLAYER2", "PLAYER", "UTEAM", "TEAM", "CITY"}, true}},
    };
    for (const auto& list : lists)
        CheckList(list.name, list.list, list.rules);
}

// Counts the samples each side of a game can draw from, then checks that home-run samples do not
// name a player they cannot fill.
TEST_F(TextContentTest, GamePostsHaveSamplesForEverySide) {
    // A game uses up two fan samples of its side.
    const auto count = [](const std::vector<PersonaInterviewSample>& list, auto predicate) {
        return std::count_if(list.begin(), list.end(), predicate);
    };
    // The two flags are counted apart, so a fan sample with both set counts for the winner and for
    // the loser.
    EXPECT_GE(count(persona.listMessagesFan, [](const auto& s) { return s.fromWinner; }), 5);
    EXPECT_GE(count(persona.listMessagesFan, [](const auto& s) { return s.fromLoser; }), 5);
    // Interviews are split by one flag, so each sample falls on exactly one side and the list
    // needs at least ten samples to meet both limits.
    EXPECT_GE(count(persona.listMessagesInterview, [](const auto& s) { return s.fromWinner; }), 5);
    EXPECT_GE(count(persona.listMessagesInterview, [](const auto& s) { return !s.fromWinner; }), 5);
    for (const auto& sample : persona.listMessagesInterview) {
        // A home-run sample names no player, a coach sample's speaker is the coach.
        if (sample.condition == PersonaSample::PERSONA_CONDITION_HOMERUN) {
            // The search for PLAYER also hits PLAYER2, so a sample whose first condition is the
            // home run may name neither.
            EXPECT_EQ(sample.message.find("PLAYER"), std::string::npos) << sample.message;
        }
        if (sample.condition2 == PersonaSample::PERSONA_CONDITION_HOMERUN) {
            // With the home run as second condition only PLAYER2 is barred; PLAYER may still stand
            // in the text.
            EXPECT_EQ(sample.message.find("PLAYER2"), std::string::npos) << sample.message;
        }
    }
    // Wins and losses are counted separately, so plenty of messages for one result cannot hide a
    // lack for the other.
    for (const int type : {PersonaTeamSample::TYPE_WIN, PersonaTeamSample::TYPE_LOSS}) {
        EXPECT_GE(std::count_if(persona.listTeamMessages.begin(), persona.listTeamMessages.end(),
                                [type](const auto& s) { return s.type == type; }),
                  5)
            << type;
    }
}

// Three energy levels times two morale levels make six pairs, and each needs MIN_VARIANTS messages
// of its own. A message carries one pair, so the list must hold at least six times that number.
// Morale 0 is not asked for.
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
    // This runs over the whole list, so messages with other levels than the pairs above are
    // checked too.
    for (const auto& visit : persona.listMoundVisitMessages)
        CheckTemplate("mound visit", visit.message, {{}, false, true});
}

// Every category must have a unique id, a text and at least one nickname, and the ids are gathered
// on the way for the coverage check at the end.
TEST_F(TextContentTest, NicknamesForEveryPersonality) {
    std::set<int> categories;
    for (const auto& category : persona.listNicknameCategories) {
        EXPECT_TRUE(categories.insert(category.id).second) << category.id;
        EXPECT_FALSE(category.text.empty()) << category.id;
        EXPECT_FALSE(category.listNicknames.empty()) << category.id;
        for (const auto& nickname : category.listNicknames) {
            EXPECT_FALSE(nickname.name.empty() || nickname.text.empty()) << category.id;
            // Name and text are joined so that one call covers both; the space keeps the last word
            // of the name from running into the first of the text.
            CheckTemplate("nickname", nickname.name + " " + nickname.text, {{}, false, true});
        }
    }
    // The range includes both ends, so thirteen ids from 0 to 12 must be present. Categories with
    // further ids are allowed.
    for (int archetype = 0; archetype <= 12; ++archetype)
        EXPECT_TRUE(categories.count(archetype)) << archetype;
}

// Needs no loaded texts, hence TEST without the fixture. The search finds a token anywhere inside
// an acronym: if TEAM were a token, an acronym STEAMS would fail. Extending either token list can
// therefore make an existing acronym fail.
TEST(TextContentRules, PlainAcronymsHoldNoToken) {
    for (const auto& acronym : PLAIN_ACRONYMS) {
        for (const auto* tokens : {&ENGINE_TOKENS, &GENDER_TOKENS}) {
            for (const auto& token : *tokens)
                EXPECT_EQ(acronym.find(token), std::string::npos) << acronym;
        }
    }
}

} // namespace
} // namespace xb::test
