/*
 * Holds a copy of one tab's challenges and answers a list view's questions about them by role.
 * SetChallenges swaps the whole list at once, and data formats a value each time it is asked, with
 * the reward wording supplied by the owner's callback. Nothing is edited through the model.
 */
#include "ui/season/ChallengesListModel.h"

#include "model/StringExtensions.h"

namespace xb {

void ChallengesListModel::SetChallenges(std::vector<Challenge> challenges) {
    // The swap must stay between the two reset calls, which tell attached views to forget their
    // rows and read again.
    beginResetModel();
    challenges_ = std::move(challenges);
    endResetModel();
}

QString ChallengesListModel::ProgressText(const Challenge& challenge) {
    return QString::fromStdString(
        StringExtensions::Format("{0}/{1}", challenge.Progress, challenge.ValueToAchieve));
}

int ChallengesListModel::rowCount(const QModelIndex& parent) const {
    // The list is flat, so a valid parent, meaning a row, has no children.
    return parent.isValid() ? 0 : static_cast<int>(challenges_.size());
}

QVariant ChallengesListModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() >= rowCount()) return {};
    const Challenge& challenge = At(index.row());
    const bool isWaiting = challenge.State == Challenge::ChallengeState::WAITING;
    switch (role) {
    case TitleRole:
        return QString::fromStdString(challenge.Title);
    case DescriptionRole:
        return QString::fromStdString(challenge.Description);
    case RewardRole:
        return QString::fromStdString(rewardText_(challenge.RewardValue));
    case IsWaitingRole:
        return isWaiting;
    case ShowsProgressRole:
        // A waiting challenge has its reward to claim and a starter step shows none, so both hide
        // the progress.
        return !isWaiting && !challenge.IsStarter;
    case ProgressRole:
        return static_cast<double>(challenge.Progress);
    case TargetRole:
        return static_cast<double>(challenge.ValueToAchieve);
    case ProgressTextRole:
        // A target of zero or less gives an empty text instead of something like "3/0".
        return challenge.ValueToAchieve > 0 ? ProgressText(challenge) : QString();
    case IsStarterRole:
        return challenge.IsStarter;
    default:
        return {};
    }
}

QHash<int, QByteArray> ChallengesListModel::roleNames() const {
    // The delegates read the values by these names, so a rename here has to be made in the layout
    // too.
    return {{TitleRole, "title"},         {DescriptionRole, "description"},     {RewardRole, "reward"},
            {IsWaitingRole, "isWaiting"}, {ShowsProgressRole, "showsProgress"}, {ProgressRole, "progress"},
            {TargetRole, "target"},       {ProgressTextRole, "progressText"},   {IsStarterRole, "isStarter"}};
}

} // namespace xb
