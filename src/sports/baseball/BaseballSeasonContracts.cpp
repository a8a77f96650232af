/*
 * Settles the contract offers that players hold, one day at a time. ManageContractOffers walks the
 * rosters, the free agents and the user's farm, and hands each player with offers to
 * ConsiderContract, which waits, refuses, keeps one offer for negotiation or passes the best one
 * to PlayerAcceptsContract. The state they share is the player's own ListOfferedContract: it is
 * thinned while he chooses, and what is left in it decides the outcome. Mail, personalities, farm
 * keeper and analytics are optional parts of the day, tested before use.
 */
#include "sports/baseball/BaseballSeasonContracts.h"

#include "franchise/IContractPersonalities.h"
#include "franchise/IPlayerTraits.h"
#include "model/DotNetFormat.h"
#include "model/Logger.h"
#include "model/MinorTeam.h"
#include "model/MinorTeamServices.h"
#include "model/PlayerProfile.h"
#include "model/RandomExtension.h"
#include "sports/baseball/BaseballSeason.h"
#include "state/AnalyticsConstants.h"
#include "state/GameDayContext.h"
#include "state/IAnalyticsSender.h"
#include "state/IMinorTeamKeeper.h"
#include "state/SeasonCollegeDraft.h"
#include "text/BaseProceduralTextEngine.h"
#include "text/IPersonaEngine.h"
#include "text/IPostmanEngine.h"

#include <algorithm>

