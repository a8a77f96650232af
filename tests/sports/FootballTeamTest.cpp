// The football roster: its playing order, its generation from random and from
// packaged rosters, its needs, its money and its stored form.

#include "sports/football/FootballTeam.h"

#include "model/RandomExtension.h"
#include "sports/FootballTestPlayers.h"
#include "sports/football/FootballTeamHelper.h"
#include "store/RecordCodec.h"
#include "support/StubSportsPlayer.h"

#include <algorithm>
#include <cmath>
#include <gtest/gtest.h>
#include <set>
#include <typeinfo>

namespace xb {
namespace {

using P = FootballPlayer;
using test::RatedAt;

// The codes jump from 7 to 10. Codes 8 and 9 are left out because a generated team has nobody
// there, although the roster table still answers for 8.
const std::vector<int> kPositions = {0, 1, 2, 3, 4, 5, 6, 7, 10, 11, 12, 13, 14, 15, 16};
const std::vector<std::string> kNames = {"Abernathy", "Balogun", "Castellanos", "Dimitrov", "Eriksen"};

// Keeps the roster's order, so comparing two results checks the order as well as the membership.
std::vector<std::string> Ids(const FootballTeam::Players& players) {
    std::vector<std::string> ids;
    for (const auto& player : players)
        ids.push_back(player->Id);
    return ids;
}

// A full squad: the field's starters at every code, each rated 70.
FootballTeam::Players Starters() {
    FootballTeam::Players players;
    // Numbers the players in list order: s0 to s10 are the eleven of the offence, s11 to s21 the
    // eleven of the defence, s22 the kicker and s23 the kickoff returner. Other tests rely on
    // these ids.
    int n = 0;
    for (const int position :
         {0, 1, 2, 3, 4, 4, 5, 5, 6, 6, 7, 10, 10, 11, 11, 12, 12, 12, 13, 13, 14, 14, 15, 16})
        players.push_back(RatedAt(position, 70, "s" + std::to_string(n++)));
    return players;
}

TEST(FootballTeamTest, AFullRosterHoldsThirtyFourAndTheFieldElevenASide) {
    int roster = 0;
    int offenseOnField = 0;
    int defenseOnField = 0;
    for (const int position : kPositions) {
        roster += FootballTeam::GetRequireNumberOfPlayersAtPosition(position);
        // Codes 15 and 16 count towards the roster but towards neither side, so a squad of 34
        // includes them while the two elevens do not.
        if (position < 10)
            offenseOnField += FootballTeam::GetRequireNumberOfPlayersAtPositionOnField(position);
        if (position >= 10 && position <= 14)
            defenseOnField += FootballTeam::GetRequireNumberOfPlayersAtPositionOnField(position);
    }
    EXPECT_EQ(roster, 34);
    EXPECT_EQ(offenseOnField, 11);
    EXPECT_EQ(defenseOnField, 11);
    // Code 8 still answers 1, so adding up every code instead of the listed ones would give more
    // than 34.
    EXPECT_EQ(FootballTeam::GetRequireNumberOfPlayersAtPosition(8), 1);
}

TEST(FootballTeamTest, TheBestOfThreeQuarterbacksStartsAndTheOthersFollowAllStarters) {
    FootballTeam team;
    team.ListPlayers = Starters();
    // The quarterback s0 makes way for three others, added in the order 72, 90, 81 so that
    // insertion order cannot pass for sorting. The squad is then 23 + 3 = 26 players.
    std::erase_if(team.ListPlayers, [](const auto& p) { return p->playerPosition == 0; });
    team.ListPlayers.push_back(RatedAt(0, 72, "qb72"));
    team.ListPlayers.push_back(RatedAt(0, 90, "qb90"));
    team.ListPlayers.push_back(RatedAt(0, 81, "qb81"));
    FootballTeamHelper::OrganizeTeam(team);

    // With false the whole offence comes back, bench included: ten starters and three
    // quarterbacks. With true, as other tests use it, the list stops at the eleven on the field.
    const auto offense = team.GetListPlayersOnOffense(false);
    ASSERT_EQ(offense.size(), 13u);
    EXPECT_EQ(offense[0]->Id, "qb90");
    EXPECT_EQ(team.GetQuarterback()->Id, "qb90");
    for (std::size_t i = 1; i < 11; ++i)
        EXPECT_NE(offense[i]->playerPosition, 0) << i;
    // The spare quarterbacks come after all eleven starters, best first, so a reserve never pushes
    // a starter at another position off the field.
    EXPECT_EQ(offense[11]->Id, "qb81");
    EXPECT_EQ(offense[12]->Id, "qb72");
    // Starters by position code.
    for (std::size_t i = 1; i < 11; ++i)
        EXPECT_LE(offense[i - 1]->playerPosition, offense[i]->playerPosition);
    // Offence, defence, special team.
    EXPECT_TRUE(team.ListPlayers[13]->isDefensive());
    // Of the 26 places, 0 to 12 are the offence and 13 to 23 the defence, which leaves the kicker
    // at 24 and the returner at 25.
    EXPECT_EQ(team.ListPlayers[team.ListPlayers.size() - 2]->playerPosition, P::POSITION_KICKER);
    EXPECT_EQ(team.ListPlayers.back()->playerPosition, P::POSITION_KICKOFF_RETURNER);
    EXPECT_EQ(team.GetListPlayersOnDefense(true).size(), 11u);
}

TEST(FootballTeamTest, AnInjuredStarterLosesHisPlaceToAHealthyTeammate) {
    FootballTeam team;
    auto injured = RatedAt(0, 90, "injured");
    injured->InjuryDays = 4; // 72 while injured
    // At full strength 90 would beat 80, but the injured 72 does not. The two kickers are healthy
    // and listed worst first, so they show the plain sorting by rating beside it.
    team.ListPlayers = {injured, RatedAt(0, 80, "healthy"), RatedAt(15, 60, "k60"), RatedAt(15, 75, "k75")};
    team.OrganizePositions();
    EXPECT_EQ(Ids(team.ListPlayers), (std::vector<std::string>{"healthy", "injured", "k75", "k60"}));
}

// The lineup is kept between calls, and this test changes the roster behind the team's back to
// prove that the kept one is rebuilt when it no longer fits.
TEST(FootballTeamTest, TheKeptGameLineupFollowsTheRosterOrderAndPositions) {
    FootballTeam team;
    team.ListPlayers = Starters();
    const auto first = team.GameLineup();
    // With nothing changed between the two calls, the second gives back the same lineup.
    EXPECT_EQ(team.GameLineup(), first);
    EXPECT_EQ(first->quarterback->Id, "s0");

    // A new starter ahead of the old one, as a reorganisation after an injury puts him.
    team.ListPlayers.insert(team.ListPlayers.begin(), RatedAt(P::POSITION_QUATERBACK, 90, "qb90"));
    // The newcomer was put straight into ListPlayers without calling a method of the team, so
    // GameLineup has to notice the changed roster by itself. He starts because he stands ahead of
    // s0 in the list.
    EXPECT_EQ(team.GameLineup()->quarterback->Id, "qb90");
    EXPECT_EQ(Ids(team.GameLineup()->offence), Ids(team.GetListPlayersOnOffense(true)));

    // A lineman moved to the defence leaves the offensive line.
    const auto lineman = team.GameLineup()->linemen.front();
    // The roster list itself is unchanged here; only a field of one player differs. A check that
    // compared nothing but the order of players would keep the old line.
    lineman->playerPosition = P::POSITION_LINEBACKER;
    const auto moved = team.GameLineup();
    EXPECT_EQ(std::count(moved->linemen.begin(), moved->linemen.end(), lineman), 0);
    EXPECT_EQ(Ids(moved->defence), Ids(team.GetListPlayersOnDefense(true)));
}

// A need works out as 2 minus the sum of the ratings at the position divided by 100, with 1.4 in
// place of 2 for the kicker. Two guards rated 10 give 2 - 0.2 = 1.8, and a kicker rated 80 gives
// 1.4 - 0.8 = 0.6.
TEST(FootballTeamTest, NeedsWeighTheRatingsAtEachPosition) {
    FootballTeam team;
    auto franchise = RatedAt(P::POSITION_TIGHT_END, 60, "franchise");
    // By rating alone the tight end's position would need 2 - 0.6 = 1.4; the franchise player
    // brings it down to 0.
    franchise->IsMyFranchisePlayer = true;
    team.ListPlayers = {RatedAt(P::POSITION_KICKER, 80, "k"), RatedAt(P::POSITION_QUATERBACK, 80, "qb"),
                        franchise, RatedAt(P::POSITION_GUARD, 10, "g1"),
                        RatedAt(P::POSITION_GUARD, 10, "g2")};
    const auto needs = team.listTeamNeeds();
    ASSERT_EQ(needs.size(), FootballTeam::ROSTER_POSITIONS.size());
    // The positions that have players come first, in the order in which they appear in the roster.
    // The doubles are compared exactly, so even a reordering of the arithmetic can fail this line.
    EXPECT_EQ(SportsTeam::TeamNeeds(needs.begin(), needs.begin() + 4),
              (SportsTeam::TeamNeeds{{"15", 0.6}, {"0", 1.2}, {"7", 0}, {"4", 1.8}}));

    FootballTeam crowded;
    crowded.ListPlayers = {RatedAt(0, 90, "a"), RatedAt(0, 90, "b"), RatedAt(0, 90, "c")};
    EXPECT_EQ(crowded.listTeamNeeds().front().first, "0");
    // Three players rated 90 give 2 - 2.7 = -0.7: a crowded position goes below zero and is not
    // cut off there.
    EXPECT_DOUBLE_EQ(crowded.listTeamNeeds().front().second, -0.7);

    FootballTeam lone;
    lone.ListPlayers = {RatedAt(0, 50, "only")};
    EXPECT_DOUBLE_EQ(lone.listTeamNeeds().front().second, 1.5);
}

// A club whose only player at a position leaves must still look for one.
TEST(FootballTeamTest, APositionNobodyPlaysIsNeededMost) {
    FootballTeam team;
    team.ListPlayers = {RatedAt(P::POSITION_HALFBACK, 70, "hb")};
    const auto needs = team.listTeamNeeds();
    ASSERT_EQ(needs.size(), FootballTeam::ROSTER_POSITIONS.size());
    // The position with a player still leads the list, at 2 - 0.7 = 1.3, although the empty ones
    // after it have the greater need. List order is not order of need.
    EXPECT_EQ(needs.front(), (std::pair<std::string, double>{"1", 1.3}));
    for (std::size_t i = 1; i < needs.size(); ++i) {
        SCOPED_TRACE(needs[i].first);
        // The filled position must not turn up a second time among the empty ones.
        EXPECT_NE(needs[i].first, "1");
        const bool special = needs[i].first == std::to_string(P::POSITION_KICKER) ||
                             needs[i].first == std::to_string(P::POSITION_KICKOFF_RETURNER);
        // An empty position keeps its full starting value, which is lower for the two special team
        // codes.
        EXPECT_DOUBLE_EQ(needs[i].second, special ? 1.4 : 2.0);
    }
    // An empty roster still yields one entry for each position.
    team.ListPlayers.clear();
    EXPECT_EQ(team.listTeamNeeds().size(), FootballTeam::ROSTER_POSITIONS.size());
}

// Builds a team from a packaged roster that is too long and far too narrow, to check which players
// are kept, what the added ones look like, and that the packaged list is left alone.
TEST(FootballTeamTest, AnExistingRosterOfThirtyKeepsTwentyFiveAndGetsFillers) {
    RandomExtension::Seed(17);
    FootballTeam::Players packaged;
    for (int i = 0; i < 30; ++i) {
        // All thirty are quarterbacks, so every other position has to be filled by generation.
        auto player = P::generatePlayer("Packaged", P::POSITION_QUATERBACK, 1, 0);
        player->Id = "packaged" + std::to_string(i);
        packaged.push_back(player);
    }
    // The roster is found by the city, the first of the three names given to the team.
    const FootballTeam::RosterMap rosters = {{"Harborview", packaged}};
    FootballTeam team("Harborview", "Gulls", "#1A2B3C");
    team.GenerateTeam(kNames, &rosters, false, nullptr);

    std::set<std::string> kept;
    int fillers = 0;
    for (const auto& player : team.ListPlayers) {
        // The name marks the packaged players; the generated ones get theirs from kNames.
        if (player->Name == "Packaged") {
            kept.insert(player->Id);
            EXPECT_TRUE(player->CurrentContract);
            continue;
        }
        // Fillers are deliberately plain: normal level, no potential, a free contract for one
        // year, and line ratings of at most 50.
        ++fillers;
        EXPECT_EQ(player->PlayerLevel, P::PLAYER_LEVEL_NORMAL);
        EXPECT_EQ(player->Potential(), 0);
        ASSERT_TRUE(player->CurrentContract);
        EXPECT_EQ(player->CurrentContract->money, 0);
        EXPECT_EQ(player->CurrentContract->duration, 1);
        EXPECT_LE(player->offensiveLinePassingRating, 50);
        EXPECT_LE(player->defensiveLineRunningRating, 50);
    }
    std::set<std::string> firstTwentyFive;
    for (int i = 0; i < 25; ++i)
        firstTwentyFive.insert("packaged" + std::to_string(i));
    // The first 25 in packaged order stay. Comparing sets leaves out where they stand in the
    // finished roster.
    EXPECT_EQ(kept, firstTwentyFive);
    // Every code but the quarterback's gets exactly its roster minimum.
    EXPECT_EQ(fillers, 33);
    for (const int position : kPositions)
        EXPECT_TRUE(team.DoesItHaveEnoughPlayersAtPosition(position)) << position;
    // The league plays copies: the packaged players are left as they were read.
    EXPECT_FALSE(packaged.front()->CurrentContract);
    // The same id leads to a different object, so what a season does to the player cannot reach
    // the packaged one.
    EXPECT_NE(team.getFootballPlayerById("packaged0"), packaged.front());
}

// With no packaged rosters, all the players are generated. The seed makes the run repeatable, but
// the checks are bounds and rules that do not depend on particular draws.
TEST(FootballTeamTest, ARandomTeamIsAFullPlayableSquad) {
    RandomExtension::Seed(29);
    FootballTeam team("Pinecrest", "Foxes", "#224466");
    team.GenerateTeam(kNames, nullptr, true, nullptr);

    EXPECT_GE(team.ListPlayers.size(), 34u);
    std::set<int> jerseys;
    for (const auto& player : team.ListPlayers) {
        // insert reports false for a number already in the set, so a shared jersey number fails
        // here.
        EXPECT_TRUE(jerseys.insert(player->JerseyNumber).second);
        EXPECT_NE(player->playerPosition, 8);
        EXPECT_NE(player->playerPosition, 9);
        ASSERT_TRUE(player->CurrentContract);
        EXPECT_EQ(player->LastTeamId, team.Id);
        if (player->PlayerLevel == P::PLAYER_LEVEL_ROOKIE) {
            EXPECT_EQ(player->CurrentContract->money, 0);
        }
        EXPECT_LE(player->CurrentContract->money, 25);
    }
    for (const int position : kPositions)
        EXPECT_TRUE(team.DoesItHaveEnoughPlayersAtPosition(position)) << position;
    // The club starts with its payroll covered and 5 to spare, so the money has to be set after
    // the contracts are known.
    EXPECT_DOUBLE_EQ(team.TeamMoney(), team.currentPayroll() + 5);
    EXPECT_GE(team.CoachingOffenseStrategy, 0);
    EXPECT_LE(team.CoachingOffenseStrategy, 2);
    EXPECT_EQ(team.GetListPlayersOnOffense(true).size(), 11u);
    EXPECT_EQ(team.GetListPlayersOnDefense(true).size(), 11u);
    EXPECT_EQ(team.GetListPlayersOnSpecialTeam().front()->playerPosition, P::POSITION_KICKER);
}

// Sends a team through the codec and back, checking chosen fields by name and then the rest of the
// stored form by encoding the copy again.
TEST(FootballTeamTest, ATeamComesBackFromTheStoreAsItWasSaved) {
    RandomExtension::Seed(31);
    auto team = std::make_shared<FootballTeam>("Stonebridge", "Otters", "#335577");
    team->GenerateTeam(kNames, nullptr, true, nullptr);
    team->PointsScored = 24;
    team->MvpCount = 2;
    team->SecondPickTeamGivenToId = "other";
    // The custom strategy must be added before the play results, because the last of those refers
    // to it by the id it has in the team's list.
    team->AddNewCustomStrategy(FootballGameStrategy("Sideline Flood", 1, true,
                                                    FootballGameStrategy::RiskLevel::Intermediate, {6, 7},
                                                    FootballGameStrategy::PassingPlayBalance::PassingHigh));
    // The three results end up in two places: the inside run and the custom play become the two
    // offence nodes, and the blitz becomes the defence node with one failure at low leverage.
    team->UpdateTeamStrategy({{"off_run_inside", true, 20, 1, 10, true},
                              {"def_blitz", false, 50, 0, 10, false},
                              {team->ListCustomStrategies.front().id, true, 8, 2, 2, true}});

    // The team is handed over as its base type, so the codec has to find and restore the football
    // type itself. The dynamic_cast below fails if only the base came back.
    const std::shared_ptr<SportsTeam> stored = team;
    const std::string file = RecordCodec::Encode(stored);
    const auto loaded = RecordCodec::Copy<SportsTeam>(*stored);
    const auto* copy = dynamic_cast<const FootballTeam*>(loaded.get());
    ASSERT_TRUE(copy);
    EXPECT_EQ(Ids(copy->ListPlayers), Ids(team->ListPlayers));
    EXPECT_EQ(copy->ListPlayers.front()->careerPassingAttempts,
              team->ListPlayers.front()->careerPassingAttempts);
    ASSERT_EQ(copy->ListCustomStrategies.size(), 1u);
    EXPECT_EQ(copy->ListCustomStrategies.front().passBonus, team->ListCustomStrategies.front().passBonus);
    const auto& nodes = copy->StrategyLearner.GetListOffenseNodes();
    ASSERT_EQ(nodes.size(), 2u);
    EXPECT_EQ(nodes[0].StrategyId, "off_run_inside");
    EXPECT_EQ(nodes[1].highLeveragesSuccess, 1);
    EXPECT_EQ(copy->StrategyLearner.GetListDefenseNodes().front().lowLeveragesFailures, 1);
    EXPECT_EQ(copy->PointsScored, 24);
    EXPECT_EQ(copy->SecondPickTeamGivenToId, "other");
    // Identical output from the copy covers every stored field that the lines above do not name.
    EXPECT_EQ(RecordCodec::Encode(loaded), file);
}

TEST(FootballTeamTest, RosterChangesKeepTheRosterSound) {
    RandomExtension::Seed(37);
    FootballTeam team;
    team.Id = "club";
    team.ListPlayers = Starters();
    test::StubSportsPlayer<SportsPlayer> batter;
    // A player of another kind must be refused with an exception before the roster changes, as the
    // count of 24 below confirms.
    EXPECT_THROW(team.AddNewPlayer(std::make_shared<test::StubSportsPlayer<SportsPlayer>>(batter), false),
                 std::bad_cast);
    EXPECT_EQ(team.ListPlayers.size(), 24u);

    const auto before = Ids(team.ListPlayers);
    // Swapping with someone outside the roster does nothing, where a half-done swap would lose a
    // player or bring in the stranger.
    team.swapPlayers(team.ListPlayers[0], RatedAt(0, 99, "stranger"));
    EXPECT_EQ(Ids(team.ListPlayers), before);
    team.swapPlayers(team.ListPlayers[0], team.ListPlayers[1]);
    EXPECT_EQ(team.ListPlayers[0]->Id, "s1");

    // After the swap s1 stands first, so he is the one removed. The stranger in the same list is
    // passed over.
    team.removeGivenPlayers({team.ListPlayers[0], RatedAt(0, 99, "stranger")});
    EXPECT_FALSE(team.getPlayerById("s1"));
    // The name is stored as "s2", so finding it by "S2" shows that the search ignores case.
    EXPECT_EQ(team.getPlayerByName("S2")->Id, "s2");
    // The roster now begins s0, s2, s3, s4, which puts s4, a guard, at index 3. The only other
    // guard is s5, hence one replacement.
    EXPECT_EQ(team.getPotentialReplacementPlayers(*team.ListPlayers[3], 4).size(), 1u);
}

// The limit depends on who runs the team: 38 is too old for a computer team but not for the
// user's, and 42 is too old for both. The player with a UniqueId stays at 44 in either.
TEST(FootballTeamTest, OldPlayersRetireByTheirTeamsLimit) {
    FootballTeam team;
    auto computerVeteran = RatedAt(0, 80, "38");
    computerVeteran->Age = 38;
    auto userVeteran = RatedAt(0, 80, "42");
    userVeteran->Age = 42;
    auto legend = RatedAt(0, 80, "legend");
    legend->Age = 44;
    legend->UniqueId = "legend";
    team.ListPlayers = {computerVeteran, userVeteran, legend};

    // The copy is made before anyone retires, because RetireOldPlayers takes the retired off the
    // roster as well as returning them.
    FootballTeam userTeam = team;
    EXPECT_EQ(Ids(userTeam.RetireOldPlayers(true)), (std::vector<std::string>{"42"}));
    EXPECT_EQ(Ids(team.RetireOldPlayers(false)), (std::vector<std::string>{"38", "42"}));
    EXPECT_EQ(Ids(team.ListPlayers), (std::vector<std::string>{"legend"}));
}

TEST(FootballTeamTest, ExtensionsGoToStarsWithinTheBudget) {
    FootballTeam team;
    team.SetTeamMoney(100);
    auto star = RatedAt(P::POSITION_HALFBACK, 90, "star");
    star->PlayerLevel = P::PLAYER_LEVEL_ELITE;
    star->Age = 30;
    // The contract has one year left and pays 5, so the star is about to become free.
    star->CurrentContract = std::make_shared<SportsContract>(1, 5, false, false);
    auto average = RatedAt(P::POSITION_HALFBACK, 80, "average");
    average->CurrentContract = std::make_shared<SportsContract>(1, 5, false, false);
    team.ListPlayers = {star, average};

    // The rebuilding case has to run first: an offer made earlier would still be on the star's
    // list and spoil the check for an empty one.
    team.EconomyIsRebuilding = true;
    team.offersExtensionToBestPlayers();
    EXPECT_TRUE(star->ListOfferedContract.empty());

    team.EconomyIsRebuilding = false;
    team.offersExtensionToBestPlayers();
    ASSERT_EQ(star->ListOfferedContract.size(), 1u);
    const auto& offer = *star->ListOfferedContract.front();
    EXPECT_TRUE(offer.isExtension);
    EXPECT_EQ(offer.duration, 3);
    EXPECT_EQ(offer.money, star->GetPlayerPriceForTrade());
    EXPECT_TRUE(average->ListOfferedContract.empty());
    // The payroll is the two running contracts, 5 + 5. The open offer is not counted, so 100 - 10
    // = 90 remains for free agents.
    EXPECT_DOUBLE_EQ(team.currentPayroll(), 10);
    EXPECT_DOUBLE_EQ(team.getMoneyForFreeAgents(), 90);
}

// Negotiating offers 80 percent of the price, sabermetrics something from 75 to 95 percent, both
// rounded. At a price of 60 that is 48 against a range of 45 to 57.
TEST(FootballTeamTest, TheEconomyStrategyPricesTheExtensionInWholeUnits) {
    RandomExtension::Seed(7);
    for (const int strategy : {SportsTeam::ECONOMY_STRATEGY_NEGOTIATE, SportsTeam::ECONOMY_STRATEGY_SABERMETRICS}) {
        FootballTeam team;
        // The budget is large so that it does not stand in the way of the offer and only the
        // strategy decides the amount.
        team.SetTeamMoney(1000);
        team.EconomyStrategy = strategy;
        auto star = RatedAt(P::POSITION_QUATERBACK, 95, "star");
        star->PlayerLevel = P::PLAYER_LEVEL_ELITE;
        star->Age = 30;
        star->CurrentContract = std::make_shared<SportsContract>(1, 5, false, false);
        team.ListPlayers = {star};
        team.offersExtensionToBestPlayers();
        ASSERT_EQ(star->ListOfferedContract.size(), 1u) << strategy;
        const double offer = star->ListOfferedContract.front()->money;
        const double price = star->GetPlayerPriceForTrade();
        EXPECT_EQ(offer, std::nearbyint(offer)) << strategy;
        if (strategy == SportsTeam::ECONOMY_STRATEGY_NEGOTIATE) {
            EXPECT_EQ(offer, std::nearbyint(price * 0.8));
        } else {
            // The bounds are rounded like the offer. At a price of 30 the lower one is 22.5, which
            // rounds to 22, and an offer of 22 would fail against the unrounded value.
            EXPECT_GE(offer, std::nearbyint(price * 0.75));
            EXPECT_LE(offer, std::nearbyint(price * 0.95));
        }
    }
}

TEST(FootballTeamTest, ASeasonEndResetsThePointsAndMayResetThePlayMemory) {
    RandomExtension::Seed(41);
    FootballTeam team;
    team.ListPlayers = {RatedAt(0, 80, "qb")};
    team.PointsScored = 300;
    team.Elo = 1400;
    team.UpdateTeamStrategy({{"off_run_inside", true, 20, 1, 10, true}});
    // The first argument decides over the play memory: false keeps the learned node while points
    // and Elo are reset, and true in the second call clears it.
    team.upgradeTeamAfterSeason(false, true);
    EXPECT_EQ(team.PointsScored, 0);
    EXPECT_EQ(team.Elo, SportsTeam::ELO_START);
    EXPECT_EQ(team.StrategyLearner.GetListOffenseNodes().size(), 1u);
    team.upgradeTeamAfterSeason(true, true);
    EXPECT_TRUE(team.StrategyLearner.GetListOffenseNodes().empty());
}

} // namespace
} // namespace xb
