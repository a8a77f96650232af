/*
 * Shows the games of one season day and moves between days. Navigation and the two day buttons set
 * currentDay, then UpdateUi rebuilds rows_ for it and resets the list's model to the new row
 * count. The layout works by index into rows_: BindRow fills a row and OnRowClick opens its score.
 * A click also looks up the day by currentDay, so the day and rows_ must change together.
 */
#include "ui/history/ScheduleScreen.h"

#include "ui/framework/NavigationArgs.h"
#include "ui/history/HistoryTexts.h"
#include "ui/history/ScoreboardRow.h"

#include <algorithm>

namespace xb {

ScheduleScreen::ScheduleScreen(QQuickItem* root) : AbstractPlayerScreen(root) {
    BindWidget(Content, "Content");
    BindWidget(CurrentDayLabel, "CurrentDayLabel", WidgetKind::Text);
    BindWidget(NoGamesMessage, "NoGamesMessage");
    ConnectClick("PreviousDayButton", [this] { OnPreviousDayClick(); });
    ConnectClick("NextDayButton", [this] { OnNextDayClick(); });
    // Lets the layout call the invokable BindRow and OnRowClick on this object.
    if (root) root->setProperty("controller", QVariant::fromValue<QObject*>(this));
}

void ScheduleScreen::OnNavigateTo(std::shared_ptr<INavigationArgs> args, bool fromBack) {
    AbstractPlayerScreen::OnNavigateTo(args, fromBack);
    // Coming back from a game's score keeps the day the user had reached.
    if (fromBack) return;
    // currentDay counts from zero: a season with CurrentDay 5 opens on index 4, which the label
    // shows as 5. A season at 0 stays on index 0.
    currentDay = season ? std::max(0, season->CurrentDay - 1) : 0;
    UpdateUi();
}

void ScheduleScreen::UpdateUi() {
    // A missing season, or one that is not baseball, casts to null and gives no rows, so the
    // message appears.
    auto* league = dynamic_cast<BaseballSeason*>(season.get());
    rows_ = league ? ScheduleRows::LeagueDay(*league, currentDay, coachTeam ? coachTeam->Id : std::string())
                   : std::vector<ScheduleRows::Row>{};
    SetText(CurrentDayLabel, GetString("schedule_day", {currentDay + 1}));
    SetVisible(NoGamesMessage, rows_.empty());
    if (Content) {
        // Two days often have the same number of games, and setting an equal count would not
        // notify the list. Passing through 0 makes it rebuild its rows.
        Content->setProperty("model", 0);
        Content->setProperty("model", static_cast<int>(rows_.size()));
    }
}

void ScheduleScreen::OnPreviousDayClick() {
    currentDay = std::max(0, currentDay - 1);
    UpdateUi();
}

void ScheduleScreen::OnNextDayClick() {
    // The last valid index is DaysInSeason() - 1, so the button does nothing there.
    if (!season || currentDay >= season->DaysInSeason() - 1) return;
    ++currentDay;
    UpdateUi();
}

void ScheduleScreen::BindRow(QQuickItem* row, int index) {
    auto* league = dynamic_cast<BaseballSeason*>(season.get());
    if (!row || !league || index < 0 || index >= static_cast<int>(rows_.size())) return;
    row->setObjectName(QStringLiteral("ScheduleGame_") + QString::number(index));
    row->setProperty("isSection", false);
    const auto& game = rows_[static_cast<std::size_t>(index)];
    const bool isClub = coachTeam && (game.gameScore->homeTeamId == coachTeam->Id ||
                                      game.gameScore->visitorTeamId == coachTeam->Id);
    row->setProperty("isHighlighted", isClub);
    ScoreboardRow::Bind(row, *league, game, std::string(), true);
}

void ScheduleScreen::OnRowClick(int index) {
    if (index < 0 || index >= static_cast<int>(rows_.size())) return;
    const auto& game = rows_[static_cast<std::size_t>(index)];
    if (game.isClickable && game.gameScore) OnGameScoreClick(*game.gameScore);
}

void ScheduleScreen::OnGameScoreClick(const BaseballGameScore& gamescore) {
    auto* league = dynamic_cast<BaseballSeason*>(season.get());
    // The score screen is addressed by day id and game id, so without the day there is nowhere to
    // go.
    const auto gameDay = league ? league->GetGameDay(currentDay) : nullptr;
    if (!gameDay) return;
    NavigateToScreen("Game/GameScoreScreen",
                     std::make_shared<GameScoreArgs>(gameDay->id, gamescore.id, false));
}

} // namespace xb
