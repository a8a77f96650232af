// Football's trade toolkit: values, the money, roster and pick limits, the
// receiving club's answer, the search around a player and the execution.

#include "sports/FootballTestPlayers.h"
#include "sports/baseball/BaseballBatter.h"
#include "sports/football/FootballSeason.h"
#include "sports/football/FootballTrader.h"

#include <gtest/gtest.h>

namespace xb {
namespace {

using test::RatedAt;

// Checks FootballTrader's static functions on a season with two clubs, "coach" and "other", that
// start with equal money and empty rosters. FillRoster gives a club a roster in a fixed order, so
// tests pick players by index. The tests go from single values and limits through the receiving
// club's answer and the search to ValidateTrade, which changes both clubs and the lists passed to
// it.
class FootballTraderTest : public ::testing::Test {
protected:
    // The Id is set by hand after construction, because the tests reach the clubs through
    // getTeamById with exactly these two ids.
    FootballTraderTest() {
        for (const std::string id : {"coach", "other"}) {
            auto team = std::make_shared<FootballTeam>(id, id, "#123456");
            team->Id = id;
            team->SetTeamMoney(1000);
            season.AddNewTeam(team);
        }
    }

    // Meant only for the two ids added by the constructor, as the result of the look-up is
    // dereferenced at once.
    FootballTeam& Team(const std::string& id) { return *season.getTeamById(id); }
    // 12 offensive, 12 defensive and 2 special-team players, all under contract.
    void FillRoster(FootballTeam& team, int rating = 60) {
        // The counter is shared by all calls of the lambda, so ids run from "coach0" to "coach25"
        // and are unique across both clubs through the club's id in front.
        int number = 0;
        const auto add = [&](int position) {
            auto player = RatedAt(position, rating, team.Id + std::to_string(number++));
            // Each player gets a contract object of his own; a test that sets a flag on one
            // contract must not change it for the whole roster.
            player->CurrentContract = std::make_shared<SportsContract>(2, 1.0, false, false);
            team.ListPlayers.push_back(player);
        };
        // The two positions alternate: even indexes 0 to 22 are receivers, odd indexes 1 to 23 are
        // safeties, and the two special-team players follow at 24 and 25. Tests rely on these
        // places.
        for (int i = 0; i < 12; ++i) {
            add(FootballPlayer::POSITION_WIDE_RECEIVER);
            add(FootballPlayer::POSITION_SAFETY);
        }
        add(FootballPlayer::POSITION_KICKER);
        add(FootballPlayer::POSITION_KICKOFF_RETURNER);
    }

