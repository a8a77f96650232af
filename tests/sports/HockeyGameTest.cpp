// The hockey match: its clock and overtime, the lines on the ice, the shot
// malus, the goalie's energy, and rosters too short or too hurt for full
// lines, which play on instead of faulting.

#include "model/RandomExtension.h"
#include "sports/hockey/HockeyGame.h"
#include "sports/hockey/HockeyGameScore.h"
#include "sports/hockey/HockeyTeam.h"
#include "state/DataContainer.h"
#include "support/RecordingAnalytics.h"

#include <cmath>
#include <gtest/gtest.h>
#include <limits>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace xb {
namespace {

// Plays hockey matches between generated teams and checks the clock, the lines, the shot malus,
// the goalies' energy and the records left behind. The fixture seeds the random generator before
// it builds the two teams, so rosters and play repeat from run to run. Some tests set the clock or
// the score by hand and advance one step, while others play to the end and compare the final score
// with the players' records. The last ones cover rosters with injured or missing players, where
// the match must still finish.
const std::vector<std::string> ROSTER_LAST_NAMES = {"Aldous",  "Brevik",   "Castellane",
                                                    "Dunmore", "Eskeland", "Falkner"};

// The roster is drawn at random, so the generator must be seeded before this is called. Teams
// differ by city; the nickname and colour are the same.
std::shared_ptr<HockeyTeam> MakeTeam(const std::string& city) {
    auto team = std::make_shared<HockeyTeam>(city, "Gulls", "#2A5C8F");
    team->GenerateTeam(ROSTER_LAST_NAMES, nullptr);
    return team;
}

// Reduces a line to its players' ids in slot order, so two lines match just when the same players
// fill the same slots.
std::vector<std::string> Ids(const HockeyGame::PlayerList& players) {
    std::vector<std::string> ids;
    for (const auto& player : players)
        ids.push_back(player->Id);
    return ids;
}

// Returns quietly when the limit is reached, so the caller has to check IsFinished itself.
void PlayToEnd(HockeyGame& game) {
    // Far more actions than any game takes: a game that never ends fails here instead of hanging.
    for (int action = 0; action < 20000 && !game.IsFinished; ++action)
        game.PlayNextAction();
}

class RemoteMalus : public test::RecordingAnalytics {
public:
    explicit RemoteMalus(double value) : value(value) {}
    // Answers any key with the same value and ignores the caller's default, so a test controls
    // what the match reads.
    double GetRemoteConfigDouble(const std::string&, double) override { return value; }
    double value;
};

class HockeyGameTest : public ::testing::Test {
protected:
    HockeyGameTest() {
        RandomExtension::Seed(104);
        home = MakeTeam("Northport");
        visitor = MakeTeam("Southport");
    }
    // The analytics sender belongs to a process-wide object, so it is put back here even when a
    // test has failed; otherwise a fake one would reach later tests.
    ~HockeyGameTest() override { DataContainer::Instance().AnalyticsSender = previousSender; }

