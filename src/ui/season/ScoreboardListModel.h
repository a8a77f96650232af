#pragma once
// Games and playoff series as rows of a list view: both clubs with their
// names, colours and logos, and the score with the visitor first.

#include "sports/baseball/BaseballTeam.h"

#include <QAbstractListModel>
#include <memory>
#include <string>
#include <vector>

namespace xb {

class ScoreboardListModel : public QAbstractListModel {
    Q_OBJECT

public:
    struct Row {
        std::shared_ptr<BaseballTeam> Home;
        std::shared_ptr<BaseballTeam> Visitor;
        // Empty when no score is shown.
        std::string ScoreText;
        std::string RoundTitle;
        std::string RoundFormat;
        bool IsPlayerGame = false;
        // The game or the series, for the row's tap.
        std::string GameScoreId;
    };

    enum Role {
        HomeNameRole = Qt::UserRole + 1,
        VisitorNameRole,
        HomeCityRole,
        VisitorCityRole,
        HomeColorRole,
        VisitorColorRole,
        HomeLogoRole,
        VisitorLogoRole,
        ScoreRole,
        RoundTitleRole,
        RoundFormatRole,
        IsPlayerGameRole,
    };

    using QAbstractListModel::QAbstractListModel;

    void SetRows(std::vector<Row> rows);
    const Row& At(int row) const { return rows_.at(static_cast<std::size_t>(row)); }
    bool IsRow(int row) const { return row >= 0 && row < rowCount(); }

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    Q_INVOKABLE void Open(int row) { emit rowClicked(row); }

signals:
    void rowClicked(int row);

private:
    std::vector<Row> rows_;
};

} // namespace xb
