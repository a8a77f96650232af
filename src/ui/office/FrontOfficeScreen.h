#pragma once
// The general manager's office: the club's money, its next draft pick, the
// fans, the head coach's style and strategies, one advice from each
// specialist coach, the watch list, and the ways to the staff, the help page
// and the scenario and career information.

#include "sports/baseball/BaseballCoaches.h"
#include "ui/framework/AbstractPlayerScreen.h"

#include <array>
#include <memory>

namespace xb {

class AvatarView;
class BaseballPlayer;
class BaseballSeason;
class CoachingStyleSheet;
class EditCoachesSheet;
class EditTeamSheet;
class FansCard;
class GamePopup;
class GenericStringPickerPopup;
class TeamHeaderOrion;
struct CoachAdvice;

class FrontOfficeScreen : public AbstractPlayerScreen {
    Q_OBJECT

public:
    explicit FrontOfficeScreen(QQuickItem* root);

    void OnNavigateTo(std::shared_ptr<INavigationArgs> args, bool fromBack) override;
    std::string GetScreenNameForAnalytics() const override { return "SCREEN_COACHING"; }

    void UpdateUi();
    void UpdateCoachingStrategyUi();
    void UpdateAdvices();
    void OnDisplayWatchListClick();
    void OnEditCoachingStyleClick();
    void OnEditCoachingStyleValidateClick();
    void OnPickBattingClick() { LaunchCoachPickerOrDetails(BaseballCoaches::CoachType::BATTING); }
    void OnPickPitchingClick() { LaunchCoachPickerOrDetails(BaseballCoaches::CoachType::PITCHING); }
    void OnPickDefenseClick() { LaunchCoachPickerOrDetails(BaseballCoaches::CoachType::DEFENSE); }
    void OnEditCoachesClick();
    void OnEditTeamClick();
    void OnPayrollHelpClick();
    void OnScenarioInfoClick();
    void OnCareerModeClick();

    QPointer<QQuickItem> CareerModeMenuItem;
    QPointer<QQuickItem> ScenarioInfoMenuItem;
    QPointer<QQuickItem> TotalBudgetLabel;
    QPointer<QQuickItem> TotalUsedBudgetLabel;
    QPointer<QQuickItem> BudgetForExtensionsLabel;
    QPointer<QQuickItem> BudgetForFreeAgentsLabel;
    QPointer<QQuickItem> NextDraftPickLabel;
    QPointer<QQuickItem> CoachingStyleCoachName;
    QPointer<QQuickItem> StrategyTitle;
    QPointer<QQuickItem> StrategyContent;
    QPointer<QQuickItem> HittingAdvices;
    QPointer<QQuickItem> PitchingAdvices;
    QPointer<QQuickItem> DefenseAdvices;

private:
    void LaunchCoachPickerOrDetails(BaseballCoaches::CoachType type);
    void UpdateMoneyUi();
    void UpdateDraftPickUi();
    void UpdateBattingAdvice();
    void UpdatePitchingAdvice();
    void UpdateDefenseAdvice();
    // The advice's text, from its key or from the entry of `arrayKey`.
    std::string AdviceText(const CoachAdvice& advice, const char* arrayKey) const;
    void ShowCoachAvatar(std::size_t index, const std::shared_ptr<MinorCoach>& coach);
    void ShowWatchList(
        std::vector<std::pair<std::shared_ptr<BaseballPlayer>, std::shared_ptr<SportsTeam>>> players);
    BaseballSeason* BaseballSeasonOrNull() const;

    bool comesBackFromWatchlist = false;
    std::shared_ptr<BaseballCoaches> baseballCoaches;
    TeamHeaderOrion* teamHeader_ = nullptr;
    FansCard* fansCard_ = nullptr;
    EditTeamSheet* editTeamSheet_ = nullptr;
    EditCoachesSheet* editCoachesSheet_ = nullptr;
    CoachingStyleSheet* coachingStyleSheet_ = nullptr;
    GamePopup* careerModeInfoDialog_ = nullptr;
    GamePopup* scenarioInfoDialog_ = nullptr;
    GenericStringPickerPopup* watchListPopup_ = nullptr;
    // Batting, pitching and defense coach.
    std::array<AvatarView*, 3> coachAvatars_{};
};

} // namespace xb
