#pragma once
// A club's leader in one statistic: his portrait (or the club's logo when he
// has none), his name and position, the statistic and its value. A tap opens
// his card.

#include "sports/baseball/TeamSummaryRules.h"
#include "ui/framework/VelkornComponent.h"

#include <memory>

namespace xb {

class AbstractScreen;
class AvatarView;
class BaseballTeam;

class TeamSummaryPlayerCell : public VelkornComponent {
    Q_OBJECT

public:
    TeamSummaryPlayerCell(QQuickItem* root, QObject* parent, AbstractScreen* parentScreen);

    void SetPlayer(const std::shared_ptr<BaseballTeam>& team, TeamSummaryRules::Leader leader);
    void OnPlayerClick();

    QPointer<QQuickItem> CellButton;
    QPointer<QQuickItem> TeamLogo;
    QPointer<QQuickItem> PlayerName;
    QPointer<QQuickItem> StatsLabel;
    QPointer<QQuickItem> StatsValue;

private:
    QPointer<AbstractScreen> parentScreen_;
    AvatarView* avatar_ = nullptr;
    std::shared_ptr<BaseballTeam> team_;
    std::shared_ptr<BaseballPlayer> player_;
};

} // namespace xb
