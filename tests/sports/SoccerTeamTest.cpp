// The soccer club: its lineup grid by formation, the nearest player, roster
// moves within the line minima, needs, transfer money, extensions and
// generation.

#include "sports/soccer/SoccerTeam.h"

#include "SoccerTestPlayers.h"
#include "model/RandomExtension.h"
#include "sports/hockey/HockeyPlayer.h"
#include "sports/soccer/SoccerTeamStats.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace xb {
namespace {

using Position = SoccerPlayer::PositionType;
using Wing = SoccerPlayer::WingPosition;
using Slot = std::pair<Position, Wing>;

const std::vector<std::string> LAST_NAMES = {"Abara", "Bellweather", "Corrigan", "Dossou", "Eriksdal"};

// `count` players of the line, rated from `best` down by one, named like "D1".
void AddLine(SoccerTeam& team, Position position, int count, int best, const char* prefix) {
    // Five defenders from 70 become D1 at 70 down to D5 at 66. They are pushed straight into the
    // list, without the checks of AddNewPlayer and without contracts. The prefix has to differ for
    // each line of a team, or Ids would repeat.
    for (int index = 0; index < count; ++index)
        team.ListPlayers.push_back(
            test::SoccerRatedAt(position, best - index, std::string(prefix) + std::to_string(index + 1)));
}

// Keyed by Id, so comparisons ignore roster order. Players sharing an Id would collapse into one
// entry, so a size of 11 also shows eleven different men.
std::map<std::string, Slot> Slots(const SoccerTeam& team) {
    std::map<std::string, Slot> slots;
    for (const auto& player : team.GetListPlayingPlayers())
        slots[player->Id] = {player->CurrentLineupPosition, player->CurrentLineupWing};
    return slots;
}

// The starting formation is 4-3-3. The best man takes the left and the next ones follow to the
// right: a line of four skips PureCenter, and a line of three uses Left, PureCenter and Right. G2,
// D5, M4 to M6 and A4 are left out of the map.
TEST(SoccerTeamTest, AFullRosterPlacesTheBestOfEachLineOnTheFormationsWings) {
    SoccerTeam team;
    AddLine(team, Position::Goalkeeper, 2, 70, "G");
    AddLine(team, Position::Defense, 5, 70, "D");
    AddLine(team, Position::Middle, 6, 70, "M");
    AddLine(team, Position::Attack, 4, 70, "A");
    team.OrganizePositions();
    const std::map<std::string, Slot> expected = {
        {"G1", {Position::Goalkeeper, Wing::PureCenter}}, {"D1", {Position::Defense, Wing::Left}},
        {"D2", {Position::Defense, Wing::CenterLeft}},    {"D3", {Position::Defense, Wing::CenterRight}},
        {"D4", {Position::Defense, Wing::Right}},         {"M1", {Position::Middle, Wing::Left}},
        {"M2", {Position::Middle, Wing::PureCenter}},     {"M3", {Position::Middle, Wing::Right}},
        {"A1", {Position::Attack, Wing::Left}},           {"A2", {Position::Attack, Wing::PureCenter}},
        {"A3", {Position::Attack, Wing::Right}}};
    EXPECT_EQ(Slots(team), expected);

    // Changing the formation moves nobody by itself; the slots follow only once OrganizePositions
    // has run again.
    team.CurrentFormation = SoccerTeam::FormationPattern::Formation451;
    team.OrganizePositions();
    EXPECT_EQ(Slots(team).at("A1"), (Slot{Position::Attack, Wing::Left})) << "a lone striker stands on the left";
    EXPECT_EQ(team.GetListPlayingPlayers().size(), 11u);
}

// Eleven players for a 4-3-3, filled from the back. Defence lacks one and takes M1, rated 80.
// Midfield is then down to M2 and M3 and takes A1. Attack keeps A2 and A3 with nobody left to
// borrow, and G2 goes into the middle of the defence to make eleven.
TEST(SoccerTeamTest, MissingLinesBorrowTheBestOthersAndTheSecondKeeperFillsTheBack) {
    SoccerTeam team;
    AddLine(team, Position::Goalkeeper, 2, 70, "G");
    AddLine(team, Position::Defense, 3, 60, "D");
    AddLine(team, Position::Middle, 3, 80, "M");
    AddLine(team, Position::Attack, 3, 75, "A");
    team.OrganizePositions();
    const auto slots = Slots(team);
    EXPECT_EQ(slots.at("M1"), (Slot{Position::Defense, Wing::Right})) << "the best non-defender";
    EXPECT_EQ(slots.at("A1"), (Slot{Position::Middle, Wing::Right}));
    EXPECT_EQ(slots.at("A2"), (Slot{Position::Attack, Wing::Left}));
    EXPECT_EQ(slots.at("A3"), (Slot{Position::Attack, Wing::PureCenter}));
    EXPECT_EQ(slots.at("G2"), (Slot{Position::Defense, Wing::PureCenter}));
    EXPECT_EQ(slots.size(), 11u);

    // Ten men cannot fill a lineup of eleven: the keeper still gets his place, but none of the
    // nine defenders does.
    SoccerTeam short10;
    AddLine(short10, Position::Goalkeeper, 1, 70, "G");
    AddLine(short10, Position::Defense, 9, 70, "D");
    short10.OrganizePositions();
    EXPECT_EQ(Slots(short10), (std::map<std::string, Slot>{{"G1", {Position::Goalkeeper, Wing::PureCenter}}}));
}

// The slots are set by hand on M1 and M2 only. M3 has the right position but no place in the
// lineup, so he must not be returned as the nearest.
TEST(SoccerTeamTest, TheNearestPlayerIsAtTheSpotOrTheClosestWingOfTheLine) {
    SoccerTeam team;
    AddLine(team, Position::Middle, 3, 60, "M");
    team.ListPlayers[0]->CurrentLineupPosition = Position::Middle;
    team.ListPlayers[0]->CurrentLineupWing = Wing::CenterLeft;
    team.ListPlayers[1]->CurrentLineupPosition = Position::Middle;
    team.ListPlayers[1]->CurrentLineupWing = Wing::CenterRight;
    EXPECT_EQ(team.GetPlayerClosestTooCoords(Wing::Right, Position::Middle)->Id, "M2");
    EXPECT_EQ(team.GetPlayerClosestTooCoords(Wing::CenterLeft, Position::Middle)->Id, "M1");
    // The result is a null pointer when nobody stands in that line, so a caller has to test it
    // before use.
    EXPECT_FALSE(team.GetPlayerClosestTooCoords(Wing::Left, Position::Attack)) << "an empty line";
    EXPECT_FALSE(team.GetPlayingGoalie()) << "neither a keeper nor a defender";
    // The slot belongs to the place on the roster and not to the man: M3 arrives at index 0 and
    // takes over CenterLeft, while whoever is now at index 2 has no wing.
    team.InsertAtPlayerPosition(team.ListPlayers[0], team.ListPlayers[2]);
    EXPECT_EQ(team.ListPlayers[0]->Id, "M3");
    EXPECT_EQ(team.ListPlayers[0]->CurrentLineupWing, Wing::CenterLeft);
    EXPECT_EQ(team.ListPlayers[2]->CurrentLineupWing, Wing::None);
}

// Keepers and midfielders start at their minimum and defence one above it. D5 can therefore go,
// which leaves four, and D4 is then refused.
TEST(SoccerTeamTest, RosterMovesKeepTheLineMinima) {
    SoccerTeam team;
    AddLine(team, Position::Goalkeeper, 2, 60, "G");
    AddLine(team, Position::Defense, 5, 60, "D");
    AddLine(team, Position::Middle, 3, 60, "M");
    AddLine(team, Position::Attack, 3, 60, "A");
    EXPECT_TRUE(team.MeetsPositionMinima());
    EXPECT_FALSE(team.ReleasePlayer(*team.ListPlayers[0])) << "the second keeper";
    EXPECT_FALSE(team.ReleasePlayer(*team.GetSoccerPlayerById("M1")));
    EXPECT_TRUE(team.ReleasePlayer(*team.GetSoccerPlayerById("D5")));
    EXPECT_FALSE(team.ReleasePlayer(*team.GetSoccerPlayerById("D4")));
    // Thirteen less the one release that was allowed: a refused release leaves the roster as it
    // was.
    EXPECT_EQ(team.ListPlayers.size(), 12u);

    const auto newcomer = test::SoccerRatedAt(Position::Attack, 70, "new");
    // A stale wing from elsewhere, set so that its reset on joining can be seen.
    newcomer->CurrentLineupWing = Wing::Left;
    team.AddNewPlayer(newcomer, false);
    team.AddNewPlayer(newcomer, false);
    EXPECT_EQ(team.ListPlayers.size(), 13u) << "a player already on the roster is ignored";
    EXPECT_EQ(newcomer->CurrentLineupWing, Wing::None) << "he joins the bench";
    EXPECT_EQ(newcomer->CurrentLineupPosition, Position::Attack);
    // AddNewPlayer takes a player of any sport, so a wrong type is caught only at run time, by
    // this exception.
    EXPECT_THROW(team.AddNewPlayer(std::make_shared<HockeyPlayer>(), false), std::invalid_argument);
}

// The need is 1 minus the weighted average rating over 99, where the first four places weigh 3 and
// the fifth weighs 1. Here (3 * 60 * 4 + 30) / 13 is about 57.7, which gives a need of about 0.42.
TEST(SoccerTeamTest, TheNeedOfALineFallsAsItGrowsStronger) {
    SoccerTeam::PlayerList defence;
    for (int index = 0; index < 4; ++index)
        defence.push_back(test::SoccerRatedAt(Position::Defense, 60, "D" + std::to_string(index)));
    defence.push_back(test::SoccerRatedAt(Position::Defense, 30, "weak"));
    const double strong = SoccerTeam::CalculateTeamNeedsForPlayersAtPosition(defence, Position::Defense);
    EXPECT_NEAR(strong, 1 - (3.0 * 60 * 4 + 30) / 13 / 99, 1e-9);
    // Moves the weak man from last to first. The weights go by place in the list and not by
    // rating, so the average falls to 690 / 13, about 53.1, and the need rises to about 0.46. The
    // order of the list passed in therefore matters.
    std::rotate(defence.begin(), defence.end() - 1, defence.end());
    const double weakFirst = SoccerTeam::CalculateTeamNeedsForPlayersAtPosition(defence, Position::Defense);
    EXPECT_NEAR(weakFirst, 1 - (3.0 * 30 + 3 * 60 * 3 + 60) / 13 / 99, 1e-9);
    EXPECT_GT(weakFirst, strong);
    // An empty line gets a fixed 2, above the 1 that the formula gives for ratings of zero, so it
    // outranks any line that has players.
    EXPECT_EQ(SoccerTeam::CalculateTeamNeedsForPlayersAtPosition({}, Position::Attack), 2);

    SoccerTeam team;
    AddLine(team, Position::Goalkeeper, 2, 60, "G");
    AddLine(team, Position::Attack, 1, 90, "A");
    const auto needs = team.listTeamNeeds();
    ASSERT_EQ(needs.size(), 4u);
    // Two keepers mean no need at all, whatever their rating; the formula would have given a value
    // above zero for men rated 60 and 59.
    EXPECT_EQ(needs[0], (std::pair<std::string, double>{"Goalkeeper", 0}));
    EXPECT_EQ(needs[1], (std::pair<std::string, double>{"Defense", 2}));
    EXPECT_EQ(needs[3].first, "Attack");
    // One attacker rated 90 gives 1 - 90 / 99, about 0.09. The average is taken over the men
    // present, so the places still empty in the line do not raise the need.
    EXPECT_LT(needs[3].second, 0.1);
}

TEST(SoccerTeamTest, TransferMoneyExtensionsAndTheMidSeasonRebuild) {
    SoccerTeam team;
    team.SetTeamMoney(4);
    // Asks for 10 with only 4 of room above an empty payroll, so the move is cut to 4. The sum
    // moved counts as payroll from then on, which keeps it from being spent twice.
    team.AddMoneyFromPayrollToTransferMoney(10);
    EXPECT_DOUBLE_EQ(team.TransferMoney, 4);
    EXPECT_DOUBLE_EQ(team.MoneyPayrollToTransferBalance, 4);
    EXPECT_DOUBLE_EQ(team.currentPayroll(), 4);
    // Clears the balance and so frees the payroll again, but the transfer money already moved
    // stays with the club.
    team.ResetTransferMoney();
    EXPECT_DOUBLE_EQ(team.TransferMoney, 4);
    EXPECT_DOUBLE_EQ(team.currentPayroll(), 0);

    auto young = test::SoccerRatedAt(Position::Middle, 45, "young");
    young->Age = 23;
    young->PotentialPassing = 7;
    EXPECT_TRUE(team.IsPlayerWorthyOfExtension(*young));
    // Only the age changes, so at a rating of 45 it is youth together with potential that earns
    // the extension.
    young->Age = 25;
    EXPECT_FALSE(team.IsPlayerWorthyOfExtension(*young));

    SoccerTeamStats stats("club");
    stats.Wins = 6;
    stats.Ties = 1;
    team.ConsiderRebuildAtMidSeason(stats);
    EXPECT_TRUE(team.EconomyIsRebuilding);
    // Ties is checked by itself because a reset must also clear the fields that soccer adds to the
    // common statistics.
    stats.ReinitStats();
    EXPECT_EQ(stats.Ties, 0);
}

TEST(SoccerTeamTest, AGeneratedClubReachesSixteenAndTheLineMinima) {
    // Generation draws at random. The fixed seed gives the same twenty clubs on each run, and
    // twenty of them cover more draws than a single club would.
    RandomExtension::Seed(41);
    for (int club = 0; club < 20; ++club) {
        SoccerTeam team("Harrowgate", "Rovers", "#336699");
        team.GenerateTeam(LAST_NAMES, nullptr, true, nullptr);
        EXPECT_GE(team.ListPlayers.size(), 16u);
        EXPECT_TRUE(team.MeetsPositionMinima());
        EXPECT_EQ(team.GetListPlayingPlayers().size(), 11u);
        EXPECT_GE(team.TeamMoney(), 40);
        // A quarter of the team money becomes the transfer budget: a club at the floor of 40
        // starts with 10.
        EXPECT_DOUBLE_EQ(team.TransferMoney, team.TeamMoney() * 0.25);
        EXPECT_TRUE(team.strategies);
        for (const auto& player : team.ListPlayers)
            EXPECT_TRUE(player->CurrentContract);
    }
    // A club already at 16 adds only weak players up to the minima.
    SoccerTeam full;
    AddLine(full, Position::Attack, 16, 60, "A");
    full.GenerateTeam(LAST_NAMES, nullptr, true, nullptr);
    // Sixteen attackers cover no other line, so 2 keepers, 4 defenders and 3 midfielders are
    // added, 25 players in all. The minima take precedence over the size of sixteen.
    EXPECT_EQ(full.ListPlayers.size(), 16u + 2 + 4 + 3);
    // The attackers are skipped because AddLine gave them no contract to look at. The men added
    // cost nothing and are bound for one season.
    for (const auto& player : full.ListPlayers)
        if (player->Position != Position::Attack) {
            EXPECT_LE(player->GetPlayerRating(), 30);
            EXPECT_EQ(player->CurrentContract->money, 0);
            EXPECT_EQ(player->CurrentContract->duration, 1);
        }
}

} // namespace
} // namespace xb
