#pragma once
// The week's schedule of online events: one bar per packaged calendar item
// over seven day columns, and the week's number.

#include "online/MpCalendarItems.h"
#include "ui/online/AbstractMpScreen.h"

namespace xb {

class MpCalendarScreen : public AbstractMpScreen {
    Q_OBJECT

public:
    static constexpr double LEFT_MARGIN = 120;

    explicit MpCalendarScreen(QQuickItem* root);

    void OnNavigateTo(std::shared_ptr<INavigationArgs> args, bool fromBack) override;
    std::string GetScreenNameForAnalytics() const override { return "SCREEN_MP_CALENDAR"; }

    static const MpCalendarItems& CalendarItems();

    QPointer<QQuickItem> Content;
    QPointer<QQuickItem> CurrentWeekLabel;

private:
    void UpdateUi();
};

} // namespace xb
