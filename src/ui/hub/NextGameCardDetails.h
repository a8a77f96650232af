#pragma once
// The starters' panel of the hub's next-game card: each side's first pitcher
// with his level badge in the club's colour, his season line and hand, and a
// mark for a rivalry or playoff game that explains itself when tapped.

#include "ui/framework/VelkornComponent.h"

#include <memory>

namespace xb {

class BaseballGameScore;
class BaseballPitcher;
class BaseballSeason;
class BaseballTeam;
class NextGameScreen;

class NextGameCardDetails : public VelkornComponent {
    Q_OBJECT

public:
    NextGameCardDetails(QQuickItem* root, NextGameScreen* hub);

    void UpdateUi(BaseballSeason& season, const BaseballGameScore& gameScore, const BaseballTeam& coachTeam);
    void SetStarterUi(QQuickItem* icon, QQuickItem* name, QQuickItem* stats, const BaseballTeam& team,
                      const BaseballPitcher* pitcher);
    // Opens the card of the home (true) or visiting starter.
    void OnStarterClick(bool isHomeStarter);
    void OnSpecialIconPlayoffsClick();
    void OnSpecialIconRivalryClick();

    QPointer<QQuickItem> HomeTeamStarterIcon;
    QPointer<QQuickItem> HomeTeamStarterName;
    QPointer<QQuickItem> HomeTeamStarterStats;
    QPointer<QQuickItem> AwayTeamStarterIcon;
    QPointer<QQuickItem> AwayTeamStarterName;
    QPointer<QQuickItem> AwayTeamStarterStats;
    QPointer<QQuickItem> NextGameSpecialIcon;
    QPointer<QQuickItem> NextGameSpecialButton;

private:
    enum class Special { None, Playoffs, Rivalry };

    NextGameScreen* hub_;
    std::shared_ptr<BaseballTeam> homeTeam;
    std::shared_ptr<BaseballTeam> awayTeam;
    Special special_ = Special::None;
};

} // namespace xb
