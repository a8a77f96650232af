#pragma once
// Completing the user's trade offer with more of his own players until the
// other club would accept: the same search in every sport, each giving its
// own rating limits and the quality threshold of its clubs' verdict.

#include "model/SportsPlayer.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace xb {

class TradeCompletion {
public:
    using PlayerList = std::vector<std::shared_ptr<SportsPlayer>>;

    struct Limits {
        // No completion is tried for a wanted star rated this or more.
        int maxStarRating;
        // A star above this is paid for by trade value, at or below it by rating.
        int splitRating;
        int acceptanceThreshold;
    };

    // The offered players followed by those added from `coachRoster`, weakest
    // first; none when nothing completes the offer.
    static std::optional<PlayerList> MakeItWork(const PlayerList& coachRoster, const PlayerList& listOfferedPlayers,
                                                const PlayerList& listWantedPlayers,
                                                const std::vector<std::string>* secondTeamTradeBlock, Limits limits);
};

} // namespace xb
