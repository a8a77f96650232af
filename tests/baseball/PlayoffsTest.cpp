/*
 * Drives the baseball playoffs from the choice of teams to the naming of a champion and the
 * reports that follow. No game is simulated: the tests write wins and losses straight into the
 * team records, then ask the engine whether another day is needed. The engine advances the
 * season's step, its team lists and its game days, and the tests read these back from the shared
 * season object. The second fixture skips the bracket, sets up a decided finale by hand and checks
 * what finishing the playoffs tells the profile, the franchise and the careers.
 */
#include "baseball/SeasonFixtures.h"
#include "model/PlayerProfile.h"
#include "sports/baseball/BaseballPlayoffsEngine.h"
#include "state/GameDayContext.h"
#include "support/ControllerFakes.h"

#include <algorithm>
#include <functional>
#include <set>

namespace xb::test {
namespace {

using Step = BaseballSeason::PlayoffsStep;
using Engine = BaseballPlayoffsEngine;

// Which team of a game wins it: the home team unless told otherwise.
using WinnerRule = std::function<bool(const BaseballGameScore& game, int playoffsDay)>;

// Holds one season at a time. MakeBracketLeague replaces it, so a test that loops over cases
// starts each with new records and an empty bracket.
class PlayoffsTest : public SeasonStoreTest {
protected:
    // Fifteen teams, five per conference (team i in conference i % 3), with
    // team i winning `wins[i]` of 80 games.
    void MakeBracketLeague(const std::vector<int>& wins, bool isCollege = false) {
        // The size of the list of wins decides the number of teams; all the tests here pass
        // fifteen.
        season = MakeLeague(static_cast<int>(wins.size()), 1, 1);
        auto config = std::make_shared<BaseballSeasonConfig>();
        if (isCollege) config->SpecialSelectedGameMode = SeasonConfig::SpecialGameMode::College;
        season->SetConfig(config);
        for (std::size_t i = 0; i < wins.size(); ++i) {
            season->ListTeams[i]->Conference = static_cast<int>(i % 3);
            // Only the records are set, since the bracket is drawn from wins and losses and not
            // from played games.
            const auto record = season->GetTeamStatsById(season->ListTeams[i]->Id);
            record->Wins = wins[i];
            record->Loses = 80 - wins[i];
        }
    }

    // Teams are named by their index in the league; the engine's lists hold ids, so comparisons go
    // through this.
    const std::string& IdOf(int team) const { return season->ListTeams[static_cast<std::size_t>(team)]->Id; }
    // A day of the league without a user.
    GameDayContext Day() { return GameDayContext(*season, nullptr, {}); }

    // New days are appended, so the last id is the newest day. The list must not be empty.
    std::shared_ptr<BaseballGameDay> LastDay() {
        return season->GetGameDayById(season->ListGamedaysIds.back());
    }

    // Counts wins in the current series: they go back to zero when a team moves on, and only the
    // finale's count remains at the end.
    int Wins(const std::string& teamId) { return Engine::GetPlayoffsWins(*season, teamId); }

