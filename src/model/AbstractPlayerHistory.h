#pragma once
// The base of a player's line for one season, in the sports that keep one.

#include <cereal/types/string.hpp>
#include <cstdint>
#include <string>

namespace xb {

class SportsPlayer;

class AbstractPlayerHistory {
public:
    virtual ~AbstractPlayerHistory() = 0;

    std::string PlayerId;
    // The player's team that season.
    std::string TeamId;
    std::int32_t SeasonGames = 0;

    template <class Archive> void serialize(Archive& ar) { ar(PlayerId, TeamId, SeasonGames); }

protected:
    AbstractPlayerHistory() = default;
    // The player's id and the games he has played so far this season.
    AbstractPlayerHistory(const SportsPlayer& player, std::string teamId);
};

} // namespace xb
