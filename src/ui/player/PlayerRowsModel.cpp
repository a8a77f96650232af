/*
 * Keeps players and their section names in two lists of equal length for a view to read by role,
 * and raises a counter at each refill so that a row sees a change even when its player id stays
 * the same.
 */
#include "ui/player/PlayerRowsModel.h"

namespace xb {

void PlayerRowsModel::SetPlayers(std::vector<std::shared_ptr<BaseballPlayer>> players,
                                 std::vector<QString> sections) {
    // Pads or cuts the names to one per player, because data() indexes both lists by row: two
    // players without names get two empty strings.
    sections.resize(players.size());
    ++revision_;
    if (players.size() == players_.size() && sections == sections_) {
        players_ = std::move(players);
        if (!players_.empty()) emit dataChanged(index(0), index(Count() - 1));
        return;
    }
    beginResetModel();
    players_ = std::move(players);
    sections_ = std::move(sections);
    endResetModel();
}

std::shared_ptr<BaseballPlayer> PlayerRowsModel::Player(int index) const {
    return index >= 0 && index < Count() ? players_[static_cast<std::size_t>(index)] : nullptr;
}

int PlayerRowsModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : Count();
}

QVariant PlayerRowsModel::data(const QModelIndex& index, int role) const {
    const auto player = Player(index.row());
    if (!player) return {};
    switch (role) {
    case PlayerIdRole: return QString::fromStdString(player->Id);
    case SectionRole: return sections_[static_cast<std::size_t>(index.row())];
    case RevisionRole: return revision_;
    default: return {};
    }
}

QHash<int, QByteArray> PlayerRowsModel::roleNames() const {
    return {{PlayerIdRole, "playerId"}, {SectionRole, "section"}, {RevisionRole, "revision"}};
}

} // namespace xb
