/*
 * Feeds a ranking to a QML list: SetRows replaces all rows at once, and data answers each role
 * from the stored row and its position.
 */
#include "ui/player/RankingsListModel.h"

#include "model/DotNetFormat.h"
#include "ui/season/SeasonTeamVisuals.h"

namespace xb {

// The team id changes inside the same reset as the rows, because the isPlayerTeam role depends on
// both.
void RankingsListModel::SetRows(std::vector<Row> rows, const std::string& coachTeamId) {
    beginResetModel();
    rows_ = std::move(rows);
    coachTeamId_ = coachTeamId;
    endResetModel();
}

int RankingsListModel::rowCount(const QModelIndex& parent) const {
    // A flat list: only the root has rows, so a valid parent has none.
    return parent.isValid() ? 0 : static_cast<int>(rows_.size());
}

QVariant RankingsListModel::data(const QModelIndex& index, int role) const {
    if (!IsRow(index.row())) return {};
    const Row& row = At(index.row());
    switch (role) {
    case PlayerNameRole:
        // The rank is the position plus one, so row 0 shows 1 and rows must arrive already sorted.
        // Player must be set, while Team may be null.
        return QString::fromStdString(DotNetFormat::Format(NAME_FORMATTER, {index.row() + 1, row.Player->Name}));
    case StatsRole: return QString::fromStdString(row.Stats);
    case TeamColorRole: return row.Team ? SeasonTeamVisuals::Color(*row.Team) : QColor();
    case LogoRole: return row.Team ? SeasonTeamVisuals::LogoSource(*row.Team) : QString();
    case IsPlayerTeamRole: return row.Team && row.Team->Id == coachTeamId_;
    case IsOddRole: return index.row() % 2 == 1;
    default: return {};
    }
}

QHash<int, QByteArray> RankingsListModel::roleNames() const {
    return {{PlayerNameRole, "playerName"}, {StatsRole, "stats"},           {TeamColorRole, "teamColor"},
            {LogoRole, "logo"},             {IsPlayerTeamRole, "isPlayerTeam"}, {IsOddRole, "isOdd"}};
}

} // namespace xb
