#pragma once
// The user's front office for the current save slot: its four coaches and the
// pool of candidates, loaded on first use and saved after every change the
// engine makes; the coaches count the user's games, age at season end and
// level up for training points. The staff is baseball's, so the engine's
// rules are filed with baseball's code.

#include "franchise/IFrontOfficeEvents.h"
#include "franchise/IFrontOfficeStaff.h"

#include <memory>
#include <string>
#include <vector>

namespace xb {

class BaseballCoaches;
class IStaffLetters;
class MinorCoach;
class SportsTeam;

class FrontOfficeEngine : public IFrontOfficeEvents, public IFrontOfficeStaff {
public:
    static constexpr const char* PREFS_FRONT_OFFICE = "PREFS_FRONT_OFFICE";
    static constexpr int IDEAL_COACHES_COUNT = 12;
    using Coach = std::shared_ptr<MinorCoach>;

    static FrontOfficeEngine& GetInstance();
    // The instance as the texts read it: shared, never deleted.
    static std::shared_ptr<FrontOfficeEngine> Shared();

    // The slot's staff, or a new empty one (not saved until it changes).
    std::shared_ptr<BaseballCoaches> GetCoaches();
    // The candidate pool; an empty one, or any with `force`, is replaced by 12 new candidates and saved.
    std::vector<Coach>& GetListAvailableCoaches(const std::vector<std::string>& listNames, bool force);
    // Appends one new candidate with a surname drawn from `listNames`.
    void GenerateCoach(const std::vector<std::string>& listNames, std::vector<Coach>& listCoaches) const;
    // Without a staff in memory this deletes the stored one.
    void SaveCoaches();
    void SaveCoaches(std::shared_ptr<BaseballCoaches> overridingCoaches);

    // Every coach in a job counts the game; the staff is saved.
    void OnGameEnd(bool isWin) override;
    // The pool is topped up to 12.
    void OnSeasonEnds(const std::vector<std::string>& listLastNames, IStaffLetters* letters) override;
    // One level for the coach, paid by the team; the caller checks the points first.
    void TrainCoach(SportsTeam& coachTeam, MinorCoach& coach);

    Coach GetLeaderCoach() override;

    void RestartGame() override { baseballCoaches.reset(); }
    // The coach moved team: he arrives with no staff and an empty pool.
    void ChangeTeamInCareerMode();

private:
    std::shared_ptr<BaseballCoaches> baseballCoaches;
};

} // namespace xb
