// What a finished basketball game is worth to its two teams (Elo and
// popularity), the daily injury window, the playoff bracket from the
// qualifiers to the champion, and the draft day within the roster maximum.

#include "sports/BasketballSlot.h"
#include "sports/BasketballTestPlayers.h"
#include "sports/basketball/BasketGameConsts.h"
#include "sports/basketball/BasketballGame.h"
#include "sports/basketball/BasketballLeagueDraft.h"
#include "sports/basketball/BasketballPlayoffsEngine.h"
#include "state/DataContainer.h"

#include <algorithm>
#include <set>
#include <string>
#include <vector>

namespace xb {
namespace {

// Checks what the league does after a game and on a day of the season, with small leagues built by
// AddTeams and game results written in by hand instead of played. The first fixture feeds such
// results to the rating, popularity and injury code. The playoffs fixture adds nineteen teams with
// ready-made records, then moves the bracket on by setting series wins and calling the engine,
// which reads them and fills the next round's list or names the champion. The draft fixture stands
// apart: it fills two rosters to chosen sizes, holds one draft and looks at who came, who went and
// where they ended up.
class BasketballLeagueDayTest : public test::BasketballSlot {
protected:
    BasketballLeagueDayTest() : BasketballSlot(103) {}

    // A finished game between two teams of the league, home first.
    BasketballGame FinishedGame(const std::string& home, const std::string& visitor, int homeScore,
                                int visitorScore) {
        // Nothing is simulated: the result is only these fields. The teams are looked up by id, so
        // AddTeams must have run before this is called.
        BasketballGame game;
        game.HomeTeam = season.getTeamById(home);
        game.VisitorTeam = season.getTeamById(visitor);
        game.HomeTeamScore = homeScore;
        game.VisitorTeamScore = visitorScore;
        game.IsFinished = true;
        return game;
    }
};

TEST_F(BasketballLeagueDayTest, TheHomeRatingChoosesTheEloFactorAndTheChangeIsFloored) {
    AddTeams({"home", "away"});
    // Both sides have equal ratings in each row, so the Elo expectation is one half and the change
    // is half the factor: 16, 12 and 8 mean factors of 32, 24 and 16. The rows 2100 and 2101 stand
    // on both sides of a boundary, and 2400 already has the smallest factor.
    const struct {
        int homeElo;
        int visitorElo;
        bool homeWins;
        int homeChange;
    } cases[] = {{2100, 2100, true, 16}, {2101, 2101, true, 12}, {2400, 2400, true, 8}, {1200, 1200, false, -16}};
    for (const auto& c : cases) {
        // The update writes into the teams, so both ratings are set again for each row; otherwise
        // a row would start from the result of the one before.
        Team("home").Elo = c.homeElo;
        Team("away").Elo = c.visitorElo;
        BasketballSeason::UpdateEloFromGame(Team("home"), Team("away"), c.homeWins ? "home" : "away");
        EXPECT_EQ(Team("home").Elo, c.homeElo + c.homeChange) << c.homeElo;
        // The exchange is zero-sum: what the home side gains the visitor loses. In the last row
        // the home side loses, so the visitor goes from 1200 to 1216.
        EXPECT_EQ(Team("away").Elo, c.visitorElo - c.homeChange) << c.homeElo;
    }
}

TEST_F(BasketballLeagueDayTest, AWinTakesATwentiethOfTheLosersPopularityAndALossCostsATwentySecond) {
    AddTeams({"home", "away"});
    // AddPopularity takes a difference, not a target, so the current value is subtracted to land
    // on exactly 100 here and 44 below.
    Team("home").AddPopularity(100 - Team("home").Popularity());
    Team("away").AddPopularity(44 - Team("away").Popularity());
    const auto game = FinishedGame("home", "away", 101, 99);
    season.UpdateTeamStatsAfterGame(game, Team("home"), Record("home"), true);
    season.UpdateTeamStatsAfterGame(game, Team("away"), Record("away"), false);
    // Integer division gives 44 / 20 = 2, so the winner ends at 102. The loser gives up 44 / 22 =
    // 2 and ends at 42.
    EXPECT_EQ(Team("home").Popularity(), 100 + 44 / 20);
    EXPECT_EQ(Team("away").Popularity(), 44 - 2);
    EXPECT_EQ(Record("home").Wins, 1);
    EXPECT_EQ(Record("away").Loses, 1);

    // Against the rival the gain is a fifth more; in the playoffs the series counts.
    Team("home").createNewRival("away");
    season.seasonType = Season::SEASON_TYPE_PLAYOFFS;
    // Both values are read before the update because it changes them. They are 102 and 42 here: 42
    // / 20.0 * 1.2 = 2.52, cut to 2, so the winner is expected at 104. The floor of 1 in the
    // expectation covers losers with very little popularity.
    const int before = Team("home").Popularity();
    const int loserPopularity = Team("away").Popularity();
    season.UpdateTeamStatsAfterGame(game, Team("home"), Record("home"), true);
    EXPECT_EQ(Team("home").Popularity(), before + std::max(1, static_cast<int>(loserPopularity / 20.0 * 1.2)));
    EXPECT_EQ(Record("home").PlayoffsWins, 1);
    // Still 1 from the regular game above: with the season type set to playoffs, a win goes to
    // PlayoffsWins and leaves the regular record alone.
    EXPECT_EQ(Record("home").Wins, 1);
}

TEST_F(BasketballLeagueDayTest, InjuriesStrikeOnlyBetweenTheEighthAndTheSeventyFourthDay) {
    AddTeams({"home"});
    season.AreInjuriesEnabled = true;
    // With a single player on the only team, an injury has nobody else to fall on, so watching him
    // is enough.
    Team("home").ListPlayers = {test::RatedBasketballPlayerAt(BasketballPlayer::POSITION_PG, 70, "p1")};
    const auto& player = *Team("home").ListPlayers.front();
    // 7 and 75 lie just outside the window at either end, and 81 is the last index of an 82-day
    // calendar. Injuries are random, so each day gets 100 draws to show that none happens.
    for (const int day : {7, 75, 81}) {
        season.CurrentDay = day;
        for (int draw = 0; draw < 100; ++draw)
            season.ManageInjuries(nullptr, "user");
        EXPECT_FALSE(player.IsInjured()) << day;
    }
    season.CurrentDay = 74;
    // Day 74 is still inside the window. The loop stops at the first injury, so 100 is only the
    // upper limit on attempts.
    for (int draw = 0; draw < 100 && !player.IsInjured(); ++draw)
        season.ManageInjuries(nullptr, "user");
    EXPECT_TRUE(player.IsInjured());
}

// Gives the bracket tests a league whose regular season is already decided. The west has ten teams
// and the east nine, so both conferences have someone to leave out.
class BasketballPlayoffsTest : public BasketballLeagueDayTest {
protected:
    BasketballPlayoffsTest() {
        AddTeams({"w1", "w2", "w3", "w4", "w5", "w6", "w7", "w8", "w9", "w10"}, SportsTeam::CONFERENCE_WEST);
        AddTeams({"e1", "e2", "e3", "e4", "e5", "e6", "e7", "e8", "e9"}, SportsTeam::CONFERENCE_EAST);
        // The best records go to the lowest numbers; w9 and w8 tie and keep the league order.
        int wins = 60;
        // Going through the teams in the order they were added, w1 gets 60 wins, w2 59, and so on
        // down to w8 with 53.
        for (const auto& team : season.ListTeams) {
            Record(team->Id).Wins = wins;
            Record(team->Id).Loses = 82 - wins;
            // Skipping the decrement after w8 gives w9 the same 53 wins. The tie falls right on
            // the cut after eighth place, so a sort that did not keep equal teams in order could
            // let w9 in instead of w8.
            if (team->Id != "w8") --wins;
        }
    }
    // Overwrites the series wins and does not add to them, so a later call can also lower a count.
    void WinGames(const std::string& teamId, int wins) { Record(teamId).PlayoffsWins = wins; }
    // Days are appended to the calendar, so the last id is the playoff day made most recently.
    std::shared_ptr<BasketballGameDay> LastDay() { return season.GetGameDayById(season.ListGamedaysIds.back()); }
};

TEST_F(BasketballPlayoffsTest, TheBestEightOfEachConferenceAreDrawnIntoPairsInsideTheirConference) {
    season.StartPlayoffs();
    // Has to stop the test on failure, since the iterators below step 8 entries into the list.
    ASSERT_EQ(season.ListPlayoffsTeamIds.size(), 16u);
    EXPECT_EQ(season.ListPlayoffsWildcardTeamIds, season.ListPlayoffsTeamIds);
    // Compared as sets because the draw decides the order within a conference; only the membership
    // of each half is fixed.
    const std::set<std::string> west(season.ListPlayoffsTeamIds.begin(), season.ListPlayoffsTeamIds.begin() + 8);
    const std::set<std::string> east(season.ListPlayoffsTeamIds.begin() + 8, season.ListPlayoffsTeamIds.end());
    EXPECT_EQ(west, (std::set<std::string>{"w1", "w2", "w3", "w4", "w5", "w6", "w7", "w8"}));
    EXPECT_EQ(east, (std::set<std::string>{"e1", "e2", "e3", "e4", "e5", "e6", "e7", "e8"}));
    EXPECT_EQ(season.CurrentPlayoffsStep, BasketballSeason::PlayoffsStep::Wildcard);
    EXPECT_EQ(season.seasonType, Season::SEASON_TYPE_PLAYOFFS);
    const auto day = LastDay();
    ASSERT_EQ(day->GetListGameScores().size(), 8u);
    // Neighbouring entries form a pair, with the even one at home. Pair 3 is entries 6 and 7,
    // still in the western half; pair 4 is entries 8 and 9, the first of the east.
    for (std::size_t pair = 0; pair < 8; ++pair) {
        EXPECT_EQ(day->GetListGameScores()[pair]->homeTeamId, season.ListPlayoffsTeamIds[2 * pair]);
        EXPECT_EQ(day->GetListGameScores()[pair]->visitorTeamId, season.ListPlayoffsTeamIds[2 * pair + 1]);
    }
}

TEST_F(BasketballPlayoffsTest, AWildcardPairEndsAtThreeWinsAndTheNextRoundStartsFromZero) {
    season.StartPlayoffs();
    const auto& pairs = season.ListPlayoffsWildcardTeamIds;
    WinGames(pairs[0], 3);
    BasketballPlayoffsEngine().CheckIfPlayoffsDayIsNeeded(season);
    // Seven of the eight pairs are still undecided, and the new day holds a game for those only.
    EXPECT_EQ(LastDay()->GetListGameScores().size(), 7u);
    EXPECT_EQ(LastDay()->GetGameScoreByTeamId(pairs[0]), nullptr);

    // Each second team wins 3 to 2. For the first pair this also takes back the 3 wins given
    // above, which would otherwise leave it at 3 to 3.
    for (std::size_t pair = 0; pair < 16; pair += 2) {
        WinGames(pairs[pair + 1], 3);
        WinGames(pairs[pair], 2);
    }
    BasketballPlayoffsEngine().CheckIfPlayoffsDayIsNeeded(season);
    EXPECT_EQ(season.CurrentPlayoffsStep, BasketballSeason::PlayoffsStep::FirstRound);
    ASSERT_EQ(season.ListPlayoffsFirstRoundTeamIds.size(), 8u);
    for (std::size_t pair = 0; pair < 16; pair += 2) {
        const auto& winners = season.ListPlayoffsFirstRoundTeamIds;
        EXPECT_NE(std::find(winners.begin(), winners.end(), pairs[pair + 1]), winners.end());
        // The counter is shared by all rounds, so it must be cleared for winners and losers alike;
        // a leftover 3 would decide the next series before its first game.
        EXPECT_EQ(Record(pairs[pair]).PlayoffsWins + Record(pairs[pair + 1]).PlayoffsWins, 0);
    }
    // The first round's first day is made the same day.
    EXPECT_EQ(LastDay()->GetListGameScores().size(), 4u);
}

TEST_F(BasketballPlayoffsTest, AFourThreeFinalCrownsTheSideWithFourWhereverItStands) {
    // The finalists keep their places in the list while the score is swapped, so a champion taken
    // by position would fail one of the two passes.
    for (const bool firstWins : {true, false}) {
        season.ListPlayoffsFinaleTeamIds = {"w1", "e1"};
        WinGames("w1", firstWins ? 4 : 3);
        WinGames("e1", firstWins ? 3 : 4);
        // The first pass leaves the bracket at Finished, so the step and the finished flag are set
        // back before the engine is called again.
        season.SetCurrentPlayoffsStep(BasketballSeason::PlayoffsStep::Finale);
        season.seasonType = Season::SEASON_TYPE_PLAYOFFS;
        season.arePlayoffsFinished = false;
        BasketballPlayoffsEngine().CheckIfPlayoffsDayIsNeeded(season);
        EXPECT_EQ(season.CurrentPlayoffsStep, BasketballSeason::PlayoffsStep::Finished);
        EXPECT_EQ(season.PlayoffsChampionTeamId, firstWins ? "w1" : "e1");
        EXPECT_TRUE(season.IsSeasonComplete());
    }
}

// A club drafting with a full roster waives its least valued veteran for
// each pick and keeps its picks; a club with room only adds.
constexpr int kDraftYear = 2031;

// One club starts at the maximum and the other two places short, so a single draft shows both the
// waiving and the plain adding.
class BasketballDraftDayTest : public test::BasketballSlot {
protected:
    BasketballDraftDayTest() : BasketballSlot(1706) {
        AddTeams({"Full", "Roomy"});
        FillTo(Team("Full"), BasketGameConsts::MAX_PLAYERS_COUNT);
        FillTo(Team("Roomy"), BasketGameConsts::MAX_PLAYERS_COUNT - 2);
    }

