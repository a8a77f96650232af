/*
 * Runs the hub's daily bonus popup from opening to closing. Show resets the widgets and calls
 * GrantBonus, which asks DailyBonusRules for the outcome, saves what a grant changed and may add
 * legends, before UpdateCells redraws the strip from the global profile. While the popup is open a
 * FrameTicker drives UpdateCountdown; Close stops it and fades the popup out. A grant touches both
 * the global profile and the user's team inside the season, so both are saved.
 */
#include "ui/season/DailyBonusView.h"

#include "model/GlobalPlayerProfile.h"
#include "model/ListExtensions.h"
#include "model/Logger.h"
#include "model/Strings.h"
#include "model/TimeUtils.h"
#include "sports/baseball/BaseballDataContainer.h"
#include "sports/baseball/BaseballSeason.h"
#include "sports/baseball/BaseballTeam.h"
#include "sports/baseball/BaseballVornEngine.h"
#include "state/AnalyticsConstants.h"
#include "state/DailyBonusRules.h"
#include "state/DataContainer.h"
#include "state/GameSettings.h"
#include "state/IAnalyticsSender.h"
#include "state/NotificationHelper.h"
#include "state/VornEngine.h"
#include "ui/framework/FrameTicker.h"
#include "ui/framework/ItemProperties.h"
#include "ui/framework/ObjectTreeUtils.h"
#include "ui/framework/TranslationService.h"

#include <QPropertyAnimation>

