#pragma once
// The standings as rows of a list view: a header per conference, then its
// teams in standings order with their rank, record and win percentage.

#include "sports/baseball/SeasonBoard.h"

#include <QAbstractListModel>
#include <QStringList>
#include <string>
#include <vector>

namespace xb {

class StandingsListModel : public QAbstractListModel {
    Q_OBJECT

public:
    enum Role {
        IsSectionRole = Qt::UserRole + 1,
        ConferenceNameRole,
        TeamNameRole,
        TeamShortNameRole,
        TeamRecordRole,
        TeamWinsRole,
        TeamLossesRole,
        LogoRole,
        TeamColorRole,
        IsPlayerTeamRole,
        IsOddRole,
    };

    using QAbstractListModel::QAbstractListModel;

    // `conferenceNames` are indexed by conference; a conference without a
    // name shows its number.
    void SetRows(std::vector<SeasonBoard::StandingsRow> rows, std::vector<std::string> conferenceNames,
                 const std::string& coachTeamId);
    const SeasonBoard::StandingsRow& At(int row) const { return rows_.at(static_cast<std::size_t>(row)); }
    bool IsRow(int row) const { return row >= 0 && row < rowCount(); }

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    // Every club's whole name as its row shows it, for the list to measure.
    Q_INVOKABLE QStringList FullNames() const;
    Q_INVOKABLE void OpenTeam(int row) { emit teamClicked(row); }
    Q_INVOKABLE void OpenRecord(int row) { emit recordClicked(row); }

signals:
    void teamClicked(int row);
    void recordClicked(int row);

private:
    std::vector<SeasonBoard::StandingsRow> rows_;
    std::vector<std::string> conferenceNames_;
    std::string coachTeamId_;
    // The listed clubs, by which each club's short name is chosen.
    std::vector<std::shared_ptr<SportsTeam>> league_;
};

} // namespace xb
