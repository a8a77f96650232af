#pragma once
// The challenges of one tab as rows of a list view: title, description,
// reward, progress and whether the reward waits to be claimed.

#include "franchise/Challenge.h"

#include <QAbstractListModel>
#include <functional>
#include <string>
#include <vector>

namespace xb {

class ChallengesListModel : public QAbstractListModel {
    Q_OBJECT

public:
    enum Role {
        TitleRole = Qt::UserRole + 1,
        DescriptionRole,
        RewardRole,
        IsWaitingRole,
        ShowsProgressRole,
        ProgressRole,
        TargetRole,
        ProgressTextRole,
        IsStarterRole,
    };

    using RewardText = std::function<std::string(int rewardValue)>;

    ChallengesListModel(RewardText rewardText, QObject* parent)
        : QAbstractListModel(parent), rewardText_(std::move(rewardText)) {}

    void SetChallenges(std::vector<Challenge> challenges);
    const Challenge& At(int row) const { return challenges_.at(static_cast<std::size_t>(row)); }

    // "5/10", "2.5/10": both numbers in their shortest form.
    static QString ProgressText(const Challenge& challenge);

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    // A row's tap, from its delegate.
    Q_INVOKABLE void Tap(int row) { emit rowTapped(row); }

signals:
    void rowTapped(int row);

private:
    RewardText rewardText_;
    std::vector<Challenge> challenges_;
};

} // namespace xb