    FootballSeason season;
};

TEST_F(FootballTraderTest, PlayersArePricedOnFootballsOwnCurves) {
    const auto regular = RatedAt(FootballPlayer::POSITION_QUATERBACK, 80, "qb");
    // The flag says whether the player is on the trade block. The same quarterback rated 80 is
    // worth 157 off it and 125 on it.
    EXPECT_EQ(FootballTrader::getPlayerTradeRating(*regular, false), 157);
    EXPECT_EQ(FootballTrader::getPlayerTradeRating(*regular, true), 125);
    const auto belowCurve = RatedAt(FootballPlayer::POSITION_QUATERBACK, 84, "qb84");
    // For a quarterback the curve starts at 85. One point lower, the value is just the rating plus
    // the potential, while 85 itself already gives 119.
    EXPECT_EQ(FootballTrader::getCoachPlayerTradeRating(*belowCurve), 84 + belowCurve->Potential());
    const auto onCurve = RatedAt(FootballPlayer::POSITION_QUATERBACK, 85, "qb85");
    EXPECT_EQ(FootballTrader::getCoachPlayerTradeRating(*onCurve), 119);
    // 90 − 5 − 10 = 75 with potential 2; late picks stop at a rating of 50.
    EXPECT_EQ(FootballTrader::GetCoachDraftPickValue(5, 1), 77);
    // Worked like the pick above, 90 − 40 − 30 gives 20, so the lower limit of 50 takes over.
    EXPECT_EQ(FootballTrader::GetCoachDraftPickValue(40, 3), 50);
}

TEST_F(FootballTraderTest, TheRosterRuleCountsGroupsAndLeavesInternationalContractsOut) {
    auto& team = Team("coach");
    FillRoster(team);
    const auto kicker = team.ListPlayers[24];
    // An empty trade still checks the roster as it stands, and 12, 12 and 2 are just enough.
    EXPECT_TRUE(FootballTrader::IsTradeAcceptableRegardingRosterSize(team, {}, {}));
    // Giving up the kicker leaves one special-team player, which is too few even though the other
    // groups are full. A new kicker in return brings the count back to 2.
    EXPECT_FALSE(FootballTrader::IsTradeAcceptableRegardingRosterSize(team, {kicker}, {}));
    const auto newKicker = RatedAt(FootballPlayer::POSITION_KICKER, 60, "new-kicker");
    EXPECT_TRUE(FootballTrader::IsTradeAcceptableRegardingRosterSize(team, {kicker}, {newKicker}));

    // The receiver stays on the roster but no longer counts, so the offence drops to 11 and even
    // an empty trade is refused.
    team.ListPlayers[0]->CurrentContract->isInternational = true;
    EXPECT_FALSE(FootballTrader::IsTradeAcceptableRegardingRosterSize(team, {}, {}));
    const auto receiver = RatedAt(FootballPlayer::POSITION_TIGHT_END, 60, "receiver");
    // A tight end fills the place of a wide receiver: players are counted by group, not by exact
    // position.
    EXPECT_TRUE(FootballTrader::IsTradeAcceptableRegardingRosterSize(team, {}, {receiver}));

    const std::shared_ptr<SportsPlayer> notFootball = std::make_shared<BaseballBatter>();
    // A player of another sport raises an exception; he is not skipped and the answer is not a
    // plain refusal.
    EXPECT_THROW(FootballTrader::IsTradeAcceptableRegardingRosterSize(team, {}, {notFootball}),
                 std::invalid_argument);
}

TEST_F(FootballTraderTest, TheCoachHoldsAtMostSixPicks) {
    auto& coach = Team("coach");
    // The arguments after the club are picks given and picks received. A club starts with 4, so 4
    // − 0 + 2 = 6 is allowed, 4 − 0 + 3 = 7 is not, and 4 − 1 + 3 = 6 is allowed again.
    EXPECT_TRUE(FootballTrader::IsTradeAcceptableWithPicks(season, coach, 0, 2));
    EXPECT_FALSE(FootballTrader::IsTradeAcceptableWithPicks(season, coach, 0, 3));
    EXPECT_TRUE(FootballTrader::IsTradeAcceptableWithPicks(season, coach, 1, 3));
    // Earlier trades are read from these fields, which stand on the club that gave the pick and
    // name its receiver. Picks received are therefore found by looking at the other clubs of the
    // season.
    Team("other").FirstPickTeamGivenToId = "coach";
    coach.SecondPickTeamGivenToId = "other";
    coach.ThirdPickTeamGivenToId = "other";
    // 2 own + 1 received earlier.
    EXPECT_TRUE(FootballTrader::IsTradeAcceptableWithPicks(season, coach, 0, 3));
    EXPECT_FALSE(FootballTrader::IsTradeAcceptableWithPicks(season, coach, 0, 4));
}

TEST_F(FootballTraderTest, TheReceivingClubScoresAProposal) {
    const auto young = RatedAt(FootballPlayer::POSITION_QUATERBACK, 83, "young");
    const auto veteran = RatedAt(FootballPlayer::POSITION_QUATERBACK, 80, "veteran");
    const auto weak = RatedAt(FootballPlayer::POSITION_SAFETY, 40, "weak");
    const auto star = RatedAt(FootballPlayer::POSITION_SAFETY, 88, "star");
    // The result is what the offer still lacks: 0 means accepted. If either side of the trade is
    // empty the answer is a flat 1000.
    EXPECT_EQ(FootballTrader::IsTradeAcceptableForSecondTeam({}, {veteran}, nullptr), 1000);
    EXPECT_EQ(FootballTrader::IsTradeAcceptableForSecondTeam({young}, {}, nullptr), 1000);
    // A better player for a weaker one, the sums agreeing: accepted without values.
    EXPECT_EQ(FootballTrader::IsTradeAcceptableForSecondTeam({young}, {veteran}, nullptr), 0);
    // Weak players add nothing to the offer: the asked star's whole value remains.
    EXPECT_EQ(FootballTrader::IsTradeAcceptableForSecondTeam({weak}, {star}, nullptr),
              FootballTrader::getPlayerTradeRating(*star, false));
    // The block lists player ids. An asked player named in it is priced with the trade block flag,
    // so less is demanded for him.
    const std::vector<std::string> block = {"star"};
    EXPECT_EQ(FootballTrader::IsTradeAcceptableForSecondTeam({weak}, {star}, &block),
              FootballTrader::getPlayerTradeRating(*star, true));
    // The two sides use different scales: asked players count by getPlayerTradeRating, offered
    // ones by getCoachPlayerTradeRating. The answer is the difference.
    EXPECT_EQ(FootballTrader::IsTradeAcceptableForSecondTeam({veteran}, {star}, nullptr),
              FootballTrader::getPlayerTradeRating(*star, false) -
                  FootballTrader::getCoachPlayerTradeRating(*veteran));
}

TEST_F(FootballTraderTest, TheSearchOffersOnlyOtherClubsPlayersItCouldGet) {
    FillRoster(Team("coach"), 70);
    FillRoster(Team("other"), 60);
    // The first two players of the other club are made unobtainable in different ways, one by a
    // restricted contract and one by a rating of 95.
    Team("other").ListPlayers[0]->CurrentContract->IsRestrictedByFa = true;
    // The cast is unchecked and holds only because FillRoster puts RatedFootballPlayer objects
    // into the roster.
    std::static_pointer_cast<test::RatedFootballPlayer>(Team("other").ListPlayers[1])->rating = 95;
    const auto searched = Team("coach").ListPlayers[0];
    const auto found = FootballTrader::TradeAroundGivenPlayer(Team("coach"), searched, season);
    // The other club has 24 players left who qualify, yet the search returns just five.
    ASSERT_EQ(found.size(), 5u);
    for (const auto& player : found) {
        EXPECT_TRUE(Team("other").getFootballPlayerById(player->Id)) << player->Id;
        EXPECT_LT(player->GetPlayerRating(), 90);
        EXPECT_FALSE(player->CurrentContract->IsRestrictedByFa);
    }
}

TEST_F(FootballTraderTest, ATradeMovesPlayersAndPicksOrNothingAtAll) {
    FillRoster(Team("coach"));
    FillRoster(Team("other"));
    auto& coach = Team("coach");
    auto& other = Team("other");
    const auto given = coach.ListPlayers[0];
    const auto taken = other.ListPlayers[1];
    // An open offer from his old club, there to show that a completed trade clears it.
    given->ListOfferedContract.push_back(std::make_shared<SportsContract>(1, 2.0, true, false, "coach", 0));
    const auto stranger = RatedAt(FootballPlayer::POSITION_SAFETY, 60, "stranger");

    FootballTrader::FootballPlayers coachPlayers = {given};
    // The valid player comes first and the stranger, who is on neither roster, second. Moving
    // players one by one while checking would already have moved the first when the second fails.
    FootballTrader::FootballPlayers otherPlayers = {taken, stranger};
    // Pick numbers cover both clubs: 0 is the coach's first pick, 7 the other club's fourth.
    std::vector<int> coachPicks = {0};
    std::vector<int> otherPicks = {7};
    EXPECT_FALSE(FootballTrader::ValidateTrade(coach, other, coachPlayers, otherPlayers, coachPicks, otherPicks));
    EXPECT_TRUE(coach.getFootballPlayerById(given->Id));
    EXPECT_TRUE(coach.FirstPickTeamGivenToId.empty());
    // A refused trade also leaves the caller's lists as they were, so the proposal can be
    // corrected and sent again.
    EXPECT_EQ(otherPlayers.size(), 2u);

    otherPlayers = {taken};
    ASSERT_TRUE(FootballTrader::ValidateTrade(coach, other, coachPlayers, otherPlayers, coachPicks, otherPicks));
    EXPECT_TRUE(other.getFootballPlayerById(given->Id));
    EXPECT_TRUE(coach.getFootballPlayerById(taken->Id));
    EXPECT_FALSE(coach.getFootballPlayerById(given->Id));
    EXPECT_TRUE(given->ListOfferedContract.empty());
    EXPECT_EQ(coach.FirstPickTeamGivenToId, "other");
    EXPECT_EQ(other.FourthPickTeamGivenToId, "coach");
    // Success empties all four lists passed in. A caller who still needs the names afterwards must
    // keep a copy, as given and taken do here.
    EXPECT_TRUE(coachPlayers.empty() && otherPlayers.empty() && coachPicks.empty() && otherPicks.empty());
}

TEST_F(FootballTraderTest, TheComputerClubsProposeNothing) {
    // The rosters are unfilled and the last argument is null; the call must still return an empty
    // list.
    EXPECT_TRUE(FootballTrader::generateTradeOffersBetweenTeams(season.ListTeams, "coach", nullptr).empty());
}

} // namespace
} // namespace xb
