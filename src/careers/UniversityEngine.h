#pragma once
// The single university engine: the packaged catalogue handed over at
// start-up, the slot's twenty draft universities with their yearly ranking,
// relegation and promotion, and the coach's own university. Both records are
// cached from the current slot on first use and saved after each change.

#include "careers/IUniversityRankings.h"
#include "careers/MyUniversityData.h"
#include "model/UniversityData.h"
#include "model/UniversityMetadatas.h"

#include <memory>
#include <string>
#include <vector>

namespace xb {

class ICareerHost;
class IPersonaEngine;
class IPostmanEngine;
class SportsTeam;

class UniversityEngine : public IUniversityRankings {
public:
    static inline const std::string PREFS_UNIVERSITIES = "PREFS_UNIVERSITIES";
    static inline const std::string PREFS_MY_UNIVERSITY = "PREFS_MY_UNIVERSITY";
    static constexpr int UNIVERSITIES_PER_LEAGUE = 10;
    static constexpr int LEAGUES = 2;
    // First-league universities rank ahead unless a second-league one earned this much more.
    static constexpr int FIRST_LEAGUE_RANKING_BONUS = 1000;
    static constexpr int MIN_WINS_FOR_OWNERSHIP = 100;
    static constexpr int AWARD_COACH_YEAR = 5;
    static constexpr int AWARD_BASEBALL_CUP_CHAMPION = 10;

    using UniversityList = std::vector<std::shared_ptr<UniversityData>>;

    static UniversityEngine& GetInstance();

    // The career whose slot keeps the universities, handed in at start-up.
    void SetHost(ICareerHost* careerHost) { host = careerHost; }

    // Keeps the catalogue and drops the cached universities.
    void InitMetadata(std::shared_ptr<const ::xb::UniversityMetadatas> data);
    // Drops both cached records, so the next access reads the current slot.
    void RestartGame();
    // How many draft universities the catalogue holds; 0 before InitMetadata.
    int GetUniversityCount() const;

    // Null while the slot stores none.
    std::shared_ptr<UniversityList> GetListUniversities();
    // A copy of the slot's universities; empty when none are stored or no
    // save adapter is there to read them.
    UniversityList GetStoredUniversities();
    // First-league universities first, each league by ranking.
    UniversityList GetRankedListUniversities();
    std::shared_ptr<UniversityData> GetUniversityById(int id);
    void SaveListUniversities();
    // Twenty new universities, one per catalogue entry, ten in each league;
    // none, logged, from a catalogue of fewer. Not saved.
    void GenerateUniversitiesForTeams(const std::vector<std::string>& listLastNames);
    // A slot without universities gets them, saved.
    void UpgradeUniversityDataIfNeeded();
    // The year's ranking: relegation, promotion, the champion and the letters.
    void GenerateUniversitiesRanking(const SportsTeam& coachTeam, const std::vector<std::string>& lastNames,
                                     IPostmanEngine* postmanEngine, bool isMyPlayerMode) override;
    void CalculateUniversitiesRankings(bool resetRankingPoints);
    void OnDraftEnded() { CalculateUniversitiesRankings(false); }

    // The user's overrides where set, else the catalogue's texts; a null
    // record reads the slot's university of the metadata's id.
    std::string GetUniversityName(const UniversityMetadata& metadata, const UniversityData* data = nullptr);
    std::string GetUniversityDescription(const UniversityMetadata& metadata,
                                         const UniversityData* data = nullptr);
    std::string GetUniversityMotto(const UniversityMetadata& metadata, const UniversityData* data = nullptr);
    // The colour text ("#1B2A4A").
    std::string GetUniversityColor(const UniversityMetadata& metadata, const UniversityData* data = nullptr);

    bool IsMyUniversityEnabled() const;
    // Null while the coach never took a university.
    std::shared_ptr<MyUniversityData> GetMyUniversityData();
    void SaveMyUniversityData();
    bool IsManagingUniversity();
    bool CanTakeOwnership(const UniversityData& universityData, const SportsTeam& coachTeam);
    void CoachTakesOwnership(const SportsTeam& coachTeam, int universityId, IPersonaEngine* personaEngine);
    void LeaveMyUniversity();
    void FinishSeasonForMyUniversity(bool isCollegeMode);
    // A low reputation may cost the coach his university; in college mode the
    // budget pays the team, and the points granted are returned.
    int OnMyUniversityBudgetSet(SportsTeam& coachTeam, IPostmanEngine* postmanEngine, bool isCollegeMode);
    void OnCollegeSeasonFinished(const SportsTeam& coachTeam, int ranking, bool madePlayoffs,
                                 bool isChampion);
    void OnCollegeModeDraftPlayed(int coachDraftedPlayers);
    void RetirePlayerInCollegeMode();
    // The university of the team's city, else the first one under the team's name.
    void JoinMyUniversityInCollegeMode(const SportsTeam& coachTeam, IPersonaEngine* personaEngine);
    void OnMyUniversityResetSeasonStats();

    std::shared_ptr<const ::xb::UniversityMetadatas> UniversityMetadatas;

private:
    UniversityEngine() = default;
    ICareerHost& Host() const;

    const UniversityData* Resolve(const UniversityMetadata& metadata, const UniversityData* data);
    // The own university's record in the list; throws without one.
    UniversityData& RequireMyUniversity();
    void OfferCoachToFarmTeam(const UniversityData& university);

    ICareerHost* host = nullptr;
    std::shared_ptr<UniversityList> listUniversities;
    std::shared_ptr<MyUniversityData> myUniversityData;
};

} // namespace xb
