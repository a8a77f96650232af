// A generated league plays ten whole seasons headless, as the hub would move
// it: every day through the pipeline with the news and the magazine, the
// draft on its day, the playoffs, the season change, the off-season with free
// agency, the international pick and spring training. After every season the
// league is checked and reloaded from the store.

#include "baseball/BaseballDayGames.h"
#include "baseball/BaseballDraftClass.h"
#include "baseball/BaseballDraftEngine.h"
#include "baseball/BaseballOffseason.h"
#include "baseball/BaseballSeasonEndEngine.h"
#include "baseball/CalendarFixtures.h"
#include "franchise/CollectableRings.h"
#include "model/ScoutingMetadata.h"
#include "state/RecordCodec.h"
#include "state/SeasonTransition.h"
#include "text/BaseballQuilloEngine.h"
#include "text/QuilloData.h"

#include <gtest/gtest.h>
#include <map>
#include <set>

namespace xb {
namespace {

constexpr int SEASONS = 10;
constexpr int TEAMS = 12;
// Far beyond the regular season and the longest playoffs.
constexpr int MAX_DAYS = 150;

class TenSeasonsTest : public test::CalendarTest {
protected:
    TenSeasonsTest() {
        season = MakeGeneratedLeague(TEAMS);
        store->LoadGameSave(season);
        DataContainer::Instance().SavePlayer(std::make_shared<PlayerProfile>(UserTeam().Id));
        Continent continent;
        continent.Id = 2;
        continent.ListNames = {"Valtorre", "Amsel", "Rinaldo"};
        continent.ListCities = {"Port Avelle", "Castamar"};
        scouting.ListContinents = {continent};
        quillo.Init(std::make_shared<const QuilloData>(
            JsonConverter::FromResFile<QuilloData>(QuilloData::RESOURCE_PATH)));
    }

    // The league's own season end, and the magazine for the news.
    GameDayContext Day() override {
        auto day = CalendarTest::Day();
        day.seasonEnd = &leagueSeasonEnd;
        day.magazine = &quillo;
        return day;
    }

    void FinishDayWithNews() { season->FinishCurrentGameDay(Day()); }

    // The draft as the draft screen holds it: every team picks in draft
    // order, round after round, and each prospect joins his team on a farm
    // contract. Returns the prospects drafted.
    std::vector<std::shared_ptr<SportsPlayer>> HoldTheDraft() {
        auto& hub = DataContainer::Instance();
        auto draftClass = hub.GetDraftClass<BaseballDraftClass>();
        if (!draftClass)
            draftClass = DraftClass::GenerateDraftClass<BaseballDraftClass>(feed.get(), postman.get(), false);
        auto order = season->ListTeams;
        std::stable_sort(order.begin(), order.end(),
                         [](const auto& a, const auto& b) { return a->DraftOrder < b->DraftOrder; });
        BaseballDraftEngine engine;
        std::vector<std::shared_ptr<SportsPlayer>> drafted;
        for (int round = 1; round <= season->DraftRoundsNumber(); ++round) {
            for (const auto& team : order) {
                const auto pick = engine.ChoosePlayerToDraft(*draftClass, *team);
                if (!pick) continue;
                draftClass->RemovePlayerFromList(dynamic_cast<const BaseballPlayer&>(*pick));
                pick->DraftRound = round;
                pick->DraftTeamId = team->Id;
                pick->CurrentContract = std::make_shared<SportsContract>(1, 0, false, true);
                team->AddNewPlayer(pick, true);
                drafted.push_back(pick);
            }
        }
        season->SetHasDraftedPlayers(true);
        hub.SaveDraftClass<BaseballDraftClass>(nullptr);
        return drafted;
    }

    // Every rostered player's age, by id.
    std::map<std::string, int> Ages() const {
        std::map<std::string, int> ages;
        for (const auto& team : season->ListTeams)
            for (const auto& player : team->GetListAllPlayers())
                ages[player->Id] = player->Age;
        return ages;
    }

    // Game days until the champion is named; the hub holds the draft
    // instead of playing the day while it is open.
    int PlayToTheEnd() {
        int days = 0;
        while (!season->IsSeasonComplete() && days < MAX_DAYS) {
            if (season->IsDraftOpen()) {
                draftedThisSeason = HoldTheDraft();
                continue;
            }
            FinishDayWithNews();
            ++days;
        }
        return days;
    }

    void PlayOffseasonAndSpringTraining() {
        for (int press = 0; press < BaseballOffseason::FREE_AGENCY_DAY; ++press)
            season->AdvanceOffseason(Day(), nullptr);
        season->EndOffseason(Day(), nullptr);
        // The hub sends the user to the pick before the first game.
        if (season->IsInternationalPickDay()) season->OnInternationalPickDone(UserTeam(), nullptr, scouting);
        for (int day = 0; day < BaseballOffseason::SPRING_TRAINING_DAYS; ++day)
            FinishDayWithNews();
        ASSERT_FALSE(season->IsPreseason);
        ASSERT_EQ(season->CurrentDay, 0);
    }

