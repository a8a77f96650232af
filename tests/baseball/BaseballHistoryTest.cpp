/*
 * Covers what a finished season leaves behind: a single player's figures with the rates derived
 * from them, a snapshot of all players keyed by id, and a summary with champions, records and
 * standings. The summary does not look for leaders itself but asks a query object, which the tests
 * replace with one that gives preset answers. Leaders and season figures must therefore be in
 * place before SetSeasonStats is called. An answer left unset is empty, and that is how a category
 * without a leader is tested.
 */
#include "baseball/BaseballFixtures.h"
#include "baseball/SeasonFixtures.h"
#include "sports/baseball/BaseballSeasonHistory.h"
#include "sports/baseball/BaseballSeasonStatsHistory.h"
#include "sports/baseball/IBaseballLeaderQueries.h"
#include "support/CerealRoundTrip.h"

namespace xb::test {
namespace {

// One history type serves both kinds of player, so each is also asked for the other kind's rates,
// which must be 0 and not a division by zero.
TEST(BaseballPlayerHistoryTest, RatesOfABatterAndOfAPitcher) {
    auto batter = std::make_shared<BaseballBatter>();
    SetSeason(*batter, {.atBats = 40,
                        .hits = 12,
                        .doubles = 2,
                        .triples = 1,
                        .homeruns = 3,
                        .walks = 10,
                        .steals = 2,
                        .stealAttempts = 3});
    batter->SeasonGames = 11;
    const BaseballPlayerHistory hitter(*batter, "team-1", 0.2);
    EXPECT_DOUBLE_EQ(hitter.SeasonAverage(), 0.3);
    EXPECT_DOUBLE_EQ(hitter.SeasonObp(), 22.0 / 50);
    // Total bases over at-bats. Each hit already counts one base, so a double adds 1, a triple 2
    // and a homerun 3: 12 + 2 + 2 + 9 = 25.
    EXPECT_DOUBLE_EQ(hitter.SeasonSluggingAverage(), (12 + 2 + 2 + 9) / 40.0);
    // On-base share plus slugging: the 12 hits and 10 walks in 50 appearances, and the 25 bases in
    // 40 at-bats.
    EXPECT_DOUBLE_EQ(hitter.SeasonOps(), 22.0 / 50 + 25.0 / 40);
    EXPECT_EQ(hitter.SeasonStealsPercentage(), 66);
    EXPECT_DOUBLE_EQ(hitter.SeasonEra(), 0);
    EXPECT_DOUBLE_EQ(hitter.SeasonWhip(), 0);
    // The constructor's last argument has to reach the player's own calculation, so both sides use
    // the same 0.2.
    EXPECT_DOUBLE_EQ(hitter.SeasonWar, batter->GetSeasonWar(0.2));
    EXPECT_EQ(hitter.ToString(), "History for " + batter->Id + " playing for team-1 in 11 games");

    auto pitcher = std::make_shared<BaseballPitcher>();
    // Eighteen innings are two full games, which keeps the rates round: 6 * 9 / 18 = 3 for the
    // ERA, (15 + 3) / 18 = 1 for the WHIP, 20 * 9 / 18 = 10 strikeouts and 3 * 9 / 18 = 1.5 walks
    // per nine.
    pitcher->SeasonInningsPlayed = 18;
    pitcher->seasonRuns = 6;
    pitcher->seasonHits = 15;
    pitcher->seasonWalks = 3;
    pitcher->seasonStrikeouts = 20;
    pitcher->SeasonWins = 2;
    const BaseballPlayerHistory arm(*pitcher, "team-2", 4.5);
    EXPECT_DOUBLE_EQ(arm.SeasonEra(), 3);
    EXPECT_DOUBLE_EQ(arm.SeasonWhip(), 1);
    EXPECT_DOUBLE_EQ(arm.SeasonK9(), 10);
    EXPECT_DOUBLE_EQ(arm.SeasonBb9(), 1.5);
    EXPECT_DOUBLE_EQ(arm.SeasonAverage(), 0);
    EXPECT_DOUBLE_EQ(arm.SeasonOps(), 0);
    EXPECT_EQ(arm.SeasonWins, 2);
    EXPECT_EQ(arm.SeasonAtBat, 0);
}

TEST(BaseballPlayerHistoryTest, StealPercentageIsAWholeNumberOfTheShare) {
    struct Case {
        int made, attempts, percentage;
    };
    // Fractions are cut, not rounded, so 2 of 3 is 66. The rows with 29 and 57 catch a calculation
    // in floating point, where 0.29 * 100 comes out just below 29 and would be cut to 28. No
    // attempts give 0.
    for (const Case& c :
         {Case{3, 4, 75}, Case{2, 3, 66}, Case{29, 100, 29}, Case{0, 0, 0}, Case{57, 100, 57}}) {
        BaseballBatter batter;
        SetSeason(batter, {.steals = c.made, .stealAttempts = c.attempts});
        EXPECT_EQ(BaseballPlayerHistory(batter, "t", 0).SeasonStealsPercentage(), c.percentage) << c.made;
    }
}

TEST(BaseballSeasonStatsHistoryTest, EveryPlayerOnceWithTheTeamHeEndsOnAndTheFarmWithTheUser) {
    auto season = MakeLeague(2, 2, 1);
    const auto& user = season->ListTeams[0];
    const auto& other = season->ListTeams[1];
    // A player listed twice (traded and not yet removed) keeps his first entry.
    other->listBatters.push_back(user->listBatters[0]);
    // The farm players are in neither team's lists; they reach the snapshot through the last two
    // arguments.
    const auto farmBatter = std::make_shared<BaseballBatter>();
    const auto farmPitcher = std::make_shared<BaseballPitcher>();

    const BaseballSeasonStatsHistory snapshot(*season, 4, user->Id, {farmBatter}, {farmPitcher});
    EXPECT_EQ(snapshot.Year, 4);
    // Two teams with two batters and one pitcher each make six, and the two farm players bring it
    // to eight. The batter listed twice adds nothing.
    EXPECT_EQ(snapshot.MapPlayerIdAndHistory.size(), 8u);
    // The user's team is listed first, so its id stays with the shared batter although the other
    // team has him too.
    EXPECT_EQ(snapshot.MapPlayerIdAndHistory.at(user->listBatters[0]->Id).TeamId, user->Id);
    EXPECT_EQ(snapshot.MapPlayerIdAndHistory.at(other->listPitchers[0]->Id).TeamId, other->Id);
    EXPECT_EQ(snapshot.MapPlayerIdAndHistory.at(farmBatter->Id).TeamId, user->Id);
    EXPECT_EQ(snapshot.MapPlayerIdAndHistory.at(farmPitcher->Id).TeamId, user->Id);

    const auto copy = RoundTrip(snapshot);
    EXPECT_EQ(copy.MapPlayerIdAndHistory.size(), 8u);
    EXPECT_EQ(copy.MapPlayerIdAndHistory.at(farmBatter->Id).PlayerId, farmBatter->Id);
}

// Answers each query with the player a test names; list queries remember their list.
class FixedLeaders : public IBaseballLeaderQueries {
public:
    Batter hr, ops, steals, average, batterWar, doubles, triples, careerHr, careerHits, careerSteals,
        careerOps;
    Pitcher era, strikeouts, whip, bb9, pitcherWar, gameScore, wins, careerK, careerWins, careerEra,
        careerSaves;
    // Holds the list passed to the latest career-saves query, so a test can see which pitchers
    // were offered as candidates.
    Pitchers savesPool;

