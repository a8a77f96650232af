#pragma once
// The club's fans: how many, the bar toward the top fan level with the
// club's marker, the bonus they bring and what they like to see.

#include "ui/framework/VelkornComponent.h"

#include <vector>

namespace xb {

class Season;
class SportsTeam;

class FansCard : public VelkornComponent {
    Q_OBJECT

public:
    explicit FansCard(QQuickItem* root, QObject* parent = nullptr);

    void Show(const Season& season, const SportsTeam& team, bool isCollegeMode);

    QPointer<QQuickItem> FansLabel;
    QPointer<QQuickItem> CurrentBonusLabel;
    QPointer<QQuickItem> FansTrendLabel;
    QPointer<QQuickItem> PopularityProgressBar;
    QPointer<QQuickItem> TeamPopularityPoint;
    QPointer<QQuickItem> FansTeamIcon;
    std::vector<QPointer<QQuickItem>> PopularityLevelLabels;
};

} // namespace xb