    // Plays the playoff days as the day pipeline would until the champion is
    // named; every game is checked to belong to an undecided series. Returns
    // the number of games each day held.
    std::vector<std::size_t> PlayOut(const WinnerRule& homeWins, int required, int firstRoundRequired) {
        std::vector<std::size_t> gamesPerDay;
        while (!season->arePlayoffsFinished) {
            const auto day = LastDay();
            // Read before the day's results are recorded, because the engine may move the step on
            // as soon as the day is over. The wildcard is a single game in every mode.
            const int dayRequired = season->CurrentPlayoffsStep == Step::FirstRound ? firstRoundRequired
                                    : season->CurrentPlayoffsStep == Step::Wildcard ? 1
                                                                                    : required;
            // A failed insert means that a team was given two games on the same day.
            std::set<std::string> playing;
            for (const auto& game : day->listGameScores) {
                EXPECT_LT(Wins(game->homeTeamId), dayRequired);
                EXPECT_LT(Wins(game->visitorTeamId), dayRequired);
                EXPECT_TRUE(playing.insert(game->homeTeamId).second);
                EXPECT_TRUE(playing.insert(game->visitorTeamId).second);
            }
            // A second loop, so that all games of the day are checked against the standing before
            // it and not against results just written.
            for (const auto& game : day->listGameScores) {
                const auto& winner =
                    homeWins(*game, season->PlayoffsDay) ? game->homeTeamId : game->visitorTeamId;
                const auto& loser = winner == game->homeTeamId ? game->visitorTeamId : game->homeTeamId;
                ++season->GetTeamStatsById(winner)->PlayoffsWins;
                ++season->GetTeamStatsById(loser)->PlayoffsLoses;
            }
            gamesPerDay.push_back(day->listGameScores.size());
            // The day counter moves first, because the engine adds a day only once the current one
            // counts as played. Until the champion is named, each check must add exactly one day.
            const auto days = season->ListGamedaysIds.size();
            ++season->PlayoffsDay;
            Engine::CheckIfPlayoffsDayIsNeeded(Day());
            if (!season->arePlayoffsFinished) {
                EXPECT_EQ(season->ListGamedaysIds.size(), days + 1);
            }
            // With four wins needed, the longest possible bracket is 1 + 5 + 7 + 7 = 20 days, so
            // 40 can only mean a series that does not end.
            if (gamesPerDay.size() > 40) {
                ADD_FAILURE() << "the playoffs never end";
                break;
            }
        }
        return gamesPerDay;
    }

