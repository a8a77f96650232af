#pragma once
// The letters of the inbox as rows of a list view: one row per letter, its
// read mark repainted in place when it changes.

#include "text/PostmanMessage.h"

#include <QAbstractListModel>
#include <memory>
#include <vector>

namespace xb {

class InboxListModel : public QAbstractListModel {
    Q_OBJECT

public:
    enum Role { SenderRole = Qt::UserRole + 1, SenderLetterRole, SubjectRole, IsReadRole, IconRole };

    using QAbstractListModel::QAbstractListModel;

    void SetMessages(std::vector<std::shared_ptr<PostmanMessage>> messages);
    const std::shared_ptr<PostmanMessage>& At(int row) const { return messages_.at(static_cast<std::size_t>(row)); }
    // Every row repaints its read mark.
    void RefreshCells();

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    // A row's tap, from its delegate.
    Q_INVOKABLE void Open(int row) { emit messageClicked(row); }

signals:
    void messageClicked(int row);

private:
    std::vector<std::shared_ptr<PostmanMessage>> messages_;
};

} // namespace xb
