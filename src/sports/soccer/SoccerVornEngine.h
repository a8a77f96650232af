#pragma once
// Soccer's part of the controller: the stadium work of a game day, the day
// end around the season's day pipeline, the season change, the season and
// profile save and the logo purchase. The shared controller runs the day on
// its worker pool as one all-or-nothing step: a failure puts the day back and
// is reported, and nothing of the failed day is saved.

#include "model/TeamData.h"
#include "state/ISportController.h"

#include <future>
#include <memory>
#include <string>

namespace xb {

class IAnalyticsSender;
class IPostmanEngine;
class PlayerProfile;
class SoccerSeason;
class SoccerTeam;

class SoccerVornEngine : public ISportController {
public:
    static constexpr int STADIUM_WELCOME_DAY = 3;
    static constexpr int LEGENDS_CONTEST_DAY = 11;
    static constexpr int LEGENDS_CONTEST_PRIZE = 100;

    // The day's steps on the calling thread; a failure reaches the caller,
    // who puts the day back.
    static void FinishGameDay(SoccerSeason& season, IAnalyticsSender* analyticsSender);
    // Every home game of the day settled in its stadium, the awards on the
    // last league day, the legends contest and the welcome letter; a failure
    // is logged and ends the step.
    static void ManageSoccerStadium(SoccerSeason& season, IAnalyticsSender* analyticsSender);
    // The run length of a streak such as "W3" or "L4", never signed; 0 without a number.
    static int GetStreakLength(const std::string& streak);
    // The hub's postman, or none while soccer has no letters to write.
    static std::shared_ptr<IPostmanEngine> PostmanOrNone();
    static void SaveSeasonAndPlayer(const std::shared_ptr<SoccerSeason>& season, bool saveGameDays);
    // Nothing changes, and nothing is saved, when the logo is already the
    // profile's or the team lacks the training points.
    static std::shared_future<void> UnlockLogo(const std::shared_ptr<SoccerSeason>& season, PlayerProfile& profile,
                                               SoccerTeam& team, const TeamName& logo);

    void LoadDataAssets(VornEngine& controller) override;
    void Init(const VornEngine& controller) override;
    std::vector<InPlaceSnapshot> SnapshotDay(Season& season) override;
    IPlayerCatalogue* PlayerCatalogue() override { return nullptr; }
    void RunDayEnd(Season& season, IAnalyticsSender* analyticsSender) override;
    std::shared_ptr<MinorTeam> GetMinorTeam(DataContainer& hub) override;
    void LoadGameSave(const std::shared_ptr<Season>& season) override;
    void SaveSeasonAndPlayer(const std::shared_ptr<Season>& season, bool saveGameDays) override;
    void SaveSeasonAsync(bool saveGameDays) override;
    // Titles, history, upgrades and the off-season's start, all or nothing.
    void StartNextSeason(const std::shared_ptr<Season>& season, SportsTeam& coachTeam,
                         const CollectableRings& collectableRings) override;
};

} // namespace xb
