#pragma once
// One row of a list of online opponents, as the list's model holds it: the
// team's name, the gamer tag and the crest, and whether it has a menu.

#include "online/MpPellumUserHistory.h"

#include <QVariantMap>
#include <string>

namespace xb {

struct FriendCell {
    static QVariantMap ForUser(const MpPellumUserHistory& user, bool enableMenu);
    // A friend known by his label only.
    static QVariantMap ForLabel(const std::string& label, bool enableMenu);
};

} // namespace xb
