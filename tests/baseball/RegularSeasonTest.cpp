// A generated league plays its whole regular season day after day through the
// day's games, injuries, computer trades and the league balance: every game is
// played and counted once, in both teams, and the rosters stay whole.

#include "baseball/DayFixtures.h"
#include "model/PlayerProfile.h"
#include "model/Resources.h"
#include "sports/baseball/BaseballDayGames.h"
#include "sports/baseball/BaseballGenerator.h"
#include "sports/baseball/BaseballTrader.h"
#include "state/GameDayContext.h"

#include <gtest/gtest.h>
#include <map>
#include <set>

namespace xb {
namespace {

constexpr int TEAMS = 30;

// A new default league of the packaged catalogue, as a new career makes it.
std::shared_ptr<BaseballSeason> NewLeague() {
    Resources::SetRoot(test::AssetsDir());
    const auto sources = BaseballGenerator::PackagedSources();
    const City& city = sources.teamData->listCities.front();
    auto userTeam =
        std::make_shared<BaseballTeam>(city.name, sources.teamData->getListTeamNames().front(), city.color);
    userTeam->Conference = city.conference;
    return BaseballGenerator::CreateNewSeason(userTeam, {}, std::make_shared<BaseballSeasonConfig>(), nullptr,
                                              sources);
}
const std::set<int> TRADE_DAYS = {5, 10, 15, 20, 25, 30, 35, 40, 41};

class RegularSeasonTest : public test::DayLeagueTest {
protected:
    void PlayTrades() {
        const std::string& userId = profile.TeamId;
        if (season->CurrentDay % 10 == 0)
            BaseballTrader::AddBadPlayersToTeamBlock(*season, season->ListTeams, userId);
        for (const auto& offer : BaseballTrader::GenerateTradeOffersBetweenTeams(
                 season->ListTeams, &season->TradeBlock, userId)) {
            if (offer->secondTeamId == userId) continue;
            BaseballTrader::AcceptTrade(day, *offer, *season->GetBaseballTeamById(offer->proposingTeamId),
                                        *season->GetBaseballTeamById(offer->secondTeamId));
        }
    }

    // Every day of the regular season with injuries on and the inbox open.
    void PlayRegularSeason() {
        season->AreInjuriesEnabled = true;
        day.mail = postman.get();
        for (int today = 0; today < season->DaysInSeason(); ++today) {
            season->CurrentDay = today;
            BaseballDayGames::GenerateGamesForCurrentDay(day);
            BaseballDayGames::ManageInjuries(day);
            if (TRADE_DAYS.count(today)) PlayTrades();
            BaseballDayGames::BalancePitching(*season);
        }
    }

    std::shared_ptr<BaseballSeason> season = NewLeague();
    PlayerProfile profile{season->ListTeams.front()->Id};
    GameDayContext day{*season, &profile, profile.TeamId};
};

TEST_F(RegularSeasonTest, EveryGameIsPlayedAndCountedOnce) {
    const int days = season->DaysInSeason();
    ASSERT_EQ(static_cast<int>(season->ListTeams.size()), TEAMS);
    ASSERT_EQ(static_cast<int>(season->ListGamedaysIds.size()), days);
    PlayRegularSeason();

    std::map<std::string, int> gamesByTeam;
    int games = 0;
    int runs = 0;
    for (int today = 0; today < days; ++today) {
        for (const auto& gameScore : season->GetGameDay(today)->listGameScores) {
            EXPECT_EQ(gameScore->summary, BaseballDayGames::COMPLETED) << "day " << today;
            EXPECT_GE(gameScore->inningsCount, 9) << "day " << today;
            runs += gameScore->homeTeamScore + gameScore->visitorTeamScore;
            ++gamesByTeam[gameScore->homeTeamId];
            ++gamesByTeam[gameScore->visitorTeamId];
            ++games;
        }
    }
    EXPECT_EQ(games, TEAMS / 2 * days);
    // Real ballgames: a few runs a side.
    EXPECT_GT(runs, 4 * games);
    EXPECT_LT(runs, 14 * games);
    int wins = 0;
    int losses = 0;
    std::set<std::string> players;
    for (const auto& team : season->ListTeams) {
        const auto& stats = *season->GetTeamStatsById(team->Id);
        EXPECT_EQ(stats.Wins + stats.Loses, gamesByTeam[team->Id]) << team->City;
        EXPECT_EQ(team->OverallWins, stats.Wins) << team->City;
        wins += stats.Wins;
        losses += stats.Loses;
        EXPECT_GE(team->listBatters.size(), 9u) << team->City;
        EXPECT_FALSE(team->ListStarters().empty()) << team->City;
        for (const auto& player : team->GetListAllPlayers())
            EXPECT_TRUE(players.insert(player->Id).second) << player->Name << " plays for two teams";
    }
    EXPECT_EQ(wins, games);
    EXPECT_EQ(losses, games);
    EXPECT_GE(season->ShouldBalancePitching, -2);
    EXPECT_LE(season->ShouldBalancePitching, 3);
}

// A generated league's first season scores like a settled league's, between
// 3.5 and 5.5 runs a side around the real game's four and a half; a season's
// 2,460 team-games leave chance well under a tenth of a run, so a fielder out
// of position, a rating read from the wrong player or clubs opening without
// their veteran starters move the figure out of the band.
TEST_F(RegularSeasonTest, AGeneratedLeagueScoresLikeASettledOne) {
    PlayRegularSeason();
    int runs = 0;
    int teamGames = 0;
    for (int today = 0; today < season->DaysInSeason(); ++today) {
        for (const auto& gameScore : season->GetGameDay(today)->listGameScores) {
            runs += gameScore->homeTeamScore + gameScore->visitorTeamScore;
            teamGames += 2;
        }
    }
    ASSERT_GT(teamGames, 0);
    const double runsPerClubGame = static_cast<double>(runs) / teamGames;
    EXPECT_GT(runsPerClubGame, 3.5);
    EXPECT_LT(runsPerClubGame, 5.5);
}

} // namespace
} // namespace xb
