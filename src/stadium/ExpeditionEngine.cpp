/*
 * Runs an expedition from offer to return and keeps the slot's records in memory behind null
 * pointers that are filled on first use. StartExpedition copies an offer into the running
 * expedition, OnGameEnd passes it each game, PlayStoryChoice answers the story it stands at, and
 * FinishExpedition hands the result to the crew and clears it. Morale links these steps: it is set
 * at the start, changed by story rewards, and at zero or below the expedition is lost. RestartGame
 * must run when the slot changes, or the old slot's records would stay in use.
 */
#include "stadium/ExpeditionEngine.h"

#include "model/ListExtensions.h"
#include "model/RandomExtension.h"
#include "stadium/IExpeditionRecords.h"
#include "stadium/IStadiumHost.h"
#include "store/IDataSaver.h"
#include "store/SlotChanges.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace xb {
namespace {

bool IsReadable() { return ExpeditionEngine::GetInstance().HasSlotToRead(); }

// Holds no state: each call asks the engine again, and gives an empty answer when there is no
// catalogue or slot.
class MagazineRecords : public IExpeditionRecords {
public:
    std::optional<std::string> GetCurrentExpeditionCity() override {
        if (!IsReadable()) return std::nullopt;
        const auto expedition = ExpeditionEngine::GetInstance().GetCurrentExpedition();
        if (!expedition) return std::nullopt;
        return expedition->City;
    }
    std::vector<std::shared_ptr<const Npc>> GetListCrewArcheologists() override {
        std::vector<std::shared_ptr<const Npc>> crew;
        if (!IsReadable()) return crew;
        // The members are already copies, so they can be moved out, and the magazine cannot alter
        // the crew through them.
        for (auto& member : ExpeditionEngine::GetInstance().GetListCrewArcheologists())
            crew.push_back(std::make_shared<const ExpeditionArcheologist>(std::move(member)));
        return crew;
    }
};

} // namespace

ExpeditionEngine& ExpeditionEngine::GetInstance() {
    static ExpeditionEngine instance;
    return instance;
}

std::shared_ptr<ExpeditionEngine> ExpeditionEngine::Shared() {
    // Shares ownership with an empty pointer, so the result points at the static instance but
    // never deletes it. Its use_count is 0, so test the pointer itself, not the count.
    return std::shared_ptr<ExpeditionEngine>(std::shared_ptr<void>(), &GetInstance());
}

std::shared_ptr<IExpeditionRecords> ExpeditionEngine::SharedRecords() {
    return std::make_shared<MagazineRecords>();
}

IStadiumHost& ExpeditionEngine::Host() const { return IStadiumHost::Require(host); }

bool ExpeditionEngine::HasSlotToRead() const { return ExpeditionsData && host && host->FindSaver(); }

const ExpeditionsData& ExpeditionEngine::RequireData() const {
    if (!ExpeditionsData) throw std::logic_error("ExpeditionEngine: no catalogue");
    return *ExpeditionsData;
}

// Works like the candidates list: memory, then the slot, then a fresh draw that is saved
// immediately. The reference is meant for short use, since a refresh replaces the vector behind
// it.
std::vector<Expedition>& ExpeditionEngine::GetAvailableListExpeditions(bool forceRefresh) {
    if (!listExpeditions && !forceRefresh)
        listExpeditions =
            Host().Saver().Load<std::vector<Expedition>>(PREFS_AVAILABLE_EXPEDITIONS);
    if (!listExpeditions || forceRefresh) {
        listExpeditions = std::make_shared<std::vector<Expedition>>(GenerateAvailableExpeditions());
        SaveAvailableExpeditions();
    }
    return *listExpeditions;
}

std::vector<Expedition> ExpeditionEngine::GenerateAvailableExpeditions() const {
    const auto& data = RequireData();
    const auto teamData = Host().GetTeamData();
    std::vector<Expedition> offers;
    for (int i = 0; i < data.AvailableExpeditions; ++i) {
        // Difficulty and theme use separate rolls, so neither influences the other.
        const auto difficulty =
            Expedition::DifficultyForRoll(RandomExtension::RollD100(), data.ProbabilityToHaveEasyOrHardDifficulty);
        Expedition offer(ExpeditionStory::StoryType::Generic, difficulty,
                         Expedition::ThemeForRoll(RandomExtension::RollD100()));
        offer.SetCity(data, teamData.get());
        offers.push_back(std::move(offer));
    }
    return offers;
}

