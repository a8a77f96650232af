/*
 * Carries a cooking contest from the draw of entrants and judges to a winner, one elimination
 * round at a time. StartCurrentRound sets the theme that GetListAvailableMealsForTheme filters by;
 * OnMealPickedByCoach then fills the meals and grades them through RankCurrentRoundChefs, and
 * EndCurrentRound drops the weakest. ListRemainingParticipants decides who takes part in these
 * steps. Grades are held twice, in mapChefIdAndGrade for lookup and in the chef's
 * LastChallengeGrade for sorting.
 */
#include "stadium/StadiumChefChallenge.h"

#include "model/ListExtensions.h"
#include "model/RandomExtension.h"
#include "model/StringExtensions.h"
#include "stadium/CookingContestRules.h"
#include "stadium/IStadiumContainer.h"
#include "stadium/Stadium.h"
#include "stadium/StadiumData.h"
#include "stadium/StadiumEngine.h"

#include <algorithm>
#include <array>

namespace xb {
namespace {

// The returned pointer leads into the map's own vector, so it holds only until that map is
// refilled, appended to or reset. An unset map and an unknown key both give nullptr.
template <class Value>
const Value* FindEntry(const std::optional<std::vector<std::pair<std::string, Value>>>& map,
                       const std::string& key) {
    if (!map) return nullptr;
    for (const auto& [id, value] : *map)
        if (id == key) return &value;
    return nullptr;
}

// The remaining stadiums in store order.
std::vector<std::shared_ptr<Stadium>> RemainingStadiums(const StadiumChefChallenge& challenge,
                                                        IStadiumContainer& stadiumContainer) {
    std::vector<std::shared_ptr<Stadium>> remaining;
    if (const auto stadiums = stadiumContainer.GetListStadiums())
        for (const auto& stadium : *stadiums)
            if (stadium && challenge.IsRemaining(stadium->TeamId)) remaining.push_back(stadium);
    return remaining;
}

} // namespace

StadiumChefChallenge::StadiumChefChallenge(const StadiumChefData& chefData,
                                           IStadiumContainer& stadiumContainer, const Stadium& coachStadium) {
    std::vector<std::string> ids;
    if (const auto stadiums = stadiumContainer.GetListStadiums())
        for (const auto& stadium : *stadiums)
            if (stadium) ids.push_back(stadium->TeamId);
    ListExtensions::Shuffle(ids);
    // A negative count cast to size_t would become a huge limit, hence the clamp to 0. With 10
    // wanted and 32 stadiums, 22 shuffled ids fall away; with 6 stadiums all 6 stay.
    if (ids.size() > static_cast<std::size_t>(std::max(chefData.ChefsInChallenge, 0)))
        ids.resize(static_cast<std::size_t>(std::max(chefData.ChefsInChallenge, 0)));
    if (std::find(ids.begin(), ids.end(), coachStadium.TeamId) == ids.end()) {
        // The user's id replaces the last one drawn, so 10 entrants stay 10. With a limit of 0
        // there is nothing to remove and the user enters alone.
        if (!ids.empty()) ids.pop_back();
        ids.push_back(coachStadium.TeamId);
    }
    ListParticipantIds = ids;
    ListRemainingParticipants = ids;
    FillJudgesList(chefData);
    CurrentRound = 0;
}

bool StadiumChefChallenge::IsRemaining(const std::string& teamId) const {
    return std::find(ListRemainingParticipants.begin(), ListRemainingParticipants.end(), teamId) !=
           ListRemainingParticipants.end();
}

void StadiumChefChallenge::FillJudgesList(const StadiumChefData& chefData) {
    ListJudgesId.clear();
    // A copy, since each draw removes its pick to keep the judges distinct, and the catalogue must
    // stay whole. Null entries go first because candidates[index]->Id is read unchecked.
    auto candidates = chefData.ListJudges;
    std::erase(candidates, nullptr);
    // Stops early when the pool runs dry: JudgesCount 3 with two usable candidates gives two
    // judges.
    for (int i = 0; i < chefData.JudgesCount && !candidates.empty(); ++i) {
        const auto index =
            static_cast<std::size_t>(RandomExtension::NextInt(static_cast<int>(candidates.size()) - 1));
        ListJudgesId.push_back(candidates[index]->Id);
        candidates.erase(candidates.begin() + static_cast<std::ptrdiff_t>(index));
    }
}

void StadiumChefChallenge::CheckJudgeSanity(const StadiumData& stadiumData) {
    const auto& chefData = stadiumData.StadiumChefData;
    const bool lost = std::any_of(ListJudgesId.begin(), ListJudgesId.end(),
                                  [&chefData](const std::string& id) { return !chefData.GetChefById(id); });
    if (lost) FillJudgesList(chefData);
}

void StadiumChefChallenge::StartCurrentRound() {
    CurrentRoundIngredientTheme =
        static_cast<StadiumFood::FoodIngredient>(RandomExtension::NextInt(0, StadiumFood::LAST_INGREDIENT));
}

std::vector<StadiumMeal>
StadiumChefChallenge::GetListAvailableMealsForTheme(const StadiumData& stadiumData) const {
    std::vector<StadiumMeal> candidates;
    for (const auto& meal : stadiumData.StadiumChefData.ListMeals)
        if (std::find(meal.ListIngredients.begin(), meal.ListIngredients.end(),
                      CurrentRoundIngredientTheme) != meal.ListIngredients.end())
            candidates.push_back(meal);
    std::vector<StadiumMeal> offer;
    // Draws without putting back, so no catalogue entry is offered twice. If only two meals hold
    // the theme the offer has two, and with none it is empty.
    while (offer.size() < MEALS_ON_OFFER && !candidates.empty()) {
        const auto index =
            static_cast<std::size_t>(RandomExtension::NextInt(static_cast<int>(candidates.size()) - 1));
        offer.push_back(candidates[index]);
        candidates.erase(candidates.begin() + static_cast<std::ptrdiff_t>(index));
    }
    return offer;
}

void StadiumChefChallenge::OnMealPickedByCoach(const StadiumData& stadiumData,
                                               IStadiumContainer& stadiumContainer,
                                               const StadiumMeal& coachMeal, const std::string& coachTeamId) {
    mapChefIdAndMeal.emplace();
    for (const auto& stadium : RemainingStadiums(*this, stadiumContainer)) {
        if (stadium->TeamId == coachTeamId) {
            mapChefIdAndMeal->emplace_back(stadium->TeamId, coachMeal);
            continue;
        }
        const auto offer = GetListAvailableMealsForTheme(stadiumData);
        // A stadium with an empty offer gets no entry, and RankCurrentRoundChefs then leaves it at
        // LOWEST_GRADE.
        if (!offer.empty()) mapChefIdAndMeal->emplace_back(stadium->TeamId, ListExtensions::Sample(offer));
    }
    // Needs the finished meal map, and runs before OnMealSelected so that the user's chef is
    // graded as it was before this pick.
    RankCurrentRoundChefs(coachTeamId, stadiumData, stadiumContainer);
    if (const auto coachStadium = stadiumContainer.GetNullableStadiumByTeamId(coachTeamId);
        coachStadium && coachStadium->Chef)
        coachStadium->Chef->OnMealSelected(coachMeal);
}

void StadiumChefChallenge::RankCurrentRoundChefs(const std::string& coachTeamId,
                                                 const StadiumData& stadiumData,
                                                 IStadiumContainer& stadiumContainer) {
    mapChefIdAndGrade.emplace();
    const auto judges = GetJudges(stadiumData.StadiumChefData);
    for (const auto& stadium : RemainingStadiums(*this, stadiumContainer)) {
        // The lines below dereference Chef, so a vacant post is filled first; RecruitAiChef throws
        // when there is no text engine.
        if (!stadium->Chef) StadiumEngine::GetInstance().RecruitAiChef(*stadium);
        int grade = CookingContestRules::LOWEST_GRADE;
        if (const auto* meal = GetChefRoundMeal(stadium->TeamId)) {
            const int base = CookingContestRules::DrawMealBaseGrade(meal->Difficulty);
            grade = CookingContestRules::GradeMeal(base, *stadium->Chef, *meal, judges,
                                                   stadium->TeamId == coachTeamId);
        }
        mapChefIdAndGrade->emplace_back(stadium->TeamId, grade);
        // GetListCurrentRoundGrades sorts by this copy on the chef, not by the map, so both must
        // be set together.
        stadium->Chef->LastChallengeGrade = grade;
    }
    stadiumContainer.SaveChefChallenge();
}

std::vector<std::shared_ptr<StadiumChef>>
StadiumChefChallenge::GetListCurrentRoundGrades(IStadiumContainer& stadiumContainer) const {
    std::vector<std::shared_ptr<StadiumChef>> chefs;
    for (const auto& stadium : RemainingStadiums(*this, stadiumContainer))
        if (stadium->Chef) chefs.push_back(stadium->Chef);
    // Stable, so chefs level on grade keep their order: 7, 9, 7 becomes 9, then the first 7, then
    // the second.
    std::stable_sort(chefs.begin(), chefs.end(), [](const auto& a, const auto& b) {
        return a->LastChallengeGrade > b->LastChallengeGrade;
    });
    return chefs;
}

void StadiumChefChallenge::EndCurrentRound(const StadiumData& /*stadiumData*/,
                                           IStadiumContainer& stadiumContainer) {
    // Ranking and quota are both taken before anything changes: the ranking reads
    // ListRemainingParticipants, cleared below, and the quota depends on CurrentRound, raised
    // below.
    auto kept = GetListCurrentRoundGrades(stadiumContainer);
    const auto keep = static_cast<std::size_t>(GetParticipantsToKeepInThisRound());
    if (kept.size() > keep) kept.resize(keep);
    ListRemainingParticipants.clear();
    for (const auto& chef : kept)
        ListRemainingParticipants.push_back(GetChefStadiumId(*chef, stadiumContainer));
    ++CurrentRound;
    // Checked after the increment: closing round 4 gives 5, which is FINISHED_ROUND, and the front
    // of the sorted list holds the best grade.
    if (IsFinished() && !kept.empty()) kept.front()->HasWonChefChallenge();
    // Clearing both maps makes IsCurrentRoundGraded false for the next round. It must precede the
    // save, or the old grades would be stored with the new round number.
    mapChefIdAndMeal.reset();
    mapChefIdAndGrade.reset();
    stadiumContainer.SaveChefChallenge();
}

int StadiumChefChallenge::GetParticipantsToKeepInThisRound() const {
    return CookingContestRules::ParticipantsToKeep(CurrentRound);
}

std::string StadiumChefChallenge::GetChefStadiumId(const StadiumChef& chef,
                                                   IStadiumContainer& stadiumContainer) {
    if (const auto stadiums = stadiumContainer.GetListStadiums())
        for (const auto& stadium : *stadiums)
            if (stadium && stadium->Chef.get() == &chef) return stadium->TeamId;
    return {};
}

int StadiumChefChallenge::GetChefRoundGrade(const std::string& stadiumId) const {
    const auto* grade = FindEntry(mapChefIdAndGrade, stadiumId);
    return grade ? *grade : 0;
}

const StadiumMeal* StadiumChefChallenge::GetChefRoundMeal(const std::string& stadiumId) const {
    return FindEntry(mapChefIdAndMeal, stadiumId);
}

std::vector<const StadiumChef*> StadiumChefChallenge::GetJudges(const StadiumChefData& chefData) const {
    std::vector<const StadiumChef*> judges;
    // A lost judge stays as nullptr instead of being skipped, so position i still matches
    // ListJudgesId[i] and JUDGE2 keeps naming the second judge.
    for (const auto& id : ListJudgesId)
        judges.push_back(chefData.GetChefById(id));
    return judges;
}

std::string StadiumChefChallenge::ReplaceShowText(std::string text, const StadiumChefData& chefData,
                                                  const Stadium& coachStadium) const {
    const auto judges = GetJudges(chefData);
    const std::array<const char*, 3> tokens{"JUDGE1", "JUDGE2", "JUDGE3"};
    for (std::size_t i = 0; i < tokens.size(); ++i) {
        // A missing or lost judge turns its token into empty text, so with two judges JUDGE3
        // vanishes from the line.
        const std::string name =
            i < judges.size() && judges[i] ? judges[i]->GetCompleteName() : std::string();
        text = StringExtensions::ReplaceEvery(std::move(text), tokens[i], name);
    }
    text = StringExtensions::ReplaceEvery(std::move(text), "MEAL",
                                          StadiumFood::GetIngredientName(CurrentRoundIngredientTheme));
    return StringExtensions::ReplaceEvery(std::move(text), "PARK", coachStadium.Name);
}

} // namespace xb
