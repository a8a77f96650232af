// The basketball roster: its depth chart, its generation from random and from
// packaged rosters, its needs, its money, its strategies and rotations, and
// its stored form.

#include "sports/basketball/BasketballTeam.h"

#include "model/RandomExtension.h"
#include "sports/BasketballTestPlayers.h"
#include "store/RecordCodec.h"
#include "support/StubSportsPlayer.h"

#include <algorithm>
#include <cstdlib>
#include <gtest/gtest.h>
#include <set>
#include <stdexcept>
#include <typeinfo>

namespace xb {
namespace {

using P = BasketballPlayer;
using Rotation = BasketballTeam::RotationStrategy;
using test::RatedBasketballPlayerAt;

// Exercises a basketball roster through its life: ordering, generation, changes, contract offers,
// strategies, storage and the season's end. Most tests build a small team from players with chosen
// ratings, call one team method and compare the ids in roster order, because the order itself
// carries the depth chart. Tests that involve chance seed the shared generator first so that they
// repeat exactly. This list is the pool of names handed to the methods that invent players.
const std::vector<std::string> kNames = {"Abernathy", "Balogun", "Castellanos", "Dimitrov", "Eriksen"};

// Keeps the roster order, so one comparison checks both who is on the team and where he stands.
std::vector<std::string> Ids(const BasketballTeam::Players& players) {
    std::vector<std::string> ids;
    for (const auto& player : players)
        ids.push_back(player->Id);
    return ids;
}

// The team is returned by value, but its players are shared pointers, so changes to a player show
// wherever he is held.
BasketballTeam TeamOf(const BasketballTeam::Players& players) {
    BasketballTeam team("Tulsa", "Drillers", "#aa3300");
    team.SetListPlayers(players);
    return team;
}

TEST(BasketballTeamTest, TheDepthChartFillsEachSlotWithItsPositionOrANeighbour) {
    // Two point guards, one shooting guard, no small forward, two power forwards, one center.
    auto team = TeamOf({RatedBasketballPlayerAt(P::POSITION_PF, 75, "pf2"),
                        RatedBasketballPlayerAt(P::POSITION_PG, 70, "pg2"),
                        RatedBasketballPlayerAt(P::POSITION_CENTER, 72, "c"),
                        RatedBasketballPlayerAt(P::POSITION_PG, 85, "pg1"),
                        RatedBasketballPlayerAt(P::POSITION_PF, 80, "pf1"),
                        RatedBasketballPlayerAt(P::POSITION_SG, 78, "sg")});
    // Slots are filled from point guard to center. With no small forward, slot 2 takes the best
    // free neighbour, pf1 at 80, before slot 3 gets its turn and is left with pf2 at 75. The
    // second point guard, pg2, goes to the bench.
    team.OrganizePositions();
    EXPECT_EQ(Ids(team.ListPlayers), (std::vector<std::string>{"pg1", "sg", "pf1", "pf2", "c", "pg2"}));
    EXPECT_EQ(team.GetStarters().size(), 5u);
    EXPECT_EQ(team.GetStarters().front()->Id, "pg1");

    // Nobody within one position of the center's slot: four start.
    auto guards = TeamOf({RatedBasketballPlayerAt(P::POSITION_PG, 70, "pg"),
                          RatedBasketballPlayerAt(P::POSITION_SG, 70, "sg1"),
                          RatedBasketballPlayerAt(P::POSITION_SG, 65, "sg2"),
                          RatedBasketballPlayerAt(P::POSITION_SF, 70, "sf"),
                          RatedBasketballPlayerAt(P::POSITION_SG, 60, "sg3")});
    guards.OrganizePositions();
    EXPECT_EQ(Ids(guards.ListPlayers), (std::vector<std::string>{"pg", "sg1", "sf", "sg2", "sg3"}));

    // Equal ratings keep the roster order.
    auto ties = TeamOf({RatedBasketballPlayerAt(P::POSITION_SG, 70, "a"),
                        RatedBasketballPlayerAt(P::POSITION_SG, 70, "b"),
                        RatedBasketballPlayerAt(P::POSITION_SG, 70, "c")});
    ties.OrganizePositions();
    EXPECT_EQ(Ids(ties.ListPlayers), (std::vector<std::string>{"a", "b", "c"}));
    // A shooting guard is within one position of slots 0, 1 and 2 only, so slots 3 and 4 stay
    // empty. Callers can't count on five starters.
    EXPECT_EQ(ties.GetStarters().size(), 3u);
}

TEST(BasketballTeamTest, ABenchStarNeverDisplacesTheStarterOfAnotherPosition) {
    auto team = TeamOf({RatedBasketballPlayerAt(P::POSITION_PG, 88, "pg"),
                        RatedBasketballPlayerAt(P::POSITION_SG, 93, "sg1"),
                        RatedBasketballPlayerAt(P::POSITION_SG, 92, "sg2"),
                        RatedBasketballPlayerAt(P::POSITION_SF, 70, "sf"),
                        RatedBasketballPlayerAt(P::POSITION_PF, 70, "pf"),
                        RatedBasketballPlayerAt(P::POSITION_CENTER, 70, "c"),
                        RatedBasketballPlayerAt(P::POSITION_PG, 95, "pg2")});
    team.OrganizePositions();
    // sg2 at 92 is one position away from the small forward slot and far better than sf at 70, yet
    // a player of the slot's own position goes first. The bench isn't sorted by rating either: pg
    // at 88 stands before sg2 at 92.
    EXPECT_EQ(Ids(team.ListPlayers), (std::vector<std::string>{"pg2", "sg1", "sf", "pf", "c", "pg", "sg2"}));
}

TEST(BasketballTeamTest, NeedsByPositionGrowAsTheRatingsFallShortOfTwoHundred) {
    auto team = TeamOf({RatedBasketballPlayerAt(P::POSITION_PG, 80, "a"),
                        RatedBasketballPlayerAt(P::POSITION_PG, 75, "b"),
                        RatedBasketballPlayerAt(P::POSITION_SF, 60, "c"),
                        RatedBasketballPlayerAt(P::POSITION_CENTER, 70, "d"),
                        RatedBasketballPlayerAt(P::POSITION_CENTER, 70, "e"),
                        RatedBasketballPlayerAt(P::POSITION_CENTER, 70, "f")});
    const auto needs = team.listTeamNeeds();
    ASSERT_EQ(needs.size(), 5u);
    // A need is (200 - the sum of the ratings at that position) / 100. Point guards: (200 - 155) /
    // 100 = 0.45; nobody gives 2; three centers: (200 - 210) / 100 = -0.1, so a surplus goes below
    // zero and isn't clamped. The entries come in position order, not by size of need.
    const std::vector<std::pair<std::string, double>> expected = {
        {"0", 0.45}, {"1", 2}, {"2", 1.4}, {"3", 2}, {"4", -0.1}};
    for (std::size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(needs[i].first, expected[i].first);
        EXPECT_NEAR(needs[i].second, expected[i].second, 1e-9) << needs[i].first;
    }
    // Integer division: 425 / 6 gives 70, with the fraction dropped.
    EXPECT_EQ(team.GetProjectedWins(), (80 + 75 + 60 + 70 * 3) / 6);
    EXPECT_EQ(team.GetBestPlayer()->Id, "a");
}

TEST(BasketballTeamTest, RandomAndPackagedRostersAreGeneratedToTwelveAndOrdered) {
    RandomExtension::Seed(17);
    BasketballTeam random("Omaha", "Pioneers", "#003366");
    random.GenerateTeam(kNames, nullptr);
    ASSERT_EQ(random.ListPlayers.size(), 12u);
    std::set<int> numbers;
    for (const auto& player : random.ListPlayers) {
        // A set drops duplicates, so its size below equals the roster's only if all the numbers
        // differ.
        numbers.insert(player->JerseyNumber);
        ASSERT_TRUE(player->CurrentContract);
        EXPECT_LE(player->CurrentContract->money, 25);
        EXPECT_EQ(player->LastTeamId, random.Id);
    }
    EXPECT_EQ(numbers.size(), 12u) << "no jersey number is worn twice";
    // A generated club starts with exactly 5 more than its payroll, and the original amount is
    // recorded as the same figure.
    EXPECT_DOUBLE_EQ(random.TeamMoney(), random.currentPayroll() + 5);
    EXPECT_DOUBLE_EQ(random.OriginalTeamMoney, random.TeamMoney());
    const auto starters = random.GetStarters();
    // The index in the starters list is the slot, so each starter plays his own position or the
    // one next to it.
    for (std::size_t slot = 0; slot < starters.size(); ++slot)
        EXPECT_LE(std::abs(starters[slot]->Position - static_cast<int>(slot)), 1) << slot;

    BasketballTeam::RosterMap packaged;
    // Boise gets 14 players and keeps them all, more than the usual twelve. Reno gets the first
    // nine and is filled up to twelve. Both lists hold the same player objects, so a team that
    // worked on them directly would change the other's roster too.
    for (int i = 0; i < 14; ++i) {
        auto player = std::make_shared<P>();
        player->Id = "big" + std::to_string(i);
        player->Position = i % 5;
        player->PlayerLevel = i == 0 ? P::PLAYER_LEVEL_ROOKIE : P::PLAYER_LEVEL_NORMAL;
        player->InitialGames = 50;
        player->CareerFieldGoalsAttempts = 500;
        player->CareerFieldGoalsMade = 250;
        packaged["Boise"].push_back(player);
        if (i < 9) packaged["Reno"].push_back(player);
    }
    BasketballTeam boise("Boise", "Foxes", "#ff6600");
    boise.GenerateTeam(kNames, &packaged);
    EXPECT_EQ(boise.ListPlayers.size(), 14u);
    const auto rookie = boise.getBasketballPlayerById("big0");
    ASSERT_TRUE(rookie);
    EXPECT_NE(rookie, packaged["Boise"].front()) << "the league plays a copy";
    EXPECT_GE(rookie->Potential(), 1);
    // The base percentage comes from the career figures, 250 / 500 = 0.5. It is set on the copy
    // only; the packaged player still reads 0 below.
    EXPECT_DOUBLE_EQ(rookie->BaseFieldGoalPercentage, 0.5);
    EXPECT_EQ(rookie->CurrentContract->money, 0);
    EXPECT_EQ(packaged["Boise"].front()->BaseFieldGoalPercentage, 0);

    BasketballTeam reno("Reno", "Aces", "#222222");
    reno.GenerateTeam(kNames, &packaged);
    EXPECT_EQ(reno.ListPlayers.size(), 12u);
    // Packaged rosters are looked up by city, and this team shares Reno's, so only its free agents
    // name keeps the roster away from it.
    BasketballTeam agents("Reno", SportsTeam::FREE_AGENTS_NAME, "#222222");
    agents.GenerateTeam(kNames, &packaged);
    EXPECT_EQ(agents.getPlayerById("big0"), nullptr) << "the free agents take no packaged roster";
}

TEST(BasketballTeamTest, RosterChangesKeepTheRosterSound) {
    RandomExtension::Seed(37);
    auto team = TeamOf(
        {RatedBasketballPlayerAt(P::POSITION_PG, 70, "a"), RatedBasketballPlayerAt(P::POSITION_SG, 70, "b")});
    // A different object with another position and rating but the same id: identity goes by id
    // alone, and the newcomer is ignored without an error.
    const auto again = RatedBasketballPlayerAt(P::POSITION_CENTER, 90, "a");
    team.AddNewPlayer(again, false);
    EXPECT_EQ(team.ListPlayers.size(), 2u) << "a player of the same id is not added twice";
    // The roster accepts basketball players only; another kind of sports player raises an
    // exception instead of being stored.
    EXPECT_THROW(team.AddNewPlayer(std::make_shared<test::StubSportsPlayer<SportsPlayer>>(), false),
                 std::bad_cast);

    // Adding a player also works out his base percentage from his career: 10 / 40 = 0.25.
    auto fresh = std::make_shared<P>();
    fresh->Id = "c";
    fresh->InitialGames = 10;
    fresh->CareerFieldGoalsAttempts = 40;
    fresh->CareerFieldGoalsMade = 10;
    team.AddNewPlayer(fresh, false);
    EXPECT_EQ(team.ListPlayers.back(), fresh) << "appended; the depth chart waits";
    EXPECT_DOUBLE_EQ(fresh->BaseFieldGoalPercentage, 0.25);

    // Both players must already be on the roster, and "z" is not.
    EXPECT_THROW(team.SwapPlayers(team.ListPlayers[0], RatedBasketballPlayerAt(P::POSITION_PG, 70, "z")),
                 std::invalid_argument);
    // Exchanges the two places and moves nobody else: a, b, c becomes c, b, a.
    team.SwapPlayers(team.ListPlayers[0], fresh);
    EXPECT_EQ(Ids(team.ListPlayers), (std::vector<std::string>{"c", "b", "a"}));
    team.RemovePlayerById("b");
    // Removing an unknown id does nothing and raises no error.
    team.RemovePlayerById("missing");
    team.RemoveGivenPlayers({fresh});
    EXPECT_EQ(Ids(team.ListPlayers), (std::vector<std::string>{"a"}));

    // Only the point guard "a" is left, so nine fillers bring the roster to ten.
    team.FillEmptyPlayerSpots(kNames);
    EXPECT_EQ(team.ListPlayers.size(), 10u);
    EXPECT_EQ(team.ListPlayers.back()->PlayerLevel, P::PLAYER_LEVEL_ROOKIE);
    // The fillers take the positions nobody played first: a centre among them.
    for (int position = P::POSITION_PG; position <= P::POSITION_CENTER; ++position)
        EXPECT_TRUE(std::any_of(team.ListPlayers.begin(), team.ListPlayers.end(),
                                [position](const auto& player) { return player->Position == position; }))
            << position;
}

// A club past its minimum that lost its only centre gets a filler centre while
// it has room; a full roster is left as it is.
TEST(BasketballTeamTest, AClubAtItsMinimumStillGetsAPositionNobodyPlays) {
    // Despite its name, this counts players over positions 0 to 3; what matters is that none of
    // them is a centre.
    struct Case {
        int guards;
        std::size_t expectedSize;
    };
    // Twelve players leave room, so one centre makes thirteen. Fifteen is a full roster, so nobody
    // is added even though the centre is still lacking.
    for (const Case& entry : {Case{12, 13u}, Case{15, 15u}}) {
        SCOPED_TRACE(entry.guards);
        RandomExtension::Seed(41);
        BasketballTeam::Players roster;
        // The remainder by 4 yields 0 to 3 and so never the centre's position.
        for (int index = 0; index < entry.guards; ++index)
            roster.push_back(RatedBasketballPlayerAt(index % 4, 70, "p" + std::to_string(index)));
        auto team = TeamOf(roster);
        team.FillEmptyPlayerSpots(kNames);
        EXPECT_EQ(team.ListPlayers.size(), entry.expectedSize);
        const bool hasCentre = std::any_of(team.ListPlayers.begin(), team.ListPlayers.end(),
                                           [](const auto& player) { return player->Position == P::POSITION_CENTER; });
        // A centre is expected exactly when the roster was meant to grow.
        EXPECT_EQ(hasCentre, entry.expectedSize > static_cast<std::size_t>(entry.guards));
    }
}

TEST(BasketballTeamTest, ExtensionOffersStayWithinTheBudget) {
    BasketballTeam team("Tulsa", "Drillers", "#aa3300");
    team.SetTeamMoney(100);
    const auto holder = RatedBasketballPlayerAt(P::POSITION_SG, 70, "holder");
    // This contract takes 60 of the 100, which leaves the 40 that the offers are worked out from.
    holder->CurrentContract = std::make_shared<SportsContract>(3, 60, false, false);
    BasketballTeam::Players roster{holder};
    for (const auto& id : {"star1", "star2", "average"}) {
        // The ids are character pointers, so one is turned into a string to compare its text and
        // not its address.
        auto player = RatedBasketballPlayerAt(P::POSITION_PG, std::string(id) == "average" ? 80 : 95, id);
        player->CurrentContract = std::make_shared<SportsContract>(1, 0, false, false);
        roster.push_back(player);
    }
    team.SetListPlayers(roster);
    team.OffersExtensionToBestPlayers();
    // Both stars are offered 0.15 * 40 = 6: the first offer doesn't reduce the sum the second is
    // based on, which would give 0.15 * 34 = 5.1. The player rated 80 gets none, although his
    // contract is the same.
    for (const auto& id : {"star1", "star2"}) {
        const auto star = team.getBasketballPlayerById(id);
        ASSERT_EQ(star->ListOfferedContract.size(), 1u) << id;
        EXPECT_EQ(star->ListOfferedContract.front()->money, 6) << "0.15 of the 40 left";
        EXPECT_TRUE(star->ListOfferedContract.front()->isExtension);
    }
    EXPECT_TRUE(team.getBasketballPlayerById("average")->ListOfferedContract.empty());
}

TEST(BasketballTeamTest, AStarChoosesTheMainOffenceAndEachQuarterItsRotation) {
    RandomExtension::Seed(5);
    // The constructor itself draws the strategies, so building many teams samples the range of
    // values.
    for (int round = 0; round < 30; ++round) {
        BasketballTeam team;
        EXPECT_GE(team.MainOffenseStrategy, 1);
        EXPECT_LE(team.MainOffenseStrategy, 7);
        EXPECT_GE(team.SecondaryDefenseStrategy, 1);
        EXPECT_LE(team.SecondaryDefenseStrategy, 4);
    }
    for (const auto& [position, offense] : {std::pair{P::POSITION_PG, 6},
                                            {P::POSITION_SG, 6},
                                            {P::POSITION_SF, 7},
                                            {P::POSITION_PF, 4},
                                            {P::POSITION_CENTER, 4}}) {
        // The other player is a point guard at 80, so the expected offence shows that the best
        // player decides, not the first on the roster.
        auto team = TeamOf({RatedBasketballPlayerAt(P::POSITION_PG, 80, "a"),
                            RatedBasketballPlayerAt(position, 90, "star")});
        team.ChangeStrategy();
        EXPECT_EQ(team.MainOffenseStrategy, offense) << position;
    }
    std::set<int> drawn;
    for (int round = 0; round < 40; ++round) {
        // A rating of 89 sits just below the limit. Over 40 rounds a fixed choice would leave one
        // value in the set; more than three show that it varies.
        auto team = TeamOf({RatedBasketballPlayerAt(P::POSITION_SG, 89, "almost")});
        team.ChangeStrategy();
        drawn.insert(team.MainOffenseStrategy);
    }
    EXPECT_GT(drawn.size(), 3u) << "below 90 the main offence is drawn";

    BasketballTeam team;
    EXPECT_EQ(team.FourthQuarterRotationStrategy, Rotation::KeepStarters);
    // The fourth quarter keeps its default and the other three get different values, so a mix-up
    // between quarters would show.
    team.FirstQuarterRotationStrategy = Rotation::MakeBenchPlay;
    team.SecondQuarterRotationStrategy = Rotation::MakeRookiesPlay;
    team.ThirdQuarterRotationStrategy = Rotation::ForceKeepStarters;
    EXPECT_EQ(team.GetRotationStrategyForQuarter(1), Rotation::MakeBenchPlay);
    EXPECT_EQ(team.GetRotationStrategyForQuarter(2), Rotation::MakeRookiesPlay);
    EXPECT_EQ(team.GetRotationStrategyForQuarter(3), Rotation::ForceKeepStarters);
    EXPECT_EQ(team.GetRotationStrategyForQuarter(4), Rotation::KeepStarters);
    EXPECT_EQ(team.GetRotationStrategyForQuarter(5), Rotation::MakeBenchPlay)
        << "overtime plays the first quarter's";
}

TEST(BasketballTeamTest, ATeamSavedAndReadBackIsTheSame) {
    RandomExtension::Seed(41);
    auto team = std::make_shared<BasketballTeam>("Fresno", "Suns", "#ffaa00");
    team->GenerateTeam(kNames, nullptr);
    // These fields are given values of their own so that a loss in storage would be noticed.
    team->PointsScored = 812;
    team->ThirdQuarterRotationStrategy = Rotation::MakeRookiesPlay;
    team->FirstPickTeamGivenToId = "other";
    // Stored through a pointer to the base class, so the record has to carry the concrete type;
    // the cast below fails if it comes back as anything else.
    const std::shared_ptr<SportsTeam> stored = team;
    const auto loaded = RecordCodec::Copy<SportsTeam>(*stored);
    const auto* copy = dynamic_cast<const BasketballTeam*>(loaded.get());
    ASSERT_TRUE(copy);
    EXPECT_EQ(Ids(copy->ListPlayers), Ids(team->ListPlayers));
    EXPECT_EQ(copy->MainOffenseStrategy, team->MainOffenseStrategy);
    EXPECT_EQ(copy->ThirdQuarterRotationStrategy, Rotation::MakeRookiesPlay);
    // Encoding both again compares whatever the record holds, including fields not checked one by
    // one above.
    EXPECT_EQ(RecordCodec::Encode(loaded), RecordCodec::Encode(stored));
}

TEST(BasketballTeamTest, TheSeasonUpgradeAgesOrOnlyEvolvesThePlayers) {
    auto team = TeamOf({RatedBasketballPlayerAt(P::POSITION_PG, 70, "a")});
    team.ListPlayers[0]->Age = 25;
    team.ListPlayers[0]->SeasonGames = 30;
    team.ListPlayers[0]->PlayerLevel = P::PLAYER_LEVEL_ROOKIE;
    team.Elo = 1500;
    // With the first flag false the age stays at 25, yet the rookie still becomes a normal player
    // and the Elo returns to its start value.
    team.UpgradeTeamAfterSeason(false, false, false);
    EXPECT_EQ(team.ListPlayers[0]->PlayerLevel, P::PLAYER_LEVEL_NORMAL);
    EXPECT_EQ(team.ListPlayers[0]->Age, 25);
    EXPECT_EQ(team.Elo, SportsTeam::ELO_START);
    // With the first flag true the same player turns 26 and his season games go back to 0.
    team.UpgradeTeamAfterSeason(true, false, false);
    EXPECT_EQ(team.ListPlayers[0]->Age, 26);
    EXPECT_EQ(team.ListPlayers[0]->SeasonGames, 0);

    team.ListPlayers[0]->Age = 38;
    // The order matters: with true the player of 38 stays, while with false he is returned and
    // taken off the roster, which leaves it empty.
    EXPECT_TRUE(team.RetireOldPlayers(true).empty());
    EXPECT_EQ(team.RetireOldPlayers(false).size(), 1u);
    EXPECT_TRUE(team.ListPlayers.empty());
}

} // namespace
} // namespace xb