namespace xb {
namespace {

constexpr int kPatienceDays = 11;
constexpr int kPatiencePerOffer = 5;
constexpr int kLeastPatience = 90;
constexpr int kDaysEveryoneDecides = 2;
constexpr int kMoraleLostOnRefusedExtension = -16;
constexpr double kLeastNegotiatedMoney = 10;
constexpr double kLeastNegotiatedMoneyHard = 2;
constexpr int kFirstDayWithoutNegotiation = 22;
constexpr double kNegotiationPriceFactor = 2;
constexpr double kAskedAboveOffer = 1;
constexpr double kAskedAboveOfferHard = 3;

// Extensions and new contracts draw on separate budgets of the team, and an offer that equals the
// budget can still be paid.
bool CanPay(const SportsTeam& team, const SportsContract& offer) {
    return offer.isExtension ? team.moneyForExtension() >= offer.money
                             : offer.money <= team.moneyForFreeAgents();
}

// Walks by index, reading the count again before every step.
template <class Player, class Decide>
void WalkPlayersWithOffers(const std::vector<std::shared_ptr<Player>>& players, Decide decide) {
    // A signing can change the very vector being walked, which would invalidate iterators; an
    // index tested against the current size stays usable.
    for (std::size_t i = 0; i < players.size(); ++i) {
        // The copied pointer keeps the player alive once his slot in the roster is gone.
        const std::shared_ptr<SportsPlayer> player = players[i];
        if (player && !player->ListOfferedContract.empty()) decide(player);
    }
}

} // namespace

void BaseballSeasonContracts::ManageContractOffers(const GameDayContext& day) {
    const std::string& playerTeamId = day.userTeamId;
    // A copy, so that the free agents' team joins the walk without becoming a league team in
    // season.ListTeams.
    std::vector<std::shared_ptr<BaseballTeam>> teams = season.ListTeams;
    teams.push_back(season.GetFreeAgentsTeam());
    for (const auto& team : teams) {
        const bool isPlayerTeam = team->Id == playerTeamId;
        const auto decide = [&](const std::shared_ptr<SportsPlayer>& player) {
            ConsiderContract(day, player, *team, isPlayerTeam);
        };
        WalkPlayersWithOffers(team->listBatters, decide);
        WalkPlayersWithOffers(team->listPitchers, decide);
    }
    MinorTeam* minorTeam = day.minorTeams ? day.minorTeams->GetMinorTeam() : nullptr;
    const auto playerTeam = season.GetBaseballTeamById(playerTeamId);
    if (!minorTeam || !playerTeam) return;
    WalkPlayersWithOffers(minorTeam->GetListPlayers(), [&](const std::shared_ptr<SportsPlayer>& player) {
        ConsiderContract(day, player, *playerTeam, true);
    });
}

void BaseballSeasonContracts::ConsiderContract(const GameDayContext& day,
                                               const std::shared_ptr<SportsPlayer>& player,
                                               BaseballTeam& owningPlayerTeam, bool isPlayerTeam) {
    const std::string& playerTeamId = day.userTeamId;
    IPostmanEngine* postmanEngine = day.mail;
    auto& offers = player->ListOfferedContract;
    // Null offers go first: the code below dereferences the offers, and their count feeds both the
    // waiting chance and the negotiation test.
    std::erase(offers, nullptr);
    // During the season this is 0, so nobody waits and the negotiation deadline is not reached.
    const int offseasonDay = season.IsOffseason ? season.OffseasonDay : 0;
    if (offseasonDay > kDaysEveryoneDecides) {
        const int offersCount = static_cast<int>(offers.size());
        // One offer gives a chance of 95 to decide today, two give 90, and the floor keeps it at
        // 90 for any greater number. From off-season day 11 the chance is 100 whatever the count.
        const int chance = offseasonDay < kPatienceDays
                               ? std::max(100 - kPatiencePerOffer * offersCount, kLeastPatience)
                               : 100;
        if (chance <= RandomExtension::RollD100()) return;
    }

    const bool isFreeAgent = owningPlayerTeam.IsFreeAgentsTeam();
    std::shared_ptr<SportsContract> chosen;
    std::shared_ptr<BaseballTeam> chosenTeam;
    // Each pass takes the player's preferred offer and stops if its team exists, can pay and has
    // room. A failing offer must leave the list, or the next evaluation could return it again and
    // the loop would not end. A null result means that no remaining offer suits him.
    while ((chosen = player->EvaluateListOffers(isFreeAgent, season.IsOffseason, season.SeasonConfig.get()))) {
        chosenTeam = season.GetBaseballTeamById(chosen->teamId);
        // A computer club with a full roster passes; the user's own moves are his to make.
        if (chosenTeam && CanPay(*chosenTeam, *chosen) &&
            (chosenTeam->Id == playerTeamId || chosenTeam->HasRoomFor(*player)))
            break;
        std::erase(offers, chosen);
        chosenTeam.reset();
    }

    const bool isHard = season.IsHardMode();
    // Only a player without a current contract bargains, and only with two offers still standing
    // after the loop above. The money must be above 10 (2 in hard mode) yet below twice his trade
    // price: at a price of 8, an offer of 12 qualifies while 16 does not.
    const bool isNegotiating = chosen && !player->CurrentContract &&
                               chosen->money > (isHard ? kLeastNegotiatedMoneyHard : kLeastNegotiatedMoney) &&
                               chosen->money < kNegotiationPriceFactor * player->GetPlayerPriceForTrade() &&
                               offers.size() >= 2 && offseasonDay < kFirstDayWithoutNegotiation;

    if (!season.IsFranchisePlayerMode()) {
        const auto playerTeam = season.GetBaseballTeamById(playerTeamId);
        IContractPersonalities* personalities = day.contractPersonalities;
        // Runs over a copy, so a change to the player's list during these calls cannot break the
        // loop. The chosen offer is skipped here because it is answered below.
        for (const auto& offer : std::vector<std::shared_ptr<SportsContract>>(offers)) {
            if (offer == chosen || offer->teamId != playerTeamId) continue;
            if (postmanEngine && playerTeam)
                postmanEngine->SendContractOfferRefusal(*player, owningPlayerTeam.Id, *playerTeam, *offer,
                                                        chosen.get(), chosenTeam.get(), isNegotiating);
            if (personalities) personalities->OnContractFailure(*player);
        }
    }

    if (!chosen) {
        // The first remaining offer stands for the whole list: if it is an extension, the refusal
        // costs the player 16 morale. This has to be read before the list is cleared.
        if (!offers.empty() && offers.front()->isExtension)
            player->addOrRemoveMorale(kMoraleLostOnRefusedExtension);
        offers.clear();
    } else if (isNegotiating) {
        // The best offer stays as the only one, and a rival bid must now beat it: an offer of 12
        // sets the asked price to 13, or 15 in hard mode. If no other offer arrives, the two-offer
        // test fails at his next decision and he can sign.
        offers = {chosen};
        player->MinAskedPriceForContract = chosen->money + (isHard ? kAskedAboveOfferHard : kAskedAboveOffer);
    } else {
        PlayerAcceptsContract(day, player, owningPlayerTeam, isPlayerTeam, chosen);
    }
}

void BaseballSeasonContracts::PlayerAcceptsContract(const GameDayContext& day,
                                                    const std::shared_ptr<SportsPlayer>& player,
                                                    BaseballTeam& owningPlayerTeam, bool isPlayerTeam,
                                                    const std::shared_ptr<SportsContract>& bestOffer) {
    if (!player || !bestOffer) return;
    const std::string& playerTeamId = day.userTeamId;
    const auto offeringTeam = season.GetBaseballTeamById(bestOffer->teamId);
    if (!offeringTeam) return;
    // Kept alive: accepting empties the list that may hold the only other reference.
    const std::shared_ptr<SportsContract> contract = bestOffer;
    player->AcceptContract(contract, !contract->isExtension);

    // An extension changes the contract alone; the roster lists are touched just for a new
    // contract.
    if (!contract->isExtension) {
        IMinorTeamKeeper* keeper = day.minorTeams;
        MinorTeam* minorTeam = keeper ? keeper->GetMinorTeam() : nullptr;
        const bool isOnFarm = minorTeam && minorTeam->GetPlayerById(player->Id);
        // A farm player signed by his own club stays on the farm.
        if (!(isOnFarm && offeringTeam->Id == playerTeamId)) {
            if (isOnFarm) {
                // The farm is saved right after the removal, so the stored farm no longer lists a
                // player who joins another club.
                minorTeam->RemoveGivenPlayers({player});
                keeper->SaveMinorTeam();
            }
            if (&owningPlayerTeam != offeringTeam.get()) owningPlayerTeam.RemovePlayerById(player->Id);
            // The pool is searched as well as the owning team, so a signed player does not stay
            // listed as a free agent.
            const auto& pool = season.freeAgentsTeam;
            if (pool && pool != offeringTeam) pool->RemovePlayerById(player->Id);
            offeringTeam->AddNewPlayer(player, true);
        }
    }

    // The user hears of a deal when he loses, keeps or gains the player, but not in franchise
    // player mode.
    if ((isPlayerTeam || contract->teamId == playerTeamId) && !season.IsFranchisePlayerMode()) {
        if (day.mail)
            day.mail->SendContractOfferAcceptation(*player, owningPlayerTeam.Id, *offeringTeam, *contract);
        if (day.contractPersonalities) day.contractPersonalities->OnContractSuccess(*player);
    }
    if (day.analytics) day.analytics->SendEvent(AnalyticsConstants::EVENT_CONTRACT_ACCEPTED);
}

} // namespace xb
