#pragma once
// The career-mode engines (universities, prodigy, franchise player, high
// school) as the controller reaches them: each gets its tuning at start-up, the
// high-school championship moves on with every finished day of the league, the
// draft reads the save's universities, and each engine closes its season.

#include <memory>
#include <vector>

namespace xb {

class HighSchoolMetadatas;
class IPostmanEngine;
class MyPlayerMetadata;
class MyUniversityData;
class PlayerProfile;
class ProceduralTextMetadata;
class ProdigyMetadata;
class Season;
class SportsPlayer;
class SportsTeam;
class UniversityData;
class UniversityMetadatas;

class ICareerEngines {
public:
    virtual ~ICareerEngines() = default;

    // Binds the university catalogue and drops the cached universities.
    virtual void InitUniversityMetadata(std::shared_ptr<const UniversityMetadatas> metadata) = 0;
    virtual void InitProdigyMetadata(std::shared_ptr<const ProdigyMetadata> metadata,
                                     std::shared_ptr<const ProceduralTextMetadata> textMetadata) = 0;
    virtual void SetMyPlayerMetadata(std::shared_ptr<const MyPlayerMetadata> metadata) = 0;
    virtual void InitHighSchoolMetadatas(std::shared_ptr<const HighSchoolMetadatas> metadata) = 0;

    // Advances the school championship with the league and posts its letters.
    virtual void AutoAdvanceSeasonIfNeeded(Season& season, PlayerProfile& playerProfile,
                                           IPostmanEngine* postmanEngine) = 0;

    // The save's draft universities in the engine's order; empty when none are stored.
    virtual std::vector<std::shared_ptr<UniversityData>> GetListUniversities() = 0;
    // The coach's own university; none when he owns none.
    virtual std::shared_ptr<MyUniversityData> GetMyUniversityData() = 0;
    // Records how many of the coach's players the college draft took, and saves.
    virtual void OnCollegeModeDraftPlayed(int coachDraftedPlayers) = 0;
    // Closes the season of the coach's university: its ranking is the team's
    // 0-based place in the standings, and its reputation follows the result.
    virtual void OnCollegeSeasonFinished(const SportsTeam& coachTeam, int ranking, bool madePlayoffs,
                                         bool isChampion) = 0;

    // The franchise player's season end, then its save.
    virtual void OnMyPlayerSeasonEnd(Season& season, SportsTeam& coachTeam) = 0;
    // Restarts the school championship and saves it.
    virtual void RestartHighSchoolSeason(SportsTeam& coachTeam, IPostmanEngine* postmanEngine) = 0;

    // Drops every record cached from the save slot (franchise player,
    // universities, high school, prodigy), so the next access reloads the current slot.
    virtual void RestartGame() = 0;
    // Optional steps: an engine that does not offer one keeps its default,
    // which leaves the step out.
    // The players of the running school championship bound for university;
    // empty without a running championship.
    virtual std::vector<std::shared_ptr<SportsPlayer>> GetHighSchoolGraduates() { return {}; }
    // Those players leave the championship's list for the draft.
    virtual void RemoveHighSchoolGraduates(const std::vector<std::shared_ptr<SportsPlayer>>& /*graduates*/) {}
    // The college award day: the coach's university starts its season
    // statistics afresh before the votes, and the universities are stored after them.
    virtual void OnMyUniversityResetSeasonStats() {}
    virtual void SaveListUniversities() {}
    // The draft is over: the universities' rankings follow their new points.
    virtual void OnDraftEnded() {}
    // Whether the coach has settled this year's budget of his own university;
    // true when he owns none.
    virtual bool HasDecidedMyUniversityBudget() { return true; }
    // Whether the save has a prodigy character; an engine that cannot tell
    // answers true, so nobody is nudged towards the prodigy career.
    virtual bool HasProdigyCharacter() { return true; }
};

} // namespace xb