    // Brings a roster to an exact size with players taken from a throwaway team, which is
    // generated again whenever it runs out. The loop relies on GenerateTeam leaving at least one
    // player.
    void FillTo(BasketballTeam& team, int players) {
        BasketballTeam spare("Spare", "Spare", "#303030");
        while (static_cast<int>(team.ListPlayers.size()) < players) {
            if (spare.ListPlayers.empty()) spare.GenerateTeam(hub.GetListLastNames(), nullptr);
            team.AddNewPlayer(spare.ListPlayers.back(), false);
            spare.ListPlayers.pop_back();
        }
        // After the loop the roster has at least the wanted number, so this can only shorten it,
        // which matters for a team that started with more.
        team.ListPlayers.resize(static_cast<std::size_t>(players));
    }

    // Sorts a copy of the list, so the roster keeps its order. The sort is stable: players of
    // equal price stay in roster order. Asking for more than the roster holds returns just those
    // there are.
    static std::vector<std::string> LeastValuedIds(const BasketballTeam& team, std::size_t count) {
        auto players = team.ListPlayers;
        std::stable_sort(players.begin(), players.end(),
                         [](const auto& a, const auto& b) { return a->GetPlayerPrice() < b->GetPlayerPrice(); });
        std::vector<std::string> ids;
        for (std::size_t i = 0; i < count && i < players.size(); ++i)
            ids.push_back(players[i]->Id);
        return ids;
    }
};

TEST_F(BasketballDraftDayTest, AFullClubWaivesItsLeastValuedForEachPickAndAClubWithRoomOnlyAdds) {
    auto draftClass = BasketballLeagueDraft::Draft::MakeDraftClass(DataContainer::Instance());
    // Must be worked out before the draft, which changes the roster. Only the first waiver is
    // predicted, as later ones are chosen from a roster that has already changed.
    const auto waivedFirst = LeastValuedIds(Team("Full"), 1);
    BasketballLeagueDraft::HoldDraft(season, *draftClass, "Roomy", kDraftYear);

    for (const char* id : {"Full", "Roomy"}) {
        SCOPED_TRACE(id);
        const auto& team = Team(id);
        // Both clubs end at the maximum by different ways: Full loses one player for each one it
        // picks, while Roomy climbs from two short by its picks alone.
        EXPECT_EQ(static_cast<int>(team.ListPlayers.size()), BasketGameConsts::MAX_PLAYERS_COUNT);
        EXPECT_EQ(std::count_if(team.ListPlayers.begin(), team.ListPlayers.end(),
                                [](const auto& player) { return player->DraftYear == kDraftYear; }),
                  season.DraftRoundsNumber());
    }
    const auto& pool = season.GetFreeAgentsTeam()->ListPlayers;
    // The exact count also shows that nobody else lands among the free agents, neither a player of
    // Roomy nor an undrafted prospect.
    ASSERT_EQ(static_cast<int>(pool.size()), season.DraftRoundsNumber());
    EXPECT_TRUE(std::any_of(pool.begin(), pool.end(), [&](const auto& player) { return player->Id == waivedFirst[0]; }))
        << "the least valued goes first";
    for (const auto& player : pool) {
        EXPECT_FALSE(player->CurrentContract);
        EXPECT_EQ(player->LastTeamId, "Full");
        EXPECT_NE(player->DraftYear, kDraftYear) << "a pick is never waived for another";
    }
}

} // namespace
} // namespace xb
