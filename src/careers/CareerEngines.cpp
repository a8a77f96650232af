/*
 * Gives the rest of the game one entrance to the career modes and passes each call on to the
 * engine concerned. The university, prodigy and franchise player engines are obtained once, in the
 * constructor, through their GetInstance. The high school is different: it is asked of the host on
 * every call, because it may be absent, and those calls then do nothing or return an empty list.
 * College results are passed on only if the coach really holds a university.
 */
#include "careers/CareerEngines.h"

#include "careers/ICareerHost.h"
#include "careers/IHighSchool.h"
#include "careers/MyPlayerEngine.h"
#include "careers/MyUniversityData.h"
#include "careers/ProdigyEngine.h"
#include "careers/UniversityEngine.h"
#include "model/Logger.h"

namespace xb {

CareerEngines::CareerEngines(ICareerHost& host)
    : host(host), universities(UniversityEngine::GetInstance()), prodigy(ProdigyEngine::GetInstance()),
      franchisePlayer(MyPlayerEngine::GetInstance()) {}

void CareerEngines::InitUniversityMetadata(std::shared_ptr<const UniversityMetadatas> metadata) {
    universities.InitMetadata(std::move(metadata));
}

void CareerEngines::InitProdigyMetadata(std::shared_ptr<const ProdigyMetadata> metadata,
                                        std::shared_ptr<const ProceduralTextMetadata> textMetadata) {
    prodigy.InitMetadata(std::move(metadata), std::move(textMetadata));
}

// A plain assignment to the engine's field, not an initialising call like the two above; whatever
// was set before is replaced.
void CareerEngines::SetMyPlayerMetadata(std::shared_ptr<const MyPlayerMetadata> metadata) {
    franchisePlayer.MyPlayerMetadata = std::move(metadata);
}

void CareerEngines::InitHighSchoolMetadatas(std::shared_ptr<const HighSchoolMetadatas> metadata) {
    // The pointer is passed on without a move because every school in the loop needs it. This
    // reaches all of the host's schools, not just the one GetHighSchool returns, and the list must
    // hold no null entries.
    for (auto* highSchool : host.GetAllHighSchools()) highSchool->InitMetadatas(metadata);
}

void CareerEngines::AutoAdvanceSeasonIfNeeded(Season& season, PlayerProfile& playerProfile,
                                              IPostmanEngine* postmanEngine) {
    if (auto* highSchool = host.GetHighSchool())
        highSchool->AutoAdvanceSeasonIfNeeded(season, playerProfile, postmanEngine);
}

std::vector<std::shared_ptr<UniversityData>> CareerEngines::GetListUniversities() {
    return universities.GetStoredUniversities();
}

std::shared_ptr<MyUniversityData> CareerEngines::GetMyUniversityData() {
    return universities.GetMyUniversityData();
}

// Two things must hold: a record exists, and its UniversityId still leads to a university. A
// record whose id finds nothing counts as owning none.
bool CareerEngines::HoldsOwnUniversity() {
    const auto record = universities.GetMyUniversityData();
    return record && universities.GetUniversityById(record->UniversityId);
}

// Without an owned university the result is logged and dropped, so callers need not check first.
// OnCollegeSeasonFinished follows the same rule.
void CareerEngines::OnCollegeModeDraftPlayed(int coachDraftedPlayers) {
    if (HoldsOwnUniversity())
        universities.OnCollegeModeDraftPlayed(coachDraftedPlayers);
    else
        Logger::Log("The university's draft record is left out: the coach owns no university");
}

void CareerEngines::OnCollegeSeasonFinished(const SportsTeam& coachTeam, int ranking, bool madePlayoffs,
                                            bool isChampion) {
    if (HoldsOwnUniversity())
        universities.OnCollegeSeasonFinished(coachTeam, ranking, madePlayoffs, isChampion);
    else
        Logger::Log("The university's season end is left out: the coach owns no university");
}

void CareerEngines::OnMyPlayerSeasonEnd(Season& season, SportsTeam& coachTeam) {
    franchisePlayer.OnSeasonEnd(season, coachTeam);
}

void CareerEngines::RestartHighSchoolSeason(SportsTeam& coachTeam, IPostmanEngine* postmanEngine) {
    auto* highSchool = host.GetHighSchool();
    // Asks for more than AutoAdvanceSeasonIfNeeded does: the host must return a high school object
    // and that object must also report HasHighSchool().
    if (highSchool && highSchool->HasHighSchool()) highSchool->RestartSeason(coachTeam, postmanEngine);
}

void CareerEngines::RestartGame() {
    universities.RestartGame();
    franchisePlayer.RestartGame();
    prodigy.RestartGame();
    // Every sport's championship, so that none outlives the slot it was read from.
    for (auto* highSchool : host.GetAllHighSchools()) highSchool->RestartGame();
}

// Reading the graduates does not go through the removal below; a caller that has taken them over
// passes the list to RemoveHighSchoolGraduates itself. With no high school the list is empty,
// never null.
std::vector<std::shared_ptr<SportsPlayer>> CareerEngines::GetHighSchoolGraduates() {
    auto* highSchool = host.GetHighSchool();
    return highSchool ? highSchool->GetDraftGraduates() : std::vector<std::shared_ptr<SportsPlayer>>{};
}

void CareerEngines::RemoveHighSchoolGraduates(const std::vector<std::shared_ptr<SportsPlayer>>& graduates) {
    if (auto* highSchool = host.GetHighSchool()) highSchool->RemoveDraftGraduates(graduates);
}

void CareerEngines::OnMyUniversityResetSeasonStats() {
    universities.OnMyUniversityResetSeasonStats();
}

void CareerEngines::SaveListUniversities() {
    universities.SaveListUniversities();
}

void CareerEngines::OnDraftEnded() {
    universities.OnDraftEnded();
}

// True also when no university is being managed, so a caller waiting for the decision is not held
// up by a coach who has none to make. The order of the test matters: the record is read only once
// IsManagingUniversity() is true, as it can be null otherwise.
bool CareerEngines::HasDecidedMyUniversityBudget() {
    const auto record = universities.GetMyUniversityData();
    return !universities.IsManagingUniversity() || record->HasDecidedTheBudget;
}

bool CareerEngines::HasProdigyCharacter() {
    return prodigy.GetCharacter() != nullptr;
}

} // namespace xb
