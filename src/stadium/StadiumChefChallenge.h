#pragma once
// The running cooking contest of the save slot: its judges, the stadiums that
// entered and those still in, the round and its ingredient, and each remaining
// stadium's meal and grade of the round, keyed by team id in the order picked.

#include "stadium/StadiumFood.h"
#include "stadium/StadiumMeal.h"

#include <cereal/types/optional.hpp>
#include <cereal/types/string.hpp>
#include <cereal/types/utility.hpp>
#include <cereal/types/vector.hpp>
#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace xb {

class StadiumChefChallenge {
public:
    static constexpr std::int32_t FINISHED_ROUND = 5;

    bool IsFinished() const { return CurrentRound == FINISHED_ROUND; }

    std::vector<std::string> ListJudgesId;
    std::vector<std::string> ListParticipantIds;
    std::vector<std::string> ListRemainingParticipants;
    // 0 to 4 while the contest runs.
    std::int32_t CurrentRound = 0;
    StadiumFood::FoodIngredient CurrentRoundIngredientTheme = StadiumFood::FoodIngredient::Meat;
    // Absent until the first meal pick of a round.
    std::optional<std::vector<std::pair<std::string, StadiumMeal>>> mapChefIdAndMeal;
    std::optional<std::vector<std::pair<std::string, std::int32_t>>> mapChefIdAndGrade;

    template <class Archive> void serialize(Archive& ar) {
        ar(ListJudgesId, ListParticipantIds, ListRemainingParticipants, CurrentRound,
           CurrentRoundIngredientTheme, mapChefIdAndMeal, mapChefIdAndGrade);
    }
};

} // namespace xb
