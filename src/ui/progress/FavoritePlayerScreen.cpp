/*
 * Follows the club's favourite player through the levels of PlayerGoalsEngine, which holds the
 * goal, level and prices; the screen keeps just the player and its widgets. Opening it finds the
 * player, builds the level path and calls UpdateUi, which is run again after each change. A
 * level-up checks the goal and the training points, waits for the save if there is one, and then
 * shows the success layout. Resetting a goal asks for confirmation first and repeats its checks
 * when the answer arrives.
 */
#include "ui/progress/FavoritePlayerScreen.h"

#include "sports/baseball/BaseballSeason.h"
#include "sports/baseball/BaseballGoalMetadatas.h"
#include "sports/baseball/BaseballVornEngine.h"
#include "franchise/PlayerGoalsEngine.h"
#include "model/DotNetFormat.h"
#include "state/DataContainer.h"
#include "state/IAnalyticsSender.h"
#include "model/Logger.h"
#include "state/VornEngine.h"
#include "ui/framework/AnimationUtils.h"
#include "ui/framework/ConfirmPopup.h"
#include "ui/framework/FxManager.h"
#include "ui/framework/ItemProperties.h"
#include "ui/framework/ObjectTreeUtils.h"
#include "ui/framework/UiTasks.h"


namespace xb {
namespace {

constexpr double DIM_ALPHA = 0.2;
constexpr int FADE_STEP_MS = 500;
constexpr int HELP_PAGE = 20;

// Fades an item after a delay common to the whole path, and takes longer for higher indexes: 500
// ms for index 0 and 2000 ms for index 3, so the path settles from its start to its end. The item
// may be gone when the delay ends, hence the guarded pointer.
void FadeTo(QQuickItem* item, double alpha, int index) {
    if (!item) return;
    QPointer<QQuickItem> target(item);
    UiTasks::Delay(item, FavoritePlayerScreen::LEVEL_FADE_DELAY_MS, [target, alpha, index] {
        if (target)
            AnimationUtils::Tween(target, "opacity", alpha, (index + 1) * FADE_STEP_MS,
                                  AnimationUtils::GetShowEase());
    });
}

} // namespace

FavoritePlayerScreen::FavoritePlayerScreen(QQuickItem* root) : AbstractPlayerScreen(root) {
    BindWidget(PlayerName, "PlayerName", WidgetKind::Text);
    BindWidget(PlayerLevelLabel, "PlayerLevelLabel", WidgetKind::Text);
    BindWidget(PlayerCurrentGoal, "PlayerCurrentGoal", WidgetKind::Text);
    BindWidget(CurrentGoalDescription, "CurrentGoalDescription", WidgetKind::Text);
    BindWidget(PlayerCurrentProgressContainer, "PlayerCurrentProgressContainer");
    BindWidget(PlayerCurrentProgress, "PlayerCurrentProgress", WidgetKind::Text);
    BindWidget(PlayerCurrentProgressBar, "PlayerCurrentProgressBar");
    BindWidget(LevelUpButton, "LevelUpButton");
    BindWidget(LevelUpButtonText, "LevelUpButtonText", WidgetKind::Text);
    BindWidget(LevelUpSuccessLayout, "LevelUpSuccessLayout");
    BindWidget(LevelUpText, "LevelUpText", WidgetKind::Text);
    BindWidget(LevelUpReward, "LevelUpReward", WidgetKind::Text);
    BindWidget(ResetGoalConfirmPopup, "ResetGoalConfirmPopup");
    BindWidget(LevelPath, "LevelPath");
    // Two members differ only in their first letter: the upper-case one is the item on the page,
    // the lower-case one the popup object driving it, which exists only if the item was found.
    if (ResetGoalConfirmPopup) resetGoalConfirmPopup = new ConfirmPopup(ResetGoalConfirmPopup, this);
    ConnectClick("LevelUpButton", [this] { OnLevelUpClick(); });
    ConnectClick("LevelUpSuccessLayout", [this] { OnLevelUpSuccessClick(); });
    ConnectClick("HelpButton", [this] { OnHelpClick(); });
    ConnectClick("ResetGoalButton", [this] { OnResetGoalClick(); });
}

void FavoritePlayerScreen::OnNavigateTo(std::shared_ptr<INavigationArgs> args, bool fromBack) {
    AbstractPlayerScreen::OnNavigateTo(args, fromBack);
    // Returning keeps the player and the icons already found, and only the contents are renewed.
    if (fromBack) {
        UpdateUi();
        return;
    }
    const std::string id = PlayerGoalsEngine::GetInstance().GetFavoritePlayerId();
    // The favourite is looked up in the coach's club. An unknown id, or a player who is not a
    // BaseballPlayer, gives null, and the screen then closes itself.
    if (coachTeam && !id.empty())
        favoritePlayer = std::dynamic_pointer_cast<BaseballPlayer>(coachTeam->getPlayerById(id));
    if (!favoritePlayer) {
        // The close is delayed, so it does not happen inside the navigation call that is still
        // opening this screen.
        UiTasks::Delay(this, LEAVE_DELAY_MS, [this] { Finish(true); });
        return;
    }
    BuildLevelPath();
    UpdateUi();
}

void FavoritePlayerScreen::BuildLevelPath() {
    ListLevelIcons.clear();
    ListLevelLinks.clear();
    if (!LevelPath) return;
    // One icon per level from the first to the top one.
    const int levels = PlayerGoalsEngine::GetInstance().GetMaxLevel() + 1;
    // Set before the lookup below, so that icons the page creates from this count can be found.
    LevelPath->setProperty("levelCount", levels);
    // Levels count from 0, and link i joins icon i to icon i + 1, so there is one link fewer than
    // icons: a top level of 4 gives 5 icons and 4 links. Missing items stay in the lists as null
    // to keep the numbering, and FadeTo skips them.
    for (int i = 0; i < levels; ++i) {
        ListLevelIcons.emplace_back(qobject_cast<QQuickItem*>(
            ObjectTreeUtils::FindDeepChild(LevelPath, QStringLiteral("LevelIcon%1").arg(i))));
        if (i + 1 < levels)
            ListLevelLinks.emplace_back(qobject_cast<QQuickItem*>(
                ObjectTreeUtils::FindDeepChild(LevelPath, QStringLiteral("LevelLink%1").arg(i))));
    }
}

// First shows either the current goal or the top-level text, and then lets a finished goal
// override parts of that. The order matters, as the last steps change the visibility and
// description set before them.
void FavoritePlayerScreen::UpdateUi() {
    if (!favoritePlayer) return;
    auto& goals = PlayerGoalsEngine::GetInstance();
    const int level = goals.GetPlayerCurrentLevel(*favoritePlayer);
    SetText(PlayerName, favoritePlayer->Name);
    SetText(PlayerLevelLabel, GetString("favorite_player_level_formatter", {level + 1}));
    const PlayerGoal* goal = goals.GetPlayerGoal(*favoritePlayer);
    const BaseballPlayerGoalMetadata* metadata = goal ? BaseballGoalMetadataOf(goals, *goal) : nullptr;
    const bool maxLevel = goals.HasReachedMaxLevel(*favoritePlayer);
    // The top-level text also stands in when there is no goal or its metadata is not found, since
    // the other branch reads both.
    if (!goal || !metadata || maxLevel) {
        SetText(PlayerCurrentGoal, GetString("favorite_player_max_level"));
        SetVisible(CurrentGoalDescription, false);
        SetVisible(PlayerCurrentProgressContainer, false);
    } else {
        SetText(PlayerCurrentGoal, GetString("favorite_player_goals_current", metadata->Name));
        SetVisible(CurrentGoalDescription, true);
        SetText(CurrentGoalDescription, DotNetFormat::Format(metadata->Description, {goal->Target}));
        SetText(PlayerCurrentProgress,
                std::to_string(goal->CurrentProgress) + "/" + std::to_string(goal->Target));
        if (PlayerCurrentProgressBar)
            QMetaObject::invokeMethod(PlayerCurrentProgressBar, "updateBar", Q_ARG(QVariant, goal->CurrentProgress),
                                      Q_ARG(QVariant, 0), Q_ARG(QVariant, goal->Target));
    }
    UpdateLevelPath(level);
    // At the top level there is nothing to buy, so the button goes away before a price is asked
    // for.
    if (maxLevel) {
        SetVisible(LevelUpButton, false);
        return;
    }
    const bool canLevelUp = goals.IsLevelUpAvailable(*favoritePlayer);
    SetVisible(LevelUpButton, canLevelUp);
    // The button and the progress bar replace each other, and without metadata the bar stays
    // hidden, as it has not been filled.
    SetVisible(PlayerCurrentProgressContainer, !canLevelUp && metadata);
    if (canLevelUp) {
        SetText(LevelUpButtonText, GetString("favorite_player_level_up", {goals.GetLevelUpPrice(*favoritePlayer)}));
        SetText(CurrentGoalDescription, GetString("favorite_player_goals_current_completed"));
    }
}

// Lights what has been reached and dims the rest. At level 2 the icons 0, 1 and 2 are lit but only
// the links 0 and 1, because link 2 leads to a level not reached yet.
void FavoritePlayerScreen::UpdateLevelPath(int level) {
    for (std::size_t i = 0; i < ListLevelIcons.size(); ++i)
        FadeTo(ListLevelIcons[i], level < static_cast<int>(i) ? DIM_ALPHA : 1.0, static_cast<int>(i));
    for (std::size_t i = 0; i < ListLevelLinks.size(); ++i)
        FadeTo(ListLevelLinks[i], static_cast<int>(i) < level ? 1.0 : DIM_ALPHA, static_cast<int>(i));
}

void FavoritePlayerScreen::OnLevelUpClick() {
    // levelUpRunning blocks a second tap while the first level-up is still being saved, which
    // would otherwise pay for another one.
    if (!favoritePlayer || !coachTeam || levelUpRunning) return;
    auto& goals = PlayerGoalsEngine::GetInstance();
    // The button is only shown for a finished goal; a stale tap changes nothing.
    if (!goals.IsLevelUpAvailable(*favoritePlayer)) return;
    const int price = goals.GetLevelUpPrice(*favoritePlayer);
    // Having exactly the price is enough.
    if (coachTeam->TrainingPoints() < price) {
        ToastWithTranslation("favorite_player_level_up_error_tp");
        FxManager::Play(FxManager::MENU_CLICK);
        return;
    }
    // Read before the level-up changes it, because the reward text is chosen by the level that was
    // left.
    const int previousLevel = goals.GetPlayerCurrentLevel(*favoritePlayer);
    levelUpRunning = true;
    std::shared_future<void> saved;
    try {
        saved = BaseballVornEngine::LevelUpFavoritePlayer(std::dynamic_pointer_cast<BaseballSeason>(season), *coachTeam,
                                                  *favoritePlayer);
    } catch (const std::exception& e) {
        Logger::LogException(e);
    }
    // A future without a shared state cannot be waited for, so the flag is released here and the
    // success layout follows at once.
    if (!saved.valid()) {
        levelUpRunning = false;
        ShowLevelUpSuccess(previousLevel, price);
        return;
    }
    // The flag is released only when the save has ended. get() rethrows an exception the save
    // stored, so it is caught here and does not leave the handler.
    UiTasks::WhenReady<void>(this, saved, [this, previousLevel, price](const std::shared_future<void>& done) {
        levelUpRunning = false;
        try {
            done.get();
        } catch (const std::exception& e) {
            Logger::LogException(e);
        }
        ShowLevelUpSuccess(previousLevel, price);
    });
}

// Expects the level to have been raised already: the new level comes from the engine, while
// previousLevel picks the reward. Going from level 0 to 1 shows the first award and the text names
// level 2, as levels are shown from 1.
void FavoritePlayerScreen::ShowLevelUpSuccess(int previousLevel, int price) {
    if (!favoritePlayer) return;
    auto& goals = PlayerGoalsEngine::GetInstance();
    AnimationUtils::FadeIn(LevelUpSuccessLayout, true);
    SetText(LevelUpText, GetString("favorite_player_level_up_success",
                                   {favoritePlayer->Name, goals.GetPlayerCurrentLevel(*favoritePlayer) + 1}));
    FxManager::Play(FxManager::SUCCESS);
    const std::vector<std::string> rewards = GetStringArray("favorite_player_awards");
    // A level without an entry in the award list leaves the reward label unchanged.
    if (previousLevel >= 0 && static_cast<std::size_t>(previousLevel) < rewards.size())
        SetText(LevelUpReward, rewards[static_cast<std::size_t>(previousLevel)]);
    // Renews the goal, the button and the path behind the success layout.
    UpdateUi();
    SendEvent("EVENT_FAVORITE_PLAYER_LEVEL_UP");
    if (const auto& sender = DataContainer::Instance().AnalyticsSender) sender->OnTrainingPointsSpent(price, "Superstar");
    // Tested against the new level, so the achievement comes with the level-up that reaches the
    // top.
    if (goals.HasReachedMaxLevel(*favoritePlayer)) UnlockAchievement(MAX_LEVEL_ACHIEVEMENT, true);
}

void FavoritePlayerScreen::OnLevelUpSuccessClick() {
    AnimationUtils::FadeOut(LevelUpSuccessLayout);
}

void FavoritePlayerScreen::OnHelpClick() {
    GoToHelpPage(HELP_PAGE);
}

void FavoritePlayerScreen::OnResetGoalClick() {
    if (!favoritePlayer || !coachTeam) return;
    auto& goals = PlayerGoalsEngine::GetInstance();
    // Asked before the popup opens, so the user is not made to confirm a reset that cannot be
    // done.
    if (!goals.CanResetGoalPrice(*favoritePlayer)) {
        Toast(GetString("favorite_player_reset_goal_error_max", favoritePlayer->Name));
        return;
    }
    // Covers the item used below as well, since the popup object is created only when that item
    // was found.
    if (!resetGoalConfirmPopup) return;
    ResetGoalConfirmPopup->setProperty(
        "hint", QString::fromStdString(GetString("favorite_player_reset_goal_hint", {goals.GetResetGoalPrice()})));
    QPointer<FavoritePlayerScreen> self(this);
    // The answer comes later, when the screen, the player or the club may be gone and the points
    // may have changed. So they are all checked again, and the price is read anew instead of being
    // taken from the hint.
    resetGoalConfirmPopup->ShowForAnswer().then(this, [self](bool accepted) {
        if (!self || !accepted || !self->favoritePlayer || !self->coachTeam) return;
        auto& engine = PlayerGoalsEngine::GetInstance();
        const int price = engine.GetResetGoalPrice();
        if (self->coachTeam->TrainingPoints() < price) {
            self->Toast(self->GetString("favorite_player_reset_goal_error", {price, self->coachTeam->TrainingPoints()}));
            return;
        }
        // The goal is reset before the season is saved, so the save contains the new state, and
        // UpdateUi then shows the goal that replaced the old one.
        engine.ResetCurrentGoal(*self->coachTeam, *self->favoritePlayer);
        self->SaveSeason(false);
        self->Toast(self->GetString("favorite_player_reset_goal_success", self->favoritePlayer->Name));
        self->UpdateUi();
        if (const auto& sender = DataContainer::Instance().AnalyticsSender)
            sender->OnTrainingPointsSpent(price, "Superstar_reset");
    });
}

} // namespace xb
