// Football's packaged feed, letters and articles, read as the football engines
// read them and checked as the operations that fill them will
// (ContentChecks.h).

#include "sports/football/FootballTextContent.h"
#include "text/SportTextContent.h"
#include "text/ContentChecks.h"
#include "text/PostmanData.h"
#include "text/QuilloData.h"

#include <gtest/gtest.h>

namespace xb::test {
namespace {

// Holds the three loaded content sets for all tests of the suite, which only read them, so the
// tests can run in any order.
class FootballTextContentTest : public TextContentTest {
protected:
    static void SetUpTestSuite() {
        // This static function hides the one of the base class, so the base setup runs only
        // because it is called here, ahead of the loading.
        TextContentTest::SetUpTestSuite();
        feed = SportTextContent::Load<PersonaData>(PersonaData::RESOURCE_PATH, FootballTextContent::PERSONA_PATH);
        letters =
            SportTextContent::Load<PostmanData>(PostmanData::RESOURCE_PATH, FootballTextContent::POSTMAN_PATH);
        articles = SportTextContent::Load<QuilloData>(QuilloData::RESOURCE_PATH, FootballTextContent::QUILLO_PATH);
    }

    // These are static because the suite's setup is static and runs once, before any test object
    // exists.
    static inline PersonaData feed;
    static inline PostmanData letters;
    static inline QuilloData articles;
};

TEST_F(FootballTextContentTest, EveryFeedListUsesTheTokensOfItsPost) {
    // Tokens that contain another come first, here and in the lists below: PLAYER2 before PLAYER,
    // ADJSCORE before SCORE, UCITY before CITY. Replacing TEAM first would turn TEAM2 into a club
    // name followed by a 2.
    const TokenRules fans{{"PLAYER2", "PLAYER", "COACH", "TEAM2", "TEAM"}, true};
    const TokenRules summary{{"WINNER", "LOSER", "ADJSCORE", "SCORE"}};
    const TokenRules reward{{"PLAYER", "TEAM"}};
    CheckList("listMessagesFan", Messages(feed.listMessagesFan), fans);
    CheckList("listMessagesEndSummary", Messages(feed.listMessagesEndSummary), summary);
    CheckList("listMessagesPlayoffsEndSummary", Messages(feed.listMessagesPlayoffsEndSummary), summary);
    CheckList("listTeamMessages", Messages(feed.listTeamMessages),
              {{"HOMENAME", "AWAYNAME", "HOMESCORE", "AWAYSCORE", "NAME", "COACH", "UCITY", "CITY"}});
    // This list and the three after it are handed over directly, while the lists above first go
    // through Messages to get their texts. All four share one rule, with PLAYER and TEAM as the
    // tokens.
    CheckList("listPlayersWeekMessages", feed.listPlayersWeekMessages, reward);
    CheckList("listPlayersMonthMessages", feed.listPlayersMonthMessages, reward);
    CheckList("listRookiePlayerYearMessages", feed.listRookiePlayerYearMessages, reward);
    CheckList("listMvpMessages", feed.listMvpMessages, reward);

    // Every game has fan posts for both sides and a team post of either result.
    const auto fansOf = [](bool winner) {
        // A post marked for both the winner's and the loser's fans counts towards both minimums.
        // The feed is a static member, so the lambda needs to capture only the side.
        return std::count_if(feed.listMessagesFan.begin(), feed.listMessagesFan.end(),
                             [winner](const auto& s) { return winner ? s.fromWinner : s.fromLoser; });
    };
    EXPECT_GE(fansOf(true), 5);
    EXPECT_GE(fansOf(false), 5);
    // Wins and losses are counted separately, so plenty of posts for one result cannot hide a
    // shortage for the other.
    for (const int type : {PersonaTeamSample::TYPE_WIN, PersonaTeamSample::TYPE_LOSS})
        EXPECT_GE(std::count_if(feed.listTeamMessages.begin(), feed.listTeamMessages.end(),
                                [type](const auto& s) { return s.type == type; }),
                  5)
            << type;
}

TEST_F(FootballTextContentTest, EveryLetterListUsesTheTokensOfItsLetter) {
    // An empty rule names no tokens at all and is used for letters whose body is not given any.
    const TokenRules none{};
    const TokenRules mood{{"COACH", "TEAM", "CITY"}};
    // Each row ties a list to the tokens its body may use, and its name appears in the failure
    // messages. The lists are held by reference, so the rows point into the content loaded for the
    // suite. A new letter list is checked only once it has a row here.
    const struct {
        const char* name;
        const std::vector<PostmanMessage>& list;
        TokenRules body;
    } lists[] = {
        {"listFreeAgencyOpening", letters.listFreeAgencyOpening, none},
        {"listHappyPlayerMessages", letters.listHappyPlayerMessages, mood},
        {"listAngryPlayerMessages", letters.listAngryPlayerMessages, mood},
        {"ListOffenseYearTeamMessages", letters.ListOffenseYearTeamMessages, none},
        {"listDefenderYearMessages", letters.listDefenderYearMessages, none},
        {"ListBiggestFaSignedMessages", letters.ListBiggestFaSignedMessages, none},
        {"listPowerRankingsMessages", letters.listPowerRankingsMessages, {{"COACH", "TEAM"}}},
        {"listPlayoffsMessages", letters.listPlayoffsMessages, none},
        {"listXbCoverMessages", letters.listXbCoverMessages, {{"PLAYER", "COACH"}, true}},
        {"listNicknameMessages", letters.listNicknameMessages, {{"PLAYER", "NICKNAME", "TEXT"}, true}},
        {"ListInjuryReportMessages", letters.ListInjuryReportMessages, {{"COACH", "DAYS", "PLAYER"}, true}},
        {"listContractExpiringMessages", letters.listContractExpiringMessages, {{"TEAM", "CITY", "COACH", "PLAYER"}}},
        {"listPositionPlayersYearMessage", letters.listPositionPlayersYearMessage, none},
        {"listLegendsContestMessage", letters.listLegendsContestMessage, none},
        {"listCoachOfTheYearMessages", letters.listCoachOfTheYearMessages, {{"COACH", "TEAM"}, true}},
    };
    // One rule serves the subjects of all lists, whatever the body allows. A nickname letter may
    // use PLAYER in its body, for example, but that token is not among the three its subject is
    // checked with.
    const TokenRules shownAsWritten{mood.callerTokens, false, true};
    for (const auto& [name, list, body] : lists) {
        // Without this minimum an empty list would pass, because the loop below would have nothing
        // to look at.
        EXPECT_GE(list.size(), MIN_VARIANTS) << name;
        for (const auto& letter : list) {
            EXPECT_FALSE(letter.body.empty()) << name;
            CheckTemplate(std::string(name) + " body", letter.body, body);
            CheckTemplate(std::string(name) + " subject", letter.subject, shownAsWritten);
        }
    }
}

// Works like the letter test with one row for each list, but titles and messages are separate
// lists, each with a rule of its own.
TEST_F(FootballTextContentTest, EveryArticleListUsesTheTokensOfItsArticle) {
    // Titles take no tokens, except those of the power rankings, which may name the CITY.
    const TokenRules title{};
    const struct {
        const char* name;
        const std::vector<PersonaQuilloSample>& list;
        TokenRules rules;
    } lists[] = {
        {"ListAllStarTitles", articles.ListAllStarTitles, title},
        {"ListAllStarMessages",
         articles.ListAllStarMessages,
         {{"WEST", "EAST", "WCAPTAIN", "ECAPTAIN", "COACH1", "COACH2", "SCORE", "WINNER"}}},
        {"ListPowerRankingsTitles", articles.ListPowerRankingsTitles, {{"CITY"}}},
        {"ListPowerRankingsMessages", articles.ListPowerRankingsMessages, {{"TEAM"}}},
        {"ListPositionPlayersYearTitles", articles.ListPositionPlayersYearTitles, title},
        {"ListPositionPlayersYearMessages", articles.ListPositionPlayersYearMessages, {{"BATTERS"}}},
        {"ListOffenseYearTitles", articles.ListOffenseYearTitles, title},
        {"ListOffenseYearMessages", articles.ListOffenseYearMessages, {{"PLAYERS"}}},
        {"ListDefendersYearTitles", articles.ListDefendersYearTitles, title},
        {"ListDefendersYearMessages", articles.ListDefendersYearMessages, {{"PLAYERS"}}},
    };
    for (const auto& [name, list, rules] : lists) {
        // CheckList takes plain texts, so the message of each sample is gathered first, in list
        // order.
        std::vector<std::string> messages;
        for (const auto& sample : list)
            messages.push_back(sample.Message);
        CheckList(name, messages, rules);
    }
}

} // namespace
} // namespace xb::test
