#pragma once
// The club's favourite player: his level on a path of level icons, the goal
// of that level with its progress, the paid level-up once the goal is met
// and a paid new draw of the goal.

#include "sports/baseball/BaseballPlayer.h"
#include "ui/framework/AbstractPlayerScreen.h"

#include <vector>

namespace xb {

class ConfirmPopup;

class FavoritePlayerScreen : public AbstractPlayerScreen {
    Q_OBJECT

public:
    static constexpr int LEAVE_DELAY_MS = 16;
    static constexpr int LEVEL_FADE_DELAY_MS = 350;
    static constexpr int MAX_LEVEL_ACHIEVEMENT = 52;

    explicit FavoritePlayerScreen(QQuickItem* root);

    void OnNavigateTo(std::shared_ptr<INavigationArgs> args, bool fromBack) override;
    std::string GetScreenNameForAnalytics() const override { return "SCREEN_FAVORITE_PLAYER"; }

    void UpdateUi();
    void OnLevelUpClick();
    void OnLevelUpSuccessClick();
    void OnHelpClick();
    void OnResetGoalClick();

    const std::shared_ptr<BaseballPlayer>& FavoritePlayer() const { return favoritePlayer; }

    QPointer<QQuickItem> PlayerName;
    QPointer<QQuickItem> PlayerLevelLabel;
    QPointer<QQuickItem> PlayerCurrentGoal;
    QPointer<QQuickItem> CurrentGoalDescription;
    QPointer<QQuickItem> PlayerCurrentProgressContainer;
    QPointer<QQuickItem> PlayerCurrentProgress;
    QPointer<QQuickItem> PlayerCurrentProgressBar;
    QPointer<QQuickItem> LevelUpButton;
    QPointer<QQuickItem> LevelUpButtonText;
    QPointer<QQuickItem> LevelUpSuccessLayout;
    QPointer<QQuickItem> LevelUpText;
    QPointer<QQuickItem> LevelUpReward;
    QPointer<QQuickItem> ResetGoalConfirmPopup;
    QPointer<QQuickItem> LevelPath;
    std::vector<QPointer<QQuickItem>> ListLevelIcons;
    std::vector<QPointer<QQuickItem>> ListLevelLinks;

private:
    void BuildLevelPath();
    void UpdateLevelPath(int level);
    void ShowLevelUpSuccess(int previousLevel, int price);

    ConfirmPopup* resetGoalConfirmPopup = nullptr;
    std::shared_ptr<BaseballPlayer> favoritePlayer;
    bool levelUpRunning = false;
};

} // namespace xb
