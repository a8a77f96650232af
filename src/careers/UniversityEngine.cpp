/*
 * Runs the yearly life of the draft universities and of the one the coach may own, over a
 * read-only catalogue and two records cached from the current slot. Changes are made to the cached
 * objects and last only once the matching save method has run. The season's ranking pass orders
 * the list, takes both leagues out of it, then moves universities between them and closes the
 * coach's own year. College mode has its own entry points, some of which throw std::logic_error
 * when the coach owns no university.
 */
#include "careers/UniversityEngine.h"

#include "careers/ICareerHost.h"
#include "model/ListExtensions.h"
#include "model/Logger.h"
#include "model/MinorTeam.h"
#include "model/RandomExtension.h"
#include "model/SportsTeam.h"
#include "store/IDataSaver.h"
#include "text/IPersonaEngine.h"
#include "text/IPostmanEngine.h"

#include <algorithm>
#include <stdexcept>

namespace xb {
namespace {

constexpr int UNIVERSITIES = UniversityEngine::UNIVERSITIES_PER_LEAGUE * UniversityEngine::LEAGUES;
constexpr int BEST_FRIEND_FRIENDSHIP = 4;
constexpr int PROMOTED_PER_YEAR = 2;
constexpr int LOW_REPUTATION = 2;
constexpr int POINTS_PER_TRAINING_BUDGET = 1000;
constexpr int POINTS_PER_REPUTATION = 100;
constexpr int COLLEGE_UNIVERSITIES_PER_CONFERENCE = 15;
constexpr int UNIVERSITIES_PER_CONFERENCE = 10;
// Rankings that need two titles, and the next ones that need one.
constexpr int TOP_RANKING = 5;
constexpr int HIGH_RANKING = 10;

// An override that is set but empty counts as not set. The result refers to one of the two
// arguments, so the caller must copy it while both still live.
const std::string& OverrideOr(const std::optional<std::string>& value, const std::string& fallback) {
    return value && !value->empty() ? *value : fallback;
}

// One league's universities, best ranked first.
UniversityEngine::UniversityList League(const UniversityEngine::UniversityList& all, bool isFirstLeague) {
    // Copies only the pointers, so changes made through the result reach the stored records, while
    // the membership stays as it was when the list was built. Null entries are dropped here
    // because the comparison below dereferences each one.
    UniversityEngine::UniversityList league;
    for (const auto& university : all)
        if (university && university->IsInFirstLeague == isFirstLeague) league.push_back(university);
    std::stable_sort(league.begin(), league.end(),
                     [](const auto& a, const auto& b) { return a->Ranking < b->Ranking; });
    return league;
}

} // namespace

ICareerHost& UniversityEngine::Host() const { return ICareerHost::Require(host); }

UniversityEngine& UniversityEngine::GetInstance() {
    static UniversityEngine instance;
    return instance;
}

void UniversityEngine::InitMetadata(std::shared_ptr<const ::xb::UniversityMetadatas> data) {
    UniversityMetadatas = std::move(data);
    listUniversities.reset();
}

// Unsaved changes in either record are lost with the cache. The catalogue stays, and a record a
// caller still holds lives on but is no longer the one this engine saves.
void UniversityEngine::RestartGame() {
    listUniversities.reset();
    myUniversityData.reset();
}

int UniversityEngine::GetUniversityCount() const {
    return UniversityMetadatas ? static_cast<int>(UniversityMetadatas->ListMetadatas.size()) : 0;
}

// Only a list that was found is cached: while the slot has none, each call asks the saver again,
// so a list stored later is still picked up.
std::shared_ptr<UniversityEngine::UniversityList> UniversityEngine::GetListUniversities() {
    if (!listUniversities)
        listUniversities = Host().Saver().Load<UniversityList>(PREFS_UNIVERSITIES);
    return listUniversities;
}

// The vector is a copy but its entries are shared, so changing a university through it changes the
// cached one.
UniversityEngine::UniversityList UniversityEngine::GetStoredUniversities() {
    if (!listUniversities && !Host().FindSaver()) return {};
    const auto list = GetListUniversities();
    return list ? *list : UniversityList{};
}

UniversityEngine::UniversityList UniversityEngine::GetRankedListUniversities() {
    const auto list = GetListUniversities();
    if (!list) return {};
    auto ranked = League(*list, true);
    const auto second = League(*list, false);
    ranked.insert(ranked.end(), second.begin(), second.end());
    return ranked;
}

std::shared_ptr<UniversityData> UniversityEngine::GetUniversityById(int id) {
    const auto list = GetListUniversities();
    if (!list) return nullptr;
    const auto found =
        std::find_if(list->begin(), list->end(), [id](const auto& u) { return u && u->Id == id; });
    return found == list->end() ? nullptr : *found;
}

void UniversityEngine::SaveListUniversities() {
    // Saving null would delete the slot's universities, which were never read.
    if (listUniversities) Host().Saver().Save(PREFS_UNIVERSITIES, listUniversities);
}

// Takes the first twenty entries in catalogue order: positions 0 to 9 start in the first league,
// 10 to 19 in the second. When the catalogue is too small, the cached list is left as it was.
void UniversityEngine::GenerateUniversitiesForTeams(const std::vector<std::string>& listLastNames) {
    if (!UniversityMetadatas || static_cast<int>(UniversityMetadatas->ListMetadatas.size()) < UNIVERSITIES) {
        Logger::LogWarning("No universities generated: the catalogue holds fewer than twenty");
        return;
    }
    auto list = std::make_shared<UniversityList>();
    for (int index = 0; index < UNIVERSITIES; ++index)
        list->push_back(std::make_shared<UniversityData>(UniversityMetadatas->ListMetadatas[index].Id,
                                                         ListExtensions::Sample(listLastNames), index,
                                                         index < UNIVERSITIES_PER_LEAGUE));
    listUniversities = std::move(list);
}

void UniversityEngine::UpgradeUniversityDataIfNeeded() {
    if (GetListUniversities()) return;
    GenerateUniversitiesForTeams(Host().GetListLastNames());
    SaveListUniversities();
}

// The first-league bonus only orders the pass: adding it to the stored points
// would carry it into the next pass, and a draft's pass without a reset would
// count it twice.
void UniversityEngine::CalculateUniversitiesRankings(bool resetRankingPoints) {
    const auto list = GetListUniversities();
    if (!list) return;
    UniversityList order;
    for (const auto& university : *list)
        if (university) order.push_back(university);
    // With the bonus of 1000, a first-league university with 200 points sorts as 1200, ahead of a
    // second-league one with 1100 but behind one with 1300.
    const auto key = [](const UniversityData& u) {
        return u.RankingPoints + (u.IsInFirstLeague ? FIRST_LEAGUE_RANKING_BONUS : 0);
    };
    std::stable_sort(order.begin(), order.end(),
                     [&key](const auto& a, const auto& b) { return key(*a) > key(*b); });
    for (std::size_t i = 0; i < order.size(); ++i) {
        order[i]->SetRanking(static_cast<int>(i));
        if (resetRankingPoints) order[i]->ReinitRankingPoints();
    }
}

// Expects the season's points to be in place and resets them, so a second call in the same year
// would rank from the reset points and move universities again. A null postman only leaves out the
// letters.
void UniversityEngine::GenerateUniversitiesRanking(const SportsTeam& coachTeam,
                                                   const std::vector<std::string>& lastNames,
                                                   IPostmanEngine* postmanEngine, bool isMyPlayerMode) {
    const auto list = GetListUniversities();
    if (!list || !UniversityMetadatas) {
        Logger::Log("The universities' ranking skipped: the slot has no universities or no catalogue");
        return;
    }
    CalculateUniversitiesRankings(true);
    // Both leagues are taken now, before any university moves, so that one demoted below cannot be
    // promoted in the same pass and the letters get the season's line-up.
    const auto first = League(*list, true);
    const auto second = League(*list, false);

    // Looks at the highest ranked first-league university whose friendship is above the limit, and
    // goes on only if it is in a relegation place. Of ten, position 8 is 2 from the end and
    // qualifies, position 7 is 3 away and does not. This runs before the demotion, which is given
    // a newly drawn last name.
    const auto bestFriend = std::find_if(
        first.begin(), first.end(), [](const auto& u) { return u->Friendship() > BEST_FRIEND_FRIENDSHIP; });
    if (bestFriend != first.end() && std::distance(bestFriend, first.end()) <= PROMOTED_PER_YEAR) {
        if (const auto* metadata = UniversityMetadatas->GetMetadataById((*bestFriend)->Id)) {
            if (postmanEngine)
                postmanEngine->SendUniversityBestFriendFiredMessage(coachTeam, **bestFriend, *metadata);
            if (Host().GetSportRules().myUniversity) OfferCoachToFarmTeam(**bestFriend);
        }
    }

    for (const auto& university : *list)
        if (university) university->OnSeasonEnd();
    // The size test keeps the unsigned subtraction from wrapping round when the league has fewer
    // than two. With ten, positions 8 and 9 go down.
    for (std::size_t i = first.size() >= PROMOTED_PER_YEAR ? first.size() - PROMOTED_PER_YEAR : 0;
         i < first.size(); ++i)
        first[i]->DemoteToSecondLeague(ListExtensions::Sample(lastNames));
    for (std::size_t i = 0; i < second.size() && i < PROMOTED_PER_YEAR; ++i)
        second[i]->PromoteToNewLeague();
    if (!first.empty()) first.front()->BecomeChampion();
    if (postmanEngine && first.size() >= 2 && second.size() >= 2)
        postmanEngine->SendUniversityRankingMessages(UniversityMetadatas->ListMetadatas, first, second);

    if (Host().GetSportRules().myUniversity) {
        if (GetMyUniversityData()) {
            FinishSeasonForMyUniversity(false);
        } else if (!isMyPlayerMode && !second.empty() && CanTakeOwnership(*second.back(), coachTeam)) {
            const auto* metadata = UniversityMetadatas->GetMetadataById(second.back()->Id);
            if (postmanEngine && metadata)
                postmanEngine->SendMyUniversityHiringMessage(coachTeam, *second.back(), *metadata);
        }
    }
    SaveListUniversities();
}

// The caller must have checked the catalogue, which is dereferenced here without a test. The farm
// team is saved only when it reports back true.
void UniversityEngine::OfferCoachToFarmTeam(const UniversityData& university) {
    auto& career = Host();
    const auto minorTeam = career.FindMinorTeam();
    const auto* metadata = UniversityMetadatas->GetMetadataById(university.Id);
    if (!minorTeam || !metadata) return;
    const std::string name = OverrideOr(university.OverrideName, metadata->Name);
    if (minorTeam->OnUniversityCoachRetires(university.CoachName, university, name,
                                            career.GetMinorTeamServices()))
        career.SaveMinorTeam();
}

// A record looked up here is kept alive by the cached list, so the pointer must not be held across
// a call that drops or replaces that list, such as RestartGame.
const UniversityData* UniversityEngine::Resolve(const UniversityMetadata& metadata,
                                                const UniversityData* data) {
    if (data) return data;
    return GetUniversityById(metadata.Id).get();
}

std::string UniversityEngine::GetUniversityName(const UniversityMetadata& metadata,
                                                const UniversityData* data) {
    const auto* university = Resolve(metadata, data);
    return university ? OverrideOr(university->OverrideName, metadata.Name) : metadata.Name;
}

std::string UniversityEngine::GetUniversityDescription(const UniversityMetadata& metadata,
                                                       const UniversityData* data) {
    const auto* university = Resolve(metadata, data);
    return university ? OverrideOr(university->OverrideDescription, metadata.Description)
                      : metadata.Description;
}

std::string UniversityEngine::GetUniversityMotto(const UniversityMetadata& metadata,
                                                 const UniversityData* data) {
    const auto* university = Resolve(metadata, data);
    return university ? OverrideOr(university->OverrideMotto, metadata.Motto) : metadata.Motto;
}

std::string UniversityEngine::GetUniversityColor(const UniversityMetadata& metadata,
                                                 const UniversityData* data) {
    const auto* university = Resolve(metadata, data);
    return university ? OverrideOr(university->OverrideColor, metadata.Color) : metadata.Color;
}

bool UniversityEngine::IsMyUniversityEnabled() const {
    return Host().GetSportRules().myUniversity;
}

std::shared_ptr<MyUniversityData> UniversityEngine::GetMyUniversityData() {
    if (!myUniversityData)
        myUniversityData = Host().Saver().Load<MyUniversityData>(PREFS_MY_UNIVERSITY);
    return myUniversityData;
}

void UniversityEngine::SaveMyUniversityData() {
    if (myUniversityData) Host().Saver().Save(PREFS_MY_UNIVERSITY, myUniversityData);
}

// A coach who left keeps his record with HasLeft set, so a record alone does not mean he is in
// charge.
bool UniversityEngine::IsManagingUniversity() {
    const auto record = GetMyUniversityData();
    return record && !record->HasLeft;
}

// Too few wins rule a coach out whatever else he has. Past that, a coach-of-the-year award or a
// ranking above 10 is enough; rankings 6 to 10 take one title and 5 or less take two, so one title
// opens ranking 7 but not ranking 3.
bool UniversityEngine::CanTakeOwnership(const UniversityData& universityData, const SportsTeam& coachTeam) {
    const auto record = GetMyUniversityData();
    if (record && !record->HasLeft) return false;
    // Only a coach who left gets this far with a record, and he cannot go back to the university
    // he left last.
    if (record && record->UniversityId == universityData.Id) return false;
    if (coachTeam.OverallWins < MIN_WINS_FOR_OWNERSHIP) return false;
    if (coachTeam.GetAwardsCount(AWARD_COACH_YEAR) > 0 || universityData.Ranking > HIGH_RANKING) return true;
    const int titles = coachTeam.GetAwardsCount(AWARD_BASEBALL_CUP_CHAMPION);
    if (universityData.Ranking <= TOP_RANKING) return titles >= 2;
    return titles >= 1;
}

void UniversityEngine::CoachTakesOwnership(const SportsTeam& coachTeam, int universityId,
                                           IPersonaEngine* personaEngine) {
    myUniversityData = std::make_shared<MyUniversityData>(universityId);
    SaveMyUniversityData();
    const auto university = GetUniversityById(universityId);
    const auto* metadata = UniversityMetadatas ? UniversityMetadatas->GetMetadataById(universityId) : nullptr;
    if (personaEngine && metadata)
        personaEngine->AddMyUniversityJoinMessage(coachTeam, GetUniversityName(*metadata, university.get()));
}

void UniversityEngine::LeaveMyUniversity() {
    if (const auto record = GetMyUniversityData()) {
        record->LeaveUniversity();
        SaveMyUniversityData();
    }
}

void UniversityEngine::FinishSeasonForMyUniversity(bool isCollegeMode) {
    const auto record = GetMyUniversityData();
    if (!record) return;
    const auto university = GetUniversityById(record->UniversityId);
    if (!university) {
        Logger::LogWarning("The own university's year end skipped: university " +
                           std::to_string(record->UniversityId) + " is not in the slot");
        return;
    }
    record->OnSeasonEnd(*university, isCollegeMode,
                        isCollegeMode ? COLLEGE_UNIVERSITIES_PER_CONFERENCE : UNIVERSITIES_PER_CONFERENCE);
    SaveMyUniversityData();
}

// For callers that cannot go on without the university; FinishSeasonForMyUniversity tolerates the
// same gaps and returns. The reference is good only as long as the cached list keeps the record.
UniversityData& UniversityEngine::RequireMyUniversity() {
    const auto record = GetMyUniversityData();
    if (!record) throw std::logic_error("The coach owns no university");
    const auto university = GetUniversityById(record->UniversityId);
    if (!university) throw std::logic_error("The coach's university is not in the slot");
    return *university;
}

int UniversityEngine::OnMyUniversityBudgetSet(SportsTeam& coachTeam, IPostmanEngine* postmanEngine,
                                              bool isCollegeMode) {
    const auto record = GetMyUniversityData();
    if (!record) throw std::logic_error("The coach owns no university");
    // The roll is drawn only when the reputation is 2 or less and a catalogue is present. The test
    // is strict: with a probability of 30, a roll of 29 costs him the post and 30 does not.
    if (record->Reputation <= LOW_REPUTATION && UniversityMetadatas &&
        RandomExtension::RollD100() < UniversityMetadatas->ProbabilityToBeFired) {
        const UniversityData& university = RequireMyUniversity();
        const auto* metadata = UniversityMetadatas->GetMetadataById(university.Id);
        if (postmanEngine && metadata)
            postmanEngine->SendMyUniversityFiredMessage(coachTeam, university, *metadata);
        record->LeaveUniversity();
        SaveMyUniversityData();
    }
    if (!isCollegeMode) return 0;
    coachTeam.AddMoneyBonus(record->BudgetHiring);
    // A training budget of 3 and a reputation of 4 give 3 * 1000 + 4 * 100 = 3400, granted in full
    // both as training and as skill points.
    const int points =
        record->BudgetTraining * POINTS_PER_TRAINING_BUDGET + record->Reputation * POINTS_PER_REPUTATION;
    coachTeam.AddTrainingPoints(points);
    coachTeam.AddSkillPoints(points);
    return points;
}

void UniversityEngine::OnCollegeSeasonFinished(const SportsTeam&, int ranking, bool madePlayoffs,
                                               bool isChampion) {
    // Throws before anything changes when there is no university, which also makes the record
    // below certain to exist. The year is closed first, so it sees the reputation from before this
    // season's result; the second save stores the new one.
    RequireMyUniversity().SetRanking(ranking);
    FinishSeasonForMyUniversity(true);
    GetMyUniversityData()->IncreaseReputation(isChampion ? 2 : madePlayoffs ? 1 : -1);
    SaveMyUniversityData();
}

void UniversityEngine::OnCollegeModeDraftPlayed(int coachDraftedPlayers) {
    UniversityData& university = RequireMyUniversity();
    // The last draft replaces the first figure while the total adds up: drafts of 3 and then 2
    // leave 2 and add 5. Calling this twice for one draft would count it twice.
    university.DraftedPlayers = coachDraftedPlayers;
    university.TotalDraftedPlayers += coachDraftedPlayers;
    SaveListUniversities();
}

void UniversityEngine::RetirePlayerInCollegeMode() {
    const auto record = GetMyUniversityData();
    if (!record) throw std::logic_error("The coach owns no university");
    record->IncreaseReputation(-1);
    SaveMyUniversityData();
}

void UniversityEngine::JoinMyUniversityInCollegeMode(const SportsTeam& coachTeam,
                                                     IPersonaEngine* personaEngine) {
    if (!UniversityMetadatas || UniversityMetadatas->ListMetadatas.empty())
        throw std::logic_error("The university catalogue is empty");
    const auto& metadatas = UniversityMetadatas->ListMetadatas;
    const auto sameCity =
        std::find_if(metadatas.begin(), metadatas.end(),
                     [&coachTeam](const UniversityMetadata& m) { return m.City == coachTeam.City; });
    int universityId = metadatas.front().Id;
    if (sameCity != metadatas.end()) {
        universityId = sameCity->Id;
    } else if (const auto university = GetUniversityById(universityId)) {
        // The overrides go on the slot's record, as the catalogue is const, and before ownership
        // is taken so that the welcome message already uses the name. City "Boston" and name
        // "Hawks" become "Boston Hawks".
        university->OverrideName = coachTeam.City + " " + coachTeam.Name;
        university->OverrideColor = coachTeam.Color;
        SaveListUniversities();
    }
    CoachTakesOwnership(coachTeam, universityId, personaEngine);
}

void UniversityEngine::OnMyUniversityResetSeasonStats() {
    const auto record = GetMyUniversityData();
    if (!record) return;
    if (const auto university = GetUniversityById(record->UniversityId))
        university->ResetSeasonStatsForCollege();
}

} // namespace xb
