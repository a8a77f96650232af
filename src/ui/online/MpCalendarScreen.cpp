/*
 * Rebuilds the whole calendar on every navigation to it: UpdateUi turns each packaged item into a
 * row through MpCalendarCell, hands the rows to Content as its model, then writes the week's
 * number.
 */
#include "ui/online/MpCalendarScreen.h"

#include "model/TimeUtils.h"
#include "online/PellumService.h"
#include "ui/online/MpCalendarCell.h"

#include <QVariantList>
#include <chrono>

namespace xb {

MpCalendarScreen::MpCalendarScreen(QQuickItem* root) : AbstractMpScreen(root) {
    BindWidget(Content, "Content");
    BindWidget(CurrentWeekLabel, "CurrentWeekLabel", WidgetKind::Text);
    // The view gets the same margin that UpdateUi passes to the cells, so columns and bars line
    // up.
    if (root) root->setProperty("leftMargin", LEFT_MARGIN);
}

void MpCalendarScreen::OnNavigateTo(std::shared_ptr<INavigationArgs> args, bool fromBack) {
    AbstractMpScreen::OnNavigateTo(args, fromBack);
    UpdateUi();
}

const MpCalendarItems& MpCalendarScreen::CalendarItems() {
    return PackagedAsset<MpCalendarItems>();
}

void MpCalendarScreen::UpdateUi() {
    const double now = TimeUtils::GetCurrentTimestamp();
    const auto weeklyEvent = PellumService::GetWeeklyLiveEvent();
    const double width = Root() ? Root()->width() : 0;
    QVariantList rows;
    for (const auto& item : CalendarItems().ListCalendarItems)
        rows.push_back(MpCalendarCell::SetItem(item, weeklyEvent, now, width, LEFT_MARGIN));
    if (Content) Content->setProperty("model", rows);
    // A year_month_day is built from whole days, so the time of day is floored away before the ISO
    // week is asked for.
    const auto today = std::chrono::floor<std::chrono::days>(TimeUtils::TimestampToDateTime(now));
    const int week = TimeUtils::GetIso8601WeekNumber(std::chrono::year_month_day{today});
    if (CurrentWeekLabel)
        CurrentWeekLabel->setProperty("text", QString::fromStdString(GetString("mp_calendar_week", {week})));
}

} // namespace xb
