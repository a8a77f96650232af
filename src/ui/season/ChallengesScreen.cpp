/*
 * Shows the daily, weekly and starter challenges in three tabs and pays out finished ones.
 * ChallengesEngine owns the state; UpdateUi copies the chosen tab's list into the model and
 * remembers its first entry, whose end time OnFrame counts down. A tap on a waiting row goes
 * through FinishChallenge, which has the engine pay the reward, refreshes the list, shows the
 * banner and saves. Changes of tab or of engine state must be followed by UpdateUi, because the
 * model does not watch the engine.
 */
#include "ui/season/ChallengesScreen.h"

#include "franchise/ChallengesEngine.h"
#include "model/Logger.h"
#include "model/SeasonConfig.h"
#include "model/StringExtensions.h"
#include "online/GameBackendService.h"
#include "sports/baseball/BaseballDataContainer.h"
#include "sports/baseball/BaseballGame.h"
#include "sports/baseball/BaseballSeason.h"
#include "state/DataContainer.h"
#include "ui/framework/AnimationUtils.h"
#include "ui/framework/ItemProperties.h"
#include "ui/framework/UiTasks.h"
#include "ui/season/ChallengesListModel.h"

#include <algorithm>
#include <chrono>

namespace xb {
ChallengesScreen::ChallengesScreen(QQuickItem* root) : AbstractPlayerScreen(root) {
    BindWidget(Content, "Content");
    BindWidget(ExpireLabel, "ExpireLabel", WidgetKind::Text);
    BindWidget(AllTasksDoneLayout, "AllTasksDoneLayout");
    static constexpr const char* SELECTORS[TABS] = {"ToolbarItemSelector0", "ToolbarItemSelector1",
                                                    "ToolbarItemSelector2"};
    static constexpr const char* LABELS[TABS] = {"ToolbarItemLabel0", "ToolbarItemLabel1",
                                                 "ToolbarItemLabel2"};
    for (int tab = 0; tab < TABS; ++tab) {
        BindWidget(ToolbarItemSelectors[tab], SELECTORS[tab]);
        BindWidget(ToolbarItemLabels[tab], LABELS[tab], WidgetKind::Text);
    }
    BindWidget(StarterTabButton, "StarterTabButton");
    BindWidget(RewardLayout, "RewardLayout");
    BindWidget(RewardLayoutRewardLabel, "RewardLayoutRewardLabel", WidgetKind::Text);
    BindWidget(RewardChallengeName, "RewardChallengeName", WidgetKind::Text);
    BindWidget(StarterEventsAllDone, "StarterEventsAllDone");

    // The model is a child of the screen, so the callback's captured pointer does not outlive the
    // screen in normal use.
    model = new ChallengesListModel(
        [this](int rewardValue) { return GetString("challenge_reward_formatter_training", {rewardValue}); },
        this);
    // Passed as a plain QObject pointer, the form in which the layout's property can take a model.
    if (Content) Content->setProperty("model", QVariant::fromValue(static_cast<QObject*>(model)));
    connect(model, &ChallengesListModel::rowTapped, this, [this](int row) {
        // A delegate may still report a row of the list before the last rebuild.
        if (row < 0 || row >= model->rowCount()) return;
        // This has to be a copy. FinishChallenge calls UpdateUi, which replaces the model's list,
        // and still reads the challenge afterwards; a reference from At would dangle by then.
        const Challenge challenge = model->At(row);
        if (challenge.State == Challenge::ChallengeState::WAITING) FinishChallenge(challenge);
    });
    ConnectClick("DailyTabButton", [this] { SetCurrentTabIndex(TAB_DAILY); });
    ConnectClick("WeeklyTabButton", [this] { SetCurrentTabIndex(TAB_WEEKLY); });
    ConnectClick("StarterTabButton", [this] { SetCurrentTabIndex(TAB_STARTER); });
    ConnectClick("RewardLayout", [this] { HideRewardLayout(); });
}

void ChallengesScreen::OnNavigateTo(std::shared_ptr<INavigationArgs> args, bool fromBack) {
    AbstractPlayerScreen::OnNavigateTo(args, fromBack);
    if (fromBack) {
        // Coming back only redraws: the engine is not updated again and the selected tab stays.
        UpdateUi();
        return;
    }
    try {
        auto& challenges = ChallengesEngine::GetInstance();
        const bool isMpDisabled = !CanPlayMp(season.get(), true) || ChallengesEngine::IsMpDisabled(*season, GameBackendService::IsLoggedIn());
        challenges.UpdateChallenges(isMpDisabled);
        // Runs after the update, so that multiplayer challenges the update may have brought in are
        // replaced as well.
        if (isMpDisabled) challenges.ReplaceMpChallengesIfNeeded(season.get());
        if (season && season->IsCollegeMode()) SetVisible(StarterTabButton, false);
        // May change SelectedTabIndex, so it must come before the UpdateUi at the end.
        ChooseStarterTab();
    } catch (const std::exception& e) {
        Logger::LogException(e);
        // After a failure the lists are not read, and the screen stays as the constructor left it.
        return;
    }
    UpdateUi();
}

void ChallengesScreen::ChooseStarterTab() {
    const auto& challenges = ChallengesEngine::GetInstance();
    const auto starters = challenges.GetStarterChallenges();
    // No starter steps left means the chain is done. The selected tab is not changed.
    if (starters.empty()) {
        UnlockAchievement(ACHIEVEMENT_STARTER_CHAIN_DONE, true);
        return;
    }
    // The step furthest along the chain; ties and ids of 0 keep the first.
    int currentId = 0;
    for (const auto& step : starters)
        currentId = std::max(currentId, step.StarterId);
    const auto& models = challenges.GetStarterChallengeModels();
    const ChallengeModel* last = nullptr;
    if (models)
        for (const auto& model : models->ListChallengeModels)
            if (model.IsLastStarterChallenge) {
                last = &model;
                break;
            }
    // The comparison is strict: with a last step of 7, a current step of 7 is still part of the
    // chain, and only 8 or more counts as past it. The tab then gets its advanced name and is no
    // longer opened first.
    if (last && last->StarterId < currentId) {
        SetText(ToolbarItemLabels[TAB_STARTER], GetString("challenge_starter_advanced"));
        UnlockAchievement(ACHIEVEMENT_STARTER_CHAIN_DONE, true);
        return;
    }
    const bool isSpecialMode = season && season->SeasonConfig &&
                               (season->SeasonConfig->IsMyFranchisePlayerMode || season->IsCollegeMode());
    // Franchise player and college modes keep the tab already selected instead of opening on the
    // starter steps.
    if (!isSpecialMode) SelectedTabIndex = TAB_STARTER;
}

void ChallengesScreen::UpdateUi() {
    const auto& challenges = ChallengesEngine::GetInstance();
    listChallenges = SelectedTabIndex == TAB_STARTER  ? challenges.GetStarterChallenges()
                     : SelectedTabIndex == TAB_WEEKLY ? challenges.GetWeeklyChallenges()
                                                      : challenges.GetDailyChallenges();
    SetVisible(ExpireLabel, SelectedTabIndex != TAB_STARTER);
    SetVisible(StarterEventsAllDone, SelectedTabIndex == TAB_STARTER && listChallenges.empty());
    currentFirstChallenge.reset();
    // One entry stands for the whole set, as OnFrame shows a single countdown for the tab. An
    // empty list leaves it unset, which OnFrame reads as all done.
    if (!listChallenges.empty()) currentFirstChallenge = listChallenges.front();
    model->SetChallenges(listChallenges);
    UpdateSquadSelectors();
    // OnFrame hides this layout only while a daily or weekly challenge is listed. Going from an
    // emptied daily tab to the starter tab would otherwise leave it showing.
    if (SelectedTabIndex == TAB_STARTER) SetVisible(AllTasksDoneLayout, false);
}

void ChallengesScreen::UpdateSquadSelectors() {
    for (int tab = 0; tab < TABS; ++tab) {
        const bool isSelected = tab == SelectedTabIndex;
        // The layout tweens the label's colour and weight and fades the selector in.
        if (ToolbarItemLabels[tab]) ToolbarItemLabels[tab]->setProperty("selected", isSelected);
        if (QQuickItem* selector = ToolbarItemSelectors[tab]) {
            const bool wasShown = selector->isVisible();
            selector->setVisible(isSelected);
            // Only a newly shown selector fades in. UpdateUi also runs after a reward is claimed,
            // and the marker of the open tab must not flash then.
            if (isSelected && !wasShown) {
                selector->setOpacity(0);
                AnimationUtils::Tween(selector, "opacity", 1.0, AnimationUtils::LONG_ANIMATION_TIME_MS,
                                      AnimationUtils::GetShowEase());
            }
        }
    }
}

void ChallengesScreen::SetCurrentTabIndex(int index) {
    if (index < TAB_DAILY || index > TAB_STARTER) return;
    SelectedTabIndex = index;
    UpdateUi();
}

// Both times are taken as milliseconds and the fraction is dropped: an end of 5000.5 and a now of
// 2000 leave 3000 ms.
std::string ChallengesScreen::FormatRemaining(double endTs, double now, bool isWeekly) {
    // A set that ends while the screen is open stops at zero.
    const auto remaining = std::chrono::milliseconds(static_cast<long long>(std::max(0.0, endTs - now)));
    return StringExtensions::Format(isWeekly ? WEEK_FORMATTER : DAY_FORMATTER, remaining);
}

void ChallengesScreen::OnFrame() {
    AbstractPlayerScreen::OnFrame();
    // True for an empty list and for starter steps, which have no end time. The countdown is
    // blanked, and the all-done layout appears only on the daily and weekly tabs.
    if (!currentFirstChallenge || !(currentFirstChallenge->IsDaily || currentFirstChallenge->IsWeekly)) {
        SetText(ExpireLabel, "");
        if (SelectedTabIndex != TAB_STARTER && AllTasksDoneLayout && !AllTasksDoneLayout->isVisible())
            AllTasksDoneLayout->setVisible(true);
        return;
    }
    const std::string remaining = FormatRemaining(currentFirstChallenge->EndChallengeTs,
                                                  ChallengesEngine::GetInstance().GetCurrentTimestamp(),
                                                  currentFirstChallenge->IsWeekly);
    SetText(ExpireLabel, GetString("challenge_end_time_formatter", remaining));
    // A fresh set may arrive while the screen is open, so the layout is hidden again. The
    // visibility test avoids setting the property on each frame.
    if (AllTasksDoneLayout && AllTasksDoneLayout->isVisible()) AllTasksDoneLayout->setVisible(false);
}

void ChallengesScreen::FinishChallenge(const Challenge& challenge) {
    const auto game = BaseballDataContainer::Instance()->GetCurrentGame();
    // A game in progress blocks the payout. The challenge stays waiting and can be tapped again
    // once the game is finished.
    if (game && !game->IsFinished) {
        ToastWithTranslation("challenge_reward_error");
        return;
    }
    // The engine takes the club by reference, so without one there is nothing to reward.
    if (!coachTeam) return;
    SendEvent("EVENT_CHALLENGE_REWARDED");
    try {
        ChallengesEngine::GetInstance().FinishChallenge(challenge.Id, *coachTeam,
                                                        DataContainer::Instance().AnalyticsSender.get());
    } catch (const std::exception& e) {
        Logger::LogException(e);
        // If the engine throws, no banner is shown and nothing is saved.
        return;
    }
    // The list is refreshed first, so it no longer rests on the state before the payout when the
    // banner closes and uncovers it.
    UpdateUi();
    ShowReward(challenge);
    SendEvent(challenge.IsStarter ? "EVENT_CHALLENGE_STARTER"
              : challenge.IsDaily ? "EVENT_CHALLENGE_DAILY"
                                  : "EVENT_CHALLENGE_WEEKLY");
    SaveSeason(false);
}

void ChallengesScreen::ShowReward(const Challenge& challenge) {
    SetVisible(Content, false);
    isHidingRewards = false;
    if (RewardLayout) {
        // A fade still running from an earlier banner would work against the opacity set next, so
        // it is stopped first.
        AnimationUtils::Kill(RewardLayout, "opacity");
        RewardLayout->setOpacity(1);
        RewardLayout->setVisible(true);
    }
    SetText(RewardChallengeName, challenge.Title);
    SetText(RewardLayoutRewardLabel,
            GetString("challenge_reward_formatter_training", {challenge.RewardValue}));
    UiTasks::Delay(this, REWARD_SHOWN_MS, [this] {
        // A tap may have closed the banner before the delay ends. The flag, cleared in ShowReward
        // and set in HideRewardLayout, keeps the timer from hiding it a second time.
        if (!isHidingRewards) HideRewardLayout();
    });
}

void ChallengesScreen::HideRewardLayout() {
    if (!Content || !RewardLayout) return;
    // The list comes back at once, while the banner above it is still fading.
    SetVisible(Content, true);
    isHidingRewards = true;
    // The fade ends later, when the item may be gone. The guarded pointer turns null in that case
    // and the callback does nothing.
    QPointer<QQuickItem> banner = RewardLayout;
    AnimationUtils::Tween(RewardLayout, "opacity", 0.0, AnimationUtils::MEDIUM_ANIMATION_TIME_MS,
                          AnimationUtils::GetHideEase(), [banner] {
                              if (banner) banner->setVisible(false);
                          });
}

} // namespace xb
