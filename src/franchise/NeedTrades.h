#pragma once
// The one-for-one swaps computer clubs propose to fill a pressing need, alike
// in the sports that trade so: each club with a need above 1.0 tries the
// other clubs in league order and makes at most one proposal; the partner
// gives its best player at a needed position, and gets back the proposing
// club's first player, at one of the partner's positions from its smallest
// need up, close enough in rating and not at a position the proposer needs.
// Each sport says which players may be asked for and which swaps pass its
// money and roster rules.

#include "model/Logger.h"
#include "model/SportsPlayer.h"
#include "model/SportsTeam.h"
#include "model/TradeOffer.h"

#include <algorithm>
#include <cstdlib>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace xb {

class NeedTrades {
public:
    using NeedsMap = std::map<std::string, double>;
    using Need = std::pair<std::string, double>;
    using PlayerList = std::vector<std::shared_ptr<SportsPlayer>>;
    using OfferList = std::vector<std::shared_ptr<TradeOffer>>;

    static constexpr double NEED_THRESHOLD = 1.0;
    // Proposals give only players rated below this.
    static constexpr int MAX_RATING_FOR_TRADE = 85;
    // The two players of a proposal differ by less than this.
    static constexpr int MAX_DIFF_RATING_FOR_TRADE = 15;

    // `team`'s needs above the threshold, highest first; empty when none presses.
    static NeedsMap PressingNeeds(const SportsTeam& team) {
        SportsTeam::TeamNeeds needs = team.listTeamNeeds();
        std::erase_if(needs, [](const Need& need) { return !(need.second > NEED_THRESHOLD); });
        std::stable_sort(needs.begin(), needs.end(),
                         [](const Need& a, const Need& b) { return a.second > b.second; });
        return {needs.begin(), needs.end()};
    }

    // Every computer club's proposal; `propose(otherTeam, team, needs)` gives
    // one or none, and the first one found ends that club's search.
    template <class TeamList, class Propose>
    static OfferList ProposeBetweenTeams(const TeamList& listTeams, const std::string& playerTeamId,
                                         Propose propose) {
        OfferList offers;
        for (const auto& team : listTeams) {
            if (team->Id == playerTeamId) continue;
            const NeedsMap needs = PressingNeeds(*team);
            if (needs.empty()) continue;
            for (const auto& otherTeam : listTeams)
                if (auto offer = propose(*otherTeam, *team, needs)) {
                    offers.push_back(std::move(offer));
                    break;
                }
        }
        return offers;
    }

    // The pair search of `team` with `otherTeam`: `mayAsk(player)` tells which
    // of the partner's needed players may be asked for, `swapPasses(offered,
    // wanted)` the sport's money and roster rules; `positionOf(player)` gives
    // the position code the needs name.
    template <class Team, class PositionOf, class MayAsk, class SwapPasses>
    static std::shared_ptr<TradeOffer> ProposeToTeam(const Team& otherTeam, const Team& team,
                                                     const NeedsMap& needs, PositionOf positionOf,
                                                     MayAsk mayAsk, SwapPasses swapPasses) {
        if (otherTeam.Id == team.Id) return nullptr;
        const auto isNeeded = [&](const auto& player) {
            return needs.count(std::to_string(positionOf(player))) > 0;
        };
        // The best rated the proposer may ask for, the first of equals.
        std::remove_cvref_t<decltype(otherTeam.ListPlayers.front())> wanted;
        for (const auto& player : otherTeam.ListPlayers)
            if (isNeeded(*player) && mayAsk(*player) &&
                (!wanted || player->GetPlayerRating() > wanted->GetPlayerRating()))
                wanted = player;
        if (!wanted) return nullptr;

        SportsTeam::TeamNeeds otherNeeds = otherTeam.listTeamNeeds();
        std::stable_sort(otherNeeds.begin(), otherNeeds.end(),
                         [](const Need& a, const Need& b) { return a.second < b.second; });
        const int wantedRating = wanted->GetPlayerRating();
        for (const auto& need : otherNeeds) {
            const auto offered =
                std::find_if(team.ListPlayers.begin(), team.ListPlayers.end(), [&](const auto& player) {
                    const int rating = player->GetPlayerRating();
                    return std::to_string(positionOf(*player)) == need.first &&
                           rating < MAX_RATING_FOR_TRADE &&
                           std::abs(rating - wantedRating) < MAX_DIFF_RATING_FOR_TRADE && !isNeeded(*player);
                });
            if (offered != team.ListPlayers.end() && swapPasses(*offered, wanted))
                return MakeOffer(**offered, *wanted, team, otherTeam);
        }
        return nullptr;
    }

    // The proposal of `firstTeam` giving `offeredPlayer` for `wantedPlayer`, logged.
    static std::shared_ptr<TradeOffer> MakeOffer(const SportsPlayer& offeredPlayer,
                                                 const SportsPlayer& wantedPlayer,
                                                 const SportsTeam& firstTeam, const SportsTeam& secondTeam) {
        Logger::Log("Trade offer generated between " + firstTeam.City + " and " + secondTeam.City +
                    " sending " + offeredPlayer.Name + " against " + wantedPlayer.Name);
        return std::make_shared<TradeOffer>(firstTeam.Id, secondTeam.Id,
                                            std::vector<std::string>{offeredPlayer.Id},
                                            std::vector<std::string>{wantedPlayer.Id}, false, false);
    }

    // The players of `team` named by `ids`, in roster order.
    template <class Team>
    static PlayerList PlayersWithIds(const Team& team, const std::vector<std::string>& ids) {
        PlayerList players;
        for (const auto& player : team.ListPlayers)
            if (std::find(ids.begin(), ids.end(), player->Id) != ids.end()) players.push_back(player);
        return players;
    }

    // Round 0 gives the first pick, any other the second.
    template <class Team>
    static void GivePicks(Team& givingTeam, const Team& receivingTeam, const std::vector<int>& listPicks) {
        for (const int round : listPicks)
            (round == 0 ? givingTeam.FirstPickTeamGivenToId : givingTeam.SecondPickTeamGivenToId) =
                receivingTeam.Id;
    }
};

} // namespace xb