    std::shared_ptr<HockeyTeam> home;
    std::shared_ptr<HockeyTeam> visitor;
    // Member initializers run before the constructor body and the test, so this holds the sender
    // from before any replacement.
    std::shared_ptr<IAnalyticsSender> previousSender = DataContainer::Instance().AnalyticsSender;
};

TEST_F(HockeyGameTest, RegulationEndsTiedIntoSuddenDeathAndTheNextGoalEndsIt) {
    HockeyGame game(home, visitor);
    game.CurrentQuarter = 3;
    // A period lasts 1200 seconds. Index 3 is the last one of regulation, and 1199 + 11 passes its
    // end with the score level, so play goes on into period 4.
    game.secondsPlayed = 1199;
    game.HomeTeamScore = game.VisitorTeamScore = 2;
    game.AddSecondsPlayed(11);
    EXPECT_EQ(game.CurrentQuarter, 4);
    EXPECT_TRUE(game.WentToOvertime);
    EXPECT_FALSE(game.IsFinished);

    game.HomeTeamScore = 3;
    // The lead was written by hand, so it is this next move of the clock that notices it and ends
    // the game.
    game.AddSecondsPlayed(11);
    EXPECT_TRUE(game.IsFinished);
    EXPECT_EQ(game.WinnerTeam(), home);
    // Asking for an action after the end is allowed: it returns this text and leaves the score
    // alone.
    EXPECT_EQ(game.PlayNextAction(), "Game finished");
    EXPECT_EQ(game.HomeTeamScore, 3);
}

TEST_F(HockeyGameTest, LinesChangeAtTheirTimesAndTheProgressTruncates) {
    HockeyGame game(home, visitor);
    const struct {
        int seconds;
        int forwardLine;
        int defencePair;
    } changes[] = {{484, 1, 0}, {660, 1, 1}, {924, 2, 1}, {1100, 2, 2}, {1188, 3, 2}};
    // One step before the first change: 473 + 11 = 484.
    game.secondsPlayed = 473;
    for (const auto& change : changes) {
        while (game.secondsPlayed < change.seconds)
            game.AddSecondsPlayed(11);
        ASSERT_EQ(game.secondsPlayed, change.seconds);
        // The pointers refer to the game's current lists, which are read after the clock has
        // moved.
        for (const auto& [team, attackers, defenders] :
             {std::tuple{home, &game.ListHomeTeamAttackers, &game.ListHomeTeamDefenders},
              std::tuple{visitor, &game.ListVisitorTeamAttackers, &game.ListVisitorTeamDefenders}}) {
            EXPECT_EQ(Ids(*attackers), Ids(team->GetCurrentOffensiveLine(change.forwardLine))) << change.seconds;
            EXPECT_EQ(Ids(*defenders), Ids(team->GetCurrentDefensiveLine(change.defencePair))) << change.seconds;
        }
    }
    game.secondsPlayed = 600;
    EXPECT_EQ(game.QuarterProgress(), 50);
    game.secondsPlayed = 599;
    // 599 / 1200 is 49.9 percent, and the fraction is dropped rather than rounded up.
    EXPECT_EQ(game.QuarterProgress(), 49);
}

TEST_F(HockeyGameTest, TheShotMalusAddsPositionScoreAndTheFollowedTeamsRemoteValue) {
    HockeyGame game(home, visitor);
    auto centre = home->GetCurrentOffensiveLine(0)[1];
    ASSERT_TRUE(centre->IsCenterPlayer());
    // Puts a centre on the left wing, the first slot, so he is out of position and pays 0.04.
    game.ListHomeTeamAttackers[0] = centre;
    const struct {
        int homeScore;
        int visitorScore;
        double malus;
    } cases[] = {{0, 0, 0.04}, {5, 2, 0.09}, {6, 6, 0.14}};
    for (const auto& each : cases) {
        game.HomeTeamScore = each.homeScore;
        game.VisitorTeamScore = each.visitorScore;
        EXPECT_NEAR(game.GetAttackerMalus(*centre, false), each.malus, 1e-12) << each.homeScore;
    }
    game.HomeTeamScore = game.VisitorTeamScore = 0;
    const auto inPlace = home->GetCurrentOffensiveLine(0)[0];
    game.ListHomeTeamAttackers = home->GetCurrentOffensiveLine(0);
    // A generated line may itself have someone else in the wing slot, so the expected value
    // depends on the position he prefers.
    EXPECT_DOUBLE_EQ(game.GetAttackerMalus(*inPlace, false), inPlace->PreferedPosition == 0 ? 0.0 : 0.04);

    // The followed team's remote malus; a value no shot could survive falls back to 2.
    game.ListHomeTeamAttackers[0] = centre;
    auto& hub = DataContainer::Instance();
    // The remote number is in hundredths, so 3 gives 0.03. NaN compares false with any bound and
    // can slip past a simple range check, so it is tried along with a negative and a far too large
    // value; all three fall back to 0.02.
    const double remote[][2] = {{3, 0.03}, {std::numeric_limits<double>::quiet_NaN(), 0.02}, {-1, 0.02}, {50, 0.02}};
    for (const auto& [value, expected] : remote) {
        hub.AnalyticsSender = std::make_shared<RemoteMalus>(value);
        EXPECT_NEAR(game.GetAttackerMalus(*centre, true), 0.04 + expected, 1e-12) << value;
    }
}

TEST_F(HockeyGameTest, AGoalCostsTheGoalieTwoAndAStoppedShotOne) {
    HockeyGame game(home, visitor);
    std::set<std::string> seen;
    for (int action = 0; action < 2000 && seen.size() < 2 && !game.IsFinished; ++action) {
        // Goalie and energy are read before the action, because afterwards the other side may be
        // attacking and the call would return the other goalie.
        const auto goalie = game.GetDefendersGoalie();
        const int before = goalie->Energy();
        const std::string result = game.PlayNextAction();
        if (result != "GOAL!" && result != "FAIL") continue;
        // A goalie with less than two points left could not show the full cost of a goal, so such
        // actions are skipped.
        if (before < 2) continue;
        EXPECT_EQ(before - goalie->Energy(), result == "GOAL!" ? 2 : 1) << result;
        seen.insert(result);
    }
    // Makes sure both a goal and a stopped shot occurred; without it the loop could pass having
    // checked neither.
    EXPECT_EQ(seen.size(), 2u);
}

TEST_F(HockeyGameTest, AWholeGameRecordsItsPlayersAndReordersTheRosters) {
    // Without the team-building bonus each record's success is its events' points alone.
    home->CoachingStyle = visitor->CoachingStyle = SportsTeam::COACHING_TEAM_BUILDING + 1;
    HockeyGame game(home, visitor);
    PlayToEnd(game);
    ASSERT_TRUE(game.IsFinished);
    // Ties are settled in overtime, so with fit players on both sides the scores must differ.
    EXPECT_NE(game.HomeTeamScore, game.VisitorTeamScore);
    for (const auto& team : {home, visitor}) {
        // After the game a player's Order must equal his place in the roster list.
        for (std::size_t index = 0; index < team->ListPlayers.size(); ++index)
            EXPECT_EQ(team->ListPlayers[index]->Order, static_cast<int>(index));
        // Every forward line took the ice, so each of its forwards has a record; the spare ones have none.
        const auto forwards = team->GetOffensePlayers();
        // Four forward lines of three make 12 players with a record; for index 12 and beyond the
        // lookup gives null.
        for (std::size_t index = 0; index < forwards.size(); ++index)
            EXPECT_EQ(game.GetGameStats(*forwards[index], false) != nullptr, index < 12) << index;
    }
    int goals = 0;
    for (const auto& [id, record] : game.GetTeamGameStats(true)) {
        goals += record->Goals;
        // The running success value must match the sum of the events, with the same weights as in
        // the record's own counting methods.
        EXPECT_EQ(record->GameSuccess, 8 * record->Goals + 3 * record->Assists - record->ShotsMade -
                                           5 * record->GoalsAgainst + record->Saves + 4 * record->Blocks +
                                           record->Hits);
    }
    // The flag true selects the home side, whose players' goals must add up to the team's score.
    EXPECT_EQ(goals, game.HomeTeamScore);

    HockeyGameScore score;
    score.InitFromGame(&game);
    EXPECT_EQ(score.homeTeamId, home->Id);
    EXPECT_EQ(score.FinalVisitorTeamScore, game.VisitorTeamScore);
    // The score takes over the game's table itself rather than a copy, so the two share the
    // players' records.
    EXPECT_EQ(score.HomeTeamStats, game.HomeTeamStats);
    EXPECT_EQ(score.Summary, HockeyGameScore::SUMMARY_COMPLETED);
}

TEST_F(HockeyGameTest, LongRostersAndCopiesOfPlayersFindTheirOwnRecords) {
    // Two rosters on one side: more players than the game's own record table holds.
    auto longTeam = std::make_shared<HockeyTeam>("Eastport", "Gulls", "#2A5C8F");
    auto players = home->ListPlayers;
    const auto other = MakeTeam("Westport");
    players.insert(players.end(), other->ListPlayers.begin(), other->ListPlayers.end());
    longTeam->SetListPlayers(players);
    HockeyGame game(longTeam, visitor);
    PlayToEnd(game);
    ASSERT_TRUE(game.IsFinished);
    for (const auto& [team, isHome] : {std::pair{longTeam, true}, std::pair{visitor, false}}) {
        int goals = 0;
        std::size_t recorded = 0;
        for (const auto& player : team->ListPlayers) {
            const auto record = game.GetGameStats(*player, false);
            const auto stored = game.GetTeamGameStats(isHome).find(player->Id);
            // Both ways of looking up must agree on absence as well as presence.
            ASSERT_EQ(record != nullptr, stored != game.GetTeamGameStats(isHome).end()) << player->Id;
            if (!record) continue;
            EXPECT_EQ(record, stored->second);
            goals += record->Goals;
            ++recorded;
        }
        // Equal counts show that no stored record belongs to someone outside the roster, which the
        // loop over players could not reveal.
        EXPECT_EQ(recorded, game.GetTeamGameStats(isHome).size());
        EXPECT_EQ(goals, isHome ? game.HomeTeamScore : game.VisitorTeamScore);
    }
    // Copies of every player, each met for the first time: the table grows and still finds each by his id.
    std::vector<std::shared_ptr<HockeyPlayer>> copies;
    for (const auto& team : {longTeam, visitor})
        for (const auto& player : team->ListPlayers)
            copies.push_back(std::make_shared<HockeyPlayer>(*player));
    // A copy has a new address but the old id, so a lookup that relied on the object alone would
    // miss it. Players who never took the ice are included and must still give null.
    for (const auto& copy : copies) {
        const bool isHome = longTeam->GetHockeyPlayerById(copy->Id) != nullptr;
        const auto& stats = game.GetTeamGameStats(isHome);
        const auto stored = stats.find(copy->Id);
        EXPECT_EQ(game.GetGameStats(*copy, false), stored == stats.end() ? nullptr : stored->second)
            << copy->Id;
    }
}

TEST_F(HockeyGameTest, InjuredPlayersStayOffTheIceAndTheNextHealthyOneTakesTheSlot) {
    const auto forwards = home->GetOffensePlayers();
    // Injuries must be set before the game is built, because the constructor already picks the
    // starting line and the goalie.
    forwards[0]->InjuryDays = 5;
    const auto goalies = home->GetGoaliePlayers();
    goalies[0]->InjuryDays = 5;
    HockeyGame game(home, visitor);
    // The others move up a slot: with the first forward hurt, the second, third and fourth start
    // in that order.
    EXPECT_EQ(Ids(game.ListHomeTeamAttackers), (std::vector{forwards[1]->Id, forwards[2]->Id, forwards[3]->Id}));
    EXPECT_EQ(game.HomeTeamGoalie, goalies[1]);
    PlayToEnd(game);
    // Checked after a whole game, so the injured players must also have been passed over at later
    // line changes.
    EXPECT_FALSE(game.GetGameStats(*forwards[0], false));
    EXPECT_FALSE(game.GetGameStats(*goalies[0], false));
}

TEST_F(HockeyGameTest, ShortAndEmptyRostersPlayOnAndAGameNobodyCanWinStillEnds) {
    // Two forwards, one defenceman and no goalie: short lines and an empty net.
    auto shortTeam = std::make_shared<HockeyTeam>("Eastport", "Gulls", "#2A5C8F");
    shortTeam->SetListPlayers({home->GetOffensePlayers()[0], home->GetOffensePlayers()[1],
                               home->GetDefensePlayers()[0]});
    HockeyGame game(shortTeam, visitor);
    // A missing goalie is a null pointer, so code that uses him has to allow for an empty net.
    EXPECT_FALSE(game.HomeTeamGoalie);
    PlayToEnd(game);
    EXPECT_TRUE(game.IsFinished);
    // The visitors have a full team against an empty net, so they are expected to score.
    EXPECT_GT(game.VisitorTeamScore, 0);

    // Nobody fit to skate on either side: the overtime is given up after its last period.
    for (const auto& team : {home, visitor})
        for (const auto& player : team->ListPlayers)
            player->InjuryDays = 3;
    HockeyGame empty(home, visitor);
    PlayToEnd(empty);
    // A finished game is not always a decided one: here it ends 0-0 after overtime, so code that
    // needs a winner must compare the scores as well.
    EXPECT_TRUE(empty.IsFinished);
    EXPECT_TRUE(empty.WentToOvertime);
    EXPECT_EQ(empty.HomeTeamScore, 0);
    EXPECT_EQ(empty.VisitorTeamScore, 0);
}

} // namespace
} // namespace xb
