/*
 * Feeds a list view from a vector of shared letters: SetMessages swaps the whole list, data reads
 * the roles live from the letter, and RefreshCells announces read marks that changed inside
 * letters already listed.
 */
#include "ui/season/InboxListModel.h"

#include "ui/season/LetterActions.h"

namespace xb {

void InboxListModel::SetMessages(std::vector<std::shared_ptr<PostmanMessage>> messages) {
    beginResetModel();
    messages_ = std::move(messages);
    endResetModel();
}

void InboxListModel::RefreshCells() {
    // An empty list has no last row, so the range would end at index(-1), which is invalid.
    if (!messages_.empty()) emit dataChanged(index(0), index(rowCount() - 1), {IsReadRole});
}

int InboxListModel::rowCount(const QModelIndex& parent) const {
    // Rows have no children, so a valid parent counts zero.
    return parent.isValid() ? 0 : static_cast<int>(messages_.size());
}

QVariant InboxListModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() >= rowCount()) return {};
    const PostmanMessage& message = *messages_[static_cast<std::size_t>(index.row())];
    switch (role) {
    case SenderRole:
        return QString::fromStdString(message.sender);
    case SenderLetterRole:
        // Cut after decoding from UTF-8, so "élan" gives "É", not half a character.
        return message.sender.empty() ? QString() : QString::fromStdString(message.sender).left(1).toUpper();
    case SubjectRole:
        return QString::fromStdString(message.subject);
    case IsReadRole:
        return message.IsRead;
    case IconRole:
        return QString::fromStdString(LetterActions::IconFor(message));
    default:
        return {};
    }
}

QHash<int, QByteArray> InboxListModel::roleNames() const {
    return {{SenderRole, "sender"},
            {SenderLetterRole, "senderLetter"},
            {SubjectRole, "subject"},
            {IsReadRole, "isRead"},
            {IconRole, "icon"}};
}

} // namespace xb
