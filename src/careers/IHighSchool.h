#pragma once
// A sport's school championship as the shared careers reach it: its tuning,
// its day beside the league's, its restart at the season change and its
// graduates bound for the league's draft.

#include <memory>
#include <vector>

namespace xb {

class HighSchoolMetadatas;
class IPostmanEngine;
class PlayerProfile;
class Season;
class SportsPlayer;
class SportsTeam;

class IHighSchool {
public:
    virtual ~IHighSchool() = default;

    virtual void InitMetadatas(std::shared_ptr<const HighSchoolMetadatas> data) = 0;
    // The save plays the sport and the tuning is usable.
    virtual bool HasHighSchool() const = 0;
    // At most one school day per league day, and the reminder letter.
    virtual void AutoAdvanceSeasonIfNeeded(Season& season, PlayerProfile& playerProfile,
                                           IPostmanEngine* postmanEngine) = 0;
    virtual void RestartSeason(SportsTeam& coachTeam, IPostmanEngine* postmanEngine) = 0;
    // Forgets the slot's championship; the next use reloads the current slot.
    virtual void RestartGame() = 0;
    // The graduates waiting for the league's draft; empty without a championship.
    virtual std::vector<std::shared_ptr<SportsPlayer>> GetDraftGraduates() = 0;
    // They leave the waiting list; saved.
    virtual void RemoveDraftGraduates(const std::vector<std::shared_ptr<SportsPlayer>>& graduates) = 0;
};

} // namespace xb
