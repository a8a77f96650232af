// The hockey trader: the roster test with the match's position minima, the
// computer proposals and their execution, stale proposals, the user's
// completed offers, the search around one player on the pool and the user's
// agreed trade with its picks.

#include "sports/hockey/HockeyTrader.h"

#include "franchise/TradeMoves.h"
#include "model/RandomExtension.h"
#include "model/Resources.h"
#include "model/SportsContract.h"
#include "model/TradeOffer.h"
#include "sports/hockey/HockeySeason.h"
#include "state/DataContainer.h"
#include "store/WorkerPool.h"
#include "support/TestEnvironment.h"

#include <gtest/gtest.h>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace xb {
namespace {

using P = HockeyPlayer;

// Tries the trader's rules on hand-built clubs with fixed ratings and on generated ones. A
// hand-built club sits exactly on the minima of 12 forwards, 6 defencemen and 2 goalies, so one
// uneven swap breaks a group and the expected refusal can be worked out from the positions alone.
// The tests go from the roster test to the trades that must respect it, and compare the proposals
// and the search with the trader's own limits. Trades change clubs in place, so later steps of a
// test start from the rosters that earlier ones left.
class RatedHockeyPlayer : public HockeyPlayer {
public:
    RatedHockeyPlayer(const std::string& id, int rating, int position) : rating(rating) {
        Id = id;
        Name = id;
        PreferedPosition = position;
    }
    int GetPlayerRating() const override { return rating; }
    int rating;
};

std::shared_ptr<RatedHockeyPlayer> Rated(const std::string& id, int rating, int position) {
    return std::make_shared<RatedHockeyPlayer>(id, rating, position);
}

// 4 of each forward position, 6 defencemen and `goalies` goalies, all rated 70.
std::shared_ptr<HockeyTeam> Club(const std::string& id, int goalies = 2) {
    auto team = std::make_shared<HockeyTeam>();
    team->Id = id;
    team->City = id;
    team->Name = id;
    team->SetTeamMoney(500);
    // Ids join the club, the position and an index, so players of clubs with different ids never
    // share one. The checks after a trade need this, since they look for a player by id in both
    // clubs.
    const auto add = [&](int position, int count) {
        for (int i = 0; i < count; ++i)
            team->ListPlayers.push_back(Rated(id + "-" + std::to_string(position) + "-" + std::to_string(i), 70, position));
    };
    add(P::POSITION_LEFT_WING, 4);
    add(P::POSITION_CENTER, 4);
    add(P::POSITION_RIGHT_WING, 4);
    add(P::POSITION_DEFENSE, 6);
    add(P::POSITION_GOALIE, goalies);
    return team;
}

// Returns the player at the given index among those of one position, in roster order, or null when
// there are too few. The counter moves only on a matching position, because the comparison is
// skipped otherwise. After a trade the same call may give another player, so tests keep the
// pointer they need.
std::shared_ptr<HockeyPlayer> At(const HockeyTeam& team, int position, int index = 0) {
    int seen = 0;
    for (const auto& player : team.ListPlayers)
        if (player->PreferedPosition == position && seen++ == index) return player;
    return nullptr;
}

TEST(HockeyTrader, TheRosterTestKeepsEveryPositionGroupAtTheMatchMinimum) {
    const auto club = Club("a");
    const auto deepInGoal = Club("b", 3);
    const auto shortInGoal = Club("c", 1);
    const auto forward = Rated("f", 70, P::POSITION_CENTER);
    const auto goalie = Rated("g", 70, P::POSITION_GOALIE);
    struct Case {
        const char* what;
        std::shared_ptr<HockeyTeam> team;
        int sentPosition;
        std::shared_ptr<HockeyPlayer> received;
        bool accepted;
    };
    // Sending a goalie for a forward leaves 2 - 1 = 1 and is refused, while with three goalies it
    // leaves 2 and passes. A left wing for a centre leaves three left wings but still 12 forwards,
    // so it passes. The last club has one goalie before and after its trade: a group that is
    // already short does not block a trade that leaves it alone.
    const std::vector<Case> cases = {
        {"a second goalie for a forward", club, P::POSITION_GOALIE, forward, false},
        {"a goalie for a goalie", club, P::POSITION_GOALIE, goalie, true},
        {"a sixth defenceman for a centre", club, P::POSITION_DEFENSE, forward, false},
        {"a winger for a centre: forwards count together", club, P::POSITION_LEFT_WING, forward, true},
        {"a third goalie for a forward", deepInGoal, P::POSITION_GOALIE, forward, true},
        {"a club already short in goal trades forwards", shortInGoal, P::POSITION_CENTER, forward, true},
    };
    for (const auto& c : cases)
        EXPECT_EQ(HockeyTrader::IsTradeAcceptableRegardingRosterSize(*c.team, {At(*c.team, c.sentPosition)},
                                                                     {c.received}),
                  c.accepted)
            << c.what;
    // Nothing comes back here, so an empty received list has to be handled as well as an even
    // swap.
    EXPECT_FALSE(HockeyTrader::IsTradeAcceptableRegardingRosterSize(*club, {At(*club, P::POSITION_CENTER)}, {}))
        << "a forward given for nothing leaves 11";
}

TEST(HockeyTrader, AComputerTradeMovesBothPlayersOrNothing) {
    const auto first = Club("first");
    const auto second = Club("second");
    const auto given = At(*first, P::POSITION_CENTER);
    const auto wanted = At(*second, P::POSITION_CENTER);
    // A pending contract offer is placed on the player so that the check below can show that it is
    // cleared when he changes club.
    given->ListOfferedContract.push_back(std::make_shared<SportsContract>());
    // The proposing club comes first in the offer and in the arguments. Centre for centre keeps
    // both clubs at 12 forwards, so this trade goes through.
    HockeyTrader::AcceptTrade(TradeOffer("first", "second", {given->Id}, {wanted->Id}, false, false), *first, *second);
    EXPECT_TRUE(second->GetHockeyPlayerById(given->Id));
    EXPECT_TRUE(first->GetHockeyPlayerById(wanted->Id));
    EXPECT_FALSE(first->GetHockeyPlayerById(given->Id));
    EXPECT_TRUE(given->ListOfferedContract.empty());

    // The second club's goalie for a forward would leave it one goalie.
    const auto goalie = At(*second, P::POSITION_GOALIE);
    const auto forward = At(*first, P::POSITION_LEFT_WING);
    HockeyTrader::AcceptTrade(TradeOffer("first", "second", {forward->Id}, {goalie->Id}, false, false), *first, *second);
    // Both players are looked up in their old clubs, so a trade that moved just one of them before
    // stopping would show.
    EXPECT_TRUE(second->GetHockeyPlayerById(goalie->Id));
    EXPECT_TRUE(first->GetHockeyPlayerById(forward->Id));
    // A wanted player who has left cancels the trade.
    HockeyTrader::AcceptTrade(TradeOffer("first", "second", {forward->Id}, {"gone"}, false, false), *first, *second);
    // The given player exists and only the wanted id is unknown, so moving him before finding the
    // other would fail here.
    EXPECT_TRUE(first->GetHockeyPlayerById(forward->Id));
}

TEST(HockeyTrader, StaleOffersAreDroppedAndTheOthersKeepTheirOrder) {
    HockeySeason season;
    season.AddNewTeam(Club("a"));
    season.AddNewTeam(Club("b"));
    const auto a = season.getTeamById("a");
    const auto b = season.getTeamById("b");
    // A null list and an empty one both answer false, as the result tells whether an offer was
    // dropped.
    EXPECT_FALSE(HockeyTrader::CleanTradeOffers(season, nullptr));
    HockeyTrader::OfferList offers;
    EXPECT_FALSE(HockeyTrader::CleanTradeOffers(season, &offers));
    // The four offers name different players, so none can become stale because of another.
    const auto keptFirst = std::make_shared<TradeOffer>("a", "b", std::vector<std::string>{a->ListPlayers[0]->Id},
                                                        std::vector<std::string>{b->ListPlayers[0]->Id}, false, false);
    // The id "moved" is on neither roster, which stands for a player who left after the offer was
    // made.
    const auto moved = std::make_shared<TradeOffer>("a", "b", std::vector<std::string>{"moved"},
                                                    std::vector<std::string>{b->ListPlayers[1]->Id}, false, false);
    // The player ids here are real, so the unknown club alone makes the offer stale.
    const auto unknownClub = std::make_shared<TradeOffer>("a", "nowhere", std::vector<std::string>{a->ListPlayers[1]->Id},
                                                          std::vector<std::string>{b->ListPlayers[2]->Id}, false, false);
    const auto keptLast = std::make_shared<TradeOffer>("b", "a", std::vector<std::string>{b->ListPlayers[3]->Id},
                                                       std::vector<std::string>{a->ListPlayers[3]->Id}, false, false);
    offers = {keptFirst, moved, unknownClub, keptLast};
    EXPECT_TRUE(HockeyTrader::CleanTradeOffers(season, &offers));
    // The lists hold shared pointers, so equality means the very same offers, in their former
    // order, and not equal copies.
    EXPECT_EQ(offers, (HockeyTrader::OfferList{keptFirst, keptLast}));
}

// Generated clubs; every other one short of left wings, so that it needs one.
HockeyTrader::TeamList GeneratedClubs(int count) {
    // The seed is set before any club is generated, so each call gives the same league for the
    // same count.
    RandomExtension::Seed(113);
    Resources::SetRoot(test::AssetsDir());
    const auto& lastNames = DataContainer::Instance().GetListLastNames();
    HockeyTrader::TeamList teams;
    for (int i = 0; i < count; ++i) {
        auto team = std::make_shared<HockeyTeam>("City" + std::to_string(i), "Club", "#123456");
        team->SetTeamMoney(1000);
        team->GenerateTeam(lastNames, nullptr);
        // Clubs 1, 3, 5 and so on lose three left wings. The result of the search is used without
        // a null check, so a generated club must have at least three to lose.
        if (i % 2 == 1)
            for (int removed = 0; removed < 3; ++removed) team->RemovePlayerById(At(*team, P::POSITION_LEFT_WING)->Id);
        teams.push_back(team);
    }
    return teams;
}

TEST(HockeyTrader, TheWeeklyProposalsStayWithinTheRatingLimitsAndKeepTheMinimaWhenCarriedOut) {
    const auto teams = GeneratedClubs(12);
    const std::string userId = teams[0]->Id;
    const auto offers = HockeyTrader::GenerateTradeOffersBetweenTeams(teams, userId);
    ASSERT_FALSE(offers.empty());
    std::set<std::string> proposers;
    const auto findTeam = [&](const std::string& id) {
        for (const auto& team : teams)
            if (team->Id == id) return team;
        return std::shared_ptr<HockeyTeam>();
    };
    for (const auto& offer : offers) {
        EXPECT_NE(offer->proposingTeamId, userId);
        // Inserting into the set reports false for an id that is already there, which catches a
        // second proposal from one club.
        EXPECT_TRUE(proposers.insert(offer->proposingTeamId).second) << "one proposal per club";
        const auto first = findTeam(offer->proposingTeamId);
        const auto second = findTeam(offer->secondTeamId);
        const auto given = first->GetHockeyPlayerById(offer->listProposingTeamPlayersId.at(0));
        const auto wanted = second->GetHockeyPlayerById(offer->listWantedPlayersId.at(0));
        // Earlier offers between computer clubs have already been carried out at this point. A
        // player promised in two offers could be gone from his club by the second, and this check
        // would then stop the test.
        ASSERT_TRUE(given && wanted);
        EXPECT_LT(given->GetPlayerRating(), HockeyTrader::MAX_RATING_FOR_TRADE);
        EXPECT_LT(wanted->GetPlayerRating(), HockeyTrader::MAX_RATING_FOR_TRADE);
        // The gap is taken as an absolute value, so the limit holds whichever side gives the
        // better player, and a gap equal to the limit is already too large.
        EXPECT_LT(std::abs(given->GetPlayerRating() - wanted->GetPlayerRating()), HockeyTrader::MAX_DIFF_RATING_FOR_TRADE);
        // An offer made to the user has its ratings checked but is not carried out, so the user's
        // roster stays as generated.
        if (offer->secondTeamId == userId) continue;
        HockeyTrader::AcceptTrade(*offer, *first, *second);
        for (const auto& team : {first, second}) {
            EXPECT_GE(team->GetOffensePlayers().size(), 12u);
            EXPECT_GE(team->GetDefensePlayers().size(), 6u);
            EXPECT_GE(team->GetGoaliePlayers().size(), 2u);
        }
    }
}

TEST(HockeyTrader, MakeItWorkAddsTheUsersPlayersOrGivesUp) {
    const auto user = Club("user");
    // The club's other players are all rated 70, so just these two are above the wanted 72.
    user->ListPlayers.push_back(Rated("u80", 80, P::POSITION_CENTER));
    user->ListPlayers.push_back(Rated("u75", 75, P::POSITION_CENTER));
    const auto wanted = Rated("w72", 72, P::POSITION_CENTER);
    // With no wanted player there is nothing to complete, and the answer is null.
    EXPECT_FALSE(HockeyTrader::MakeItWork(*user, {}, {}, nullptr));
    // The user's best player is rated 80, well under the 90 wanted, and the trader gives up.
    EXPECT_FALSE(HockeyTrader::MakeItWork(*user, {}, {Rated("star", 90, P::POSITION_CENTER)}, nullptr));
    const auto completed = HockeyTrader::MakeItWork(*user, {}, {wanted}, nullptr);
    ASSERT_TRUE(completed);
    // This has to stop the test on failure, because reading the front of an empty list is
    // undefined.
    ASSERT_FALSE(completed->empty());
    EXPECT_EQ(completed->front()->Id, "u75") << "the weakest player rated above the wanted one comes first";
}

TEST(HockeyTrader, TheSearchAroundAPlayerRunsOnACopyAndKeepsItsLimits) {
    HockeySeason season;
    for (const auto& team : GeneratedClubs(8)) season.AddNewTeam(team);
    const auto user = season.ListTeams.front();
    // The cast is unchecked and relies on a hockey club holding hockey players. The shared pointer
    // also keeps the player alive when the rosters are cleared below.
    const auto searched = std::static_pointer_cast<HockeyPlayer>(user->GetBestPlayer());
    WorkerPool pool(1);
    auto found = HockeyTrader::TradeAroundGivenPlayer(*user, *searched, season, pool);
    // The league may change while the search runs.
    for (const auto& team : season.ListTeams) team->ListPlayers.clear();
    // Waits for the worker to finish. The rosters may be emptied before, during or after the
    // search, so a result that still has players shows that it did not depend on them.
    const auto players = found.get();
    EXPECT_LE(players.size(), HockeyTrader::MAX_SEARCH_RESULTS);
    EXPECT_FALSE(players.empty());
    for (const auto& player : players) {
        EXPECT_LT(player->GetPlayerRating(), HockeyTrader::MAX_RATING_FOR_MAKE_IT_WORK_TRADE);
        // The player the search is built around must not be suggested as his own counterpart.
        EXPECT_NE(player->Id, searched->Id);
    }
}

TEST(HockeyTrader, TheUsersTradeMovesPlayersAndPicksUnlessItBreaksAClub) {
    const auto user = Club("user");
    const auto other = Club("other");
    user->SetPopularity(50);
    other->SetPopularity(50);
    // A completed trade empties these lists, so they are variables passed in, and separate
    // pointers to the players are kept for the later checks.
    auto mine = std::vector<std::shared_ptr<HockeyPlayer>>{At(*user, P::POSITION_CENTER)};
    auto theirs = std::vector<std::shared_ptr<HockeyPlayer>>{At(*other, P::POSITION_DEFENSE)};
    // The 0 stands for the first-round slot of the user's own picks, as the check on the first
    // pick below shows.
    std::vector<int> myPicks{0};
    std::vector<int> theirPicks{};
    const int moraleBefore = mine[0]->Morale();
    const auto myPlayer = mine[0];

    // A centre for a defenceman leaves the other club five defencemen.
    EXPECT_FALSE(HockeyTrader::ValidateTrade(*user, *other, mine, theirs, myPicks, theirPicks));
    // A refused trade must leave the rosters and the user's selection as they were, so that the
    // selection can be changed and tried again, as happens next.
    EXPECT_TRUE(user->GetHockeyPlayerById(myPlayer->Id));
    EXPECT_EQ(mine.size(), 1u);

    // A left wing for a centre keeps 12 forwards on both sides, so with the same player and pick
    // offered the trade now passes.
    theirs = {At(*other, P::POSITION_LEFT_WING)};
    const auto theirPlayer = theirs[0];
    ASSERT_TRUE(HockeyTrader::ValidateTrade(*user, *other, mine, theirs, myPicks, theirPicks));
    EXPECT_TRUE(other->GetHockeyPlayerById(myPlayer->Id));
    EXPECT_TRUE(user->GetHockeyPlayerById(theirPlayer->Id));
    // Morale changes by a fixed amount and stops at zero, so the expected value is floored in the
    // same way.
    EXPECT_EQ(myPlayer->Morale(), std::max(0, moraleBefore + TradeMoves::TRADED_MORALE));
    // A traded pick is recorded on the club that gave it, with the receiver's id. The other three
    // fields stay empty because only one pick was given.
    EXPECT_EQ(user->FirstPickTeamGivenToId, "other");
    EXPECT_TRUE(user->SecondPickTeamGivenToId.empty());
    EXPECT_TRUE(other->FirstPickTeamGivenToId.empty() && other->SecondPickTeamGivenToId.empty());
    EXPECT_TRUE(mine.empty() && theirs.empty() && myPicks.empty());

    // A player who has left his club stops the trade.
    mine = {myPlayer};
    // The list was emptied by the completed trade and is filled again, so that the one obstacle is
    // the user's player, who now belongs to the other club.
    theirs = {At(*other, P::POSITION_LEFT_WING)};
    EXPECT_FALSE(HockeyTrader::ValidateTrade(*user, *other, mine, theirs, myPicks, theirPicks));
}

} // namespace
} // namespace xb