    // Everybody counts as eligible here, whatever his playing time, so averages over eligible
    // players cover the whole league.
    Batters GetListEligibleBatters(BaseballSeason& season) override { return season.AllListBatters(); }
    Pitchers GetListEligiblePitchers(BaseballSeason& season, bool) override {
        return season.AllListPitchers();
    }
    Batter GetBestHrPlayer(BaseballSeason&) override { return hr; }
    Batter GetBestOps(BaseballSeason&) override { return ops; }
    Batter GetBestStealsPlayer(BaseballSeason&) override { return steals; }
    Batter GetBestBattingAveragePlayer(BaseballSeason&) override { return average; }
    Batter GetBestBatterWar(BaseballSeason&) override { return batterWar; }
    Pitcher GetBestEraPlayer(BaseballSeason&) override { return era; }
    Pitcher GetBestStrikeoutsPlayer(BaseballSeason&) override { return strikeouts; }
    Pitcher GetBestWhipPlayer(BaseballSeason&) override { return whip; }
    Pitcher GetBestBb9Player(BaseballSeason&) override { return bb9; }
    Pitcher GetBestPitcherWar(BaseballSeason&) override { return pitcherWar; }
    Pitcher GetBestPitcherGamescore(BaseballSeason&) override { return gameScore; }
    Pitcher GetBestPitcherWins(BaseballSeason&) override { return wins; }
    Batter GetBestBatterDoubles(const Batters&) override { return doubles; }
    Batter GetBestBatterTriples(const Batters&) override { return triples; }
    Batter GetBestBatterCareerHr(const Batters&) override { return careerHr; }
    Batter GetBestBatterCareerHits(const Batters&) override { return careerHits; }
    Batter GetBestBatterCareerSteals(const Batters&) override { return careerSteals; }
    Batter GetBestBatterCareerOps(const Batters&) override { return careerOps; }
    Pitcher GetBestPitcherCareerK(const Pitchers&) override { return careerK; }
    Pitcher GetBestPitcherCareerWins(const Pitchers&) override { return careerWins; }
    Pitcher GetBestPitcherCareerEra(const Pitchers&) override { return careerEra; }
    Pitcher GetBestPitcherCareerSaves(const Pitchers& pitchers) override {
        savesPool = pitchers;
        return careerSaves;
    }
};

class BaseballSeasonHistoryTest : public SeasonStoreTest {};

TEST_F(BaseballSeasonHistoryTest, SummaryNamesTheChampionsAndKeepsTheStandings) {
    auto season = MakeLeague(2, 2, 2);
    const auto& team = season->ListTeams[1];
    const auto slugger = team->listBatters[0];
    // 90 hits in 300 at-bats give the .300 average expected of the summary.
    SetSeason(*slugger, {.atBats = 300,
                         .hits = 90,
                         .doubles = 20,
                         .homeruns = 31,
                         .walks = 40,
                         .steals = 12,
                         .stealAttempts = 15});
    slugger->SeasonGames = 80;
    const auto ace = team->listPitchers[0];
    // 40 runs in 150 innings give an ERA of 40 * 9 / 150 = 2.4.
    ace->SeasonInningsPlayed = 150;
    ace->seasonRuns = 40;
    ace->seasonStrikeouts = 170;
    // The best score stands in the middle, so taking the first or the last entry instead of the
    // highest would be noticed.
    ace->ListSeasonGameScores = {55, 91, 70};
    ace->SeasonWins = 14;
    const auto reliever = team->listPitchers[1];
    season->ListTeamsStats[1]->Wins = 60;
    season->MvpBatterId = slugger->Id;
    season->MvpPitcherId = ace->Id;
    season->CoachYearTeamId = team->Id;
    team->CoachName = "Okonkwo";

    FixedLeaders leaders;
    // One player may lead many categories. The ones not named here, such as triples or career
    // strikeouts, have no leader and must not produce a record.
    leaders.hr = leaders.ops = leaders.steals = leaders.average = leaders.batterWar = slugger;
    leaders.doubles = leaders.careerHr = slugger;
    leaders.era = leaders.strikeouts = leaders.whip = leaders.bb9 = leaders.gameScore = leaders.wins = ace;
    leaders.careerSaves = reliever;

    BaseballSeasonHistory history(3, team->Id, true, season->ListTeams[0]->Id, 40, 42);
    history.SetSeasonStats(*season, leaders);

    EXPECT_EQ(history.HomerunsChampionAndTeamId.Item1, slugger->Id);
    EXPECT_EQ(history.HomerunsChampionAndTeamId.Item2, team->Id);
    EXPECT_EQ(history.HomerunsChampionName, slugger->Name);
    EXPECT_EQ(history.MostHomeruns, 31);
    EXPECT_EQ(history.MostSteals, 12);
    EXPECT_DOUBLE_EQ(history.BestAvg, 0.3);
    EXPECT_EQ(history.BatterMvpAndTeamId.Item1, slugger->Id);
    EXPECT_EQ(history.PitcherMvpName, ace->Name);
    EXPECT_EQ(history.MostStrikeouts, 170);
    EXPECT_DOUBLE_EQ(history.BestEra, 2.4);
    // The expected OPS is the slugger's own, although the league has four batters. The ERA
    // average, by contrast, divides the ace's 2.4 by all four pitchers, including the three at
    // zero.
    EXPECT_DOUBLE_EQ(history.AverageOps, slugger->SeasonOps());
    EXPECT_DOUBLE_EQ(history.AverageEra, 2.4 / 4);
    EXPECT_EQ(history.CoachYearTeamId, team->Id);
    // The name comes from the team's coach, while the id beside it is the team's.
    EXPECT_EQ(history.CoachYearTeamName, "Okonkwo");
    // The season names no cup MVP, so both fields stay empty while the other awards are filled in.
    EXPECT_TRUE(history.CupMvpAndTeamId.Item1.empty());
    EXPECT_TRUE(history.CupMvpName.empty());

    // Saves are led among the relievers of the league; no saves, no record.
    for (const auto& pitcher : leaders.savesPool)
        EXPECT_FALSE(pitcher->IsStarter);
    // Each of the two teams has one starter and one reliever, so two of the four pitchers remain.
    EXPECT_EQ(leaders.savesPool.size(), 2u);
    // A leader was named for career saves, but he has none, and a value of zero is not worth a
    // record. For triples there is no leader at all.
    EXPECT_FALSE(history.GetRecordByType(SportsSeasonHistory::HistoryType::CareerSaves));
    EXPECT_FALSE(history.GetRecordByType(SportsSeasonHistory::HistoryType::BatterTriples));
    const auto gameScore = history.GetRecordByType(SportsSeasonHistory::HistoryType::PitcherGameScore);
    ASSERT_TRUE(gameScore);
    EXPECT_DOUBLE_EQ(gameScore->RecordValue, 91);
    EXPECT_EQ(gameScore->TeamId, team->Id);
    std::vector<SportsSeasonHistory::HistoryType> types;
    for (const auto& record : history.ListHistoryRecords)
        types.push_back(record.Type);
    using T = SportsSeasonHistory::HistoryType;
    // The list has a fixed order, batters before pitchers. Exactly these five categories have both
    // a leader and a value to record.
    EXPECT_EQ(types,
              (std::vector<T>{T::BatterWar, T::BatterDoubles, T::CareerHr, T::PitcherGameScore, T::Wins}));

    // The standings are copies: a reset of the season leaves the summary alone.
    season->ListTeamsStats[1]->ReinitStats();
    ASSERT_TRUE(history.GetTeamStatsById(team->Id));
    EXPECT_EQ(history.GetTeamStatsById(team->Id)->Wins, 60);
    // An unknown team id gives an empty result, not an exception or a new entry.
    EXPECT_FALSE(history.GetTeamStatsById("nobody"));

    // Stored as a list of one, and loaded below with the same type, since the reading side has to
    // match what was written.
    const auto stored = std::make_shared<std::vector<std::shared_ptr<BaseballSeasonHistory>>>(
        1, std::make_shared<BaseballSeasonHistory>(history));
    saver->Save("PREFS_SEASON_HISTORY", stored);
    const auto loaded =
        saver->Load<std::vector<std::shared_ptr<BaseballSeasonHistory>>>("PREFS_SEASON_HISTORY");
    ASSERT_TRUE(loaded && loaded->size() == 1);
    // Comparing the encoded text covers every stored field at once, so a new field is checked
    // without a change here.
    EXPECT_EQ(RecordCodec::Encode((*loaded)[0]), RecordCodec::Encode(stored->front()));
}

TEST_F(BaseballSeasonHistoryTest, ACupMvpWhoLeftTheLeagueIsNotNamed) {
    auto season = MakeLeague(1, 1, 0);
    // This pointer keeps the player alive after the team's list is cleared further down.
    const auto cupMvp = season->ListTeams[0]->listBatters[0];
    FixedLeaders leaders;
    season->CupMvpPlayerId = cupMvp->Id;
    BaseballSeasonHistory kept(1, "", false, "", 0, 0);
    kept.SetSeasonStats(*season, leaders);
    EXPECT_EQ(kept.CupMvpAndTeamId.Item2, season->ListTeams[0]->Id);
    EXPECT_EQ(kept.CupMvpName, cupMvp->Name);
    // No query names a leader, so the summary must come through with an empty record list and not
    // fail on the missing players.
    EXPECT_TRUE(kept.ListHistoryRecords.empty());

    // The season still holds his id, but no team lists him any more. The summary then leaves the
    // award empty and does not keep an id it cannot match to a team.
    season->ListTeams[0]->listBatters.clear();
    BaseballSeasonHistory gone(1, "", false, "", 0, 0);
    gone.SetSeasonStats(*season, leaders);
    EXPECT_TRUE(gone.CupMvpAndTeamId.Item1.empty());
    // With no batters left, the average is 0 and not the result of a division by zero.
    EXPECT_DOUBLE_EQ(gone.AverageOps, 0);
}

} // namespace
} // namespace xb::test
