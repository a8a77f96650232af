// The hockey player market: a free agent bargaining over his offers or
// signing, an offer its club cannot pay or from no club at all, a signing
// that moves a player off his club without breaking its minima, the expiry
// of contracts into the pool and the last sweep of the big free agents.

#include "model/SportsContract.h"
#include "sports/HockeySlot.h"
#include "sports/hockey/HockeySeason.h"
#include "support/ControllerFakes.h"

#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

namespace xb {
namespace {

// A player of a set price; his trade price is the same below the top level.
class PricedHockeyPlayer : public HockeyPlayer {
public:
    // In the initializer the outer price is the member and the inner one the parameter. Level 1
    // keeps the player below the top level, where the trade price would differ.
    PricedHockeyPlayer(int price, int position) : price(price) {
        PreferedPosition = position;
        PlayerLevel = 1;
    }
    // Takes ratings and titles out of the price, so a test can place an offer exactly above or
    // below it.
    int GetPlayerPrice() const override { return price; }
    int price;
};

// Turns the two contract letters into short log lines, so a test can compare the whole log and
// notice a letter too many as well as one missing.
class ContractLetters : public test::RecordingPostman {
public:
    explicit ContractLetters(test::CallLog& log) : RecordingPostman(log, nullptr, nullptr) {}
    void SendContractOfferRefusal(const SportsPlayer&, const std::string&, const SportsTeam&,
                                  const SportsContract& offer, const SportsContract*, const SportsTeam*,
                                  bool isNegociating) override {
        // The money is cut to a whole number, so offers in these tests should differ by at least
        // one unit to be told apart in the log.
        log.Add("refused " + std::to_string(static_cast<int>(offer.money)) +
                (isNegociating ? " negotiating" : ""));
    }
    void SendContractOfferAcceptation(const SportsPlayer& player, const std::string&, const SportsTeam& team,
                                      const SportsContract&) override {
        log.Add("signed " + player.Id + " with " + team.Id);
    }
};

class HockeyMarketTest : public test::HockeySlot {
protected:
    // Builds four clubs and a separate pool. Only "full" gets a generated roster; the others start
    // empty, so a player found on them later was put there by the test.
    HockeyMarketTest() : HockeySlot(110) {
        for (const char* id : {"user", "rich", "poor", "full"}) {
            auto team = std::make_shared<HockeyTeam>(id, id, "#202020");
            // The Id is overwritten with the short name, because offers and getTeamById refer to
            // clubs by it.
            team->Id = id;
            team->SetTeamMoney(40);
            season.AddNewTeam(team);
        }
        // The pool is a team of its own, set on the season directly and not added among its clubs.
        season.freeAgentsTeam = std::make_shared<HockeyTeam>(SportsTeam::FREE_AGENTS_NAME,
                                                             SportsTeam::FREE_AGENTS_NAME, "#b0120a");
        Team("full").GenerateTeam(hub.GetListLastNames(), nullptr);
    }

    // There is no check for an unknown id, so this is for the four clubs of the constructor and
    // not for a made-up one such as "gone".
    HockeyTeam& Team(const std::string& id) { return *season.getTeamById(id); }
    HockeyTeam& Pool() { return *season.freeAgentsTeam; }
    // Every offer runs two years. That sets it apart from the one-year deal a late signing gives.
    static std::shared_ptr<SportsContract> Offer(const std::string& teamId, double money) {
        return std::make_shared<SportsContract>(2, money, false, false, teamId,
                                                SportsContract::DEFAULT_FAN_FACTOR);
    }
    // Returns the same object the pool holds, so a test can set offers on it and watch it move.
    std::shared_ptr<PricedHockeyPlayer> FreeAgent(int price, int position = HockeyPlayer::POSITION_CENTER) {
        auto player = std::make_shared<PricedHockeyPlayer>(price, position);
        Pool().AddNewPlayer(player, false);
        return player;
    }
    static bool OnRoster(const HockeyTeam& team, const SportsPlayer& player) {
        return team.GetHockeyPlayerById(player.Id) != nullptr;
    }

