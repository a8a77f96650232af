/*
 * Turns the ballparks it is handed into list rows and reports a tapped row to the callback given
 * at construction. SetOpponents fills opponents_ and the rows in the same order, so a row's index
 * also finds its ballpark.
 */
#include "ui/online/ballparks/MpBallparkOpponentsPopup.h"

#include "ui/online/ballparks/MpBallparkOpponentCell.h"

#include <QVariantList>

namespace xb {

MpBallparkOpponentsPopup::MpBallparkOpponentsPopup(QQuickItem* root,
                                                   std::function<void(const MpBallpark&)> onPicked)
    : GamePopup(root, root), onPicked_(std::move(onPicked)) {
    BindWidget(OpponentsList, "OpponentsList");
    ConnectClick("OpponentsCloseButton", [this] { Hide(); });
    // Lets the layout's rows reach the invokable OnOpponentCellClick.
    if (root) root->setProperty("controller", QVariant::fromValue<QObject*>(this));
}

void MpBallparkOpponentsPopup::SetOpponents(std::vector<MpBallpark> opponents) {
    opponents_ = std::move(opponents);
    QVariantList rows;
    for (const MpBallpark& opponent : opponents_)
        rows.append(MpBallparkOpponentCell::SetBallpark(opponent));
    if (OpponentsList) OpponentsList->setProperty("model", rows);
}

void MpBallparkOpponentsPopup::OnOpponentCellClick(int index) {
    // A stale or negative index is dropped: with 3 opponents only 0 to 2 pass.
    if (index < 0 || index >= static_cast<int>(opponents_.size()) || !onPicked_) return;
    // A copy: the pick may replace the list.
    const MpBallpark picked = opponents_[static_cast<std::size_t>(index)];
    onPicked_(picked);
}

} // namespace xb
