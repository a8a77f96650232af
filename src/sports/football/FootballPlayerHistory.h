#pragma once
// One football player's season counters, frozen when the season ended, with
// the id of the team he was counted for.

#include "model/AbstractPlayerHistory.h"

#include <cereal/types/base_class.hpp>
#include <cstdint>
#include <string>

namespace xb {

class FootballPlayer;

class FootballPlayerHistory : public AbstractPlayerHistory {
public:
    FootballPlayerHistory() = default;
    FootballPlayerHistory(const FootballPlayer& player, std::string teamId);

    // Yards per attempt in whole yards; 0 without attempts.
    double GetPassingYardsAverage() const;
    double GetRushingAverageYards() const;
    // Yards per reception in whole yards; 0 without receptions.
    double GetReceivingYardsAverage() const;
    // Receptions per target as a fraction; 0 without targets.
    double GetReceivingPercentage() const;

    std::int32_t SeasonPassingAttempts = 0;
    std::int32_t SeasonPassingMade = 0;
    std::int32_t SeasonPassingTotalYards = 0;
    std::int32_t SeasonPassingTouchdown = 0;
    std::int32_t SeasonPassingInterceptions = 0;
    std::int32_t SeasonPassingSacks = 0;
    std::int32_t SeasonReceivingTargets = 0;
    std::int32_t SeasonReceivingReceptions = 0;
    std::int32_t SeasonReceivingYards = 0;
    std::int32_t SeasonRushingAttempts = 0;
    std::int32_t SeasonRushingYards = 0;
    std::int32_t SeasonReceivedTouchdown = 0;
    std::int32_t SeasonRushedTouchdown = 0;
    std::int32_t SeasonDefenseInterceptions = 0;
    std::int32_t SeasonDefenseSacks = 0;
    std::int32_t SeasonDefenseTkl = 0;
    std::int32_t SeasonFgAttempts = 0;
    std::int32_t SeasonFgMade = 0;
    std::int32_t SeasonFgYards = 0;
    std::int32_t SeasonPuntsMade = 0;
    std::int32_t SeasonPuntsYards = 0;

    template <class Archive> void serialize(Archive& ar) {
        ar(cereal::base_class<AbstractPlayerHistory>(this), SeasonPassingAttempts, SeasonPassingMade,
           SeasonPassingTotalYards, SeasonPassingTouchdown, SeasonPassingInterceptions, SeasonPassingSacks,
           SeasonReceivingTargets, SeasonReceivingReceptions, SeasonReceivingYards, SeasonRushingAttempts,
           SeasonRushingYards, SeasonReceivedTouchdown, SeasonRushedTouchdown, SeasonDefenseInterceptions,
           SeasonDefenseSacks, SeasonDefenseTkl, SeasonFgAttempts, SeasonFgMade, SeasonFgYards, SeasonPuntsMade,
           SeasonPuntsYards);
    }
};

} // namespace xb
