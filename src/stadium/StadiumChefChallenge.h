#pragma once
// The running cooking contest of the save slot: its judges, the stadiums that
// entered and those still in, the round and its ingredient, and each remaining
// stadium's meal and grade of the round, keyed by team id in the order picked.

#include "stadium/StadiumFood.h"
#include "stadium/StadiumMeal.h"

#include <memory>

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

class IStadiumContainer;
class Stadium;
class StadiumChef;
class StadiumChefData;
class StadiumData;

class StadiumChefChallenge {
public:
    static constexpr std::int32_t FINISHED_ROUND = 5;
    static constexpr std::size_t MEALS_ON_OFFER = 3;

    StadiumChefChallenge() = default;
    // The first `ChefsInChallenge` of the shuffled stadiums, the user's always
    // among them (last when the draw missed it), and freshly drawn judges.
    StadiumChefChallenge(const StadiumChefData& chefData, IStadiumContainer& stadiumContainer,
                         const Stadium& coachStadium);

    bool IsFinished() const { return CurrentRound == FINISHED_ROUND; }
    bool IsRemaining(const std::string& teamId) const;
    // True once the round's grades are stored: the round resumes from them.
    bool IsCurrentRoundGraded() const { return mapChefIdAndGrade.has_value(); }

    // `JudgesCount` different chefs of the catalogue's judges.
    void FillJudgesList(const StadiumChefData& chefData);
    // Draws the judges again when one of them left the catalogue.
    void CheckJudgeSanity(const StadiumData& stadiumData);
    // The round's ingredient, any of the 34.
    void StartCurrentRound();
    // Up to three meals holding the theme, in the order drawn.
    std::vector<StadiumMeal> GetListAvailableMealsForTheme(const StadiumData& stadiumData) const;
    // Every other remaining chef's meal, the grades, then the user's chef learns the meal.
    void OnMealPickedByCoach(const StadiumData& stadiumData, IStadiumContainer& stadiumContainer,
                             const StadiumMeal& coachMeal, const std::string& coachTeamId);
    // Grades every remaining stadium's meal, a chef given to any without, and saves.
    void RankCurrentRoundChefs(const std::string& coachTeamId, const StadiumData& stadiumData,
                               IStadiumContainer& stadiumContainer);
    // The remaining chefs, best grade first, equal grades in store order.
    std::vector<std::shared_ptr<StadiumChef>> GetListCurrentRoundGrades(IStadiumContainer& stadiumContainer) const;
    // Keeps the best, moves on, crowns the winner after the final, and saves.
    void EndCurrentRound(const StadiumData& stadiumData, IStadiumContainer& stadiumContainer);
    int GetParticipantsToKeepInThisRound() const;
    // The team id of the stadium employing that very chef; empty when none does.
    static std::string GetChefStadiumId(const StadiumChef& chef, IStadiumContainer& stadiumContainer);
    // 0 and none when the stadium has no grade or meal this round.
    int GetChefRoundGrade(const std::string& stadiumId) const;
    const StadiumMeal* GetChefRoundMeal(const std::string& stadiumId) const;
    // The judges in order, none where the catalogue lost one.
    std::vector<const StadiumChef*> GetJudges(const StadiumChefData& chefData) const;
    // JUDGE1 to JUDGE3, MEAL (the theme's name) and PARK.
    std::string ReplaceShowText(std::string text, const StadiumChefData& chefData,
                                const Stadium& coachStadium) const;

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
