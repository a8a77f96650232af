// The soccer market on a generated league: the franchise-player mode's
// silences and pool, the transfer budget's reset at expiry, the soccer
// thresholds of the last sweep, the proposals' days and the off-season's
// letters beside a youth team.

#include "model/SportsContract.h"
#include "model/TradeOffer.h"
#include "sports/soccer/SoccerDayEvents.h"
#include "sports/soccer/SoccerMinorTeam.h"
#include "sports/SoccerLeagueSlot.h"
#include "sports/SoccerTestPlayers.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

namespace xb {
namespace {

// A player whose price is set by the test.
class PricedSoccerPlayer : public SoccerPlayer {
public:
    // The price is also the Id, so two players with the same price would count as the same man
    // wherever rosters and pools are searched by Id.
    explicit PricedSoccerPlayer(int price) : price(price) {
        Id = "priced " + std::to_string(price);
        Name = Id;
        Position = PositionType::Middle;
        ShootingRating = PassingRating = TechnicityRating = DefenseRating = GoalkeeperRating = 60;
    }
    // Replaces the price worked out from the player, so ratings and age have no say in the price
    // thresholds under test.
    int GetPlayerPrice() const override { return price; }
    int price;
};

// Proposals that all go to the user's club, and the days they were asked for.
class ProposalsToTheUser : public SoccerDayEvents {
public:
    explicit ProposalsToTheUser(std::string userTeamId) : userTeamId(std::move(userTeamId)) {}
    std::vector<std::shared_ptr<TradeOffer>> GenerateTradeOffersBetweenTeams(SoccerSeason& season,
                                                                             const SoccerDayEngines&) override {
        // The day is recorded before anything is returned, so days lists each request even if the
        // season later drops the offer.
        days.push_back(season.CurrentDay);
        // Each call builds a fresh offer of 1.0 that asks for no players, with the user's club as
        // the second team.
        return {std::make_shared<TradeOffer>("someone", userTeamId, 1.0, std::vector<std::string>{})};
    }
    std::string userTeamId;
    std::vector<int> days;
};

class SoccerSeasonMarketTest : public test::SoccerLeagueSlot {
protected:
    SoccerSeasonMarketTest() : SoccerLeagueSlot(1111) {}

