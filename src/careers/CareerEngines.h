#pragma once
// The game's career engines as the controller reaches them: the university,
// prodigy, franchise-player and school-championship engines of the save.
// The coach's own university is looked up afresh at every step, so a step
// finding none (never owned, or no longer in the slot's list) leaves it alone
// instead of failing the whole day.

#include "careers/ICareerEngines.h"

namespace xb {

class ICareerHost;
class MyPlayerEngine;
class ProdigyEngine;
class UniversityEngine;

class CareerEngines : public ICareerEngines {
public:
    // The engines serve the career `host` stands for.
    explicit CareerEngines(ICareerHost& host);

    void InitUniversityMetadata(std::shared_ptr<const UniversityMetadatas> metadata) override;
    void InitProdigyMetadata(std::shared_ptr<const ProdigyMetadata> metadata,
                             std::shared_ptr<const ProceduralTextMetadata> textMetadata) override;
    void SetMyPlayerMetadata(std::shared_ptr<const MyPlayerMetadata> metadata) override;
    void InitHighSchoolMetadatas(std::shared_ptr<const HighSchoolMetadatas> metadata) override;

    void AutoAdvanceSeasonIfNeeded(Season& season, PlayerProfile& playerProfile,
                                   IPostmanEngine* postmanEngine) override;

    std::vector<std::shared_ptr<UniversityData>> GetListUniversities() override;
    std::shared_ptr<MyUniversityData> GetMyUniversityData() override;
    void OnCollegeModeDraftPlayed(int coachDraftedPlayers) override;
    void OnCollegeSeasonFinished(const SportsTeam& coachTeam, int ranking, bool madePlayoffs,
                                 bool isChampion) override;

    void OnMyPlayerSeasonEnd(Season& season, SportsTeam& coachTeam) override;
    void RestartHighSchoolSeason(SportsTeam& coachTeam, IPostmanEngine* postmanEngine) override;

    void RestartGame() override;

    std::vector<std::shared_ptr<SportsPlayer>> GetHighSchoolGraduates() override;
    void RemoveHighSchoolGraduates(const std::vector<std::shared_ptr<SportsPlayer>>& graduates) override;
    void OnMyUniversityResetSeasonStats() override;
    void SaveListUniversities() override;
    void OnDraftEnded() override;
    bool HasDecidedMyUniversityBudget() override;
    bool HasProdigyCharacter() override;

private:
    // Whether the slot's list holds the coach's own university.
    bool HoldsOwnUniversity();

    ICareerHost& host;
    UniversityEngine& universities;
    ProdigyEngine& prodigy;
    MyPlayerEngine& franchisePlayer;
};

} // namespace xb
