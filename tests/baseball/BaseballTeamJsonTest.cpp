// The team's JSON form is the team exchanged with the maker's server and the
// game's deep copy: a generated team written and read back is the same team,
// byte for byte in the save format, and names match without regard to case.

#include "model/JsonConverter.h"
#include "model/RandomExtension.h"
#include "sports/baseball/BaseballTeamBuilder.h"
#include "sports/baseball/BaseballTeamJson.h"
#include "store/RecordOutputArchive.h"

#include <gtest/gtest.h>

namespace xb {
namespace {

std::string SavedBytes(const BaseballTeam& team) {
    RecordOutputArchive archive;
    archive(team);
    return archive.TakeBytes();
}

BaseballTeam GeneratedTeam() {
    RandomExtension::Seed(7);
    const PlayerNames names({"Ashcombe", "Brightwater", "Calloway"}, {"Arlo", "Bram"}, {"Maeve", "Nell"});
    BaseballTeam team("Tacoma", "Tideriders", "#225577");
    BaseballTeamBuilder::GenerateTeam(team, names, nullptr, nullptr, true, nullptr);
    // Members a new team leaves at their defaults, so that each one is seen.
    team.HasRecentlyWonAgainstRival = false;
    team.ListTeamTitles = {1, 4};
    team.ListCollectedRings = {"ring_classic_gold"};
    team.SetTeamMoney(0);
    team.AddMoneyBonus(-12.625);
    team.teamStrategyLearner.lineupWobaEfficiency = 3;
    auto& batter = *team.listBatters.front();
    batter.NextContract = std::make_shared<SportsContract>(3, 4.5, true, false);
    batter.ListOfferedContract.push_back(std::make_shared<SportsContract>(2, 1.25, false, true));
    batter.ListSeasonWars = {1.5, -0.25};
    batter.changeMorale(77);
    batter.Strategy = BaseballPlayer::IndividualStategy::FocusOnContact;
    team.listPitchers.front()->ListSeasonGameScores = {55, 61};
    return team;
}

TEST(BaseballTeamJson, AGeneratedTeamRoundTripsExactly) {
    const BaseballTeam team = GeneratedTeam();
    ASSERT_EQ(team.listBatters.size(), 14u);
    const std::string json = JsonConverter::ToJson(team);
    const auto copy = JsonConverter::FromJson<BaseballTeam>(json);
    EXPECT_EQ(SavedBytes(copy), SavedBytes(team));
    EXPECT_EQ(JsonConverter::ToJson(copy), json);
    EXPECT_NE(copy.listBatters.front(), team.listBatters.front()) << "an independent copy";
}

TEST(BaseballTeamJson, NamesMatchWithoutRegardToCaseAndPlayersComeBackIntoRange) {
    const auto team = JsonConverter::FromJson<BaseballTeam>(
        R"({"CITY":"Quebec","name":"Comets","Unknown":1,"LISTBATTERS":[{"ID":"b1","initialHits":9,)"
        R"("initialAtBat":5,"PlayerLevel":12,"hand":7}]})");
    EXPECT_EQ(team.teamCompleteName(), "The Quebec Comets");
    ASSERT_EQ(team.listBatters.size(), 1u);
    const auto& batter = *team.listBatters.front();
    EXPECT_EQ(batter.Id, "b1");
    EXPECT_EQ(batter.initialHits, 5) << "no more hits than at-bats";
    EXPECT_EQ(batter.PlayerLevel, SportsPlayer::PLAYER_LEVEL_ALL_STAR);
    EXPECT_EQ(batter.hand, BaseballPlayer::HAND_RIGHT);

    EXPECT_THROW(JsonConverter::FromJson<BaseballTeam>(R"({"listPitchers":{"Id":"p"}})"), std::exception);
    EXPECT_THROW(JsonConverter::FromJson<BaseballTeam>(R"({"City":5})"), std::exception);
}

} // namespace
} // namespace xb
