#pragma once
// One event player as a row of the event shop and of the collection album:
// jersey number, name (a mystery while a secret player is still to get),
// age and position, price, the featured badge and the collected mark.

#include "model/MpEventPlayer.h"

#include <QVariantMap>
#include <string>

namespace xb {

class VelkornComponent;

struct MpLiveShopCell {
    // A secret player not obtained yet is named as a mystery, except the
    // featured one, whose name is his draw; every text of a row follows this.
    static bool IsShownAsSecret(const MpEventPlayer& player, bool isPromo, bool isAlreadyInCollection) {
        return !isAlreadyInCollection && player.IsSecret && !isPromo;
    }
    static QVariantMap SetPlayer(const VelkornComponent& texts, const MpEventPlayer& player, int price,
                                 bool isPromo, bool isAlreadyInCollection);
    // The age and the position in words; a position code the game does not know gives no words.
    static std::string GetSubtitle(const VelkornComponent& texts, const MpEventPlayer& player);
    // The position in words, empty for an unknown code.
    static std::string GetPositionText(const VelkornComponent& texts, const std::string& position);
    // The name as the list shows it: with the nickname in double quotes.
    static std::string GetFullName(const MpEventPlayer& player);
};

} // namespace xb
