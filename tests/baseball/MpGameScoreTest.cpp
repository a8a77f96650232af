// Online game scores are outside data: a good document reads into the box
// score's innings, and every bad one is refused whole.

#include "online/MpGameScore.h"
#include "online/MpReply.h"
#include "sports/baseball/BaseballGameScore.h"

#include <gtest/gtest.h>

namespace xb {
namespace {

// One document covers the tolerant side of the reader: teamJson comes once as an object and once
// as a string of escaped JSON, the "$type" values do not stop the read, and a null inning list is
// accepted.
TEST(MpGameScore, ADocumentReadsIntoInningsCountedFromOne) {
    const MpGameScore score = MpGameScore::FromJson(
        R"({"id":"g1","inningsCount":2,"homeTeamId":"h","homeTeamCity":"Quebec","visitorTeamId":"v",)"
        R"("visitorTeamCity":"Halifax","homeTeamScore":3,"visitorTeamScore":3,"summary":"Completed","earnedPoints":12,)"
        R"("homeTeam":{"teamJson":{"Id":"h","City":"Quebec","Name":"Comets","Color":"#12345G",)"
        R"("$type":"Anything","listBatters":[{"$type":"BaseballPitcher","Id":"b1","Name":"Ada"}]}},)"
        R"("visitorTeam":{"teamJson":"{\"Id\":\"v\",\"City\":\"Halifax\",\"Name\":\"Gulls\"}"},)"
        R"("homeHitResults":[[{"hitterId":"p","result":7},{"hitterId":"b1","result":9,"IsCaughtStealing":true}],null],)"
        R"("visitorHitResults":[[{"hitterId":"q","result":7}],[{"hitterId":"v1","result":11,"errorName":"Ada"}]]})");
    EXPECT_EQ(score.GetWinnerCity(), "Halifax") << "a tie counts as a visitor win";
    EXPECT_FALSE(score.IsPlayerWin());
    EXPECT_EQ(score.EarnedPoints, 12);
    // ASSERT rather than EXPECT, because the lines below dereference both pointers and a null
    // would crash the run instead of failing this test.
    ASSERT_TRUE(score.homeTeam && score.homeTeam->teamJson);
    EXPECT_EQ(score.homeTeam->teamJson->teamCompleteName(), "The Quebec Comets");
    // "#12345G" has the length of a colour, but G is no hex digit. The field stays empty and the
    // document is still read.
    EXPECT_TRUE(score.homeTeam->teamJson->Color.empty()) << "only a colour is taken as a colour";
    ASSERT_EQ(score.homeTeam->teamJson->listBatters.size(), 1u);
    EXPECT_EQ(score.homeTeam->teamJson->getBatterById("b1")->Name, "Ada");
    ASSERT_TRUE(score.visitorTeam && score.visitorTeam->teamJson);
    EXPECT_EQ(score.visitorTeam->teamJson->Name, "Gulls");

    BaseballGameScore baseball;
    // After the copy the first list is found at 1 and the second at 2. A count from zero would
    // make at(2) throw.
    BaseballGameScoreExtensions::Copy(baseball, score);
    EXPECT_EQ(baseball.id, "g1");
    EXPECT_EQ(baseball.visitorTeamId, "v");
    ASSERT_EQ(baseball.HomeHitResults->size(), 2u);
    EXPECT_TRUE(baseball.HomeHitResults->at(2).empty()) << "a missing inning list is an empty inning";
    EXPECT_TRUE(baseball.HomeHitResults->at(1)[1].IsCaughtStealing);
    EXPECT_EQ(baseball.VisitorHitResults->at(2)[0].errorName(), "Ada");
}

TEST(MpGameScore, BadDocumentsAreRefusedWhole) {
    // Forty objects inside one another around a single 1 are well-formed JSON, so depth alone is
    // the fault.
    std::string deep;
    for (int i = 0; i < 40; ++i) deep += R"({"a":)";
    deep += "1";
    for (int i = 0; i < 40; ++i) deep += "}";
    std::string manyInnings = R"({"homeHitResults":[)";
    // The loop includes MAX_INNINGS itself, which gives one inning more than the limit. The first
    // entry takes no comma.
    for (std::size_t i = 0; i <= MpGameScore::MAX_INNINGS; ++i) manyInnings += i ? ",[]" : "[]";
    manyInnings += "]}";
    // Code 13 is refused here, while 7, 9 and 11 are read in the test above.
    const struct {
        const char* why;
        std::string text;
    } cases[] = {
        {"not JSON", "{\"id\":"},
        {"not an object", "[1,2]"},
        {"too large", std::string(MpReply::MAX_BYTES + 1, ' ')},
        {"nested too deeply", deep},
        {"too many innings", manyInnings},
        {"a result code the game does not know", R"({"homeHitResults":[[{"hitterId":"x","result":13}]]})"},
        {"a result that is not a number", R"({"homeHitResults":[[{"hitterId":"x","result":"5"}]]})"},
        {"an entry that is not an object", R"({"visitorHitResults":[[5]]})"},
        {"runs out of range", R"({"homeTeamScore":-1})"},
        {"a fractional score", R"({"homeTeamScore":2.5})"},
        {"an overlong name", R"({"homeTeamName":")" + std::string(MpGameScore::MAX_NAME_LENGTH + 1, 'x') + "\"}"},
        {"a side without its team", R"({"homeTeam":{}})"},
        {"a team that is bad text", R"({"homeTeam":{"teamJson":"{\"Id\":"}})"},
        {"a player list that is no list", R"({"homeTeam":{"teamJson":{"listBatters":{"Id":"b"}}}})"},
    };
    // EXPECT_THROW goes on after a failure, so one run names each row that was wrongly accepted.
    // An exception of another type fails too.
    for (const auto& c : cases)
        EXPECT_THROW(MpGameScore::FromJson(c.text), MpGameScoreError) << c.why;
}

} // namespace
} // namespace xb
