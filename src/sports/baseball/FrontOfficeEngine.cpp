/*
 * Keeps one staff object in memory and passes it between the save slot and the callers. GetCoaches
 * is the way in: it loads the staff when none is held, and the game, season and pool methods go
 * through it before they change anything and save. Dropping the held staff makes the next
 * GetCoaches read the slot again, which is why a change of team must also delete the stored copy.
 */
#include "sports/baseball/FrontOfficeEngine.h"

#include "careers/UniversityEngine.h"
#include "franchise/ChallengesEngine.h"
#include "franchise/ScoutingEngine.h"
#include "model/IStaffLetters.h"
#include "model/ListExtensions.h"
#include "model/ScoutingMetadata.h"
#include "model/SportsTeam.h"
#include "sports/baseball/BaseballCoaches.h"
#include "state/DataContainer.h"
#include "text/BaseProceduralTextEngine.h"
#include "text/ProceduralTextMetadata.h"

#include <utility>

namespace xb {
namespace {

// A season change without an inbox still retires its coaches, silently.
class NoLetters : public IStaffLetters {
public:
    void SendMinorCoachLevelUpMessage(const SportsTeam&, const MinorTeam&) override {}
    void SendMinorCoachRetireMessage(const MinorTeam&, const MinorCoach&) override {}
    void SendCoachRetireMessage(const MinorCoach&) override {}
    void SendScoutLevelUpMessage(const DraftScout&) override {}
    void SendScoutLevelUpMessage(const Scout&) override {}
    void SendScoutRetiringMessage(const std::string&, int) override {}
};

} // namespace

FrontOfficeEngine& FrontOfficeEngine::GetInstance() {
    static FrontOfficeEngine instance;
    return instance;
}

// The pointer owns nothing and its use count is 0, so a weak_ptr made from it counts as expired at
// once; holders must keep the shared_ptr itself.
std::shared_ptr<FrontOfficeEngine> FrontOfficeEngine::Shared() {
    // Aliases nothing: the instance lives as long as the program.
    return std::shared_ptr<FrontOfficeEngine>(std::shared_ptr<void>(), &GetInstance());
}

// Never returns null: with nothing stored, an empty staff is made and kept in memory.
std::shared_ptr<BaseballCoaches> FrontOfficeEngine::GetCoaches() {
    if (!baseballCoaches) {
        baseballCoaches = DataContainer::Instance().Saver().Load<BaseballCoaches>(PREFS_FRONT_OFFICE);
        if (!baseballCoaches) baseballCoaches = std::make_shared<BaseballCoaches>();
    }
    return baseballCoaches;
}

std::vector<FrontOfficeEngine::Coach>&
FrontOfficeEngine::GetListAvailableCoaches(const std::vector<std::string>& listNames, bool force) {
    // A reference into the held staff, valid only as long as that staff lives. A pool that has
    // shrunk to 5 is returned as it is; only an empty or forced one is refilled.
    auto& pool = GetCoaches()->ListAvailableCoaches;
    if (force || pool.empty()) {
        std::vector<Coach> candidates;
        for (int i = 0; i < IDEAL_COACHES_COUNT; ++i)
            GenerateCoach(listNames, candidates);
        pool = std::move(candidates);
        SaveCoaches();
    }
    return pool;
}

void FrontOfficeEngine::GenerateCoach(const std::vector<std::string>& listNames,
                                      std::vector<Coach>& listCoaches) const {
    const auto& scouting = ScoutingEngine::GetInstance();
    const std::string surname = ListExtensions::Sample(listNames);
    const std::string bio = ListExtensions::Sample(scouting.Metadata().ListCoachBios);
    // The first names come with the procedural texts; without them the coach keeps his surname alone.
    const auto& texts = DataContainer::Instance().ProceduralTextEngine;
    const auto firstNames = texts ? texts->GetProceduralTextMetadata() : nullptr;
    // The sampled bio goes in as raw text first, because GenerateCoachBio needs the finished coach
    // to turn it into his own.
    auto coach = MinorCoach::GenerateMinorCoach(
        surname, bio, UniversityEngine::GetInstance().GetUniversityCount(), firstNames.get());
    coach->Bio = scouting.GenerateCoachBio(*coach, coach->Bio);
    listCoaches.push_back(std::move(coach));
}

// Writes whatever is held and loads nothing first, so after a reset GetCoaches has to run before
// this.
void FrontOfficeEngine::SaveCoaches() {
    DataContainer::Instance().Saver().Save(PREFS_FRONT_OFFICE, baseballCoaches);
}

void FrontOfficeEngine::SaveCoaches(std::shared_ptr<BaseballCoaches> overridingCoaches) {
    baseballCoaches = std::move(overridingCoaches);
    SaveCoaches();
}

void FrontOfficeEngine::OnGameEnd(bool isWin) {
    const auto staff = GetCoaches();
    // Jobs may be vacant, hence the null check. Candidates in the pool do not count the game.
    for (const auto& coach :
         {staff->LeaderCoach, staff->PitchingCoach, staff->BattingCoach, staff->DefenseCoach})
        if (coach) coach->OnGameEnd(isWin);
    SaveCoaches();
}

void FrontOfficeEngine::OnSeasonEnds(const std::vector<std::string>& listLastNames, IStaffLetters* letters) {
    const auto staff = GetCoaches();
    NoLetters noLetters;
    // The staff handles its season end before the pool is measured, so coaches lost there are made
    // up below: 9 left means 3 new ones, and the 9 stay.
    staff->OnSeasonEnds(letters ? *letters : noLetters);
    auto& pool = staff->ListAvailableCoaches;
    while (static_cast<int>(pool.size()) < IDEAL_COACHES_COUNT)
        GenerateCoach(listLastNames, pool);
    SaveCoaches();
}

void FrontOfficeEngine::TrainCoach(SportsTeam& coachTeam, MinorCoach& coach) {
    // Read before LevelUp, as afterwards it would be asked of a coach who already has the new
    // level. The coach should belong to the held staff, since that is what gets saved.
    const int price = coach.GetNextTrainingLevelPrice();
    coach.LevelUp();
    coachTeam.AddTrainingPoints(-price);
    ChallengesEngine::GetInstance().AddProgressToChallengesOfType(
        ChallengesEngine::ChallengeType::TRAIN_COACHES, 1, true);
    SaveCoaches();
}

FrontOfficeEngine::Coach FrontOfficeEngine::GetLeaderCoach() {
    return GetCoaches()->LeaderCoach;
}

void FrontOfficeEngine::ChangeTeamInCareerMode() {
    baseballCoaches.reset();
    DataContainer::Instance().Saver().Delete(PREFS_FRONT_OFFICE);
}

} // namespace xb
