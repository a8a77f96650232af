#pragma once
// The prospects the draft list shows, in display order, for its ListView.
// A new order is applied as moves, insertions and removals, so the rows of
// prospects still listed are kept, never made again; a changed prospect
// bumps his row's revision and the row redraws itself.

#include <QAbstractListModel>
#include <memory>
#include <optional>
#include <vector>

namespace xb {

class BaseballPlayer;

class DraftProspectListModel : public QAbstractListModel {
    Q_OBJECT

public:
    enum Role { PlayerIdRole = Qt::UserRole + 1, RevisionRole };

    using QAbstractListModel::QAbstractListModel;

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    void SetPlayers(const std::vector<std::shared_ptr<BaseballPlayer>>& players);
    // The row of the prospect redraws; nothing for one not listed.
    void Refresh(const BaseballPlayer& player);
    // None past the end.
    std::shared_ptr<BaseballPlayer> At(int row) const;
    int IndexOf(const BaseballPlayer& player) const;

private:
    void Apply(const std::vector<std::shared_ptr<BaseballPlayer>>& players);

    struct Row {
        std::shared_ptr<BaseballPlayer> player;
        int revision = 0;
    };
    std::vector<Row> rows;
    bool isApplying = false;
    std::optional<std::vector<std::shared_ptr<BaseballPlayer>>> pending;
};

} // namespace xb