    std::shared_ptr<BaseballSeason> season;
};

// Conference 0: teams 0, 3, 6, 9, 12; conference 1: 1, 4, 7, 10, 13; conference 2: 2, 5, 8, 11, 14.
const std::vector<int> WINS = {60, 58, 56, 50, 48, 46, 45, 40, 44, 45, 20, 30, 10, 39, 38};

TEST_F(PlayoffsTest, TenTeamsTakePartWithWildcardsByRawWins) {
    MakeBracketLeague(WINS);
    // Team 7 (40-32) has a better percentage than team 13 (41-39) but fewer wins.
    season->GetTeamStatsById(IdOf(7))->Loses = 32;
    // By percentage team 7 would win the place, with 40 / 72 = 0.556 against 41 / 80 = 0.513. The
    // raw count puts team 13 in.
    season->GetTeamStatsById(IdOf(13))->Wins = 41;
    season->GetTeamStatsById(IdOf(13))->Loses = 39;
    season->StartPlayoffs();

    const std::set<std::string> seeded(season->ListPlayoffsTeamIds.begin(),
                                       season->ListPlayoffsTeamIds.end());
    // The best two of each conference are seeded directly; sets are compared, so the order inside
    // the list is left open.
    EXPECT_EQ(seeded, (std::set<std::string>{IdOf(0), IdOf(3), IdOf(1), IdOf(4), IdOf(2), IdOf(5)}));
    // Most wins among the rest, whatever the conference: 6 and 9 (45), 8 (44), 13 (41).
    const std::set<std::string> wildcards(season->ListPlayoffsWildcardTeamIds.begin(),
                                          season->ListPlayoffsWildcardTeamIds.end());
    EXPECT_EQ(wildcards, (std::set<std::string>{IdOf(6), IdOf(9), IdOf(8), IdOf(13)}));

    EXPECT_EQ(season->seasonType, Season::SEASON_TYPE_PLAYOFFS);
    EXPECT_EQ(season->CurrentPlayoffsStep, Step::Wildcard);
    // The number mirrors the enum: Wildcard is 1, FirstRound 2 and Finished 5.
    EXPECT_EQ(season->currentPlayoffsStep, 1);
    EXPECT_EQ(season->PlayoffsDay, 1);
    EXPECT_FALSE(season->arePlayoffsFinished);
    EXPECT_TRUE(season->PlayoffsChampionTeamId.empty());
    // Fewest wins pick first.
    EXPECT_EQ(season->ListTeams[12]->DraftOrder, 0);
    EXPECT_EQ(season->ListTeams[0]->DraftOrder, 14);

    const auto day = LastDay();
    // Four wildcard teams make two games, paired in list order with the first of each pair at
    // home.
    ASSERT_EQ(day->listGameScores.size(), 2u);
    const auto& w = season->ListPlayoffsWildcardTeamIds;
    EXPECT_EQ(day->listGameScores[0]->homeTeamId, w[0]);
    EXPECT_EQ(day->listGameScores[0]->visitorTeamId, w[1]);
    EXPECT_EQ(day->listGameScores[1]->homeTeamId, w[2]);
    EXPECT_EQ(day->listGameScores[1]->visitorTeamId, w[3]);
}

TEST_F(PlayoffsTest, TheLastWildcardGoesToTheTeamStoredFirstAmongEqualWins) {
    // The six seeds are clear, and teams 6 to 11 then share 30 wins for four places. Teams 10 and
    // 11 miss out only because they are stored later.
    MakeBracketLeague({60, 58, 56, 50, 48, 46, 30, 30, 30, 30, 30, 30, 10, 10, 10});
    season->StartPlayoffs();
    const std::set<std::string> wildcards(season->ListPlayoffsWildcardTeamIds.begin(),
                                          season->ListPlayoffsWildcardTeamIds.end());
    EXPECT_EQ(wildcards, (std::set<std::string>{IdOf(6), IdOf(7), IdOf(8), IdOf(9)}));
}

TEST_F(PlayoffsTest, SeriesRunToThreeFourAndFourWinsOrOneGameInCollege) {
    struct Case {
        const char* what;
        bool isCollege;
        bool homeAlwaysWins;
        std::vector<std::size_t> gamesPerDay;
        // Position of the champion in the finale list: 0 is the home side, 1 the visitor.
        int championFinaleIndex;
    };
    // The day counts follow from the bracket: one wildcard day with 2 games, then rounds of 4, 2
    // and 1 series. Sweeps take 3, 4 and 4 days, which gives twelve days in all; in college one
    // win is enough, so each round lasts a day.
    const Case cases[] = {
        {"home sweeps", false, true, {2, 4, 4, 4, 2, 2, 2, 2, 1, 1, 1, 1}, 0},
        {"visitors sweep", false, false, {2, 4, 4, 4, 2, 2, 2, 2, 1, 1, 1, 1}, 1},
        {"college home wins", true, true, {2, 4, 2, 1}, 0},
        {"college visitors win", true, false, {2, 4, 2, 1}, 1},
    };
    for (const auto& c : cases) {
        MakeBracketLeague(WINS, c.isCollege);
        season->StartPlayoffs();
        const int required = c.isCollege ? 1 : 4;
        const auto games = PlayOut([&](const BaseballGameScore&, int) { return c.homeAlwaysWins; }, required,
                                   c.isCollege ? 1 : 3);
        EXPECT_EQ(games, c.gamesPerDay) << c.what;
        EXPECT_EQ(season->CurrentPlayoffsStep, Step::Finished) << c.what;
        EXPECT_EQ(season->currentPlayoffsStep, 5) << c.what;
        ASSERT_EQ(season->ListPlayoffsFinaleTeamIds.size(), 2u) << c.what;
        EXPECT_EQ(season->PlayoffsChampionTeamId,
                  season->ListPlayoffsFinaleTeamIds[static_cast<std::size_t>(c.championFinaleIndex)])
            << c.what;
        // The finale record is kept.
        EXPECT_EQ(Wins(season->PlayoffsChampionTeamId), required) << c.what;
        // Six seeds and two wildcard winners. The lists of earlier rounds stay filled after the
        // end, so the path of a team can still be read from them.
        EXPECT_EQ(season->ListPlayoffsTeamIds.size(), 8u) << c.what;
        EXPECT_EQ(season->ListPlayoffsSecondRoundTeamIds.size(), 4u) << c.what;
        // Nothing more once the champion is named.
        const auto days = season->ListGamedaysIds.size();
        // Asking again after the end must change nothing, as the daily check may still be called.
        Engine::CheckIfPlayoffsDayIsNeeded(Day());
        EXPECT_EQ(season->ListGamedaysIds.size(), days) << c.what;
    }
}

TEST_F(PlayoffsTest, ADecidedSeriesWaitsWhileTheOthersPlayOnAtTheSameHomePark) {
    MakeBracketLeague(WINS);
    season->StartPlayoffs();
    std::vector<std::pair<std::string, std::string>> firstRoundGames;
    // In the first round the visitors of the first pair win their first two
    // games; every other game goes to the home team.
    int firstPairGames = 0;
    const auto games = PlayOut(
        [&](const BaseballGameScore& game, int) {
            // The step is the one in force while the day is played, so other rounds follow the
            // plain home rule and are not recorded.
            if (season->CurrentPlayoffsStep != Step::FirstRound) return true;
            firstRoundGames.emplace_back(game.homeTeamId, game.visitorTeamId);
            if (game.homeTeamId != season->ListPlayoffsTeamIds[0]) return true;
            // Counts only the first pair's games: the first and second give false, so the visitors
            // win them, and from the third on the home team wins.
            return ++firstPairGames > 2;
        },
        4, 3);
    // The first pair needs five games, 0-2 and then three home wins. The other three series end
    // after three days, so days four and five of the round hold one game, and the second round
    // waits for it.
    EXPECT_EQ(games, (std::vector<std::size_t>{2, 4, 4, 4, 1, 1, 2, 2, 2, 2, 1, 1, 1, 1}));
    // The first of each pair is at home for every game of the series.
    for (const auto& [home, visitor] : firstRoundGames) {
        const auto& teams = season->ListPlayoffsTeamIds;
        // Pairs sit next to each other in the list, so a home team has an even index and its
        // visitor the one after.
        const auto at = std::find(teams.begin(), teams.end(), home) - teams.begin();
        EXPECT_EQ(at % 2, 0);
        EXPECT_EQ(teams[static_cast<std::size_t>(at + 1)], visitor);
    }
}

TEST_F(PlayoffsTest, TheWildcardWinnersJoinTheFirstRoundWithoutTheirWildcardWin) {
    MakeBracketLeague(WINS);
    season->StartPlayoffs();
    // A copy, to keep the original pairs whatever the engine does to the season's lists.
    const auto wildcards = season->ListPlayoffsWildcardTeamIds;
    // One winner is a home team and the other a visitor, so both sides of a pairing are shown to
    // advance.
    ++season->GetTeamStatsById(wildcards[0])->PlayoffsWins;
    ++season->GetTeamStatsById(wildcards[3])->PlayoffsWins;
    // Nothing before the wildcard day is played.
    Engine::CheckIfPlayoffsDayIsNeeded(Day());
    EXPECT_EQ(season->ListGamedaysIds.size(), 1u);
    // With the day counter still at 1, the wins alone did not open the next round. Moving it to 2
    // marks the wildcard day as played.
    season->PlayoffsDay = 2;
    Engine::CheckIfPlayoffsDayIsNeeded(Day());

    EXPECT_EQ(season->CurrentPlayoffsStep, Step::FirstRound);
    EXPECT_EQ(season->currentPlayoffsStep, 2);
    const auto& teams = season->ListPlayoffsTeamIds;
    ASSERT_EQ(teams.size(), 8u);
    EXPECT_NE(std::find(teams.begin(), teams.end(), wildcards[0]), teams.end());
    EXPECT_NE(std::find(teams.begin(), teams.end(), wildcards[3]), teams.end());
    // A win carried over would leave the team needing only two more of the three first-round wins.
    EXPECT_EQ(Wins(wildcards[0]), 0);
    const auto firstDay = LastDay();
    ASSERT_EQ(firstDay->listGameScores.size(), 4u);

    // At a later step the day generator is the daily check: the same pairs again.
    Engine::GenerateGameDaysForPlayoffs(Day());
    const auto secondDay = LastDay();
    // Different ids prove that a new day was added and that the same one was not read twice.
    ASSERT_NE(secondDay->id, firstDay->id);
    ASSERT_EQ(secondDay->listGameScores.size(), 4u);
    for (std::size_t i = 0; i < 4; ++i) {
        EXPECT_EQ(secondDay->listGameScores[i]->homeTeamId, teams[2 * i]);
        EXPECT_EQ(secondDay->listGameScores[i]->visitorTeamId, teams[2 * i + 1]);
    }
}

// Adds recording doubles for the franchise and the careers. Both write to one log, so a test can
// check the order of calls between them as well as their arguments.
class PlayoffsEndTest : public PlayoffsTest {
protected:
    // The day of the user of `profile`, whose team is the one named, with the
    // franchise engine and the careers, which hear of a college season's end.
    GameDayContext UserDay(PlayerProfile* profile, const std::string& userTeamId) {
        // The context receives plain pointers to doubles owned by the fixture, so it must not
        // outlive the test. A null profile is allowed and stands for a day without a user.
        GameDayContext day(*season, profile, userTeamId);
        day.franchise = franchise.get();
        day.careers = careers.get();
        return day;
    }

