// The trade rules: the two value scales, fair contracts, the roster rule,
// proposals between computer teams in a generated league, carrying them out,
// stale offers, completing a user's offer, the search around one player, and
// the user's own trades.

#include "franchise/Trader.h"

#include "baseball/DayFixtures.h"
#include "baseball/GameFixtures.h"
#include "sports/baseball/BaseballTrader.h"
#include "state/GameDayContext.h"
#include "store/WorkerPool.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <set>

namespace xb {
namespace {

using test::MakeTeam;
using PlayerList = BaseballTrader::PlayerList;

// 12 batters, 4 starters and 2 relievers: exactly the roster minimum.
std::shared_ptr<BaseballTeam> MinimumTeam(const std::string& id) {
    // With nobody to spare in any role, one player leaving without a like one arriving already
    // breaks the roster rule.
    return MakeTeam({.id = id, .benchBatters = 3, .starters = 4, .relievers = 2});
}

std::shared_ptr<BaseballPitcher> Reliever(const BaseballTeam& team) {
    return team.ListRelievers().front();
}

TEST(TraderValues, TheTwoScalesAndThePicks) {
    const struct {
        // value and blockValue come from the same scale, the second with the flag set, at roughly
        // four fifths: 104 gives 83 and 161 gives 129. The coach value equals the rating up to 80,
        // where potential adds its 5 points; at 85 it has jumped to 112, and potential changes
        // nothing any more.
        int rating, value, blockValue, coachValue, coachValueWithPotential;
    } ratings[] = {{40, -16, -13, 40, 45},   {46, 1, 1, 46, 51},      {60, 55, 44, 60, 65},
                   {70, 104, 83, 70, 75},    {80, 161, 129, 80, 85},  {85, 193, 155, 112, 112},
                   {90, 227, 182, 164, 164}, {99, 294, 235, 279, 279}};
    for (const auto& c : ratings) {
        EXPECT_EQ(Trader::GetTradeValueFromRating(c.rating, false), c.value) << c.rating;
        EXPECT_EQ(Trader::GetTradeValueFromRating(c.rating, true), c.blockValue) << c.rating;
        EXPECT_EQ(Trader::GetCoachTradeValueFromRating(c.rating, 0), c.coachValue) << c.rating;
        EXPECT_EQ(Trader::GetCoachTradeValueFromRating(c.rating, 5), c.coachValueWithPotential) << c.rating;
    }
    // Positions count from 1 and rounds from 0, so this is the very first pick, worth as much as a
    // player rated 90 in the table above.
    EXPECT_EQ(Trader::GetDraftPickValue(1, 0), 227);
    EXPECT_EQ(Trader::GetDraftPickValue(29, 1), 94);
    EXPECT_EQ(Trader::GetDraftPickValue(29, 2), 55);
    // This result depends on the hub's Type, which the test does not set: with football the same
    // pick is worth 155.
    EXPECT_EQ(Trader::GetCoachDraftPickValue(1, 0), 86);
}

TEST(TraderValues, ACoachPickIsValuedOnItsSportsScale) {
    const struct {
        GameType type;
        int position, round, value;
    } cases[] = {{GameType::Football, 1, 0, 155}, // 89 is on the cubic part of the coach scale
                 {GameType::Football, 5, 1, 77},
                 {GameType::Football, 40, 3, 50},
                 {GameType::Basketball, 1, 0, 86},
                 {GameType::Basketball, 5, 1, 66}};
    auto& hub = DataContainer::Instance();
    for (const auto& c : cases) {
        hub.Type = c.type;
        EXPECT_EQ(Trader::GetCoachDraftPickValue(c.position, c.round), c.value)
            << static_cast<int>(c.type) << " " << c.position << " " << c.round;
    }
    // The hub is one object for the whole process, so Type would leak into the tests that follow.
    // EXPECT does not leave the function, which is why this reset is reached after a failed case;
    // an ASSERT in the loop would skip it.
    hub.Type = GameType::Baseball;
}

TEST(TraderValues, UnfairContractsAreRefusedOutright) {
    // Having no contract is fair. The current and the next contract are judged apart: 33 in either
    // place is unfair even with 5 or nothing in the other, and the limit for this player lies
    // between 7 and 33.
    const struct {
        std::optional<double> current, next;
        bool fair;
    } cases[] = {{std::nullopt, std::nullopt, true},
                 {7, std::nullopt, true},
                 {33, std::nullopt, false},
                 {5, 33, false},
                 {40, 5, false}};
    for (const auto& c : cases) {
        auto batter = test::MakeBatter("B", test::AverageHitter(), "1B");
        if (c.current)
            batter->CurrentContract = std::make_shared<SportsContract>(2, *c.current, false, false);
        if (c.next) batter->NextContract = std::make_shared<SportsContract>(2, *c.next, true, false);
        EXPECT_EQ(Trader::IsContractFair(*batter), c.fair)
            << c.current.value_or(-1) << " " << c.next.value_or(-1);
    }
    // Both players have the same ability, so the refusal is not about their ratings but about the
    // contract. The empty offer after it shows that giving nothing in return is refused with the
    // same value.
    auto star = test::MakeBatter("Star", test::AverageHitter(), "1B");
    auto overpaid = test::MakeBatter("Overpaid", test::AverageHitter(), "1B");
    overpaid->CurrentContract = std::make_shared<SportsContract>(2, 33, false, false);
    EXPECT_EQ(BaseballTrader::IsTradeAcceptableForSecondTeam({overpaid}, {star}, nullptr), Trader::REFUSED);
    EXPECT_EQ(BaseballTrader::IsTradeAcceptableForSecondTeam({}, {star}, nullptr), Trader::REFUSED);
}

TEST(TraderRoster, LikeForLikePassesAndShortRostersFail) {
    const auto team = MinimumTeam("MIN");
    const auto other = MinimumTeam("OTH");
    const PlayerList twoBatters{team->listBatters[0], team->listBatters[1]};
    // sent leaves team and received joins it, and each role is counted on its own. Two batters for
    // one leaves 12 - 2 + 1 = 11 batters; a starter for a reliever leaves 3 starters. A reliever
    // for a batter and a reliever keeps 2 relievers and makes 13 batters, so it passes.
    const struct {
        std::string name;
        PlayerList sent, received;
        bool passes;
    } cases[] = {
        {"a reliever for a reliever", {Reliever(*team)}, {Reliever(*other)}, true},
        {"a batter for a batter", {team->listBatters[0]}, {other->listBatters[0]}, true},
        {"two batters for one", twoBatters, {other->listBatters[0]}, false},
        {"a batter for a reliever", {team->listBatters[0]}, {Reliever(*other)}, false},
        {"a starter for a reliever", {team->ListStarters()[0]}, {Reliever(*other)}, false},
        {"a reliever for a batter and a reliever",
         {Reliever(*team)},
         {other->listBatters[0], Reliever(*other)},
         true},
    };
    for (const auto& c : cases)
        EXPECT_EQ(BaseballTrader::IsTradeAcceptableRegardingRosterSize(*team, c.sent, c.received), c.passes)
            << c.name;
    // A thirteenth batter makes a batter spare, unless he only plays on an international contract.
    auto extra = test::MakeBatter("Extra", test::AverageHitter(), "1B");
    team->listBatters.push_back(extra);
    EXPECT_TRUE(BaseballTrader::IsTradeAcceptableRegardingRosterSize(*team, {team->listBatters[0]},
                                                                     {Reliever(*other)}));
    // extra is the same object the roster holds, so the new contract counts at once: without him
    // 12 - 1 = 11 batters are left and the same trade fails.
    extra->CurrentContract = std::make_shared<SportsContract>(1, 1, false, false);
    extra->CurrentContract->isInternational = true;
    EXPECT_FALSE(BaseballTrader::IsTradeAcceptableRegardingRosterSize(*team, {team->listBatters[0]},
                                                                      {Reliever(*other)}));
}

class TraderLeagueTest : public test::DayLeagueTest {
protected:
    // Members are initialised in the order they are declared, and day uses both season and userId,
    // so it has to stay last. gtest builds a new fixture for each test, which therefore starts
    // from a fresh league.
    std::shared_ptr<BaseballSeason> season = MakeGeneratedLeague(10, 2);
    const std::string userId = season->ListTeams.front()->Id;
    GameDayContext day{*season, nullptr, userId};
};

TEST_F(TraderLeagueTest, ComputerTeamsProposeFairOneForOneTradesAndCarryThemOut) {
    BaseballTrader::AddBadPlayersToTeamBlock(*season, season->ListTeams, userId);
    const auto offers =
        BaseballTrader::GenerateTradeOffersBetweenTeams(season->ListTeams, &season->TradeBlock, userId);
    ASSERT_FALSE(offers.empty());
    std::set<std::string> proposers;
    for (const auto& offer : offers) {
        EXPECT_NE(offer->proposingTeamId, userId);
        EXPECT_TRUE(proposers.insert(offer->proposingTeamId).second) << "two proposals by one team";
        ASSERT_EQ(offer->listProposingTeamPlayersId.size(), 1u);
        ASSERT_EQ(offer->listWantedPlayersId.size(), 1u);
        const auto given = season->GetPlayerById(offer->listProposingTeamPlayersId[0]);
        const auto wanted = season->GetPlayerById(offer->listWantedPlayersId[0]);
        EXPECT_LT(given->GetPlayerRating(), BaseballTrader::MAX_RATING_FOR_TRADE);
        EXPECT_LT(std::abs(given->GetPlayerRating() - wanted->GetPlayerRating()),
                  BaseballTrader::MAX_DIFF_RATING_FOR_TRADE);
        if (offer->secondTeamId == userId) continue;
        auto first = season->GetBaseballTeamById(offer->proposingTeamId);
        auto second = season->GetBaseballTeamById(offer->secondTeamId);
        // The offers were all made before the first trade, so a later one may name a player who
        // has since moved. The roster checks below have to hold in that case too.
        BaseballTrader::AcceptTrade(day, *offer, *first, *second);
    }
    std::set<std::string> seen;
    for (const auto& team : season->ListTeams) {
        EXPECT_GE(team->listBatters.size(), static_cast<std::size_t>(BaseballTrader::MIN_BATTERS));
        EXPECT_GE(team->ListStarters().size(), static_cast<std::size_t>(BaseballTrader::MIN_STARTERS));
        EXPECT_GE(team->ListRelievers().size(), static_cast<std::size_t>(BaseballTrader::MIN_RELIEVERS));
        for (const auto& player : team->GetListAllPlayers())
            EXPECT_TRUE(seen.insert(player->Id).second) << player->Name << " on two rosters";
    }
}

TEST_F(TraderLeagueTest, ATradeWhosePlayerHasLeftChangesNothingAndItsOfferIsStale) {
    auto first = season->ListTeams[1];
    auto second = season->ListTeams[2];
    const auto given = first->listBatters.front();
    const auto wanted = second->listBatters.front();
    std::vector<std::shared_ptr<TradeOffer>> offers{
        BaseballTrader::GenerateTradeOffer(*given, *wanted, *first, *second)};
    // The result tells whether something was removed: the offer is still good, so it stays, and a
    // null list is accepted and gives false.
    EXPECT_FALSE(BaseballTrader::CleanTradeOffers(*season, &offers));
    EXPECT_EQ(offers.size(), 1u);
    EXPECT_FALSE(BaseballTrader::CleanTradeOffers(*season, nullptr));

    // given goes to a third team, so he is still in the league but no longer where the offer looks
    // for him.
    first->RemovePlayerById(given->Id);
    season->ListTeams[3]->AddNewPlayer(given, false);
    const auto secondBatters = second->listBatters;
    BaseballTrader::AcceptTrade(day, *offers.front(), *first, *second);
    EXPECT_EQ(second->listBatters, secondBatters);
    EXPECT_TRUE(BaseballTrader::CleanTradeOffers(*season, &offers));
    EXPECT_TRUE(offers.empty());
}

TEST_F(TraderLeagueTest, TheUsersTradeMovesPlayersMoraleAndPopularity) {
    auto& coach = *season->ListTeams[0];
    auto& other = *season->ListTeams[1];
    // A given player of popularity 2 still moves 5, while one of 12 moves 12. The player received
    // has popularity 0 and moves MIN_POPULARITY_TRANSFER the other way, which gives the other team
    // 100 + 12 - MIN_POPULARITY_TRANSFER in the second case.
    const struct { int popularity, moved; } cases[] = {{2, 5}, {12, 12}};
    for (const auto& c : cases) {
        coach.SetPopularity(100);
        other.SetPopularity(100);
        const auto given = coach.listBatters.back();
        const auto received = other.listBatters.back();
        given->SetPopularity(c.popularity);
        received->SetPopularity(0);
        given->changeMorale(50);
        // ValidateTrade empties both lists when the trade goes through, so it needs variables it
        // can change.
        PlayerList coachSide{given};
        PlayerList otherSide{received};
        ASSERT_TRUE(BaseballTrader::ValidateTrade(coach, other, coachSide, otherSide));
        EXPECT_TRUE(coachSide.empty() && otherSide.empty());
        EXPECT_TRUE(other.HasPlayer(given) && coach.HasPlayer(received));
        EXPECT_EQ(given->Morale(), 20);
        EXPECT_EQ(other.Popularity(), 100 + c.moved - BaseballTrader::MIN_POPULARITY_TRANSFER)
            << c.popularity;
        EXPECT_EQ(coach.Popularity(), 100 - c.moved + BaseballTrader::MIN_POPULARITY_TRANSFER)
            << c.popularity;
    }
    EXPECT_EQ(DataContainer::Instance().GetTradeHistory().size(), 2u);

    // This player belongs to neither side, so the whole trade must be refused: his list stays
    // filled, popularity stays as it was, and the wanted player does not move either.
    PlayerList gone{season->ListTeams[2]->listBatters.front()};
    PlayerList wanted{other.listBatters.front()};
    const auto popularity = coach.Popularity();
    EXPECT_FALSE(BaseballTrader::ValidateTrade(coach, other, gone, wanted));
    EXPECT_EQ(gone.size(), 1u);
    EXPECT_EQ(coach.Popularity(), popularity);
    EXPECT_TRUE(other.HasPlayer(wanted.front()));
}

TEST(TraderCompletion, MakeItWorkNeedsAWantedPlayerBelowNinety) {
    const auto coach = MinimumTeam("USR");
    // Spreads the twelve batters from 50 up to 50 + 3 * 11 = 83, giving the completion players of
    // different worth to add.
    for (std::size_t i = 0; i < coach->listBatters.size(); ++i)
        test::SetRating(*coach->listBatters[i], static_cast<int>(50 + 3 * i));
    const auto star = test::MakeBatter("Star", test::AverageHitter(), "SS");
    const PlayerList offered{coach->listBatters[0]};
    EXPECT_FALSE(BaseballTrader::MakeItWork(*coach, offered, {}, nullptr));
    // 90 is already too high, while the same player at 70 can be had.
    test::SetRating(*star, 90);
    EXPECT_FALSE(BaseballTrader::MakeItWork(*coach, offered, {star}, nullptr));
    test::SetRating(*star, 70);
    const auto completed = BaseballTrader::MakeItWork(*coach, offered, {star}, nullptr);
    ASSERT_TRUE(completed);
    EXPECT_EQ(completed->front(), offered.front());
    EXPECT_GT(completed->size(), 1u);
    EXPECT_LT(BaseballTrader::IsTradeAcceptableForSecondTeam(*completed, {star}, nullptr), 1);
}

TEST(TraderSearch, AroundOnePlayerTheBestRatedComeFirst) {
    auto season = std::make_shared<BaseballSeason>();
    season->SetConfig(std::make_shared<BaseballSeasonConfig>());
    auto coach = MinimumTeam("USR");
    auto other = MinimumTeam("OTH");
    season->AddNewTeam(coach);
    season->AddNewTeam(other);
    const auto searched = coach->listBatters.front();
    test::SetRating(*searched, 80);
    // Only five of the other team's players are worth less than him.
    for (const auto& player : other->GetListAllPlayers())
        player->setPlayerPotential(0);
    // All go to 95 first and five are lowered afterwards; the other order would overwrite the
    // five.
    for (const auto& batter : other->listBatters)
        test::SetRating(*batter, 95);
    for (const auto& pitcher : other->listPitchers)
        test::SetRating(*pitcher, 95);
    // The ratings are unsorted, so the expected 64, 61, 58 show that the search sorts before it
    // cuts, with 55 and 52 dropped by the limit of 3.
    const int ratings[] = {52, 64, 58, 61, 55};
    for (std::size_t i = 0; i < 5; ++i)
        test::SetRating(*other->listBatters[i], ratings[i]);
    WorkerPool pool(1);
    const auto found = BaseballTrader::TradeAroundGivenPlayer(coach, searched, season, 3, pool).get();
    ASSERT_EQ(found.size(), 3u);
    EXPECT_EQ(found[0]->GetPlayerRating(), 64);
    EXPECT_EQ(found[1]->GetPlayerRating(), 61);
    EXPECT_EQ(found[2]->GetPlayerRating(), 58);
    // A limit of 10 is not filled up with dearer players: the five below the searched one are all
    // there is.
    EXPECT_EQ(BaseballTrader::SearchAroundGivenPlayer(*coach, searched, *season, 10).size(), 5u);
}

} // namespace
} // namespace xb
