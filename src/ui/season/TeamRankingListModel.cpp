/*
 * Serves ranked clubs to a list view. The position in rows_ is the rank, so SetRows expects its
 * rows already sorted. TeamAt is the single bounds check, on which both data and the screen's
 * click handler rely.
 */
#include "ui/season/TeamRankingListModel.h"

#include "model/DotNetFormat.h"
#include "sports/baseball/BaseballTeam.h"
#include "ui/season/SeasonTeamVisuals.h"

namespace xb {

// The coach's id changes inside the reset as well, because the highlight depends on it. Without
// the reset calls an attached view would keep showing the old rows.
void TeamRankingListModel::SetRows(std::vector<Row> rows, const std::string& coachTeamId) {
    beginResetModel();
    rows_ = std::move(rows);
    coachTeamId_ = coachTeamId;
    endResetModel();
}

// Null for a row out of range, including the -1 of an invalid index.
std::shared_ptr<BaseballTeam> TeamRankingListModel::TeamAt(int row) const {
    return row >= 0 && row < rowCount() ? rows_[static_cast<std::size_t>(row)].Team : nullptr;
}

int TeamRankingListModel::rowCount(const QModelIndex& parent) const {
    // The list is flat, so a valid parent, meaning a row, has no children.
    return parent.isValid() ? 0 : static_cast<int>(rows_.size());
}

QVariant TeamRankingListModel::data(const QModelIndex& index, int role) const {
    // Past this test the row is known to be in range, so rows_ may be indexed directly below.
    const auto team = TeamAt(index.row());
    if (!team) return {};
    switch (role) {
    case TeamNameRole:
        // Rows count from 0 and ranks from 1, so row 0 reads "1. " and the club's name.
        return QString::fromStdString(DotNetFormat::Format("{0}. {1}", {index.row() + 1, team->teamCompleteName()}));
    case ValueRole:
        return QString::fromStdString(rows_[static_cast<std::size_t>(index.row())].ValueText);
    case LogoRole:
        return SeasonTeamVisuals::LogoSource(*team);
    case TeamColorRole:
        return SeasonTeamVisuals::Color(*team);
    case IsPlayerTeamRole:
        return team->Id == coachTeamId_;
    case IsOddRole:
        return index.row() % 2 == 1;
    default:
        return {};
    }
}

// The view's delegate reads the values by these names, so a change here has to be made there too.
QHash<int, QByteArray> TeamRankingListModel::roleNames() const {
    return {{TeamNameRole, "teamName"},       {ValueRole, "teamValue"},       {LogoRole, "logo"},
            {TeamColorRole, "teamColor"},     {IsPlayerTeamRole, "isPlayerTeam"}, {IsOddRole, "isOdd"}};
}

} // namespace xb
