// The server-played modes over HTTP, each through its endpoints with the admin
// clock: the franchises and their tournament, the daily event's points, side
// and end, the weekly event's turn and shop, the tower's bonus choice, an
// ultimate opponent worn down to nothing, and the saga's charges.

#include "MakerFixture.h"

#include <cmath>
#include <future>
#include <set>

namespace xb::server::test {
namespace {

using Api = VelkornApiHelper;

// Rules that bring each mode's edges within a few games.
nlohmann::json ModesRules() {
    // The numbers make results predictable. A tournament win and loss both bring 30 points, so two
    // games always make 60. Two tower levels make a choice due, with 2 * 100 money in hand. A
    // weekly goal of 1 is reached by the first game, even a lost one, as its bonus is 10. The
    // energy for the tower and the ultimate opponent is raised so that the loops below have enough
    // games to reach their end.
    return {{"energy", {{"tower", 30}, {"ultimateTeam", 20}}},
            {"tournament", {{"winPoints", 30}, {"lossPoints", 30}}},
            {"tower", {{"levelsPerChoice", 2}, {"moneyPerWin", 100}}},
            {"ultimate", {{"healthPoints", 30}}},
            {"weeklyEvents",
             {{{"Name", "Test Week"},
               {"Type", "Challenge"},
               {"PointsGoal", 1},
               {"GoalReward", 1000},
               {"FeaturedPlayerId", "EVP_SILAS_GRAVEN"},
               {"ShopAvailableCollections", {"EVT_HARVEST_MOON", "EVT_NOWHERE"}},
               {"EventPlayerPrice", 600},
               {"EventPlayerPricePromo", 350},
               {"WinPointsBonus", 40},
               {"LossPointsBonus", 10},
               {"RunsPointsFactor", 2.0},
               {"ShutoutBonus", 20},
               {"TenRunsBonus", 15},
               {"HasSides", true},
               {"SidesLabel", {"North", "South", "East"}}}}}};
}

class ModesTest : public MakerOnStores<ModesRules> {
protected:
    // Uses EXPECT because ASSERT cannot be used in a function that returns a value. A failed read
    // is recorded and gives a default PellumUser, so the caller goes on without touching an empty
    // optional.
    PellumUser Account(const Coach& coach) {
        const auto account = Await(Api::GetUserAccount(coach.ticket));
        EXPECT_TRUE(account);
        return account.value_or(PellumUser{});
    }
};

// The daily event's rule: the win or loss bonus, the runs times the factor, a shutout's and ten runs'
// bonuses.
int DailyPoints(const MpGameScore& score) {
    // The player is the home team. A 7-0 win gives 30 + floor(10.5) + 15 = 55, an 11-2 win gives
    // 30 + floor(16.5) + 10 = 56, and a 3-4 loss gives 5 + floor(4.5) = 9.
    return (score.IsPlayerWin() ? 30 : 5) + static_cast<int>(std::floor(score.homeTeamScore * 1.5)) +
           (score.visitorTeamScore == 0 ? 15 : 0) + (score.homeTeamScore >= 10 ? 10 : 0);
}

// The coach takes the steps in the order the server demands: franchise first, then the tournament,
// then its games. Each is also tried too early. The rookie, at level 1, shows the level gate and a
// leave that is allowed.
TEST_P(ModesTest, TheFranchisesGateTheTournamentWhichCountsEveryFranchise) {
    const Coach coach = Joined("franchise", "A1B2C3D");
    const Coach rookie = NewCoach("franchise-rookie", "E1E2E3E");
    ASSERT_TRUE(Await(Api::Login(rookie.ticket, rookie.tag)));
    ASSERT_TRUE(Await(Api::SaveTeam(rookie.ticket, TeamJson(), 1, 40)));

    // This refusal is an answered call with success false and a message for the player, so the
    // reply itself must be there. A game that may not be played fails as a whole and is checked
    // with Fails.
    const auto withoutFranchise = Await(Api::JoinTournament(coach.ticket));
    ASSERT_TRUE(withoutFranchise);
    EXPECT_FALSE(withoutFranchise->success);
    EXPECT_FALSE(withoutFranchise->message.empty());
    // Franchises run from 0 to 4; these are the numbers just outside at either end.
    for (const int id : {-1, 5}) {
        const auto joined = Await(Api::JoinFranchise(coach.ticket, id));
        ASSERT_TRUE(joined);
        EXPECT_FALSE(joined->success) << id;
    }
    ASSERT_TRUE(Await(Api::JoinFranchise(coach.ticket, 3))->success);
    EXPECT_FALSE(Await(Api::JoinFranchise(coach.ticket, 1))->success) << "one franchise at a time";
    ASSERT_TRUE(Await(Api::JoinFranchise(rookie.ticket, 1))->success);
    EXPECT_FALSE(Await(Api::JoinTournament(rookie.ticket))->success) << "level 1";
    EXPECT_TRUE(Fails(Api::PlayTournamentGame(coach.ticket))) << "not entered";

    const auto tournament = Await(Api::JoinTournament(coach.ticket));
    ASSERT_TRUE(tournament);
    EXPECT_TRUE(tournament->success);
    EXPECT_TRUE(tournament->isEnabled);
    EXPECT_GT(tournament->endDate, tournament->NextResetTime);
    ASSERT_EQ(tournament->franchisePoints.size(), 5u);
    for (int id = 0; id < 5; ++id)
        EXPECT_EQ(tournament->franchisePoints[static_cast<std::size_t>(id)].id, id);
    EXPECT_TRUE(Account(coach).isRegisteredForTournament);
    // Entered once, a lower level no longer keeps the coach out.
    ASSERT_TRUE(Await(Api::SaveTeam(coach.ticket, TeamJson(), 1, 40)));
    EXPECT_TRUE(Await(Api::JoinTournament(coach.ticket))->success);

    // Two games use up the tournament energy and bring 2 * 30 = 60 points, won or lost.
    for (int game = 0; game < 2; ++game) {
        const auto score = Await(Api::PlayTournamentGame(coach.ticket));
        ASSERT_TRUE(score);
        EXPECT_EQ(score->EarnedPoints, 30);
    }
    EXPECT_TRUE(Fails(Api::PlayTournamentGame(coach.ticket))) << "the energy is 2";
    const PellumUser played = Account(coach);
    EXPECT_EQ(played.tournamentPoints, 60);
    EXPECT_EQ(played.tournamentEnergy, 0);
    const auto standings = Await(Api::GetTournamentInfo(coach.ticket));
    ASSERT_TRUE(standings && standings->franchisePoints.size() == 5u);
    // The index is the franchise's id, as checked above for all five, so entry 3 is the coach's
    // own.
    EXPECT_EQ(standings->franchisePoints[3].points, 60);
    EXPECT_EQ(standings->franchisePoints[3].ranking, 1);
    std::set<int> places;
    for (const auto& franchise : standings->franchisePoints)
        places.insert(franchise.ranking);
    // Four franchises have no points at all, yet a set of five places means that no two share one.
    // Ties between franchises are broken, while coaches level on points share a place.
    EXPECT_EQ(places, (std::set<int>{1, 2, 3, 4, 5}));

    const auto stays = Await(Api::LeaveFranchise(coach.ticket));
    ASSERT_TRUE(stays);
    // Points tie a coach to his franchise: 60 is over the limit of 25. The rookie never entered,
    // has none and may leave.
    EXPECT_FALSE(stays->success) << "60 points are more than 25";
    EXPECT_FALSE(stays->message.empty());
    EXPECT_EQ(Account(coach).franchiseId, 3);
    EXPECT_TRUE(Await(Api::LeaveFranchise(rookie.ticket))->success);
    // -1 stands for no franchise, the same number that JoinFranchise refuses.
    EXPECT_EQ(Account(rookie).franchiseId, -1);
    EXPECT_FALSE(Await(Api::LeaveFranchise(rookie.ticket))->success) << "no franchise left to leave";
}

// Noon leaves twelve hours before midnight, so all five games fall on one day and a step of kDayMs
// lands at noon on the next.
TEST_P(ModesTest, TheDailyEventScoresByItsRulesKeepsTheFirstSideAndStartsAfreshEachDay) {
    SetClock(kTuesdayNoon);
    const Coach coach = Joined("daily", "A1B2C3D");
    EXPECT_TRUE(Account(coach).HasNoDailyLiveEventSide());

    int total = 0;
    // Only the first number, 2, may be kept. The later ones, 0 among them, neither change it nor
    // stop the game.
    for (const int side : {2, 1, 0, 2, 1}) {
        const auto score = Await(Api::PlayLiveEventGame(coach.ticket, side));
        ASSERT_TRUE(score);
        EXPECT_EQ(score->EarnedPoints, DailyPoints(*score));
        total += score->EarnedPoints;
        // The score carries the day's running total and not just this game's points: games of 55
        // and 9 report 55 and then 64.
        EXPECT_EQ(score->LiveEventPoints, total);
        EXPECT_EQ(Account(coach).DailyLiveEventSide, 2) << "the first side stays";
    }
    EXPECT_TRUE(Fails(Api::PlayLiveEventGame(coach.ticket, 0))) << "five games a day";
    const PellumUser account = Account(coach);
    EXPECT_EQ(account.LiveEventPoints, total);
    EXPECT_EQ(account.LiveEventEnergy, 0);

    const auto board = Await(Api::GetLeaderboardData(coach.ticket, "liveEventPoints"));
    // The board lists only players with points in the running event: one entry now, none after
    // midnight.
    ASSERT_TRUE(board && board->size() == 1u);

    AdvanceClock(kDayMs);
    const PellumUser nextDay = Account(coach);
    EXPECT_EQ(nextDay.LiveEventEnergy, 5);
    EXPECT_EQ(nextDay.LiveEventPoints, 0) << "a new day's event";
    EXPECT_TRUE(nextDay.HasNoDailyLiveEventSide());
    EXPECT_TRUE(Await(Api::GetLeaderboardData(coach.ticket, "liveEventPoints"))->empty());
    // Asked while no side is set. The game for side 1 that follows shows that the refused 3 was
    // not kept as the day's first side.
    EXPECT_TRUE(Fails(Api::PlayLiveEventGame(coach.ticket, 3))) << "the event has two sides";
    const auto fresh = Await(Api::PlayLiveEventGame(coach.ticket, 1));
    ASSERT_TRUE(fresh);
    EXPECT_EQ(fresh->LiveEventPoints, fresh->EarnedPoints);
    EXPECT_EQ(Account(coach).DailyLiveEventSide, 1);
}

// Follows one coach through two weeks: games fill points and coins, the shop takes coins, and the
// week's turn clears the points and the side but leaves the coins.
TEST_P(ModesTest, TheWeeklyEventTurnsOnMondaysAndItsShopSellsItsOwnPlayers) {
    SetClock(kTuesdayNoon);
    const Coach coach = Joined("weekly", "A1B2C3D");
    const auto weekly = Await(Api::GetWeeklyLiveEvent(coach.ticket));
    ASSERT_TRUE(weekly && weekly->success && weekly->WeeklyLiveEvent);
    // A reference into weekly, which therefore has to outlive it; the event's Id is needed again
    // after the turn.
    const MpWeeklyLiveEvent& event = *weekly->WeeklyLiveEvent;
    EXPECT_TRUE(event.IsEnabled);
    EXPECT_EQ(event.Name, "Test Week");
    // Tuesday noon less half a day is Tuesday 00:00, and six days more is Monday 00:00. EndDateTs
    // counts seconds, hence the factor of 1000, while NextResetTime counts milliseconds.
    EXPECT_EQ(event.EndDateTs * 1000, kTuesdayNoon - kDayMs / 2 + 6 * kDayMs) << "whole seconds, next Monday";
    EXPECT_EQ(event.NextResetTime, kTuesdayNoon + kDayMs / 2) << "milliseconds, midnight";
    EXPECT_FALSE(Await(Api::BuyEventPlayer(coach.ticket, "EVP_SILAS_GRAVEN"))->success) << "no coins yet";

    const auto first = Await(Api::PlayWeeklyLiveEventGame(coach.ticket, 3));
    ASSERT_TRUE(first);
    EXPECT_EQ(first->LiveEventPoints, first->EarnedPoints);
    const auto second = Await(Api::PlayWeeklyLiveEventGame(coach.ticket, 1));
    ASSERT_TRUE(second);
    EXPECT_EQ(second->LiveEventPoints, first->EarnedPoints + second->EarnedPoints);
    PellumUser account = Account(coach);
    // The second game asked for side 1, but the first one's 3 stays. Sides count from 1, so 3 is
    // the last of the three labels.
    EXPECT_EQ(account.WeeklyLiveEventSide, 3);
    // The points earn as many coins, and the goal its reward once.
    const int coins = first->EarnedPoints + second->EarnedPoints + 1000;
    EXPECT_EQ(account.LiveCurrency, coins);

    // The order matters, as the balances build on each other. The featured player costs the
    // promotional 350 and the next one 600, together 950. The refusals after them must take
    // nothing.
    const struct {
        const char* player;
        bool sold;
        int balance;
    } purchases[] = {
        {"EVP_SILAS_GRAVEN", true, coins - 350},
        {"EVP_RUFUS_ABERLY", true, coins - 950},
        {"EVP_ODRIC_VANCE", false, coins - 950},
        {"EVP_RUFUS_ABERLY", false, coins - 950},
    };
    for (const auto& purchase : purchases) {
        const auto bought = Await(Api::BuyEventPlayer(coach.ticket, purchase.player));
        ASSERT_TRUE(bought);
        EXPECT_EQ(bought->success, purchase.sold) << purchase.player;
        if (bought->success)
            EXPECT_EQ(bought->Points, purchase.balance);
        else
            EXPECT_FALSE(bought->message.empty());
        EXPECT_EQ(Account(coach).LiveCurrency, purchase.balance);
    }

    // A failed call and a missing entry both give false, so the check that the coach is listed
    // comes first, before the turn is expected to remove him.
    const auto listed = [&] {
        const auto board = Await(Api::GetLeaderboardData(coach.ticket, "weeklyLiveEventPoints"));
        return board && std::any_of(board->begin(), board->end(),
                                    [&](const PellumUser& entry) { return entry.gamerTag == coach.tag; });
    };
    EXPECT_TRUE(listed());

    // Seven days from a Tuesday noon cross exactly one Monday, so the event's Id grows by exactly
    // one.
    AdvanceClock(7 * kDayMs);
    EXPECT_FALSE(listed()) << "last week's points rank no more";
    const auto next = Await(Api::GetWeeklyLiveEvent(coach.ticket));
    ASSERT_TRUE(next && next->WeeklyLiveEvent);
    EXPECT_EQ(next->WeeklyLiveEvent->Id, event.Id + 1);
    account = Account(coach);
    EXPECT_EQ(account.WeeklyLiveEventPoints, 0);
    EXPECT_TRUE(account.HasNoWeeklyLiveEventSide());
    EXPECT_EQ(account.LiveCurrency, coins - 950);
    const auto fresh = Await(Api::PlayWeeklyLiveEventGame(coach.ticket, 2));
    ASSERT_TRUE(fresh);
    EXPECT_EQ(Account(coach).WeeklyLiveEventSide, 2);
}

// A pick is tried before it is due, then two levels are climbed, then games are refused until a
// valid pick is made.
TEST_P(ModesTest, TheTowerRefusesGamesWhileABonusChoiceIsDue) {
    const Coach coach = Joined("tower", "A1B2C3D");
    const auto tower = Await(Api::GetTowerData(coach.ticket));
    ASSERT_TRUE(tower);
    EXPECT_TRUE(tower->IsEnabled);
    EXPECT_EQ(tower->CurrentLevel.Id, 0);
    EXPECT_EQ(tower->NextLevel.Id, 1);
    EXPECT_FALSE(tower->CurrentLevel.TeamCity.empty());
    const auto early = Await(Api::PickTowerBonus(coach.ticket, 0));
    ASSERT_TRUE(early);
    EXPECT_TRUE(early->Error);
    EXPECT_FALSE(early->success);

    // Two levels climbed make a choice due.
    PellumUser account = Account(coach);
    // At most 28 of the 30 units are spent here, so energy cannot be the reason for the refusal
    // below, nor keep the last game from being played.
    for (int game = 0; game < 28 && !account.hasTowerChoiceToMake; ++game) {
        const auto score = Await(Api::PlayTowerGame(coach.ticket));
        ASSERT_TRUE(score);
        EXPECT_EQ(score->EarnedPoints, score->IsPlayerWin() ? 10 : 0);
        account = Account(coach);
    }
    ASSERT_TRUE(account.hasTowerChoiceToMake);
    EXPECT_EQ(account.towerLevel, 2);
    EXPECT_EQ(account.towerMoney, 200);
    EXPECT_TRUE(Fails(Api::PlayTowerGame(coach.ticket)));

    for (const int refused : {1, 3, -1}) {
        const auto bonus = Await(Api::PickTowerBonus(coach.ticket, refused));
        ASSERT_TRUE(bonus);
        EXPECT_TRUE(bonus->Error) << refused;
        // A refused pick reports -1 for both amounts, which is no balance; the real money is read
        // from the account and is still 200.
        EXPECT_EQ(bonus->TowerMoney, -1);
        EXPECT_EQ(bonus->TowerEnergy, -1);
    }
    EXPECT_EQ(Account(coach).towerMoney, 200);
    const auto bonus = Await(Api::PickTowerBonus(coach.ticket, 0));
    ASSERT_TRUE(bonus);
    EXPECT_TRUE(bonus->success);
    EXPECT_FALSE(bonus->Error);
    EXPECT_EQ(bonus->EnergyBonus, 2);
    EXPECT_EQ(bonus->TowerMoney, 50);
    // account was last read before the pick, so it still holds the energy the bonus is added to.
    // The pick costs 200 - 50 = 150 money.
    EXPECT_EQ(bonus->TowerEnergy, account.towerEnergy + 2);
    EXPECT_FALSE(Account(coach).hasTowerChoiceToMake);
    EXPECT_TRUE(Await(Api::PlayTowerGame(coach.ticket)));
}

// The loop keeps its own count of health and points and compares it with each score, so a wrong
// step shows at the game where it happens.
TEST_P(ModesTest, AnUltimateOpponentIsWornDownToNothingAndANewOneComesAtMidnight) {
    SetClock(kTuesdayNoon);
    const Coach coach = Joined("ultimate", "A1B2C3D");
    const auto team = Await(Api::GetUltimateTeam(coach.ticket));
    ASSERT_TRUE(team && team->success && team->OpponentTeam);
    EXPECT_EQ(team->RemainingHealthPoints, 30);
    EXPECT_EQ(team->TotalHealthPoints, 30);
    EXPECT_FALSE(team->OpponentTeam->City.empty());

    int health = 30;
    int points = 0;
    // The bound of 20 equals the day's ultimate energy, so no game in the loop is refused for want
    // of it.
    for (int game = 0; game < 20 && health > 0; ++game) {
        const auto score = Await(Api::PlayUltimateTeamGame(coach.ticket));
        ASSERT_TRUE(score);
        const int damage = score->homeTeamScore * 4 + (score->IsPlayerWin() ? 10 : 0);
        EXPECT_EQ(score->UltimateTeamPointsEarned, damage);
        // Health stops at zero, but points count the full damage. A 4-5 loss does 16 and leaves
        // 14; a 3-2 win then does 12 + 10 = 22, leaving 0 health and 38 points.
        health = std::max(0, health - damage);
        points += damage;
        EXPECT_EQ(score->RemainingHealthPoints, health);
        EXPECT_EQ(score->UltimateTeamPoints, points);
    }
    ASSERT_EQ(health, 0);
    EXPECT_TRUE(Fails(Api::PlayUltimateTeamGame(coach.ticket))) << "nothing left to wear down";
    EXPECT_EQ(Await(Api::GetUltimateTeam(coach.ticket))->RemainingHealthPoints, 0);
    EXPECT_EQ(Account(coach).UltimateTeamTitles, 1);

    AdvanceClock(kDayMs);
    const auto next = Await(Api::GetUltimateTeam(coach.ticket));
    ASSERT_TRUE(next);
    EXPECT_EQ(next->RemainingHealthPoints, 30);
    // The new day also fills the energy to 20, whatever number of games the first opponent took.
    EXPECT_EQ(next->UltimateTeamEnergy, 20);
    EXPECT_TRUE(Await(Api::PlayUltimateTeamGame(coach.ticket)));
}

INSTANTIATE_TEST_SUITE_P(Stores, ModesTest, StoreNames(), StoreName);

TEST_F(MakerTest, ASagaChargeSpendsOneUnitOnceAndRefusesAtZero) {
    const Coach coach = Joined("saga", "A1B2C3D");
    // Eight charges at once on five units: five are taken, each leaving one fewer.
    std::vector<std::future<std::optional<MpApiResponse>>> charges;
    for (int i = 0; i < 8; ++i)
        charges.push_back(
            std::async(std::launch::async, [&] { return Await(Api::PlaySagaLevel(coach.ticket)); }));
    // Holds what each accepted charge left behind. A multiset keeps duplicates, so two charges
    // that took the same unit would show as one number twice; a set would hide that.
    std::multiset<long long> left;
    int refused = 0;
    for (auto& charge : charges) {
        const auto reply = charge.get();
        ASSERT_TRUE(reply);
        // A charge without energy is still answered, with success false and a message, so the
        // reply is checked before its success.
        if (reply->success)
            left.insert(reply->Points);
        else {
            ++refused;
            EXPECT_FALSE(reply->message.empty());
        }
    }
    EXPECT_EQ(left, (std::multiset<long long>{0, 1, 2, 3, 4}));
    EXPECT_EQ(refused, 3);

    AdvanceClock(kDayMs);
    // A refill to five, after which charges made one at a time leave 4, 3 and 2 in that order.
    for (const long long expected : {4, 3, 2}) {
        const auto reply = Await(Api::PlaySagaLevel(coach.ticket));
        ASSERT_TRUE(reply && reply->success);
        EXPECT_EQ(reply->Points, expected);
    }
    // The account must agree with the last Points a charge reported.
    EXPECT_EQ(Await(Api::GetUserAccount(coach.ticket))->SagaEnergy, 2);
}

} // namespace
} // namespace xb::server::test
