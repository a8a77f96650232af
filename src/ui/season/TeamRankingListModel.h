#pragma once
// The league's clubs ranked by one team statistic, as rows of a list view:
// "rank. name", the value as shown, the logo and the highlights.

#include <QAbstractListModel>
#include <QColor>
#include <memory>
#include <string>
#include <vector>

namespace xb {

class BaseballTeam;

class TeamRankingListModel : public QAbstractListModel {
    Q_OBJECT

public:
    enum Role { TeamNameRole = Qt::UserRole + 1, ValueRole, LogoRole, TeamColorRole, IsPlayerTeamRole, IsOddRole };

    struct Row {
        std::shared_ptr<BaseballTeam> Team;
        std::string ValueText;
    };

    using QAbstractListModel::QAbstractListModel;

    void SetRows(std::vector<Row> rows, const std::string& coachTeamId);
    std::shared_ptr<BaseballTeam> TeamAt(int row) const;

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    Q_INVOKABLE void OpenTeam(int row) { emit teamClicked(row); }

signals:
    void teamClicked(int row);

private:
    std::vector<Row> rows_;
    std::string coachTeamId_;
};

} // namespace xb
