/*
 * Follows real players from a JSON roster document into a team. The documents are first read into
 * lists of players by city, where figures outside their range are corrected; the team builder then
 * puts copies of a city's players on its team and fills up the rest of the roster. The first two
 * tests share the two documents below, so changing an entry there shifts the expectations of both.
 * The last test looks at the copying alone, which is what keeps a season from altering the lists
 * it was built from.
 */
#include "sports/baseball/BaseballRosters.h"

#include "model/JsonConverter.h"
#include "model/RandomExtension.h"
#include "sports/baseball/BaseballTeamBuilder.h"

#include <gtest/gtest.h>
#include <stdexcept>

namespace xb {
namespace {

// A small fictional roster document: two real batters and a real pitcher of
// Tacoma, one of them with out-of-range figures, and a player without a name.
constexpr const char* BATTERS_DOCUMENT = R"({
  "Tacoma": [
    {"Id": "tac-b-1", "FirstName": "Oren", "Name": "Vaskelund", "Age": 29, "PlayerLevel": 2,
     "preferedPosition": "SS", "hand": 1, "DefenseRating": 84, "JerseyNumber": 7,
     "initialAtBat": 2100, "initialHits": 610, "initialDoubleHits": 120, "initialTripleHits": 14,
     "initialHomeruns": 71, "initialBaseOnBall": 230, "initialStealsAttempts": 90, "initialSteals": 66,
     "InitialGames": 560},
    {"Id": "tac-b-2", "Name": "Quellhart", "PlayerLevel": 7, "Potential": 9, "Gender": 5,
     "initialAtBat": 100, "initialHits": 300, "initialStealsAttempts": -4, "initialSteals": 3,
     "initialHomeruns": -2},
    {"Id": "tac-b-3", "Name": "", "initialAtBat": 40},
    null
  ],
  "Yakima": []
})";

// The saves exceed their attempts on purpose, to be corrected on reading. No potential is given,
// so it reads as 0 until the team builder draws one for the copy.
constexpr const char* PITCHERS_DOCUMENT = R"({
  "Tacoma": [
    {"Id": "tac-p-1", "Name": "Brennick", "PlayerLevel": 0, "IsStarter": false,
     "InitialInningsPlayed": 240.3, "initialRuns": 101, "InitialSaves": 30, "InitialSavesAttempts": 24}
  ]
})";

TEST(BaseballRosters, DocumentEntriesAreReadAndBroughtIntoRange) {
    RandomExtension::Seed(41);
    const auto batters = JsonConverter::FromJson<BattersByCity>(BATTERS_DOCUMENT);
    ASSERT_EQ(batters.size(), 2u);
    const auto& tacoma = batters.at("Tacoma");
    // Reading keeps the nameless player and the null, so positions in the list match the document.
    // Leaving such entries out is the team builder's part.
    ASSERT_EQ(tacoma.size(), 4u);
    const auto& star = *tacoma[0];
    EXPECT_EQ(star.Id, "tac-b-1");
    EXPECT_EQ(star.FirstName, "Oren");
    EXPECT_EQ(star.Name, "Vaskelund");
    EXPECT_EQ(star.Age, 29);
    EXPECT_EQ(star.PlayerLevel, 2);
    EXPECT_EQ(star.preferedPosition, "SS");
    EXPECT_EQ(star.hand, BaseballPlayer::HAND_LEFT);
    EXPECT_EQ(star.DefenseRating, 84);
    EXPECT_EQ(star.initialAtBat, 2100);
    EXPECT_EQ(star.initialSteals, 66);
    EXPECT_EQ(star.InitialGames, 560);

    // Each figure is corrected by its own rule: level 7 and potential 9 drop to their maximums,
    // the unknown gender 5 becomes male, and negative counts become 0. Some limits come from
    // another figure: 300 hits in 100 at-bats become 100, and 3 steals become 0 because the
    // attempts of -4 count as 0.
    const auto& odd = *tacoma[1];
    EXPECT_EQ(odd.PlayerLevel, SportsPlayer::PLAYER_LEVEL_ALL_STAR);
    EXPECT_EQ(odd.Potential(), SportsPlayer::POTENTIAL_MAX);
    EXPECT_EQ(odd.Gender, SportsPlayer::GENDER_MALE);
    EXPECT_EQ(odd.initialHits, 100);
    EXPECT_EQ(odd.initialHomeruns, 0);
    EXPECT_EQ(odd.initialStealsAttempts, 0);
    EXPECT_EQ(odd.initialSteals, 0);
    EXPECT_EQ(tacoma[3], nullptr);

    const auto pitchers = JsonConverter::FromJson<PitchersByCity>(PITCHERS_DOCUMENT);
    const auto& reliever = *pitchers.at("Tacoma").front();
    EXPECT_FALSE(reliever.IsStarter);
    EXPECT_DOUBLE_EQ(reliever.InitialInningsPlayed, 240.3);
    // Saves are capped by their attempts, so 30 out of 24 reads as 24.
    EXPECT_EQ(reliever.InitialSaves, 24);

    // Only numbers out of range are corrected. A wrong shape, such as an object where a city's
    // list belongs or text where a number belongs, makes the whole read throw.
    EXPECT_THROW(JsonConverter::FromJson<BattersByCity>(R"({"Tacoma": {"Name": "Solo"}})"), std::exception);
    EXPECT_THROW(JsonConverter::FromJson<BattersByCity>(R"({"Tacoma": [{"initialHits": "many"}]})"),
                 std::exception);
}

