// The hockey player market and the off-season days it runs on.
#include "franchise/LeagueMarket.h"
#include "franchise/OffseasonShopping.h"
#include "model/IStringProvider.h"
#include "model/ListExtensions.h"
#include "model/Logger.h"
#include "model/RandomExtension.h"
#include "model/TradeOffer.h"
#include "sports/hockey/HockeyDayEngines.h"
#include "sports/hockey/HockeyDayEvents.h"
#include "sports/hockey/HockeyMinorTeam.h"
#include "sports/hockey/HockeySeason.h"
#include "state/DataContainer.h"
#include "text/BasePostmanEngine.h"
#include "text/IPostmanEngine.h"

#include <algorithm>

namespace xb {
namespace {

// Built anew for each use with default thresholds, so the methods below share their state through
// the season alone.
LeagueMarket<HockeySeason> Market(HockeySeason& season) {
    return {season, MarketThresholds{}};
}

} // namespace

void HockeySeason::ManageContractOffers(const std::string& playerTeamId, IPostmanEngine* postmanEngine) {
    Market(*this).ManageContractOffers(playerTeamId, postmanEngine);
}

HockeyTeam::PlayerList HockeySeason::ExpiredPlayersGoToFreeAgency(HockeyTeam& team) {
    return Market(*this).ExpiredPlayersGoToFreeAgency(team);
}

void HockeySeason::addPlayersToFreeAgency(const HockeyTeam::PlayerList& players) {
    Market(*this).addPlayersToFreeAgency(players);
}

void HockeySeason::SignRemainingBigFreeAgents(const std::string& playerTeamId) {
    Market(*this).SignRemainingBigFreeAgents(playerTeamId);
}

void HockeySeason::GenerateTradeOffers(const HockeyDayEngines& day) {
    // Day 0 is ruled out separately because 0 is divisible by any step and would pass the test for
    // the weekday.
    if (CurrentDay < 1 || CurrentDay % TRADE_OFFERS_EVERY_DAYS != 0 || IsOffseason || IsPreseason) return;
    try {
        Logger::Log("Creating new trade offers");
        std::vector<std::shared_ptr<TradeOffer>> kept;
        if (day.events)
            for (const auto& offer : day.events->GenerateTradeOffersBetweenTeams(*this, day)) {
                // Offers made to the user wait for his answer; those between computer clubs are
                // carried out at once.
                if (offer->secondTeamId == day.userTeamId)
                    kept.push_back(offer);
                else
                    day.events->AcceptTrade(*this, *offer);
            }
        // Too many offers are cut to a random number from 1 up to at most the limit, and the
        // earliest ones in the list stay.
        if (kept.size() > static_cast<std::size_t>(MAX_KEPT_TRADE_OFFERS))
            kept.resize(static_cast<std::size_t>(RandomExtension::NextInt(1, MAX_KEPT_TRADE_OFFERS)));
        const auto userTeam = getTeamById(day.userTeamId);
        // The letter needs the user's consent to trade notifications as well as mail, strings and
        // a club. The offers are saved below whether or not it is sent.
        if (!kept.empty() && IsAcceptingTradeNotifications && day.mail && day.strings && userTeam) {
            const std::string body = kept.size() == 1 ? day.strings->GetString("trade_one_offer")
                                                      : day.strings->GetString("trade_several_offers",
                                                                               std::to_string(kept.size()));
            day.mail->SendGenericMessage(day.strings->GetString("trade_inbox_sender", userTeam->City),
                                         day.strings->GetString("trade_offers"), body,
                                         BasePostmanEngine::TRADES_TAG, false);
        }
        // An empty list is saved as well, so offers from an earlier round don't linger.
        DataContainer::Instance().saveTradeOffers(kept);
    } catch (const std::exception& e) {
        // A failure is logged and the day goes on. Trades between computer clubs accepted before
        // it stay in force.
        Logger::LogException(e);
    }
}

void HockeySeason::TakeComputerOffseasonTurns(const std::string& teamId) {
    // Signings change the club and the free agents.
    Touch();
    if (const auto team = getTeamById(teamId))
        OffseasonShopping::TakeComputerTurns(*team, GetFreeAgentsTeam()->ListPlayers, FREE_AGENT_SEEKER_MAX_PLAYERS,
                                             OffseasonDay);
}

// Plays one off-season day: computer clubs short of players court free agents, contract offers are
// handled, the day counter goes up, and on the expiry day contracts run out and free agency opens.
// Players who expire today join the pool after the courting, so clubs can first court them on the
// next day.
void HockeySeason::AdvanceOffseason(const std::string& playerTeamId, HockeyMinorTeam* minorTeam,
                                    IPostmanEngine* postmanEngine) {
    Logger::Log("Advancing offseason");
    for (const auto& team : ListTeams)
        if (team->Id != playerTeamId)
            OffseasonShopping::CourtFreeAgentsIfShort(*team, GetFreeAgentsTeam()->ListPlayers,
                                                      FREE_AGENT_SEEKER_MAX_PLAYERS, OffseasonDay);
    auto market = Market(*this);
    market.ManageContractOffers(playerTeamId, postmanEngine);
    // The counter goes up before the early return, so each call moves exactly one day on. Starting
    // from day 3, dayBefore is 3 and the season stands at 4, which lets the expiry block run once
    // per off-season.
    const int dayBefore = OffseasonDay++;
    if (dayBefore != CONTRACT_EXPIRY_OFFSEASON_DAY) return;

    for (const auto& team : ListTeams) {
        const auto newFreeAgents = market.ExpiredPlayersGoToFreeAgency(*team);
        if (team->Id == playerTeamId && postmanEngine)
            postmanEngine->SendNewFreeAgentsMessage(*team, {newFreeAgents.begin(), newFreeAgents.end()});
    }
    const auto userTeam = getTeamById(playerTeamId);
    if (minorTeam && userTeam) {
        HockeyTeam::PlayerList fromMinorTeam;
        // The farm team's players are passed as a separate list, which stays whole while players
        // leave the team's own. Those who left are gathered in fromMinorTeam for the letter.
        market.ExpiredPlayersInListGoToFreeAgency(
            *minorTeam, playerTeamId, HockeyTeam::PlayerList(minorTeam->ListPlayers), fromMinorTeam);
        if (postmanEngine) {
            postmanEngine->SendNewFreeAgentsMessage(*userTeam, {fromMinorTeam.begin(), fromMinorTeam.end()});
            postmanEngine->SendFreeAgencyOpeningMessage({});
        }
    }
    const auto& pool = GetFreeAgentsTeam();
    // The sorting and shuffling below work on a copy, so the order of the free agent pool doesn't
    // change.
    IPostmanEngine::PlayerList headliners(pool->ListPlayers.begin(), pool->ListPlayers.end());
    std::stable_sort(headliners.begin(), headliners.end(), [](const auto& a, const auto& b) {
        return a->GetPlayerRating() > b->GetPlayerRating();
    });
    // Without the minimum, a pool smaller than the headliner count would be padded with null
    // players.
    headliners.resize(std::min(headliners.size(), FREE_AGENCY_HEADLINERS));
    // Shuffled only after the cut, so the best players are chosen but their ranking isn't given
    // away by the order.
    ListExtensions::Shuffle(headliners);
    if (postmanEngine) postmanEngine->SendFreeAgencyOpeningMessage(headliners);
}

void HockeySeason::EndOffseason(const std::string& playerTeamId, HockeyMinorTeam* minorTeam,
                                IPostmanEngine* postmanEngine) {
    // Each call raises OffseasonDay by one, which ends the loop. Days the user skips are played in
    // full: from day 2 of 10, eight more run, with the contract expiry if it is still ahead.
    while (OffseasonDay < OFFSEASON_DAYS)
        AdvanceOffseason(playerTeamId, minorTeam, postmanEngine);
    // The big free agents are signed before the empty spots are filled, while the clubs still have
    // room for them.
    SignRemainingBigFreeAgents(playerTeamId);
    const auto& lastNames = DataContainer::Instance().GetListLastNames();
    for (const auto& team : ListTeams)
        team->FillEmptyPlayerSpots(lastNames);
    // The counters and the flag are reset before spring training starts, so it begins on day 0 and
    // outside the off-season.
    OffseasonDay = 0;
    IsOffseason = false;
    CurrentDay = 0;
    StartSpringTraining(playerTeamId, postmanEngine);
}

} // namespace xb
