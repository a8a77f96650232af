#pragma once
// One game situation and, once recorded, how one play fared in it.

#include <cereal/types/string.hpp>
#include <string>
#include <string_view>

namespace xb {

class FootballGameStrategy;

// The play ids met in results, numbered once for the whole program: a result
// carries its play's number, so recording and learning copy and compare no
// text. Safe to use from several threads.
class FootballPlayIds {
public:
    // The id's number, the same for equal ids; NONE for an empty one.
    static int Number(std::string_view id);
    // The id of a number Number gave; empty for NONE. The text lives as long as the program.
    static const std::string& Text(int number);
    // The number of the play's id, remembered on the calling thread by the
    // play's address and checked against its id, so that asking again for a
    // play takes no lock.
    static int OfPlay(const FootballGameStrategy& play);
    static constexpr int NONE = -1;
};

class FootballStrategyContext {
public:
    FootballStrategyContext() = default;
    // A recorded result.
    FootballStrategyContext(std::string_view strategyId, bool isSuccess, int distanceToGoal,
                            int currentDriveNumber, int distanceToTenYards, bool isOffense)
        : FootballStrategyContext(FootballPlayIds::Number(strategyId), isSuccess, distanceToGoal,
                                  currentDriveNumber, distanceToTenYards, isOffense) {}
    // The same for a play number of FootballPlayIds.
    FootballStrategyContext(int playNumber, bool isSuccess, int distanceToGoal, int currentDriveNumber,
                            int distanceToTenYards, bool isOffense)
        : PlayNumber(playNumber), IsSuccess(isSuccess), IsDefense(!isOffense), DistanceToGoal(distanceToGoal),
          CurrentDriveNumber(currentDriveNumber), DistanceToTenYards(distanceToTenYards) {}
    // A situation to look a play up for.
    FootballStrategyContext(int distanceToGoal, int currentDriveNumber, int distanceToTenYards,
                            bool isOffense)
        : IsDefense(!isOffense), DistanceToGoal(distanceToGoal), CurrentDriveNumber(currentDriveNumber),
          DistanceToTenYards(distanceToTenYards) {}

    // The play's id; empty for a situation.
    const std::string& StrategyId() const { return FootballPlayIds::Text(PlayNumber); }

    int PlayNumber = FootballPlayIds::NONE;
    bool IsSuccess = false;
    bool IsDefense = false;
    int DistanceToGoal = 0;
    // The down, 0..3.
    int CurrentDriveNumber = 0;
    // Yards to a first down.
    int DistanceToTenYards = 0;

    // Saved with the play's id, as text.
    template <class Archive> void save(Archive& ar) const {
        ar(StrategyId(), IsSuccess, IsDefense, DistanceToGoal, CurrentDriveNumber, DistanceToTenYards);
    }
    template <class Archive> void load(Archive& ar) {
        std::string strategyId;
        ar(strategyId, IsSuccess, IsDefense, DistanceToGoal, CurrentDriveNumber, DistanceToTenYards);
        PlayNumber = FootballPlayIds::Number(strategyId);
    }
};

} // namespace xb
