#pragma once
// The single expedition engine: the catalogue handed over at start-up and the
// slot's four records (the offers, the running expedition, the hiring
// candidates and the crew with its museum), each loaded on first use and
// saved after every change. Home games move the running expedition on; the
// expedition screens answer its stories, hire the crew and run the museum.

#include "stadium/Expedition.h"
#include "stadium/ExpeditionCrew.h"
#include "stadium/ExpeditionsData.h"
#include "stadium/IExpeditionProgress.h"
#include "stadium/IMuseum.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace xb {

class IExpeditionRecords;
class IStadiumHost;
class Season;
class SportsTeam;

class ExpeditionEngine : public IExpeditionProgress, public IMuseum {
public:
    static inline const std::string PREFS_EXPEDITION_CREW = "PREFS_EXPEDITION_CREW";
    static inline const std::string PREFS_CURRENT_EXPEDITION = "PREFS_CURRENT_EXPEDITION";
    static inline const std::string PREFS_AVAILABLE_ARCHEOLOGISTS = "PREFS_AVAILABLE_ARCHEOLOGISTS";
    static inline const std::string PREFS_AVAILABLE_EXPEDITIONS = "PREFS_AVAILABLE_EXPEDITIONS";
    static constexpr int EASY_MORALE = 50;
    static constexpr int REGULAR_MORALE = 40;
    static constexpr int HARD_MORALE = 25;
    static inline const std::string MAIN_ROUTE = "Stadium/Expeditions/ExpeditionMain";
    static inline const std::string STORY_ROUTE = "Stadium/Expeditions/ExpeditionStory";
    static constexpr int MIN_CANDIDATE_AGE = 24;
    static constexpr int MAX_CANDIDATE_AGE = 60;

    static ExpeditionEngine& GetInstance();

    // The career whose slot keeps the expeditions, handed in at start-up.
    void SetHost(IStadiumHost* stadiumHost) { host = stadiumHost; }
    // A game without the catalogue or a slot has no expedition to write about.
    bool HasSlotToRead() const;
    // The instance as the stadium engine and the texts hold it; it lives as long as the program.
    static std::shared_ptr<ExpeditionEngine> Shared();
    // The running expedition's city and crew for the magazine.
    static std::shared_ptr<IExpeditionRecords> SharedRecords();

    void InitExpeditionsData(std::shared_ptr<const ::xb::ExpeditionsData> data) { ExpeditionsData = std::move(data); }

    // Offers: stored once per slot, drawn anew only when asked.
    std::vector<Expedition>& GetAvailableListExpeditions(bool forceRefresh);
    std::vector<Expedition> GenerateAvailableExpeditions() const;
    void SaveAvailableExpeditions();

    int GetMoraleForExpedition(const Expedition& expedition, Expedition::BudgetLevel budgetLevel);
    void StartExpedition(const Expedition& selectedExpedition, Expedition::BudgetLevel budgetLevel);
    // The start the offers screen makes: the budget paid by the team and the
    // expedition reach the slot in one commit with the season holding the team.
    void StartExpedition(const std::shared_ptr<Season>& season, SportsTeam& coachTeam,
                         const Expedition& selectedExpedition, Expedition::BudgetLevel budgetLevel, int price);
    std::shared_ptr<Expedition> GetCurrentExpedition();
    void SaveCurrentExpedition();
    // One home game of the user's team.
    void OnGameEnd() override;
    // The catalogue story the running expedition stands at; none without one.
    const ExpeditionStory* GetCurrentStory();

    // The crew member who takes the choice's test: the best at its skill
    // (the leader first on a tie), anyone for a Regular test.
    std::optional<ExpeditionArcheologist> GetBestArcheologistForChoice(const ExpeditionChoice& choice);
    // The percent chance of the choice for the given tester.
    int GetChoiceOdds(const ExpeditionChoice& choice, const ExpeditionArcheologist* tester) const;
    // Plays the pending story; a lost, travelling or returned expedition takes no answer (false).
    bool PlayStoryChoice(const ExpeditionStory& story, const ExpeditionChoice& choice);
    bool PlayStoryChoice(const ExpeditionStory& story, const ExpeditionChoice& choice, int d100);
    void ApplyStoryReward(const ExpeditionReward& reward);
    // Closes a returned (true, artefact won) or lost expedition; false and
    // nothing changed while it travels.
    bool FinishExpedition();
    // The screen the season hub's button opens while the running expedition
    // waits for the user (a story, its return or its loss); none otherwise.
    std::optional<std::string> GetHubButtonRoute();
    // Forgets the slot's records so the next use reads the new slot.
    void RestartGame();

    ExpeditionCrew& GetExpeditionCrew();
    void SaveExpeditionCrew();
    // The leader first, with the user's edits, then the hired ones.
    std::vector<ExpeditionArcheologist> GetListCrewArcheologists();
    std::vector<ExpeditionArcheologist>& GetListAvailableArcheologists(bool forceRefresh);
    void SaveAvailableArcheologists();
    std::vector<ExpeditionArcheologist> GenerateArcheologists() const;
    // Pays and places a candidate or a hero. With `replacedId` that member
    // leaves, but only once the hire is sure to go through; a refused hire
    // changes nothing.
    bool HireArcheologist(SportsTeam& coachTeam, const ExpeditionArcheologist& archeologist,
                          const std::string& replacedId = {});
    // The hire the crew screen makes: the points, the crew, the candidates and
    // the season holding the team reach the slot in one commit.
    bool HireArcheologist(const std::shared_ptr<Season>& season, SportsTeam& coachTeam,
                          const ExpeditionArcheologist& archeologist, const std::string& replacedId);
    void FireArcheologist(const std::string& archeologistId);
    std::vector<ExpeditionArcheologist> GetListAvailableHeroArcheologists();
    // New names and bio for a member, cleaned and capped; false when a name is too short.
    bool EditArcheologist(const std::string& id, const std::string& firstName, const std::string& name,
                          const std::string& bio);
    int GetMuseumAttractiveness() override;
    // Shows or hides a piece; false when the museum is full.
    bool DisplayOrHideArtefact(const std::string& artefactId);

    // Null until start-up hands the catalogue over.
    std::shared_ptr<const ::xb::ExpeditionsData> ExpeditionsData;

private:
    ExpeditionEngine() = default;
    IStadiumHost& Host() const;
    const ::xb::ExpeditionsData& RequireData() const;
    std::optional<ExpeditionArcheologist> GetMainArcheologist();

    IStadiumHost* host = nullptr;
    std::shared_ptr<std::vector<Expedition>> listExpeditions;
    std::shared_ptr<Expedition> currentExpedition;
    bool isCurrentExpeditionLoaded = false;
    std::shared_ptr<std::vector<ExpeditionArcheologist>> listAvailableArcheologists;
    std::shared_ptr<ExpeditionCrew> expeditionCrew;
};

} // namespace xb
