// The soccer player market, its transfer windows and the off-season days it
// runs on. In the franchise-player mode the user runs no club: the market
// writes him no letters and keeps no proposal for him.
#include "franchise/LeagueMarket.h"
#include "franchise/OffseasonShopping.h"
#include "model/IStringProvider.h"
#include "model/ListExtensions.h"
#include "model/Logger.h"
#include "model/RandomExtension.h"
#include "model/TradeOffer.h"
#include "sports/soccer/SoccerDayEngines.h"
#include "sports/soccer/SoccerDayEvents.h"
#include "sports/soccer/SoccerMinorTeam.h"
#include "sports/soccer/SoccerSeason.h"
#include "state/DataContainer.h"
#include "text/BasePostmanEngine.h"
#include "text/IPostmanEngine.h"

#include <algorithm>

namespace xb {
namespace {

// A market is built whenever one is needed, so the game mode is read afresh each time. The
// franchise-player mode switches off the retiring of poor performers and leaves the price limits
// as they are.
LeagueMarket<SoccerSeason> Market(SoccerSeason& season) {
    MarketThresholds thresholds;
    thresholds.bigFreeAgentBuyerMoney = SoccerSeason::BIG_FREE_AGENT_BUYER_MONEY;
    thresholds.bigFreeAgentPrice = SoccerSeason::BIG_FREE_AGENT_PRICE;
    thresholds.poorPerformersRetire = !season.IsFranchisePlayerMode();
    return {season, thresholds};
}

// Both windows include their first and last day.
bool IsTradeOffersDay(int day) {
    return (day >= SoccerSeason::TRADE_OFFERS_FIRST_DAY && day <= SoccerSeason::TRADE_OFFERS_FIRST_END) ||
           (day >= SoccerSeason::TRADE_OFFERS_SECOND_START && day <= SoccerSeason::TRADE_OFFERS_SECOND_END);
}

} // namespace

// A null postman is how the market is told to write no letters; the offers themselves are still
// managed.
void SoccerSeason::ManageContractOffers(const std::string& playerTeamId, IPostmanEngine* postmanEngine) {
    Market(*this).ManageContractOffers(playerTeamId, IsFranchisePlayerMode() ? nullptr : postmanEngine);
}

// The players are handed back because AdvanceOffseason names them in the user's letter. The
// transfer money is reset once the club's contracts have been dealt with.
SoccerTeam::PlayerList SoccerSeason::ExpiredPlayersGoToFreeAgency(SoccerTeam& team) {
    auto newFreeAgents = Market(*this).ExpiredPlayersGoToFreeAgency(team);
    team.ResetTransferMoney();
    return newFreeAgents;
}

void SoccerSeason::addPlayersToFreeAgency(const SoccerTeam::PlayerList& players) {
    Market(*this).addPlayersToFreeAgency(players);
}

void SoccerSeason::SignRemainingBigFreeAgents(const std::string& playerTeamId) {
    Market(*this).SignRemainingBigFreeAgents(playerTeamId);
}

// Splits the day's offers by their second club: those for a computer club go straight to
// AcceptTrade, those for the user's club are kept for him. An exception ends the day's trading and
// is logged, not passed on; nothing here undoes the trades accepted before it.
void SoccerSeason::GenerateTradeOffers(const SoccerDayEngines& day) {
    if (!IsTradeOffersDay(CurrentDay) || IsOffseason || IsPreseason) return;
    try {
        Logger::Log("Creating new trade offers");
        std::vector<std::shared_ptr<TradeOffer>> kept;
        if (day.events)
            for (const auto& offer : day.events->GenerateTradeOffersBetweenTeams(*this, day)) {
                if (offer->secondTeamId != day.userTeamId)
                    day.events->AcceptTrade(*this, day, *offer);
                else if (!IsFranchisePlayerMode())
                    kept.push_back(offer);
            }
        // Passing the limit triggers a cut to a random number from 1 up to the limit, so a crowded
        // day can leave fewer offers than a day just at the limit. The new size is below the old
        // one, so resize adds no null offers, and those at the front survive.
        if (kept.size() > static_cast<std::size_t>(MAX_KEPT_TRADE_OFFERS))
            kept.resize(static_cast<std::size_t>(RandomExtension::NextInt(1, MAX_KEPT_TRADE_OFFERS)));
        const auto userTeam = getTeamById(day.userTeamId);
        // If one of these conditions fails only the letter is dropped; the offers are still saved
        // below.
        if (!kept.empty() && IsAcceptingTradeNotifications && day.mail && day.strings && userTeam) {
            const std::string body = kept.size() == 1 ? day.strings->GetString("trade_one_offer")
                                                      : day.strings->GetString("trade_several_offers",
                                                                               std::to_string(kept.size()));
            day.mail->SendGenericMessage(day.strings->GetString("trade_inbox_sender", userTeam->City),
                                         day.strings->GetString("trade_offers"), body, BasePostmanEngine::TRADES_TAG,
                                         false);
        }
        DataContainer::Instance().saveTradeOffers(kept);
    } catch (const std::exception& e) {
        Logger::LogException(e);
    }
}

// An unknown club id does nothing. The turn reads OffseasonDay but does not move it on;
// AdvanceOffseason does that.
void SoccerSeason::TakeComputerOffseasonTurns(const std::string& teamId) {
    const auto team = getTeamById(teamId);
    if (!team || IsFranchisePlayerMode()) return;
    // Signings change the club and the free agents.
    Touch();
    OffseasonShopping::TakeComputerTurns(*team, GetFreeAgentsTeam()->ListPlayers, FREE_AGENT_SEEKER_MAX_PLAYERS,
                                         OffseasonDay);
}

// Plays one off-season day: clubs short of players court free agents, contract offers are managed,
// then the day counter moves. In the franchise-player mode the user's club courts free agents like
// the others, since he does not run it.
void SoccerSeason::AdvanceOffseason(const std::string& playerTeamId, SoccerMinorTeam* minorTeam,
                                    IPostmanEngine* postmanEngine) {
    Logger::Log("Advancing offseason");
    const bool isFranchisePlayerMode = IsFranchisePlayerMode();
    for (const auto& team : ListTeams)
        if (isFranchisePlayerMode || team->Id != playerTeamId)
            OffseasonShopping::CourtFreeAgentsIfShort(*team, GetFreeAgentsTeam()->ListPlayers,
                                                      FREE_AGENT_SEEKER_MAX_PLAYERS, OffseasonDay);
    auto market = Market(*this);
    IPostmanEngine* letters = isFranchisePlayerMode ? nullptr : postmanEngine;
    market.ManageContractOffers(playerTeamId, letters);
    // The counter moves before the early return, so the loop in EndOffseason comes to an end. The
    // test uses the day just played: with an expiry day of 5, contracts would run out in the call
    // that takes the counter from 5 to 6.
    const int dayBefore = OffseasonDay++;
    if (dayBefore != CONTRACT_EXPIRY_OFFSEASON_DAY) return;

    for (const auto& team : ListTeams) {
        const auto newFreeAgents = ExpiredPlayersGoToFreeAgency(*team);
        if (team->Id == playerTeamId && letters)
            letters->SendNewFreeAgentsMessage(*team, {newFreeAgents.begin(), newFreeAgents.end()});
    }
    if (isFranchisePlayerMode || !letters) return;
    // The youth team's contracts run on: the user learns that nobody left it.
    if (const auto userTeam = getTeamById(playerTeamId); minorTeam && userTeam) {
        letters->SendNewFreeAgentsMessage(*userTeam, {});
        letters->SendFreeAgencyOpeningMessage({});
    }
    // Read after every club's expiries. The headliners are a copy, so sorting and shuffling leave
    // the pool's own order alone.
    const auto& pool = GetFreeAgentsTeam();
    IPostmanEngine::PlayerList headliners(pool->ListPlayers.begin(), pool->ListPlayers.end());
    std::stable_sort(headliners.begin(), headliners.end(),
                     [](const auto& a, const auto& b) { return a->GetPlayerRating() > b->GetPlayerRating(); });
    // The cut must follow the sort to keep the best rated, and the shuffle must follow the cut.
    // Without the minimum, a small pool would be padded with null players.
    headliners.resize(std::min(headliners.size(), FREE_AGENCY_HEADLINERS));
    ListExtensions::Shuffle(headliners);
    letters->SendFreeAgencyOpeningMessage(headliners);
}

// Plays out the days that are left, so ending early does not skip the contract expiry. Big free
// agents are signed before the empty spots are filled, while the clubs may still have room.
void SoccerSeason::EndOffseason(const std::string& playerTeamId, SoccerMinorTeam* minorTeam,
                                IPostmanEngine* postmanEngine) {
    while (OffseasonDay < OFFSEASON_DAYS)
        AdvanceOffseason(playerTeamId, minorTeam, postmanEngine);
    SignRemainingBigFreeAgents(playerTeamId);
    const auto& lastNames = DataContainer::Instance().GetListLastNames();
    for (const auto& team : ListTeams)
        team->FillEmptyPlayerSpots(lastNames);
    // The counters and the flag are reset first, so spring training starts from the new season's
    // state.
    OffseasonDay = 0;
    IsOffseason = false;
    CurrentDay = 0;
    StartSpringTraining(playerTeamId, postmanEngine);
}

} // namespace xb
