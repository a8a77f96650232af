#pragma once
// One ballpark the user may attack, as its row shows it: tier, name and the
// server's distance text.

#include "online/MpBallpark.h"

#include <QVariantMap>

namespace xb {

struct MpBallparkOpponentCell {
    static QVariantMap SetBallpark(const MpBallpark& ballpark);
};

} // namespace xb
