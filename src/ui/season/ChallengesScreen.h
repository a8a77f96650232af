#pragma once
// The user's challenges in three tabs, daily, weekly and the starter steps,
// with each one's progress and reward, a live countdown to the end of the
// daily or weekly set, and the claim of a finished challenge's training points.

#include "franchise/Challenge.h"
#include "ui/framework/AbstractPlayerScreen.h"

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace xb {

class ChallengesListModel;

class ChallengesScreen : public AbstractPlayerScreen {
    Q_OBJECT

public:
    static constexpr std::string_view DAY_FORMATTER = R"({0:hh\:mm\:ss})";
    static constexpr std::string_view WEEK_FORMATTER = R"({0:d\:hh\:mm\:ss})";
    static constexpr int TAB_DAILY = 0;
    static constexpr int TAB_WEEKLY = 1;
    static constexpr int TAB_STARTER = 2;
    static constexpr int TABS = 3;
    static constexpr int REWARD_SHOWN_MS = 2500;
    static constexpr int ACHIEVEMENT_STARTER_CHAIN_DONE = 1;

    explicit ChallengesScreen(QQuickItem* root);

    void OnNavigateTo(std::shared_ptr<INavigationArgs> args, bool fromBack) override;
    std::string GetScreenNameForAnalytics() const override { return "SCREEN_CHALLENGES"; }
    void OnFrame() override;

    void UpdateUi();
    void UpdateSquadSelectors();
    void FinishChallenge(const Challenge& challenge);
    void ShowReward(const Challenge& challenge);
    void HideRewardLayout();
    void SetCurrentTabIndex(int index);

    // The time left until `endTs`, never below zero: hours, minutes and
    // seconds, with the whole days in front for a weekly set.
    static std::string FormatRemaining(double endTs, double now, bool isWeekly);

    QPointer<QQuickItem> Content;
    QPointer<QQuickItem> ExpireLabel;
    QPointer<QQuickItem> AllTasksDoneLayout;
    std::array<QPointer<QQuickItem>, TABS> ToolbarItemSelectors;
    std::array<QPointer<QQuickItem>, TABS> ToolbarItemLabels;
    QPointer<QQuickItem> StarterTabButton;
    QPointer<QQuickItem> RewardLayout;
    QPointer<QQuickItem> RewardLayoutRewardLabel;
    QPointer<QQuickItem> RewardChallengeName;
    QPointer<QQuickItem> StarterEventsAllDone;

    int SelectedTabIndex = TAB_DAILY;
    std::vector<Challenge> listChallenges;
    bool isHidingRewards = false;
    std::optional<Challenge> currentFirstChallenge;

private:
    void ChooseStarterTab();

    ChallengesListModel* model = nullptr;
};

} // namespace xb
