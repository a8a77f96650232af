// The draft as it is held: the order of picks from the standings, the
// university's credit, the pick loop round after round with the user's turns,
// and its end, which signs every pick on his club's farm contract and stores
// the closed draft.
#include "baseball/CalendarFixtures.h"
#include "franchise/CommonDraftEngine.h"
#include "model/RandomExtension.h"
#include "model/UniversityData.h"
#include "sports/baseball/BaseballDataContainer.h"
#include "sports/baseball/BaseballLiveDraft.h"
#include "state/DataContainer.h"

#include <gtest/gtest.h>

namespace xb {
namespace {

// Tests run on the base fixture's league of six clubs unless they call UseLeagueOf for a larger
// one.
class LiveDraftTest : public test::CalendarTest {
protected:
    // Replaces the season in the fixture and in the store together, then saves a new profile for
    // the user's club, so that the draft, the store and the career refer to the same league.
    void UseLeagueOf(int teams) {
        season = MakeGeneratedLeague(teams, 0);
        store->LoadGameSave(season);
        DataContainer::Instance().SavePlayer(std::make_shared<PlayerProfile>(UserTeam().Id));
    }
    void SetRecord(int team, int wins, int losses) {
        const auto stats = season->GetTeamStatsById(season->ListTeams[team]->Id);
        stats->Wins = wins;
        stats->Loses = losses;
    }
    // City names stand in for the clubs, so an expected order reads directly as a list of league
    // indices through City().
    std::vector<std::string> SortedCities() {
        std::vector<std::string> cities;
        for (const auto& team : CommonDraftEngine::GetSortedTeamsForDraft(*season, season->ListTeams))
            cities.push_back(team->City);
        return cities;
    }
    std::string City(int team) const { return season->ListTeams[team]->City; }
    // Only the postman and the feed are real. The other engines are null, so loading a class and
    // finishing a draft have to work without them.
    BaseballLiveDraft::Engines Engines() const {
        return {postman.get(), feed.get(), nullptr, nullptr, nullptr};
    }
};

TEST_F(LiveDraftTest, TheFirstTeamDecidesWhetherRecordsOrTheFixedOrderRuleTheDraft) {
    // Before the order is fixed: worst record first, no games counting as 0,
    // equal records in league order.
    SetRecord(0, 6, 4);
    // The winning shares are 0.6, 0.2, none, 0.5, 0.5 and 0.9. Teams 3 and 4 tie on share despite
    // five wins against one, so counting wins would put team 4 ahead of team 3.
    SetRecord(1, 2, 8);
    SetRecord(3, 5, 5);
    SetRecord(4, 1, 1);
    SetRecord(5, 9, 1);
    EXPECT_EQ(SortedCities(),
              (std::vector<std::string>{City(2), City(1), City(3), City(4), City(0), City(5)}));

    // A fixed order rules once the first team has one, whatever the others hold.
    const std::vector<int> orders = {3, -1, 0, 3, 1, 2};
    // The first team's 3 switches the rule over. The numbers then sort upwards as they are: team
    // 1's -1 comes first, and teams 0 and 3, both at 3, stay in league order.
    for (int team = 0; team < 6; ++team)
        season->ListTeams[team]->DraftOrder = orders[team];
    EXPECT_EQ(SortedCities(),
              (std::vector<std::string>{City(1), City(2), City(4), City(5), City(0), City(3)}));

    // With an empty list there is no first team to ask which rule applies, so that case has to be
    // handled before the list is read.
    EXPECT_TRUE(
        CommonDraftEngine::GetSortedTeamsForDraft(*season, std::vector<std::shared_ptr<BaseballTeam>>{})
            .empty());
}

TEST_F(LiveDraftTest, ADraftedPlayerCreditsHisUniversityWithHisRatingGivenOrTakenAQuarter) {
    auto university = std::make_shared<UniversityData>();
    university->Id = 7;
    auto other = std::make_shared<UniversityData>();
    other->Id = 8;
    // The player's university is second in the list, so crediting by place instead of by id would
    // be noticed.
    const std::vector<std::shared_ptr<UniversityData>> universities = {other, university};
    auto player = std::make_shared<BaseballBatter>();
    test::SetRating(*player, 80);
    player->UniversityId = 7;
    ASSERT_EQ(player->GetPlayerRating(), 80);
    // The credit is random, hence the many draws. A quarter of 80 is 20, so a draw lies from 60 up
    // to but not including 100. The points add up over the draws, so the difference is what gets
    // checked.
    for (int draw = 1; draw <= 200; ++draw) {
        const int before = university->RankingPoints;
        CommonDraftEngine::AddUniversityDraftedPlayer(*player, universities);
        EXPECT_GE(university->RankingPoints - before, 60);
        EXPECT_LE(university->RankingPoints - before, 99);
        EXPECT_EQ(university->DraftedPlayers, draw);
    }
    EXPECT_EQ(other->RankingPoints, 0);
    // Id 3 matches neither entry, so the count must stay at the 200 reached above.
    player->UniversityId = 3;
    CommonDraftEngine::AddUniversityDraftedPlayer(*player, universities);
    EXPECT_EQ(university->DraftedPlayers, 200) << "a university not in the list earns nothing";
}

TEST_F(LiveDraftTest, AStoredClassTooSmallForTheDraftIsReplaced) {
    UseLeagueOf(30);
    auto small = std::make_shared<BaseballDraftClass>();
    small->GeneratePlayers();
    small->listBatters.resize(59);
    DataContainer::Instance().SaveDraftClass(small);
    const auto draftClass = BaseballLiveDraft::LoadOrMakeDraftClass(*season, Engines());
    // Thirty clubs over three rounds make 90 picks, the fewest players a class may hold for this
    // league.
    EXPECT_GE(draftClass->listBatters.size() + draftClass->listPitchers.size(), 90u);
    const auto stored = DataContainer::Instance().GetDraftClass<BaseballDraftClass>();
    ASSERT_TRUE(stored);
    EXPECT_EQ(stored->listBatters.size(), draftClass->listBatters.size())
        << "the new class is stored at once";

    // A class with room for every pick is kept.
    auto enough = std::make_shared<BaseballDraftClass>();
    enough->GeneratePlayers();
    // 60 batters and 30 pitchers are exactly 90, the boundary at which a stored class is still
    // accepted.
    enough->listBatters.resize(60);
    enough->listPitchers.resize(30);
    DataContainer::Instance().SaveDraftClass(enough);
    const auto kept = BaseballLiveDraft::LoadOrMakeDraftClass(*season, Engines());
    EXPECT_EQ(kept->listBatters.size() + kept->listPitchers.size(), 90u);
}

TEST_F(LiveDraftTest, ThirtyTeamsMakeNinetyPicksAndEveryPickJoinsHisClubOnAFarmContract) {
    UseLeagueOf(30);
    // Fixes the random stream before the class is made, so the draft runs the same way on each run
    // of the test.
    RandomExtension::Seed(60);
    // Shifts the order so that league order and draft order differ: team 0, the user's club, gets
    // place 4, and team 26 wraps round to place 0.
    for (int team = 0; team < 30; ++team)
        season->ListTeams[team]->DraftOrder = (team + 4) % 30;
    const auto draftClass = BaseballLiveDraft::LoadOrMakeDraftClass(*season, Engines());
    BaseballLiveDraft draft(season, draftClass, UserTeam().Id, false, 2021);
    const int userIndex = 4;

    int picks = 0;
    int userTurns = 0;
    // One NextTurn and one DraftPlayer alternate, so the round and the club follow from the count
    // alone. The user's turns are also filled by ChoosePick, which keeps the loop running without
    // a screen.
    for (auto turn = draft.NextTurn(); turn != BaseballLiveDraft::Turn::Finished; turn = draft.NextTurn()) {
        // Stops the test if the draft does not end after its last pick, instead of looping on.
        ASSERT_LT(picks, 90);
        EXPECT_EQ(draft.CurrentRound(), picks / 30 + 1);
        EXPECT_EQ(draft.PickingTeamIndex(), picks % 30);
        const bool isUsers = draft.PickingTeam()->Id == UserTeam().Id;
        EXPECT_EQ(turn == BaseballLiveDraft::Turn::User, isUsers);
        if (isUsers) ++userTurns;
        const auto pick = draft.ChoosePick();
        ASSERT_TRUE(pick);
        const std::string pickId = pick->Id;
        draft.DraftPlayer(pick);
        EXPECT_FALSE(draftClass->GetPlayerById(pickId)) << "a pick leaves the class";
        // Counted from 0, pick 34 belongs to the user's club: 34 / 30 + 1 is round 2 and 34 % 30
        // is place 4. DraftRound thus starts at 1 but DraftPick at 0.
        if (picks == 30 + 4) {
            EXPECT_EQ(pick->DraftRound, 2);
            EXPECT_EQ(pick->DraftPick, 4);
            EXPECT_EQ(pick->DraftYear, 2021);
        }
        ++picks;
    }
    EXPECT_EQ(picks, 90);
    // One turn in each of the three rounds.
    EXPECT_EQ(userTurns, 3);
    EXPECT_EQ(draft.SortedTeams()[userIndex]->Id, UserTeam().Id);
    EXPECT_EQ(draft.FirstRound().size(), 30u);

    // The checks on clubs and contracts below depend on this call, which closes the draft and
    // signs the picks.
    draft.Finish(Engines(), DataContainer::Instance().GetPlayer().get());
    EXPECT_TRUE(season->HasDraftedPlayers);
    for (const auto& [teamId, teamPicks] : draft.PicksByTeam()) {
        const auto team = season->GetBaseballTeamById(teamId);
        EXPECT_EQ(teamPicks.size(), 3u);
        for (const auto& pick : teamPicks) {
            EXPECT_TRUE(team->getPlayerById(pick->Id)) << pick->Name;
            EXPECT_EQ(pick->DraftTeamId, teamId);
            ASSERT_TRUE(pick->CurrentContract);
            EXPECT_TRUE(pick->CurrentContract->isMinorTeam);
            EXPECT_EQ(pick->CurrentContract->duration, 1);
        }
    }
    for (const auto& [team, grade] : draft.Ranking())
        EXPECT_LE(grade, BaseballLiveDraft::MAX_DRAFT_GRADE);
    EXPECT_EQ(DataContainer::Instance().GetPlayer()->FriendshipPoints, 5);

    // The closed draft is stored: the season says so and the class is gone.
    saver->WaitForPendingSaves();
    EXPECT_FALSE(DataContainer::Instance().GetDraftClass<BaseballDraftClass>());
    // Drops the season held in memory, so what follows is read from the save. The pending saves
    // have to be written before this, or the reload could find the season with its draft still
    // open.
    store->RestartGame();
    const auto reloaded = store->GetSeason();
    ASSERT_TRUE(reloaded);
    EXPECT_TRUE(reloaded->HasDraftedPlayers);
    EXPECT_FALSE(reloaded->IsDraftOpen());
}

TEST_F(LiveDraftTest, InTheFranchisePlayerCareerTheComputerPicksForTheUsersClubToo) {
    const auto draftClass = BaseballLiveDraft::LoadOrMakeDraftClass(*season, Engines());
    // The `true` marks the franchise player career, where NextTurn must not hand a turn to the
    // user even when his own club is picking.
    BaseballLiveDraft draft(season, draftClass, UserTeam().Id, true, 2024);
    for (auto turn = draft.NextTurn(); turn != BaseballLiveDraft::Turn::Finished; turn = draft.NextTurn()) {
        EXPECT_EQ(turn, BaseballLiveDraft::Turn::Computer);
        draft.DraftPlayer(draft.ChoosePick());
    }
    // An empty pick still passes the turn and counts nothing.
    EXPECT_EQ(draft.FirstRound().size(), 6u);
    // Once the draft is finished no club is on the clock, so callers must expect null here.
    EXPECT_FALSE(draft.PickingTeam());
}

} // namespace
} // namespace xb
