/*
 * Lists the season of the user's club and opens a game's score on a click. UpdateUi builds rows_
 * on a forward visit and gives the list just their number; BindRow and OnRowClick then take an
 * index back into rows_, so the rows must be in place before the model is set. The layout can
 * reach both through the "controller" property.
 */
#include "ui/history/CoachScheduleScreen.h"

#include "ui/framework/NavigationArgs.h"
#include "ui/history/ScoreboardRow.h"

namespace xb {

CoachScheduleScreen::CoachScheduleScreen(QQuickItem* root) : AbstractPlayerScreen(root) {
    BindWidget(ScrollView, "ScrollView");
    if (root) root->setProperty("controller", QVariant::fromValue<QObject*>(this));
}

void CoachScheduleScreen::OnNavigateTo(std::shared_ptr<INavigationArgs> args, bool fromBack) {
    AbstractPlayerScreen::OnNavigateTo(args, fromBack);
    if (!fromBack) UpdateUi();
}

void CoachScheduleScreen::UpdateUi() {
    auto* league = dynamic_cast<BaseballSeason*>(season.get());
    // Another kind of season, or no club, gives an empty list rather than the rows of an earlier
    // visit.
    rows_ = league && coachTeam ? ScheduleRows::ClubSeason(*league, coachTeam->Id)
                                : std::vector<ScheduleRows::Row>{};
    if (!ScrollView) return;
    ScrollView->setProperty("model", static_cast<int>(rows_.size()));
    // Today's section heads the view.
    int today = 0;
    for (std::size_t i = 0; i < rows_.size(); ++i)
        if (rows_[i].isCurrentDay) today = static_cast<int>(i);
    QMetaObject::invokeMethod(ScrollView, "positionViewAtIndex", Q_ARG(int, today), Q_ARG(int, 1));
}

void CoachScheduleScreen::BindRow(QQuickItem* row, int index) {
    auto* league = dynamic_cast<BaseballSeason*>(season.get());
    if (!row || !league || index < 0 || index >= static_cast<int>(rows_.size())) return;
    const auto& entry = rows_[static_cast<std::size_t>(index)];
    row->setObjectName(QStringLiteral("ScheduleRow_") + QString::number(index));
    row->setProperty("isSection", entry.IsSection());
    row->setProperty("isCurrentDay", entry.isCurrentDay);
    if (entry.IsSection()) {
        // Only today's title takes an argument; the other section titles are plain texts.
        row->setProperty("title",
                         QString::fromStdString(entry.isCurrentDay
                                                    ? GetString(entry.sectionKey, {entry.sectionArgument})
                                                    : GetString(entry.sectionKey)));
        return;
    }
    // Days are stored from 0 and shown from 1, so day 0 reads as 1.
    ScoreboardRow::Bind(row, *league, entry, GetString("schedule_day", {entry.day + 1}), true);
}

void CoachScheduleScreen::OnRowClick(int index) {
    if (index < 0 || index >= static_cast<int>(rows_.size())) return;
    const auto& entry = rows_[static_cast<std::size_t>(index)];
    // A click on a row that is not clickable or has no game is ignored; both pointers are tested
    // because they are dereferenced next.
    if (entry.isClickable && entry.gameDay && entry.gameScore)
        OnGameScoreClick(*entry.gameDay, *entry.gameScore);
}

void CoachScheduleScreen::OnGameScoreClick(const BaseballGameDay& gameday,
                                           const BaseballGameScore& gamescore) {
    NavigateToScreen("Game/GameScoreScreen",
                     std::make_shared<GameScoreArgs>(gameday.id, gamescore.id, false));
}

} // namespace xb