void ExpeditionEngine::SaveAvailableExpeditions() {
    if (listExpeditions) Host().Saver().Save(PREFS_AVAILABLE_EXPEDITIONS, listExpeditions);
}

// A Hard expedition starts from 25, gains at most one of the two budget bonuses, then the bonus of
// each crew member, leader included. The result depends on the crew at the moment of the call.
int ExpeditionEngine::GetMoraleForExpedition(const Expedition& expedition, Expedition::BudgetLevel budgetLevel) {
    const auto& data = RequireData();
    int morale = REGULAR_MORALE;
    if (expedition.Difficulty == Expedition::ExpeditionDifficulty::Easy) morale = EASY_MORALE;
    if (expedition.Difficulty == Expedition::ExpeditionDifficulty::Hard) morale = HARD_MORALE;
    if (budgetLevel == Expedition::BudgetLevel::Medium) morale += data.ExpeditionMediumBudgetMoraleBonus;
    if (budgetLevel == Expedition::BudgetLevel::High) morale += data.ExpeditionHighBudgetMoraleBonus;
    for (const auto& member : GetListCrewArcheologists())
        morale += member.GetMoraleBonus();
    return morale;
}

void ExpeditionEngine::StartExpedition(const Expedition& selectedExpedition, Expedition::BudgetLevel budgetLevel) {
    // Works on a copy, so the offer in the list does not change as the expedition moves on.
    auto expedition = std::make_shared<Expedition>(selectedExpedition);
    expedition->StartExpedition(RequireData(), GetMoraleForExpedition(selectedExpedition, budgetLevel),
                                GetExpeditionCrew());
    currentExpedition = std::move(expedition);
    // Without this flag the next GetCurrentExpedition would load from the slot and replace this
    // object.
    isCurrentExpeditionLoaded = true;
    SaveCurrentExpedition();
}

void ExpeditionEngine::StartExpedition(const std::shared_ptr<Season>& season, SportsTeam& coachTeam,
                                       const Expedition& selectedExpedition, Expedition::BudgetLevel budgetLevel,
                                       int price) {
    // Must exist before the expedition is saved, so that the payment, the expedition and the
    // season end in one commit.
    SlotChanges changes(Host().Saver());
    Host().AddTrainingPoints(coachTeam, -price, "expedition_budget");
    StartExpedition(selectedExpedition, budgetLevel);
    Host().SaveSeasonAndPlayer(season);
    changes.Commit();
}

// A null pointer is a valid answer here (nothing is running), so a separate flag records that the
// slot was read and prevents a new load on each call.
std::shared_ptr<Expedition> ExpeditionEngine::GetCurrentExpedition() {
    if (!isCurrentExpeditionLoaded) {
        currentExpedition = Host().Saver().Load<Expedition>(PREFS_CURRENT_EXPEDITION);
        isCurrentExpeditionLoaded = true;
    }
    return currentExpedition;
}

void ExpeditionEngine::SaveCurrentExpedition() {
    Host().Saver().Save(PREFS_CURRENT_EXPEDITION, currentExpedition);
}

void ExpeditionEngine::OnGameEnd() {
    if (!IsReadable()) return;
    const auto expedition = GetCurrentExpedition();
    if (!expedition) return;
    expedition->OnGameEnd();
    SaveCurrentExpedition();
}

// Returns null when the step index lies outside the story list. With 3 stories, indexes 0 to 2
// give a story and 3 gives none. The pointer belongs to the catalogue.
const ExpeditionStory* ExpeditionEngine::GetCurrentStory() {
    const auto expedition = GetCurrentExpedition();
    if (!expedition || !ExpeditionsData || expedition->NextStepIndex < 0 ||
        expedition->NextStepIndex >= static_cast<int>(expedition->ListStoriesId.size()))
        return nullptr;
    return ExpeditionsData->GetStoryById(expedition->ListStoriesId[static_cast<std::size_t>(expedition->NextStepIndex)]);
}

std::optional<ExpeditionArcheologist> ExpeditionEngine::GetBestArcheologistForChoice(const ExpeditionChoice& choice) {
    auto crew = GetListCrewArcheologists();
    if (crew.empty()) return std::nullopt;
    if (choice.TestType == ExpeditionChoice::ChoiceTestType::Regular) return ListExtensions::Sample(crew);
    // A stable sort keeps equal skills in crew order: with leader and hired member both at 60, the
    // leader takes the test.
    std::stable_sort(crew.begin(), crew.end(), [&choice](const auto& a, const auto& b) {
        return a.GetSkill(choice.TestType) > b.GetSkill(choice.TestType);
    });
    return crew.front();
}

