#include "ui/online/ballparks/MpBallparkOpponentCell.h"

namespace xb {

QVariantMap MpBallparkOpponentCell::SetBallpark(const MpBallpark& ballpark) {
    // Tiers count from 0 on the server and from 1 on screen.
    return {{QStringLiteral("tier"), QString::number(ballpark.Tiers + 1)},
            {QStringLiteral("name"), QString::fromStdString(ballpark.Name)},
            {QStringLiteral("distance"), QString::fromStdString(ballpark.DistanceLabel)}};
}

} // namespace xb
