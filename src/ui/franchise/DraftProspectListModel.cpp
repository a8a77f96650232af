/*
 * Turns a new order of prospects into single-row removals, insertions and moves, each announced to
 * the view around the change to `rows`. SetPlayers is the way in and keeps Apply from running
 * inside itself; Refresh leaves the order alone and only marks one row as changed. Prospects are
 * matched by object, not by id, so a new object with the same id gets a new row.
 */
#include "ui/franchise/DraftProspectListModel.h"

#include "sports/baseball/BaseballPlayer.h"

#include <algorithm>
#include <unordered_set>

namespace xb {

int DraftProspectListModel::rowCount(const QModelIndex& parent) const {
    // The list is flat: a valid parent is itself a row and has no children.
    return parent.isValid() ? 0 : static_cast<int>(rows.size());
}

QVariant DraftProspectListModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() >= static_cast<int>(rows.size())) return {};
    const Row& row = rows[static_cast<std::size_t>(index.row())];
    if (role == PlayerIdRole) return QString::fromStdString(row.player->Id);
    if (role == RevisionRole) return row.revision;
    return {};
}

QHash<int, QByteArray> DraftProspectListModel::roleNames() const {
    return {{PlayerIdRole, "playerId"}, {RevisionRole, "revision"}};
}

void DraftProspectListModel::SetPlayers(const std::vector<std::shared_ptr<BaseballPlayer>>& players) {
    // A view that runs queued work while it makes a row can hand in a newer
    // order mid-way; it is applied once the current one is.
    if (isApplying) {
        // Only the newest order waits: of two that arrive mid-way, the first is dropped.
        pending = players;
        return;
    }
    isApplying = true;
    Apply(players);
    while (pending) {
        // Taken out and cleared before Apply, so an order that arrives during this pass is kept
        // for the next turn of the loop.
        const auto next = std::move(*pending);
        pending.reset();
        Apply(next);
    }
    isApplying = false;
}

void DraftProspectListModel::Apply(const std::vector<std::shared_ptr<BaseballPlayer>>& players) {
    std::unordered_set<const BaseballPlayer*> wanted;
    for (const auto& player : players)
        wanted.insert(player.get());
    // Runs from the end, so an erased row does not shift those still to be checked.
    for (int row = static_cast<int>(rows.size()) - 1; row >= 0; --row) {
        if (wanted.contains(rows[static_cast<std::size_t>(row)].player.get())) continue;
        beginRemoveRows({}, row, row);
        rows.erase(rows.begin() + row);
        endRemoveRows();
    }
    // Every row before `target` is in place; the prospect due there is moved
    // up from further down or inserted.
    for (int target = 0; target < static_cast<int>(players.size()); ++target) {
        const auto& player = players[static_cast<std::size_t>(target)];
        // Rows A B C with C A wanted: B is already removed, C is found at 1 and moved to 0, and A
        // is then in place at 1.
        const auto found = std::find_if(rows.begin() + target, rows.end(),
                                        [&](const Row& row) { return row.player == player; });
        if (found == rows.end()) {
            beginInsertRows({}, target, target);
            rows.insert(rows.begin() + target, Row{player, 0});
            endInsertRows();
            continue;
        }
        const int from = static_cast<int>(found - rows.begin());
        if (from == target) continue;
        // The search starts at `target`, so a move always goes up and Qt's destination is the
        // final row itself. A move down would need one more.
        beginMoveRows({}, from, from, {}, target);
        Row moved = std::move(*found);
        rows.erase(found);
        rows.insert(rows.begin() + target, std::move(moved));
        endMoveRows();
    }
}

void DraftProspectListModel::Refresh(const BaseballPlayer& player) {
    const int row = IndexOf(player);
    if (row < 0) return;
    // The new number reaches the view through RevisionRole, while the row keeps its place and its
    // id.
    ++rows[static_cast<std::size_t>(row)].revision;
    const QModelIndex changed = index(row);
    emit dataChanged(changed, changed, {RevisionRole});
}

std::shared_ptr<BaseballPlayer> DraftProspectListModel::At(int row) const {
    return row >= 0 && row < static_cast<int>(rows.size()) ? rows[static_cast<std::size_t>(row)].player
                                                           : nullptr;
}

int DraftProspectListModel::IndexOf(const BaseballPlayer& player) const {
    const auto found =
        std::find_if(rows.begin(), rows.end(), [&](const Row& row) { return row.player.get() == &player; });
    return found == rows.end() ? -1 : static_cast<int>(found - rows.begin());
}

} // namespace xb