    struct EndFranchise : RecordingFranchise {
        using RecordingFranchise::RecordingFranchise;
        void OnPlayoffsSeasonEnded(SportsTeam& coachTeam, bool hasWonCup) override {
            log.Add("franchise.OnPlayoffsSeasonEnded " + coachTeam.Id + " " + std::to_string(hasWonCup));
        }
        // High enough that a season at level 2 can still go up.
        std::optional<int> GetEpicTiersMaxLevel() const override { return 6; }
    };
    struct CollegeCareers : RecordingCareers {
        using RecordingCareers::RecordingCareers;
        // Writes the team id, the ranking and then the two flags as 1 or 0, so an entry ending in
        // 5 1 1 means ranking 5, in the playoffs, champion.
        void OnCollegeSeasonFinished(const SportsTeam& coachTeam, int ranking, bool madePlayoffs,
                                     bool isChampion) override {
            log.Add("careers.OnCollegeSeasonFinished " + coachTeam.Id + " " + std::to_string(ranking) + " " +
                    std::to_string(madePlayoffs) + " " + std::to_string(isChampion));
        }
    };

    // The bracket decided by hand: team 0 beats team 1 in the finale.
    void DecideFinale() {
        // The step is already Finished, but the season's finished flag is left for FinishPlayoffs
        // to set.
        season->seasonType = Season::SEASON_TYPE_PLAYOFFS;
        season->CurrentPlayoffsStep = Step::Finished;
        season->ListPlayoffsTeamIds = {IdOf(0), IdOf(1), IdOf(2), IdOf(3),
                                       IdOf(4), IdOf(5), IdOf(6), IdOf(7)};
        // Teams 6 and 7 also appear among the eight above, so they won their wildcard games; teams
        // 8 and 9 appear only here and went out.
        season->ListPlayoffsWildcardTeamIds = {IdOf(6), IdOf(8), IdOf(7), IdOf(9)};
        // The winner is listed second, so picking the first finalist without looking at the wins
        // would fail.
        season->ListPlayoffsFinaleTeamIds = {IdOf(1), IdOf(0)};
        season->GetTeamStatsById(IdOf(0))->PlayoffsWins = 4;
        season->GetTeamStatsById(IdOf(1))->PlayoffsWins = 3;
    }

