#pragma once
// The hub's card of the weeks between two seasons: the week, what it is for,
// the roster and free agents, a week forward, and the start of spring
// training once free agency is open.

#include "ui/framework/VelkornComponent.h"

#include <memory>

namespace xb {

class BaseballSeason;
class BaseballTeam;
class NextGameScreen;
class ScreenManager;

class OffseasonCard : public VelkornComponent {
    Q_OBJECT

public:
    // Counters above this week let the user sign free agents and start the season.
    static constexpr int FREE_AGENCY_WEEK = 2;
    OffseasonCard(QQuickItem* root, NextGameScreen* hub);

    // The season and the user's team the card works on.
    void SetSeason(std::shared_ptr<BaseballSeason> season, std::shared_ptr<BaseballTeam> coachTeam);
    void UpdateUi();
    void OnRosterClick();
    void OnFreeAgentsClick();
    void OnAdvanceTimeClick();
    void OnStartSpringTrainingClick();

    QPointer<QQuickItem> OffseasonTitle;
    QPointer<QQuickItem> OffseasonText;
    QPointer<QQuickItem> FreeAgentsButton;
    QPointer<QQuickItem> FreeAgentsButtonText;
    QPointer<QQuickItem> StartSeasonButton;
    QPointer<::xb::ScreenManager> ScreenManager;

private:
    NextGameScreen* hub_;
    std::shared_ptr<BaseballSeason> season;
    std::shared_ptr<BaseballTeam> coachTeam;
    // An advance past this step starts spring training by itself; the sport's count.
    int lastWeek = 0;
};

} // namespace xb