namespace xb {
DailyBonusView::DailyBonusView(QQuickItem* root, QObject* parent) : VelkornComponent(root, parent) {
    BindWidget(Scrim, "Scrim");
    BindWidget(PopupFadeGroup, "PopupFadeGroup");
    BindWidget(NextBonusLabel, "NextBonusLabel", WidgetKind::Text);
    BindWidget(LegendaryPlayerLabel, "LegendaryPlayerLabel", WidgetKind::Text);
    BindWidget(BonusLayout, "BonusLayout");
    BindWidget(BonusRewardLabel, "BonusRewardLabel", WidgetKind::Text);
    ConnectClick("BonusLayout", [this] { OnBonusLayoutClick(); });
    ConnectClick("CloseButton", [this] { Close(); });
    // The ticker is only created here. Show starts it and Close stops it, so a closed popup does
    // no countdown work.
    ticker = new FrameTicker([this](double) { UpdateCountdown(); }, this);
}

// Without a global profile no bonus is due.
bool DailyBonusView::IsDue(const Season& season, bool hasGameInProgress) {
    const auto global = DataContainer::Instance().GetGlobalPlayerProfile();
    return global && global->CanClaimDailyBonus(season, hasGameInProgress);
}

void DailyBonusView::Show() {
    if (!Root()) return;
    Root()->setVisible(true);
    // Close leaves both opacities at 0, so without this reset a second opening would show an
    // invisible popup.
    if (Scrim) Scrim->setOpacity(1);
    if (PopupFadeGroup) PopupFadeGroup->setOpacity(1);
    // Stays hidden unless GrantBonus reports a grant, so a refusal or an error never shows the
    // reward of an earlier opening.
    if (BonusLayout) BonusLayout->setVisible(false);
    SendEvent("SCREEN_DAILY_BONUS");
    // A failed grant is logged and goes no further, so the popup still opens and its countdown
    // still starts.
    try {
        GrantBonus();
    } catch (const std::exception& e) {
        Logger::LogException(e);
    }
    ticker->start();
}

void DailyBonusView::GrantBonus() {
    auto& hub = DataContainer::Instance();
    const auto& store = BaseballDataContainer::Instance();
    const auto season = store->GetSeason();
    const auto global = hub.GetGlobalPlayerProfile();
    if (!season || !global) return;
    const auto userTeam = season->GetBaseballTeamById(hub.getPlayerTeamId());
    if (!userTeam) return;

    const auto collection = DailyBonusRules::Collect(*global, *userTeam, store->GetCurrentGame() != nullptr,
                                                     TimeUtils::GetCurrentTimestamp());
    if (collection.outcome == DailyBonusRules::Outcome::GameInProgress) {
        ToastWithTranslation("daily_bonus_game_progress");
        return;
    }
    if (collection.outcome == DailyBonusRules::Outcome::Granted) {
        if (BonusLayout) {
            BonusLayout->setVisible(true);
            BonusLayout->setOpacity(1);
        }
        // The season and the global profile are stored separately: this saves the team's side of
        // the grant, SaveGlobalPlayerProfile below the player's side.
        store->SaveSeason(false);
        SetText(BonusRewardLabel, GetString("challenge_reward_formatter_training", {collection.points}));
        if (hub.AnalyticsSender) hub.AnalyticsSender->OnTrainingPointsEarned(collection.points, "daily");
        hub.SaveGlobalPlayerProfile();
        if (const auto settings = GetGameSettings())
            NotificationHelper::ScheduleDailyBonusNotification(*settings, *TranslationService::Instance());
        // A season without a SeasonConfig counts as allowing legends; only a set flag blocks them.
        const bool legendsDisabled =
            season->SeasonConfig && season->SeasonConfig->AreLegendsDisabledInDailyBonus;
        if (collection.withLegend && !legendsDisabled) AddLegendaryPlayer(*season, *userTeam);
        Logger::Log(std::string("Daily bonus legends disabled: ") + (legendsDisabled ? "true" : "false"));
    }
    UpdateCells();
}

void DailyBonusView::AddLegendaryPlayer(BaseballSeason& season, BaseballTeam& userTeam) {
    const auto legend = BaseballVornEngine::AddLegendaryPlayerToTeam(userTeam, false, false, "", "");
    std::vector<std::shared_ptr<BaseballTeam>> others;
    for (const auto& team : season.ListTeams)
        if (team && team->Id != userTeam.Id) others.push_back(team);
    // The draw needs at least one other club, so a season holding only the user's club skips it.
    if (!others.empty()) BaseballVornEngine::AddLegendaryPlayerToTeam(*ListExtensions::Sample(others), false, false, "", "");
    // GrantBonus saved the season before the legends joined, so they need this second save to be
    // kept.
    BaseballDataContainer::Instance()->SaveSeason(false);
    // Replaces the training points text that GrantBonus wrote; if no legend was returned, that
    // text stays.
    if (legend) SetText(BonusRewardLabel, GetString("daily_bonus_player_joins_team", {legend->Name}));
    if (const auto& analytics = DataContainer::Instance().AnalyticsSender)
        analytics->SendEvent(AnalyticsConstants::EVENT_DAILY_BONUS_PLAYER);
}

void DailyBonusView::UpdateCells() {
    const auto global = DataContainer::Instance().GetGlobalPlayerProfile();
    if (!global) return;
    // The strip's cells come from a repeater, complete once the view is shown.
    if (DayCells.empty())
        for (int i = 0; i < GlobalPlayerProfile::DAILY_BONUS_CYCLE_DAYS; ++i)
            DayCells.emplace_back(qobject_cast<QQuickItem*>(
                ObjectTreeUtils::FindDeepChild(Root(), QStringLiteral("DayCell%1").arg(i))));
    currentBonusDay = global->CurrentDailyBonusDay;
    nextBonusTs = global->LastDailyBonus + GlobalPlayerProfile::DAILY_BONUS_DELAY_MS;
    // A cell that was not found is kept as null, so index i still matches DayCell i. The legend's
    // cell gets neither points nor a collected mark.
    for (int i = 0; i < static_cast<int>(DayCells.size()); ++i) {
        if (!DayCells[i] || i == DailyBonusRules::LEGEND_CELL) continue;
        DayCells[i]->setProperty("collected", DailyBonusRules::IsCellCollected(i, currentBonusDay));
        DayCells[i]->setProperty("points", DailyBonusRules::PointsFor(i));
    }
    const int days = DailyBonusRules::DaysToLegend(currentBonusDay);
    SetText(LegendaryPlayerLabel,
            GetString("daily_bonus_player_time", {days, Strings::pluralize("day", days)}));
    UpdateCountdown();
}

void DailyBonusView::UpdateCountdown() {
    const auto global = DataContainer::Instance().GetGlobalPlayerProfile();
    if (!global) return;
    SetText(NextBonusLabel,
            GetString("daily_bonus_next_label",
                      {DailyBonusRules::CountdownText(*global, TimeUtils::GetCurrentTimestamp())}));
}

void DailyBonusView::OnBonusLayoutClick() {
    // The lambda holds a copy of the guarded pointer, which turns null if the item is destroyed
    // during the fade.
    FadeTo(BonusLayout, 0, [layout = BonusLayout] {
        if (layout) layout->setVisible(false);
    });
    SendEvent("EVENT_DAILY_BONUS_CONSUME");
}

void DailyBonusView::Close() {
    ticker->stop();
    FadeTo(Scrim, 0, {});
    // Hiding the root and calling OnClosed wait for this fade alone; the scrim's fade runs for the
    // same FADE_MS and carries no callback, so the hub is told once per close.
    FadeTo(PopupFadeGroup, 0, [this] {
        if (Root()) Root()->setVisible(false);
        if (OnClosed) OnClosed();
    });
}

// Without an item there is nothing to animate, so `then` runs at once. That way Close still hides
// the popup and reports it when the fade group is absent.
void DailyBonusView::FadeTo(QQuickItem* item, double opacity, std::function<void()> then) {
    if (!item) {
        if (then) then();
        return;
    }
    // No start value is set, so the fade begins at the item's current opacity. The animation
    // deletes itself when it stops.
    auto* fade = new QPropertyAnimation(item, "opacity", this);
    fade->setDuration(FADE_MS);
    fade->setEndValue(opacity);
    if (then) connect(fade, &QAbstractAnimation::finished, this, std::move(then));
    fade->start(QAbstractAnimation::DeleteWhenStopped);
}

} // namespace xb
