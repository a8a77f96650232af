#pragma once
// The school championship's table: its teams by win percentage, the coach's
// school highlighted.

#include "ui/framework/AbstractPlayerScreen.h"

#include <memory>

class QQmlComponent;

namespace xb {

class HighSchoolSeason;

class HighSchoolStandingsScreen : public AbstractPlayerScreen {
    Q_OBJECT

public:
    explicit HighSchoolStandingsScreen(QQuickItem* root);

    void OnNavigateTo(std::shared_ptr<INavigationArgs> args, bool fromBack) override;
    std::string GetScreenNameForAnalytics() const override { return "SCREEN_HIGHSCHOOL_STANDINGS"; }

    QPointer<QQuickItem> StandingsContent;
    QPointer<QQmlComponent> StandingsCellTemplate;

private:
    void UpdateUi();

    std::shared_ptr<HighSchoolSeason> schoolSeason;
};

} // namespace xb
