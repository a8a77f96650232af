#pragma once
// What one node cell of the session map draws: its node's id, its badge (the
// boss's, the heal's or the opponent's crest on the club's colour darkened),
// the halo of a node the run may take next, and the disabled picture with a
// faded icon for a node neither played nor playable. The map's layout draws
// the cells from these records.

#include "online/SessionMapLevel.h"
#include "sports/baseball/BaseballTeam.h"
#include "ui/framework/ColorUtils.h"

#include <QColor>
#include <QString>
#include <QVariantMap>
#include <algorithm>
#include <string>
#include <vector>

namespace xb {

class SessionLevelCell {
public:
    static constexpr float BADGE_DARKENING = 0.85f;

    void SetLevel(const SessionMapLevel<BaseballTeam>& level) { Level = &level; }

    void SetLevelState(const SessionMapLevel<BaseballTeam>* currentNode,
                       const std::vector<std::string>& listPlayedLevels, bool runOver) {
        if (!Level) return;
        const bool played =
            std::find(listPlayedLevels.begin(), listPlayedLevels.end(), Level->NodeId) != listPlayedLevels.end();
        isPlayable = !runOver && Level->IsPlayable(currentNode);
        hasBadge = played || isPlayable;
        isCurrent = currentNode == Level;
    }

    // The record the cell's layout reads; `index` is the node's place in the map.
    QVariantMap Model(int index) const {
        if (!Level) return {};
        const auto& team = Level->Team;
        const QColor badgeColor =
            team && !Level->IsBossNode && !Level->IsHealNode
                ? ColorUtils::Darker(ColorUtils::ParseColor(team->Color), BADGE_DARKENING, false)
                : QColor(Qt::white);
        return {{"index", index},
                {"nodeId", QString::fromStdString(Level->NodeId)},
                {"kind", Level->IsBossNode ? QStringLiteral("boss")
                         : Level->IsHealNode ? QStringLiteral("heal")
                                             : QStringLiteral("team")},
                {"logo", QString::fromStdString(team ? team->Logo : std::string())},
                {"teamColor", QString::fromStdString(team ? team->Color : std::string())},
                {"badgeColor", badgeColor},
                {"badge", hasBadge},
                {"playable", isPlayable},
                {"current", isCurrent}};
    }

    const SessionMapLevel<BaseballTeam>* Level = nullptr;

private:
    bool hasBadge = false;
    bool isPlayable = false;
    bool isCurrent = false;
};

} // namespace xb