    // The log must stand before the letters, which are built on it.
    HockeySeason season;
    test::CallLog log;
    ContractLetters letters{log};
};

TEST_F(HockeyMarketTest, AFreeAgentBargainsOverTwoGoodOffersUntilLateInTheOffseason) {
    // Day 5 and day 31 give the same two offers different ends: early on the player waits for
    // more, late he signs.
    season.IsOffseason = true;
    season.OffseasonDay = 5;
    const auto player = FreeAgent(10);
    // Kept in a variable because the checks compare pointers: this very offer must stay on the
    // list and later become the contract.
    const auto best = Offer("rich", 15);
    player->ListOfferedContract = {best, Offer("user", 12)};

    season.ManageContractOffers("user", &letters);
    EXPECT_EQ(player->ListOfferedContract, std::vector<std::shared_ptr<SportsContract>>{best});
    // Both offers beat his price of 10, but he now asks 16, more than the 15 already on the table.
    EXPECT_DOUBLE_EQ(player->MinAskedPriceForContract, 16.0);
    EXPECT_EQ(log.Calls(), std::vector<std::string>{"refused 12 negotiating"});
    EXPECT_TRUE(OnRoster(Pool(), *player));

    log.Clear();
    season.OffseasonDay = 31;
    // The first pass dropped the offer of 12, so both are put back to make the day the difference
    // that counts.
    player->ListOfferedContract = {best, Offer("user", 12)};
    season.ManageContractOffers("user", &letters);
    // The comparison is with the whole log, so it also shows that a signing with another club than
    // the user's writes no "signed" letter.
    EXPECT_EQ(log.Calls(), std::vector<std::string>{"refused 12"});
    EXPECT_TRUE(OnRoster(Team("rich"), *player));
    EXPECT_FALSE(OnRoster(Pool(), *player));
    EXPECT_EQ(player->CurrentContract, best);
}

TEST_F(HockeyMarketTest, AnOfferItsClubCannotPayOrFromNoClubIsDroppedAndTheRestKept) {
    // The offer of 20 is well above the player's price of 10 and fails only on the club's 15. The
    // offer of 5 can be paid but is below his price, so it neither signs him nor is dropped.
    Team("poor").SetTeamMoney(15);
    const auto player = FreeAgent(10);
    const auto small = Offer("rich", 5);
    player->ListOfferedContract = {Offer("poor", 20), small};
    season.ManageContractOffers("user", &letters);
    EXPECT_EQ(player->ListOfferedContract, std::vector<std::shared_ptr<SportsContract>>{small});
    EXPECT_TRUE(OnRoster(Pool(), *player));
    EXPECT_FALSE(player->CurrentContract);

    // No club has this id. The offer must go without a club being looked into, and the player must
    // stay in the pool.
    player->ListOfferedContract = {Offer("gone", 20)};
    season.ManageContractOffers("user", &letters);
    EXPECT_TRUE(player->ListOfferedContract.empty());
    EXPECT_TRUE(OnRoster(Pool(), *player));
}

TEST_F(HockeyMarketTest, ASigningMovesThePlayerOffHisClubUnlessItWouldFallShort) {
    auto& full = Team("full");
    // A copy of the shared pointer, which keeps the player alive and in reach once his club has
    // given him up.
    const auto forward = full.GetOffensePlayers().front();
    forward->CurrentContract.reset();
    // An offer far above his price, so that price plays no part in whether he moves.
    forward->ListOfferedContract = {Offer("rich", 1000)};
    // Enough for the forward's 1000 and as much again for the goalie, which leaves the roster
    // minimum as the reason the second move fails.
    Team("rich").SetTeamMoney(2000);
    season.ManageContractOffers("user", &letters);
    EXPECT_TRUE(OnRoster(Team("rich"), *forward));
    EXPECT_FALSE(OnRoster(full, *forward));

    const auto goalies = full.GetGoaliePlayers();
    // Two goalies are the minimum, so the loss of either would leave the club short.
    ASSERT_EQ(goalies.size(), 2u);
    goalies.front()->CurrentContract.reset();
    goalies.front()->ListOfferedContract = {Offer("rich", 1000)};
    season.ManageContractOffers("user", &letters);
    EXPECT_TRUE(OnRoster(full, *goalies.front()));
    EXPECT_FALSE(OnRoster(Team("rich"), *goalies.front()));
    // The blocked offer is removed and not left to be tried again at the next call.
    EXPECT_TRUE(goalies.front()->ListOfferedContract.empty());
}

TEST_F(HockeyMarketTest, ExpiredContractsJoinThePoolDearestFirst) {
    // Already in the pool before the others arrive, to show that the newcomer is put in by price
    // and not at the end.
    const auto cheap = FreeAgent(3);
    auto& club = Team("poor");
    const auto leaving = std::make_shared<PricedHockeyPlayer>(12, HockeyPlayer::POSITION_DEFENSE);
    // His contract ends like the other's, but at a price of 1 he is found neither among the new
    // free agents nor in the pool nor at his club.
    const auto retiring = std::make_shared<PricedHockeyPlayer>(1, HockeyPlayer::POSITION_DEFENSE);
    const auto staying = std::make_shared<PricedHockeyPlayer>(8, HockeyPlayer::POSITION_DEFENSE);
    // A contract of one year ends at this call, while one of two years keeps its player at the
    // club.
    for (const auto& [player, years] :
         {std::pair{leaving, 1}, std::pair{retiring, 1}, std::pair{staying, 2}}) {
        player->CurrentContract = std::make_shared<SportsContract>(years, 1.0, false, false);
        club.AddNewPlayer(player, false);
    }
    const auto newFreeAgents = season.ExpiredPlayersGoToFreeAgency(club);
    EXPECT_EQ(newFreeAgents, HockeyTeam::PlayerList{leaving});
    EXPECT_EQ(club.ListPlayers, HockeyTeam::PlayerList{staying});
    // At 12 the newcomer goes ahead of the 3 who was there first.
    EXPECT_EQ(Pool().ListPlayers, (HockeyTeam::PlayerList{leaving, cheap}));
    EXPECT_EQ(leaving->LastTeamId, "poor");
}

TEST_F(HockeyMarketTest, TheRichestComputerClubTakesTheLastBigFreeAgentForAYear) {
    // The user's club has the most money and must still be passed over. Both "rich" with 30 and
    // "poor" with 25 could pay 20, so the choice falls on the larger purse.
    Team("user").SetTeamMoney(100);
    Team("rich").SetTeamMoney(30);
    Team("poor").SetTeamMoney(25);
    Team("full").SetTeamMoney(0);
    // The two prices stand on either side of what counts as big: 20 is signed and 17 stays in the
    // pool.
    const auto big = FreeAgent(20);
    const auto modest = FreeAgent(17);
    season.SignRemainingBigFreeAgents("user");
    EXPECT_TRUE(OnRoster(Team("rich"), *big));
    ASSERT_TRUE(big->CurrentContract);
    // He gets exactly his price, with no offer having been made to him.
    EXPECT_DOUBLE_EQ(big->CurrentContract->money, 20.0);
    EXPECT_EQ(big->CurrentContract->duration, 1);
    EXPECT_EQ(Pool().ListPlayers, HockeyTeam::PlayerList{modest});
    EXPECT_TRUE(Team("poor").ListPlayers.empty());
}

TEST_F(HockeyMarketTest, OnlyAComputerClubOfElevenPlayersOrFewerCourtsTheFreeAgents) {
    season.IsOffseason = true;
    // The sizes 11 and 12 lie on either side of the limit, and the money set below is the same for
    // both, so the roster size alone sets them apart.
    for (const auto& [id, size] : {std::pair<std::string, std::size_t>{"rich", 11}, {"poor", 12}}) {
        auto& club = Team(id);
        club.SetTeamMoney(200);
        for (std::size_t i = 0; i < size; ++i)
            club.AddNewPlayer(std::make_shared<PricedHockeyPlayer>(1, HockeyPlayer::POSITION_DEFENSE), false);
    }
    // Three players at each of the five positions, 15 in all, so a club finds someone whatever
    // position it lacks.
    for (int position = 0; position < 5; ++position)
        for (int i = 0; i < 3; ++i) FreeAgent(5, position);
    // Counts one club's offers across the pool. A player who has signed is no longer there, and
    // his offers are not counted.
    const auto courted = [this](const std::string& teamId) {
        std::size_t offers = 0;
        for (const auto& player : Pool().ListPlayers)
            for (const auto& offer : player->ListOfferedContract) offers += offer->teamId == teamId;
        return offers;
    };
    season.AdvanceOffseason("user", nullptr, &letters);
    // An offer may already have led to a signing within the same call, so a roster grown past 11
    // is accepted as proof too.
    EXPECT_TRUE(courted("rich") > 0 || Team("rich").ListPlayers.size() > 11u);
    EXPECT_EQ(courted("poor"), 0u);
    EXPECT_EQ(Team("poor").ListPlayers.size(), 12u);
}

} // namespace
} // namespace xb
