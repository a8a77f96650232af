#pragma once
// The scoreboard tab of the season screen: the games of the last game day,
// the coach team's first, each opening its game score on a tap.

#include "ui/framework/VelkornComponent.h"

#include <memory>
#include <string>

namespace xb {

class AbstractScreen;
class BaseballSeason;
class BaseballTeam;
class ScoreboardListModel;

class SeasonScoreboardTab : public VelkornComponent {
    Q_OBJECT

public:
    SeasonScoreboardTab(QQuickItem* root, AbstractScreen* parentScreen);

    void SetSeason(std::shared_ptr<BaseballSeason> season, std::shared_ptr<BaseballTeam> coachTeam);
    void UpdateUi();
    void SetActive(bool isActive);
    void OnGameScoreClick(int row);

    QPointer<AbstractScreen> ParentScreen;
    QPointer<QQuickItem> Content;
    QPointer<QQuickItem> EmptyScoreboard;

private:
    std::shared_ptr<BaseballSeason> season;
    std::shared_ptr<BaseballTeam> coachTeam;
    std::string gameDayId_;
    ScoreboardListModel* model_ = nullptr;
};

} // namespace xb
