#pragma once
// The players of one roster list as a list model: a ListView creates a row
// only when it scrolls into view, and the row fills itself from the player
// at its index. A refill of the same number of players keeps the rows and
// tells each to fill again; any other change rebuilds the visible rows.

#include "sports/baseball/BaseballPlayer.h"

#include <QAbstractListModel>
#include <memory>
#include <vector>

namespace xb {

class PlayerRowsModel : public QAbstractListModel {
    Q_OBJECT

public:
    enum Role { PlayerIdRole = Qt::UserRole + 1, SectionRole, RevisionRole };

    using QAbstractListModel::QAbstractListModel;

    // `sections` names each row's group (the rotation or the bullpen); empty for none.
    void SetPlayers(std::vector<std::shared_ptr<BaseballPlayer>> players, std::vector<QString> sections = {});
    std::shared_ptr<BaseballPlayer> Player(int index) const;
    int Count() const { return static_cast<int>(players_.size()); }

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

private:
    std::vector<std::shared_ptr<BaseballPlayer>> players_;
    std::vector<QString> sections_;
    int revision_ = 0;
};

} // namespace xb