TEST(BaseballRosters, ACityTeamStartsWithCopiesOfItsRealPlayers) {
    RandomExtension::Seed(42);
    const auto batters = JsonConverter::FromJson<BattersByCity>(BATTERS_DOCUMENT);
    const auto pitchers = JsonConverter::FromJson<PitchersByCity>(PITCHERS_DOCUMENT);
    const PlayerNames names({"Ashcombe"}, {"Arlo"}, {"Maeve"});

    BaseballTeam team("Tacoma", "Tideriders", "#225577");
    // Tacoma has two usable batters and one pitcher, so 12 more batters and 8 more pitchers are
    // needed to reach the 14 and 9 checked below.
    BaseballTeamBuilder::GenerateTeam(team, names, &batters, &pitchers, false, nullptr);
    ASSERT_EQ(team.listBatters.size(), 14u);
    ASSERT_EQ(team.listPitchers.size(), 9u);
    const auto star = team.getBatterById("tac-b-1");
    ASSERT_TRUE(star);
    // A different pointer under the same id shows that the team holds its own copy. Were the
    // document's object shared, signing the contract checked below would change the document too.
    EXPECT_NE(star, batters.at("Tacoma")[0]);
    EXPECT_EQ(star->Name, "Vaskelund");
    EXPECT_EQ(star->JerseyNumber, 7);
    EXPECT_EQ(star->LastTeamId, team.Id);
    ASSERT_TRUE(star->CurrentContract);
    EXPECT_FALSE(star->IsSwitchHitter);
    // The document gives no base figure; it has to equal the career OPS that follows from the
    // initial figures the player arrives with.
    EXPECT_DOUBLE_EQ(star->BaseCareerOps, star->CareerOps());
    EXPECT_TRUE(team.getBatterById("tac-b-2"));
    // The entry without a name is left out.
    EXPECT_FALSE(team.getBatterById("tac-b-3"));
    // The real rookie reliever draws his potential; the document's lists stay as they were.
    const auto reliever = team.getPitcherById("tac-p-1");
    ASSERT_TRUE(reliever);
    EXPECT_GE(reliever->Potential(), 1);
    EXPECT_EQ(pitchers.at("Tacoma").front()->Potential(), 0);
    EXPECT_FALSE(batters.at("Tacoma")[0]->CurrentContract);

    // Random rosters, the free agents and teams of other cities take none of them.
    BaseballTeam random("Tacoma", "Tideriders", "#225577");
    // The fifth argument asks for a random roster, so the real players are passed over although
    // city and documents match.
    BaseballTeamBuilder::GenerateTeam(random, names, &batters, &pitchers, true, nullptr);
    BaseballTeam freeAgents("Tacoma", SportsTeam::FREE_AGENTS_NAME, "#777777");
    BaseballTeamBuilder::GenerateTeam(freeAgents, names, &batters, &pitchers, false, nullptr);
    // Yakima has an empty list of batters and no entry at all among the pitchers. Neither may stop
    // the builder from filling the roster to 14 batters.
    BaseballTeam elsewhere("Yakima", "Orchardmen", "#553311");
    BaseballTeamBuilder::GenerateTeam(elsewhere, names, &batters, &pitchers, false, nullptr);
    for (const BaseballTeam* other : {&random, &freeAgents, &elsewhere}) {
        EXPECT_FALSE(other->getBatterById("tac-b-1"));
        EXPECT_FALSE(other->getPitcherById("tac-p-1"));
        EXPECT_EQ(other->listBatters.size(), 14u);
    }
}

// The contract and the offers are held by shared pointers, so a memberwise copy would leave both
// players pointing at the same objects. Copy has to create new ones while keeping the id and the
// values: raising the copy's offer from 14 to 20 must leave the original at 14.
TEST(BaseballRosters, CopiesShareNothing) {
    BaseballBatter original;
    original.Name = "Vaskelund";
    original.CurrentContract = std::make_shared<SportsContract>(2, 11, false, false);
    original.ListOfferedContract.push_back(std::make_shared<SportsContract>(3, 14, true, false));
    const auto copy = BaseballRosters::Copy(original);
    EXPECT_EQ(copy->Id, original.Id);
    EXPECT_EQ(copy->Name, "Vaskelund");
    ASSERT_TRUE(copy->CurrentContract);
    EXPECT_NE(copy->CurrentContract, original.CurrentContract);
    EXPECT_EQ(copy->CurrentContract->money, 11);
    copy->ListOfferedContract.front()->money = 20;
    EXPECT_EQ(original.ListOfferedContract.front()->money, 14);
}

} // namespace
} // namespace xb
