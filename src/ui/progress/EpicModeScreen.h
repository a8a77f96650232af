#pragma once
// The epic-tiers season at a glance: the current tier, the best tier reached,
// the club's skill points and this season's goals with their rewards.

#include "ui/framework/AbstractPlayerScreen.h"

#include <vector>

namespace xb {

class EpicSeasonGoal;

class EpicModeScreen : public AbstractPlayerScreen {
    Q_OBJECT

public:
    // The layout's goal slots; the tuning draws fewer goals a season.
    static constexpr int GOAL_SLOTS = 4;

    explicit EpicModeScreen(QQuickItem* root);

    void OnNavigateTo(std::shared_ptr<INavigationArgs> args, bool fromBack) override;
    std::string GetScreenNameForAnalytics() const override { return "SCREEN_EPIC_MODE"; }

    void UpdateUi();
    void SetGoalUi(const EpicSeasonGoal& goal, int index);

    QPointer<QQuickItem> CurrentLevelLabel;
    QPointer<QQuickItem> MaxLevelLabel;
    QPointer<QQuickItem> SkillPointsLabel;
    std::vector<QPointer<QQuickItem>> SeasonGoalTitles;
    std::vector<QPointer<QQuickItem>> SeasonGoalDescriptions;
    std::vector<QPointer<QQuickItem>> SeasonGoalRewards;

private:
    std::vector<QPointer<QQuickItem>> goalCards;
};

} // namespace xb
