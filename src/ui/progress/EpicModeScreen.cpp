/*
 * Shows the tier, the skill points and the season's goals, reading them afresh from EpicEngine,
 * the season and the club on each visit. The goal widgets are collected once in parallel vectors,
 * where one index stands for the same card in each, and SetGoalUi fills a card by that index.
 */
#include "ui/progress/EpicModeScreen.h"

#include "franchise/EpicEngine.h"
#include "ui/framework/ItemProperties.h"
#include "ui/framework/ObjectTreeUtils.h"

namespace xb {
namespace {

// Joins name and number, so "SeasonGoal" with 2 finds SeasonGoal2; a missing item gives null.
QQuickItem* SlotItem(QQuickItem* root, const char* name, int index) {
    return qobject_cast<QQuickItem*>(
        ObjectTreeUtils::FindDeepChild(root, QString::fromLatin1(name) + QString::number(index)));
}

} // namespace

EpicModeScreen::EpicModeScreen(QQuickItem* root) : AbstractPlayerScreen(root) {
    BindWidget(CurrentLevelLabel, "CurrentLevelLabel", WidgetKind::Text);
    BindWidget(MaxLevelLabel, "MaxLevelLabel", WidgetKind::Text);
    BindWidget(SkillPointsLabel, "SkillPointsLabel", WidgetKind::Text);
    for (int i = 0; i < GOAL_SLOTS; ++i) {
        // A null is stored too, which keeps the four vectors aligned by index.
        goalCards.emplace_back(SlotItem(root, "SeasonGoal", i));
        SeasonGoalTitles.emplace_back(SlotItem(root, "SeasonGoalTitle", i));
        SeasonGoalDescriptions.emplace_back(SlotItem(root, "SeasonGoalDescription", i));
        SeasonGoalRewards.emplace_back(SlotItem(root, "SeasonGoalReward", i));
    }
}

void EpicModeScreen::OnNavigateTo(std::shared_ptr<INavigationArgs> args, bool fromBack) {
    AbstractPlayerScreen::OnNavigateTo(args, fromBack);
    UpdateUi();
}

void EpicModeScreen::UpdateUi() {
    auto& epic = EpicEngine::GetInstance();
    // Levels count from 0 but are shown from 1; without a season the label shows 1.
    SetText(CurrentLevelLabel, GetString("epic_tiers_season_end_tiers_title", {(season ? season->DdaLevel : 0) + 1}));
    SetText(MaxLevelLabel, GetString("epic_tiers_max_level", {epic.GetProgression().MaxLevelReached + 1}));
    SetText(SkillPointsLabel, std::to_string(coachTeam ? coachTeam->SkillPoints() : 0));
    // All cards are hidden first, so one filled earlier does not remain when there are now fewer
    // goals.
    for (const auto& card : goalCards) SetVisible(card, false);
    const auto goals = epic.GetSeasonGoals();
    // Goals beyond the available cards are not shown.
    for (std::size_t i = 0; i < goals.size() && i < goalCards.size(); ++i) SetGoalUi(*goals[i], static_cast<int>(i));
}

void EpicModeScreen::SetGoalUi(const EpicSeasonGoal& goal, int index) {
    if (index < 0 || index >= GOAL_SLOTS) return;
    const auto slot = static_cast<std::size_t>(index);
    SetVisible(goalCards[slot], true);
    SetText(SeasonGoalTitles[slot], goal.Name);
    SetText(SeasonGoalDescriptions[slot], goal.Description);
    SetText(SeasonGoalRewards[slot], GetString("epic_tiers_goal_reward", {goal.RewardSkillPoints}));
}

} // namespace xb
