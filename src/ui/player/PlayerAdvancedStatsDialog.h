#pragma once
// The player card's advanced-statistics sheet: one "title: value" line per
// figure that fits the player's role, the current season's unless noted.

#include "ui/framework/GameBottomSheet.h"

#include <string>

class QQmlComponent;

namespace xb {

class BaseballPlayer;
class BaseballSeason;
class BaseballTeam;

class PlayerAdvancedStatsDialog : public GameBottomSheet {
    Q_OBJECT

public:
    explicit PlayerAdvancedStatsDialog(QQuickItem* root, QObject* parent = nullptr);

    // `isRetired`: a hall-of-fame player.
    void SetPlayer(const BaseballSeason& season, const BaseballTeam& team, const BaseballPlayer& player, bool isRetired);
    // `title` is a string key.
    void AddStatsCell(const std::string& title, const std::string& value);

    QPointer<QQuickItem> Content;
    QPointer<QQmlComponent> CellTemplate;
};

} // namespace xb
