#pragma once
// One hall-of-famer of a team: jersey, name, position with his honours and
// a line of career figures; a tap opens his card.

#include "model/SportsPlayer.h"
#include "model/SportsTeam.h"
#include "ui/framework/VelkornComponent.h"

#include <functional>
#include <memory>

namespace xb {

class HofPlayerCell : public VelkornComponent {
    Q_OBJECT

public:
    using ClickCallback =
        std::function<void(const std::shared_ptr<SportsTeam>&, const std::shared_ptr<SportsPlayer>&)>;

    HofPlayerCell(QQuickItem* root, QObject* parent);

    void SetPlayer(std::shared_ptr<SportsPlayer> player, std::shared_ptr<SportsTeam> team,
                   ClickCallback clickCallback);
    // Career figures, integers truncated: average, home runs, OPS and wOBA of
    // a batter; record (or saves of a reliever), innings, strikeouts and ERA
    // of a pitcher.
    static std::string GetPlayerStatsSummary(const SportsPlayer& player);
    // "{position} {n}*All-Star - {n}*MVP - {n}*rings", each honour only when held.
    static std::string GetPositionAndHonours(const SportsPlayer& player);
    void OnPlayerClick();

    QPointer<QQuickItem> JerseyIcon;
    QPointer<QQuickItem> JerseyNumber;
    QPointer<QQuickItem> PlayerName;
    QPointer<QQuickItem> PlayerPosition;
    QPointer<QQuickItem> PlayerStats;

private:
    std::shared_ptr<SportsPlayer> player;
    std::shared_ptr<SportsTeam> team;
    ClickCallback clickCallback;
};

} // namespace xb
