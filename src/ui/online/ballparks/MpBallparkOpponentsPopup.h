#pragma once
// The ballparks the server offers to attack, in its order; a tap on one
// picks it.

#include "online/MpBallpark.h"
#include "ui/framework/GamePopup.h"

#include <functional>
#include <vector>

namespace xb {

class MpBallparkOpponentsPopup : public GamePopup {
    Q_OBJECT

public:
    MpBallparkOpponentsPopup(QQuickItem* root, std::function<void(const MpBallpark&)> onPicked);

    void SetOpponents(std::vector<MpBallpark> opponents);
    const std::vector<MpBallpark>& Opponents() const { return opponents_; }

    Q_INVOKABLE void OnOpponentCellClick(int index);

    QPointer<QQuickItem> OpponentsList;

private:
    std::function<void(const MpBallpark&)> onPicked_;
    std::vector<MpBallpark> opponents_;
};

} // namespace xb
