/*
 * Passes the controller's calls on to the engine that handles each and keeps no game state itself.
 * Scouting, personalities and traits go through the references given at construction, while
 * achievements, challenges, epic tiers, player goals and the AI director are fetched as
 * process-wide instances on each call. The Init calls hand over the loaded metadata, AttachToDay
 * plugs the engines into a game day, and RestartGame clears them for a new game.
 * HandHostToKeptEngines must come before calls that need the host, such as the epic level-up
 * prices.
 */
#include "franchise/FranchiseEngines.h"

#include "franchise/AchievementsEngine.h"
#include "franchise/AiDirector.h"
#include "franchise/ChallengesEngine.h"
#include "franchise/EpicEngine.h"
#include "franchise/IFrontOfficeEvents.h"
#include "franchise/MirelEngine.h"
#include "franchise/MirelInterviewMoods.h"
#include "franchise/PlayerGoalsEngine.h"
#include "franchise/ScoutingEngine.h"
#include "franchise/WillEngine.h"
#include "state/GameDayContext.h"
#include "state/SportRegistry.h"
#include "text/IPostmanEngine.h"

#include <utility>

namespace xb {

FranchiseEngines::FranchiseEngines(ScoutingEngine& scouting)
    : FranchiseEngines(scouting, MirelEngine::GetInstance(), WillEngine::GetInstance()) {}

// Reaches the process-wide instances and not this class's references, since it is static. An
// object built with other scouting, personality or trait engines has to give them their host
// separately.
void FranchiseEngines::HandHostToKeptEngines(IFranchiseHost& host) {
    AchievementsEngine::GetInstance().SetHost(host);
    ChallengesEngine::GetInstance().SetHost(host);
    EpicEngine::GetInstance().SetHost(host);
    MirelEngine::GetInstance().SetHost(host);
    PlayerGoalsEngine::GetInstance().SetHost(host);
    ScoutingEngine::GetInstance().SetHost(host);
    WillEngine::GetInstance().SetHost(host);
}

void FranchiseEngines::InitAchievements(std::shared_ptr<const Achievements> achievements) {
    AchievementsEngine::GetInstance().Init(std::move(achievements));
}

void FranchiseEngines::InitScoutingMetadata(std::shared_ptr<const ScoutingMetadata> metadata) {
    scouting.InitMetadata(std::move(metadata));
}

void FranchiseEngines::InitWillData(std::shared_ptr<const WillData> data) {
    will.InitMetadata(std::move(data));
}

void FranchiseEngines::SetMirelMetadata(std::shared_ptr<const MirelMetadata> metadata) {
    mirel.SetMetadata(std::move(metadata));
}

void FranchiseEngines::InitEpicTiers(std::shared_ptr<const EpicTiersMetadata> metadata,
                                     std::shared_ptr<const MinorCoachSkillMetadatas> coachSkills) {
    // MaxLevel is read before the next line moves the pointer away, after which metadata would be
    // null. Missing metadata sets the director's maximum to 0.
    AiDirector::GetInstance().SetEpicTiersMaxLevel(metadata ? metadata->MaxLevel : 0);
    EpicEngine::GetInstance().Init(std::move(metadata), std::move(coachSkills));
}

void FranchiseEngines::InitPlayerGoals(std::shared_ptr<const PlayerGoalGenericMetadatas> genericMetadatas) {
    PlayerGoalsEngine::GetInstance().InitMetadata(std::move(genericMetadatas));
}

void FranchiseEngines::InitChallenges(std::shared_ptr<const ChallengeModels> challengeModels,
                                      std::shared_ptr<const ChallengeModels> starterChallengeModels) {
    ChallengesEngine::GetInstance().InitData(std::move(challengeModels), std::move(starterChallengeModels));
}

std::optional<ScoutingReport> FranchiseEngines::OnDraftProspectScouted(const SportsPlayer& player,
                                                                       const SportsTeam* coachTeam,
                                                                       IPostmanEngine* postmanEngine) {
    return scouting.OnDraftProspectScouted(player, coachTeam, postmanEngine);
}

std::shared_ptr<DraftScouts> FranchiseEngines::GetDraftScouts() {
    return scouting.GetDraftScouts();
}

void FranchiseEngines::SaveDraftScouts() {
    scouting.SaveDraftScouts();
}

void FranchiseEngines::GeneratePostDraftScoutingReport(
    const SportsTeam& coachTeam, const DraftClass& draftClass,
    const std::vector<std::shared_ptr<SportsPlayer>>& picks, IPostmanEngine* postmanEngine) {
    scouting.GeneratePostDraftScoutingReport(coachTeam, draftClass, picks, postmanEngine);
}

void FranchiseEngines::AddScoutOfYearTitle(const SportsTeam& coachTeam, IPostmanEngine* postmanEngine) {
    scouting.AddScoutOfYearTitle(coachTeam, postmanEngine);
}

// Tells the personalities only. The epic, scouting and front office engines each have a season-end
// call of their own, which the controller makes separately.
void FranchiseEngines::OnPlayoffsSeasonEnded(SportsTeam& coachTeam, bool hasWonCup) {
    mirel.OnSeasonEnded(coachTeam, hasWonCup);
}

// The day receives plain pointers and owns none of them, so this object and its engines must
// outlive it. One personality engine fills five slots, each seeing it through a different
// interface.
void FranchiseEngines::AttachToDay(GameDayContext& day) {
    day.gamePersonalities = &mirel;
    day.personalities = &mirel;
    day.awardPersonalities = &mirel;
    day.contractPersonalities = &mirel;
    day.memories = &mirel;
    day.traits = &will;
    day.seasonStartPersonalities = this;
    day.challenges = &ChallengesEngine::GetInstance();
    day.difficultyDirector = &AiDirector::GetInstance();
    // The front office is looked up at the moment of attaching, so a day keeps the one it got even
    // if the current sport changes later. Without a current sport the slot is null.
    const auto sport = CurrentSport();
    day.frontOffice = sport ? sport->frontOffice : nullptr;
    day.skillPoints = &EpicEngine::GetInstance();
    day.skills = &EpicEngine::GetInstance();
}

std::shared_ptr<IChallengeProgress> FranchiseEngines::GetChallengeProgress() {
    // Built on an empty shared_ptr, the result points at the engine but owns nothing, so dropping
    // the last copy never deletes the process-wide instance. It still tests as non-null.
    return std::shared_ptr<IChallengeProgress>(std::shared_ptr<void>(), &ChallengesEngine::GetInstance());
}

std::optional<int> FranchiseEngines::GetEpicTiersMaxLevel() const {
    const auto& epic = EpicEngine::GetInstance();
    // An empty result means that no tuning is loaded, which a caller can tell apart from a loaded
    // maximum of 0. The check also has to precede the call to Metadata().
    if (!epic.HasMetadata()) return std::nullopt;
    return epic.Metadata().MaxLevel;
}

bool FranchiseEngines::UnlockAchievement(const Season& season, int achievementIndex, bool save) {
    return AchievementsEngine::GetInstance().UnlockAchievement(season, achievementIndex, save);
}

void FranchiseEngines::SaveAchievements() {
    AchievementsEngine::GetInstance().SaveAchievements();
}

void FranchiseEngines::OnNewSeasonStarted(SportsTeam& coachTeam, MinorTeam& minorTeam) {
    mirel.OnNewSeasonStarted(coachTeam, minorTeam);
}

void FranchiseEngines::SaveWillTraits() {
    will.SaveWillTraits();
}

void FranchiseEngines::OnEpicSeasonEnd(Season& season, SportsTeam& coachTeam, int ddaLevel) {
    EpicEngine::GetInstance().OnSeasonEnd(season, coachTeam, ddaLevel);
}

void FranchiseEngines::OnScoutingSeasonEnds(const std::vector<std::string>& listNames,
                                            const std::vector<std::string>& listCities, int maxUniversityId,
                                            IPostmanEngine* postmanEngine) {
    scouting.OnSeasonEnds(listNames, listCities, maxUniversityId, postmanEngine);
}

void FranchiseEngines::OnFrontOfficeSeasonEnds(const std::vector<std::string>& listNames,
                                               IPostmanEngine* postmanEngine) {
    const auto sport = CurrentSport();
    // Does nothing when there is no current sport or when that sport has no front office.
    if (sport && sport->frontOffice) sport->frontOffice->OnSeasonEnds(listNames, postmanEngine);
}

// Scouting, personalities and traits are restarted through the references held here, the others
// through their shared instances. An engine that keeps data per save slot has to be added to this
// list, or its data carries over into the next game.
void FranchiseEngines::RestartGame() {
    scouting.RestartGame();
    AchievementsEngine::GetInstance().RestartGame();
    ChallengesEngine::GetInstance().RestartGame();
    mirel.RestartGame();
    will.RestartGame();
    PlayerGoalsEngine::GetInstance().RestartGame();
    // Every sport's staff, so that none outlives the slot it was read from.
    for (const auto& [type, sport] : SportRegistry::Instance().All())
        if (sport.frontOffice) sport.frontOffice->RestartGame();
    EpicEngine::GetInstance().RestartGame();
}

std::shared_ptr<IInterviewMoods> FranchiseEngines::GetInterviewMoods() {
    // Each call makes a new object over the same personality engine, so callers do not share one.
    return std::make_shared<MirelInterviewMoods>(mirel);
}

} // namespace xb
