#pragma once
// One game situation and, once recorded, how one play fared in it.

#include <cereal/types/string.hpp>
#include <string>
#include <utility>

namespace xb {

class FootballStrategyContext {
public:
    FootballStrategyContext() = default;
    // A recorded result.
    FootballStrategyContext(std::string strategyId, bool isSuccess, int distanceToGoal,
                            int currentDriveNumber, int distanceToTenYards, bool isOffense)
        : StrategyId(std::move(strategyId)), IsSuccess(isSuccess), IsDefense(!isOffense),
          DistanceToGoal(distanceToGoal), CurrentDriveNumber(currentDriveNumber),
          DistanceToTenYards(distanceToTenYards) {}
    // A situation to look a play up for.
    FootballStrategyContext(int distanceToGoal, int currentDriveNumber, int distanceToTenYards,
                            bool isOffense)
        : IsDefense(!isOffense), DistanceToGoal(distanceToGoal), CurrentDriveNumber(currentDriveNumber),
          DistanceToTenYards(distanceToTenYards) {}

    std::string StrategyId;
    bool IsSuccess = false;
    bool IsDefense = false;
    int DistanceToGoal = 0;
    // The down, 0..3.
    int CurrentDriveNumber = 0;
    // Yards to a first down.
    int DistanceToTenYards = 0;

    template <class Archive> void serialize(Archive& ar) {
        ar(StrategyId, IsSuccess, IsDefense, DistanceToGoal, CurrentDriveNumber, DistanceToTenYards);
    }
};

} // namespace xb