// The sum is not clamped: a base of 50, a bonus of 10 and a modifier of -15 give 45, but totals
// below 0 or above 100 are possible. The difficulty counts only if the running expedition is
// already in memory, because this const method does not load it.
int ExpeditionEngine::GetChoiceOdds(const ExpeditionChoice& choice, const ExpeditionArcheologist* tester) const {
    int odds = choice.BaseProbabilityOfSuccess;
    if (tester && choice.TestType != ExpeditionChoice::ChoiceTestType::Regular)
        odds += tester->GetBonusForChoice(choice);
    const auto expedition = currentExpedition;
    if (expedition && ExpeditionsData) {
        if (expedition->Difficulty == Expedition::ExpeditionDifficulty::Hard)
            odds += ExpeditionsData->HardDifficultySuccessModifier;
        if (expedition->Difficulty == Expedition::ExpeditionDifficulty::Easy)
            odds += ExpeditionsData->EasyDifficultySuccessModifier;
    }
    return odds;
}

bool ExpeditionEngine::PlayStoryChoice(const ExpeditionStory& story, const ExpeditionChoice& choice) {
    return PlayStoryChoice(story, choice, RandomExtension::RollD100());
}

bool ExpeditionEngine::PlayStoryChoice(const ExpeditionStory& story, const ExpeditionChoice& choice, int d100) {
    const auto expedition = GetCurrentExpedition();
    const ExpeditionStory* pending = GetCurrentStory();
    // Comparing ids with the pending story stops an answer to an earlier story from being applied
    // to the current one.
    if (!expedition || !expedition->IsStoryPending() || !pending || pending->Id != story.Id) return false;
    const auto tester = GetBestArcheologistForChoice(choice);
    // The roll succeeds when equal to the odds: at 45, a roll of 45 passes and 46 fails.
    const bool success = d100 <= GetChoiceOdds(choice, tester ? &*tester : nullptr);
    for (const auto& reward : success ? choice.ListSuccessRewards : choice.ListFailureRewards)
        ApplyStoryReward(reward);
    // Checked after the rewards, because they may have used up the morale. A lost expedition does
    // not move past its story and waits for FinishExpedition.
    if (expedition->CurrentMorale > 0) expedition->OnStoryEnd();
    SaveCurrentExpedition();
    return success;
}

void ExpeditionEngine::ApplyStoryReward(const ExpeditionReward& reward) {
    const auto expedition = GetCurrentExpedition();
    if (!expedition) return;
    // Fractions are cut towards zero, so a loss of 4.9 takes 4 points. Reward types other than the
    // two below have no effect here.
    const int points = static_cast<int>(std::trunc(reward.RewardNumberValue));
    if (reward.Type == ExpeditionReward::RewardType::HP_LOSS) expedition->AddMorale(-points);
    else if (reward.Type == ExpeditionReward::RewardType::HP_GAIN) expedition->AddMorale(points);
}

bool ExpeditionEngine::FinishExpedition() {
    const auto expedition = GetCurrentExpedition();
    if (!expedition) return false;
    const bool alive = expedition->CurrentMorale > 0;
    if (alive && !expedition->IsFinished()) return false;
    auto& crew = GetExpeditionCrew();
    // The artefact is added only if the crew returns with morale left; a lost expedition still
    // counts as a failure.
    if (alive && !expedition->ArtefactRewardId.empty()) crew.AddArtefact(expedition->ArtefactRewardId);
    crew.OnExpeditionFinished(*expedition, alive);
    // The local shared pointer keeps the expedition alive past this reset. The save that follows
    // writes the now empty pointer, so the slot no longer holds a running expedition.
    currentExpedition.reset();
    SaveCurrentExpedition();
    SaveExpeditionCrew();
    return alive;
}

std::optional<std::string> ExpeditionEngine::GetHubButtonRoute() {
    if (!IsReadable()) return std::nullopt;
    const auto expedition = GetCurrentExpedition();
    if (!expedition || !expedition->HasChoiceToMake()) return std::nullopt;
    return expedition->IsFinished() ? MAIN_ROUTE : STORY_ROUTE;
}

void ExpeditionEngine::RestartGame() {
    currentExpedition.reset();
    // Must be cleared with the pointer, or the null would be taken as "no expedition" and the new
    // slot never read. Host and catalogue are kept, as they do not belong to a slot.
    isCurrentExpeditionLoaded = false;
    listAvailableArcheologists.reset();
    expeditionCrew.reset();
    listExpeditions.reset();
}

} // namespace xb
