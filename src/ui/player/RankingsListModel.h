#pragma once
// The rows of the league rankings: rank and name, the team's colour and
// logo, the shown value, and whether the row is the coach team's.

#include "model/SportsTeam.h"
#include "sports/baseball/BaseballPlayer.h"

#include <QAbstractListModel>
#include <memory>
#include <string>
#include <vector>

namespace xb {

class RankingsListModel : public QAbstractListModel {
    Q_OBJECT

public:
    static constexpr const char* NAME_FORMATTER = "{0}. {1}";

    struct Row {
        std::shared_ptr<SportsTeam> Team;
        std::shared_ptr<BaseballPlayer> Player;
        std::string Stats;
    };

    enum Role { PlayerNameRole = Qt::UserRole + 1, StatsRole, TeamColorRole, LogoRole, IsPlayerTeamRole, IsOddRole };

    using QAbstractListModel::QAbstractListModel;

    void SetRows(std::vector<Row> rows, const std::string& coachTeamId);
    const Row& At(int row) const { return rows_.at(static_cast<std::size_t>(row)); }
    bool IsRow(int row) const { return row >= 0 && row < rowCount(); }

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    Q_INVOKABLE void OpenPlayer(int row) { emit playerClicked(row); }

signals:
    void playerClicked(int row);

private:
    std::vector<Row> rows_;
    std::string coachTeamId_;
};

} // namespace xb