    // Declared before the two doubles, which take it in their constructors; members are
    // initialised in the order they are declared.
    CallLog log;
    std::shared_ptr<EndFranchise> franchise = std::make_shared<EndFranchise>(log);
    std::shared_ptr<CollegeCareers> careers = std::make_shared<CollegeCareers>(log);
};

TEST_F(PlayoffsEndTest, TheCoachSeasonIsSettledByWhereHisTeamWentOut) {
    struct Case {
        const char* what;
        int coachTeam;
        bool isChampion;
        bool reachedPlayoffs;
    };
    // Reaching the playoffs means being among the eight teams of the first round. A team that
    // loses its wildcard game is therefore treated like one that never qualified.
    const Case cases[] = {
        {"champion", 0, true, true},
        {"losing finalist", 1, false, true},
        {"out in the wildcard game", 8, false, false},
        {"never in the playoffs", 12, false, false},
    };
    for (const auto& c : cases) {
        MakeBracketLeague(WINS);
        DecideFinale();
        log.Clear();
        PlayerProfile profile;
        PlayerProfile expected;
        // A second new profile gets the update directly, so the test checks which arguments are
        // passed on without repeating the reputation formula. Team 0, for example, passes 60 / 80
        // = 0.75.
        expected.UpdateCareerModeReputation(c.isChampion, c.reachedPlayoffs, WINS[c.coachTeam] / 80.0);
        auto& coachTeam = *season->ListTeams[static_cast<std::size_t>(c.coachTeam)];
        season->FinishPlayoffs(UserDay(&profile, coachTeam.Id));

        EXPECT_TRUE(season->arePlayoffsFinished) << c.what;
        EXPECT_EQ(season->PlayoffsChampionTeamId, IdOf(0)) << c.what;
        EXPECT_EQ(profile.CoachReputation, expected.CoachReputation) << c.what;
        EXPECT_EQ(profile.OwnerReputation, expected.OwnerReputation) << c.what;
        // Outside college the careers hear nothing, so the franchise call must be the only entry.
        EXPECT_EQ(log.Calls(), (std::vector<std::string>{"franchise.OnPlayoffsSeasonEnded " + coachTeam.Id +
                                                         " " + std::to_string(c.isChampion)}))
            << c.what;
    }
}

TEST_F(PlayoffsEndTest, CollegeAndEpicSeasonsReportTheirEnd) {
    MakeBracketLeague(WINS, true);
    DecideFinale();
    // One win decides a college series, so the four and three wins of the helper are replaced.
    // This also makes team 1 the champion instead of team 0.
    season->GetTeamStatsById(IdOf(0))->PlayoffsWins = 0;
    season->GetTeamStatsById(IdOf(1))->PlayoffsWins = 1;
    PlayerProfile profile;
    season->FinishPlayoffs(UserDay(&profile, IdOf(1)));
    EXPECT_EQ(season->PlayoffsChampionTeamId, IdOf(1));
    // Team 1 leads the second conference, which comes second in the standings.
    EXPECT_EQ(log.Calls(), (std::vector<std::string>{"careers.OnCollegeSeasonFinished " + IdOf(1) + " 5 1 1",
                                                     "franchise.OnPlayoffsSeasonEnded " + IdOf(1) + " 1"}));

    // From level 2 the champion's coach goes up to 3, while the coach of team 5, in the playoffs
    // but not champion, drops to 1.
    const struct {
        int coachTeam;
        int level;
    } epicCases[] = {{0, 3}, {5, 1}};
    for (const auto& c : epicCases) {
        MakeBracketLeague(WINS);
        auto config = std::make_shared<BaseballSeasonConfig>();
        config->SpecialSelectedGameMode = SeasonConfig::SpecialGameMode::EpicTiers;
        season->SetConfig(config);
        // Set again for each case, because the league is rebuilt and each step is measured from
        // the same level.
        season->DdaLevel = 2;
        DecideFinale();
        season->FinishPlayoffs(UserDay(&profile, IdOf(c.coachTeam)));
        EXPECT_EQ(season->DdaLevel, c.level);
    }
}

TEST_F(PlayoffsEndTest, WithoutTheUsersRecordsOnlyTheChampionIsNamed) {
    MakeBracketLeague(WINS);
    DecideFinale();
    season->FinishPlayoffs(UserDay(nullptr, {}));
    EXPECT_EQ(season->PlayoffsChampionTeamId, IdOf(0));
    // The day does carry the franchise and the careers; neither is called when there is no profile
    // and no team of the user.
    EXPECT_TRUE(log.Calls().empty());
}

} // namespace
} // namespace xb::test
