#pragma once
// The trophy room of one team: the coach's record, the shelf of lit
// trophies, its team, player, coach and ballpark awards and its best and
// worst seasons. Visiting the user's own room unlocks the achievements of
// its second and third cups and of a coach of the year.

#include "sports/baseball/BaseballTeam.h"
#include "sports/baseball/TeamAwards.h"
#include "ui/framework/AbstractPlayerScreen.h"
#include "ui/history/StoredSeasonsQuery.h"

#include <QColor>
#include <optional>
#include <vector>

namespace xb {

class TeamHeaderOrion;

class AwardsScreen : public AbstractPlayerScreen {
    Q_OBJECT

public:
    // Starter step accomplished by a visit.
    static constexpr int STARTER_AWARDS_VISITED = 6;
    static constexpr int ACHIEVEMENT_FOLWEN_AWARD = 17;
    static constexpr int ACHIEVEMENT_BREMMIK_AWARD = 18;
    static constexpr int ACHIEVEMENT_COACH_YEAR = 19;
    // Ballpark award ids of the stadium.
    static constexpr int BALLPARK_BEST_FOOD = 0;
    static constexpr int BALLPARK_BEST_SHOPPING = 1;
    static constexpr int BALLPARK_BEST_VALUE = 2;
    static constexpr int BALLPARK_BEST_BALLPARK = 3;
    static constexpr int BALLPARK_BEST_TOURIST = 4;

    explicit AwardsScreen(QQuickItem* root);

    void OnNavigateTo(std::shared_ptr<INavigationArgs> args, bool fromBack) override;
    std::string GetScreenNameForAnalytics() const override { return "SCREEN_AWARDS"; }

    void UpdateHeaderUi();
    void UpdateAwardsShelf();
    void UpdateTeamAwardsUi();
    void UpdatePlayerAwardsUi();
    void UpdateCoachAwardsUi();
    void UpdateBallparkAwardsUi();
    void UpdateTeamStatsUi();
    void UnlockAchievements();

    const std::shared_ptr<BaseballTeam>& SelectedTeam() const { return selectedTeam; }
    bool IsLoadingHistory() const { return query_.IsRunning(); }

    QPointer<QQuickItem> CoachName;
    QPointer<QQuickItem> CoachOverallRecord;
    QPointer<QQuickItem> CoachSubtitle;
    std::vector<QPointer<QQuickItem>> AwardsShelfItems;
    QPointer<QQuickItem> RoyShelfItem;
    QPointer<QQuickItem> AwardsBaseballCupChampion;
    QPointer<QQuickItem> AwardsConferenceChampion;
    QPointer<QQuickItem> AwardsConferenceChampionLabel;
    QPointer<QQuickItem> AwardsCoachYear;
    QPointer<QQuickItem> AwardsMvpBatters;
    QPointer<QQuickItem> AwardsMvpPitchers;
    QPointer<QQuickItem> AwardsAllStars;
    QPointer<QQuickItem> AwardsRoty;
    QPointer<QQuickItem> AwardsRotyLabel;
    QPointer<QQuickItem> AwardsCloser;
    QPointer<QQuickItem> AwardsCoachSeasonsCount;
    QPointer<QQuickItem> AwardsCoachPlayoffsRecord;
    QPointer<QQuickItem> AwardsFolwenAward;
    QPointer<QQuickItem> AwardsBremmikAward;
    QPointer<QQuickItem> AwardsBallparkCard;
    QPointer<QQuickItem> AwardsBestBallparkAward;
    QPointer<QQuickItem> AwardsBestFoodBallparkAward;
    QPointer<QQuickItem> AwardsBestShoppingBallparkAward;
    QPointer<QQuickItem> AwardsBestValueBallparkAward;
    QPointer<QQuickItem> AwardsBestTouristBallparkAward;
    QPointer<QQuickItem> AwardsTeamStatsCard;
    QPointer<QQuickItem> AwardsTeamStatsWins;
    QPointer<QQuickItem> AwardsTeamStatsLosses;

private:
    void UpdateUi();

    StoredSeasonsQuery query_;
    // Read from the stored seasons on the worker pool; none until answered.
    std::optional<TeamBestSeasons> bestSeasons;
    bool hasHistory = false;
    std::shared_ptr<BaseballTeam> selectedTeam;
    bool isCoachTeam = false;
    TeamHeaderOrion* teamHeader = nullptr;
};

} // namespace xb