    void SetFranchisePlayerMode(bool isOn) { season->SeasonConfig->IsMyFranchisePlayerMode = isOn; }
    // Matches by Id rather than by pointer, so the answer does not depend on which object the pool
    // holds.
    bool InPool(const SportsPlayer& player) {
        const auto& pool = season->GetFreeAgentsTeam()->ListPlayers;
        return std::any_of(pool.begin(), pool.end(), [&](const auto& p) { return p->Id == player.Id; });
    }
};

// Both passes run on the same league, so what the first one signs and releases is still there in
// the second. The players of the two passes therefore carry different Ids.
TEST_F(SoccerSeasonMarketTest, TheFranchisePlayerModeWritesNoContractLetterAndKeepsPoorPerformersInThePool) {
    Club(0).SetTeamMoney(1000);
    for (const bool isFranchisePlayerMode : {false, true}) {
        SCOPED_TRACE(isFranchisePlayerMode ? "franchise-player mode" : "coach mode");
        SetFranchisePlayerMode(isFranchisePlayerMode);
        // Without this the letter from the coach-mode pass would be counted again in the
        // franchise-player pass.
        inbox->letters.clear();
        // The prices 5 and 4 give the Ids "priced 5" and "priced 4". With one shared Id, the
        // lookup after the second signing would find the man signed in the first pass.
        const auto signing = std::make_shared<PricedSoccerPlayer>(isFranchisePlayerMode ? 4 : 5);
        season->GetFreeAgentsTeam()->AddNewPlayer(signing, false);
        signing->ListOfferedContract = {std::make_shared<SportsContract>(
            2, 6.0, false, false, Club(0).Id, SportsContract::DEFAULT_FAN_FACTOR)};
        season->ManageContractOffers(Club(0).Id, inbox.get());
        EXPECT_TRUE(Club(0).GetSoccerPlayerById(signing->Id));
        // The signing goes through in both modes and only the letter differs, so a missing letter
        // cannot be put down to a failed signing.
        EXPECT_EQ(inbox->letters.size(), isFranchisePlayerMode ? 0u : 1u);

        const auto poor = test::SoccerRatedAt(SoccerPlayer::PositionType::Middle, 20,
                                              isFranchisePlayerMode ? "poor in franchise" : "poor");
        poor->CurrentContract = std::make_shared<SportsContract>(1, 1.0, false, false);
        Club(1).AddNewPlayer(poor, false);
        // A balance other than zero, so that the reset to 0.0 checked below is a visible change.
        Club(1).MoneyPayrollToTransferBalance = 3.0;
        season->ExpiredPlayersGoToFreeAgency(Club(1));
        EXPECT_FALSE(Club(1).GetSoccerPlayerById(poor->Id));
        // The club loses him in both modes. In coach mode a player rated 20 is not in the pool
        // either, while in franchise-player mode he stays there to be signed.
        EXPECT_EQ(InPool(*poor), isFranchisePlayerMode);
        EXPECT_DOUBLE_EQ(Club(1).MoneyPayrollToTransferBalance, 0.0);
    }
}

// The cases share one league and run in order: the first really takes a midfielder away from
// Club(1), and the later ones start from that smaller roster.
TEST_F(SoccerSeasonMarketTest, ASigningMovesThePlayerOffHisClubUnlessHisLineWouldFallShort) {
    // Room is counted above the payroll, so the courting club can afford the 20.0 offers and a
    // refusal must come from something other than money.
    Club(2).SetTeamMoney(Club(2).currentPayroll() + 1000);
    const auto offerFrom = [](const std::string& teamId) {
        return std::make_shared<SportsContract>(2, 20.0, false, false, teamId, SportsContract::DEFAULT_FAN_FACTOR);
    };
    // Both lists are taken before any move, so front and back remain two different midfielders
    // after the first has left. With at least four of them, one can go and three still remain.
    const auto midfielders = Club(1).GetListPlayersAtPosition(SoccerPlayer::PositionType::Middle);
    const auto keepers = Club(1).GetListPlayersAtPosition(SoccerPlayer::PositionType::Goalkeeper);
    ASSERT_GT(midfielders.size(), 3u);
    // Two keepers are exactly the minimum, which is why the keeper's move must fail.
    ASSERT_EQ(keepers.size(), 2u);
    struct Case {
        std::shared_ptr<SoccerPlayer> player;
        std::string fromTeamId;
        bool moves;
    };
    for (const Case& c : {Case{midfielders.front(), Club(2).Id, true}, Case{keepers.front(), Club(2).Id, false},
                          Case{midfielders.back(), "no such club", false}}) {
        SCOPED_TRACE(c.player->Name + " courted by " + c.fromTeamId);
        // Ends his present contract, so the offer set on the next line is the only one he has.
        c.player->CurrentContract.reset();
        c.player->ListOfferedContract = {offerFrom(c.fromTeamId)};
        season->ManageContractOffers(Club(0).Id, nullptr);
        EXPECT_EQ(Club(1).GetSoccerPlayerById(c.player->Id) == nullptr, c.moves);
        EXPECT_EQ(Club(2).GetSoccerPlayerById(c.player->Id) != nullptr, c.moves);
        // Offers are cleared even when the move is refused or the club does not exist, so a dead
        // offer cannot come up again in a later round.
        EXPECT_TRUE(c.player->ListOfferedContract.empty());
        EXPECT_TRUE(Club(1).MeetsPositionMinima());
    }
}

// Only Club(1) can buy: the others have 4.0 of room, below the five a buyer needs, and Club(0) is
// rich but is the user's club named in the call. The player priced 12 is placed and the one priced
// 9 stays in the pool.
TEST_F(SoccerSeasonMarketTest, TheLastSweepPlacesPlayersFromPriceTenWithBuyersFromFive) {
    // This loop has to come before the two lines that follow, since it would overwrite the special
    // sums of Club(0) and Club(1).
    for (const auto& team : season->ListTeams)
        team->SetTeamMoney(team->currentPayroll() + 4.0);
    Club(0).SetTeamMoney(Club(0).currentPayroll() + 100);
    Club(1).SetTeamMoney(Club(1).currentPayroll() + 6.0);
    auto& pool = *season->GetFreeAgentsTeam();
    // Generated free agents are removed, otherwise one of them could use up Club(1)'s room or
    // remain in the pool and spoil the exact comparison at the end.
    pool.ListPlayers.clear();
    const auto big = std::make_shared<PricedSoccerPlayer>(12);
    const auto modest = std::make_shared<PricedSoccerPlayer>(9);
    pool.AddNewPlayer(big, false);
    pool.AddNewPlayer(modest, false);
    season->SignRemainingBigFreeAgents(Club(0).Id);
    ASSERT_TRUE(Club(1).GetSoccerPlayerById(big->Id));
    ASSERT_TRUE(big->CurrentContract);
    // The wage is the buyer's whole room of 6.0, not the player's price of 12. The tolerance
    // absorbs the rounding from adding 6.0 to the payroll and taking the payroll off again.
    EXPECT_NEAR(big->CurrentContract->money, 6.0, 1e-9);
    EXPECT_EQ(big->CurrentContract->duration, 1);
    EXPECT_EQ(pool.ListPlayers, SoccerTeam::PlayerList{modest});
}

TEST_F(SoccerSeasonMarketTest, ProposalsComeInsideTheWindowsAndNoneIsKeptForAFranchisePlayer) {
    ProposalsToTheUser events(Club(0).Id);
    day.events = &events;
    // The day is set first because AreTradesOpen reads the season's state. Of the seven days only
    // 3 and 20 may reach the generator. Days 0, 6, 7, 8 and 24 must be stopped, either by
    // AreTradesOpen or inside GenerateTradeOffers.
    for (const int currentDay : {0, 3, 6, 7, 8, 20, 24})
        if (season->CurrentDay = currentDay; season->AreTradesOpen()) season->GenerateTradeOffers(day);
    EXPECT_EQ(events.days, (std::vector<int>{3, 20}));
    // Proposals were made on two days but one is held, so they do not pile up from day to day.
    EXPECT_EQ(hub.getListTradeOffers().size(), 1u);

    SetFranchisePlayerMode(true);
    season->CurrentDay = 21;
    // Called without asking AreTradesOpen, so the mode alone has to keep the list empty. The offer
    // still held from day 20 must go too.
    season->GenerateTradeOffers(day);
    EXPECT_TRUE(hub.getListTradeOffers().empty());
}

TEST_F(SoccerSeasonMarketTest, TheExpiryDayWritesTheYouthTeamsEmptyLettersOutsideTheFranchisePlayerMode) {
    SoccerMinorTeam youth;
    season->RestartSeason();
    season->StartOffseason(Club(0).Id, nullptr);
    // Jumps straight to the expiry day instead of advancing through the days before it.
    season->OffseasonDay = SoccerSeason::CONTRACT_EXPIRY_OFFSEASON_DAY;
    season->AdvanceOffseason(Club(0).Id, &youth, inbox.get());
    // The indexes below subtract from an unsigned size. With fewer than three letters they would
    // wrap round to a huge index, so the test has to stop here.
    ASSERT_GE(inbox->letters.size(), 3u);
    // Letters are read from the end because others may be written before these three on the same
    // day.
    EXPECT_EQ(inbox->letters[inbox->letters.size() - 3], "new free agents 0");
    EXPECT_EQ(inbox->letters[inbox->letters.size() - 2], "free agency 0");
    const auto poolSize = season->GetFreeAgentsTeam()->ListPlayers.size();
    // The last letter names at most five players: a pool of 3 gives "free agency 3" and a pool of
    // 40 gives "free agency 5". The pool is measured after the advance, so players released that
    // day count.
    EXPECT_EQ(inbox->letters.back(), "free agency " + std::to_string(std::min<std::size_t>(5, poolSize)));

    inbox->letters.clear();
    SetFranchisePlayerMode(true);
    // The day is set again so that the second advance meets the expiry day, whatever the first one
    // left in OffseasonDay.
    season->OffseasonDay = SoccerSeason::CONTRACT_EXPIRY_OFFSEASON_DAY;
    season->AdvanceOffseason(Club(0).Id, &youth, inbox.get());
    EXPECT_TRUE(inbox->letters.empty());
}

} // namespace
} // namespace xb