    // The ids of every player on a roster; each may appear once.
    void ExpectEveryPlayerOnOneRoster() const {
        std::set<std::string> ids;
        auto teams = season->ListTeams;
        teams.push_back(season->freeAgentsTeam);
        for (const auto& team : teams) {
            if (!team) continue;
            for (const auto& player : team->GetListAllPlayers())
                EXPECT_TRUE(ids.insert(player->Id).second) << player->Id << " on " << team->City << " too";
        }
    }

    // Wins and losses over the whole league, as the standings hold them.
    std::pair<int, int> Standings() const {
        std::pair<int, int> totals;
        for (const auto& stats : season->ListTeamsStats) {
            totals.first += stats->Wins;
            totals.second += stats->Loses;
        }
        return totals;
    }

    // The regular season's games, each played once.
    int CompletedRegularGames() {
        int games = 0;
        for (int day = 0; day < season->DaysInSeason(); ++day)
            for (const auto& gameScore : season->GetGameDay(day)->listGameScores) {
                EXPECT_EQ(gameScore->summary, BaseballDayGames::COMPLETED) << "day " << day;
                ++games;
            }
        return games;
    }

    // Saved, then read back by a store that forgot it: the same record.
    void ExpectReloadsEqual() {
        const std::string saved = RecordCodec::Encode(season);
        store->SaveSeason(season, true);
        saver->WaitForPendingSaves();
        store->RestartGame();
        const auto reloaded = store->GetSeason();
        ASSERT_TRUE(reloaded);
        EXPECT_EQ(RecordCodec::Encode(reloaded), saved);
        season = reloaded;
    }

    ScoutingMetadata scouting;
    CollectableRings rings;
    BaseballSeasonEndEngine leagueSeasonEnd;
    BaseballQuilloEngine quillo{saver, DataContainer::Instance().ProceduralTextEngine,
                                [this] { return feed; },
                                [](const SportsPlayer& player) { return player.Name; }};
    std::vector<std::shared_ptr<SportsPlayer>> draftedThisSeason;
};

TEST_F(TenSeasonsTest, AGeneratedLeaguePlaysTenWholeSeasons) {
    RandomExtension::Seed(1021);
    std::set<std::string> champions;
    for (int year = 0; year < SEASONS; ++year) {
        SCOPED_TRACE("season " + std::to_string(year));
        const auto standingsBefore = Standings();
        draftedThisSeason.clear();
        PlayToTheEnd();
        ASSERT_TRUE(season->IsSeasonComplete());
        ASSERT_TRUE(season->arePlayoffsFinished);
        const auto champion = season->GetBaseballTeamById(season->PlayoffsChampionTeamId);
        ASSERT_TRUE(champion) << "no champion named";
        const auto& finale = season->ListPlayoffsFinaleTeamIds;
        EXPECT_NE(std::find(finale.begin(), finale.end(), champion->Id), finale.end());
        champions.insert(champion->Id);

        const int games = CompletedRegularGames();
        EXPECT_EQ(games, TEAMS / 2 * season->DaysInSeason());
        const auto standings = Standings();
        EXPECT_EQ(standings.first - standingsBefore.first, games);
        EXPECT_EQ(standings.first - standingsBefore.first, standings.second - standingsBefore.second);

        ASSERT_EQ(draftedThisSeason.size(), static_cast<std::size_t>(TEAMS * season->DraftRoundsNumber()));
        for (const auto& prospect : draftedThisSeason) {
            const auto team = season->GetBaseballTeamById(prospect->DraftTeamId);
            ASSERT_TRUE(team);
            EXPECT_TRUE(team->getPlayerById(prospect->Id)) << prospect->Name << " left " << team->City;
        }
        ExpectEveryPlayerOnOneRoster();

        const auto agesBefore = Ages();
        SeasonTransition::StartNextSeason(season, Day(), rings);
        ASSERT_TRUE(season->IsOffseason);
        EXPECT_TRUE(season->PlayoffsChampionTeamId.empty());
        for (const auto& [id, age] : Ages()) {
            if (const auto before = agesBefore.find(id); before != agesBefore.end()) {
                EXPECT_EQ(age, before->second + 1) << id;
            }
        }
        PlayOffseasonAndSpringTraining();
        ExpectEveryPlayerOnOneRoster();
        for (const auto& team : season->ListTeams) {
            EXPECT_GE(team->listBatters.size(), 12u) << team->City;
            EXPECT_GE(team->ListStarters().size(), 4u) << team->City;
            EXPECT_GE(team->ListRelievers().size(), 2u) << team->City;
        }
        ExpectReloadsEqual();
    }
    // Ten seasons of a fair league are not all won by one club.
    EXPECT_GT(champions.size(), 1u);
}

} // namespace
} // namespace xb
