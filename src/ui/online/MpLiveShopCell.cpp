/*
 * Turns an event player into the map of values one list row shows. SetPlayer builds the map and
 * takes its texts from the other methods, which look up translations through the component passed
 * in and keep no state.
 */
#include "ui/online/MpLiveShopCell.h"

#include "ui/framework/VelkornComponent.h"

#include <algorithm>
#include <vector>

namespace xb {

std::string MpLiveShopCell::GetFullName(const MpEventPlayer& player) {
    if (player.Nickname.empty()) return player.Name;
    return player.Name + " \"" + player.Nickname + "\"";
}

std::string MpLiveShopCell::GetPositionText(const VelkornComponent& texts, const std::string& position) {
    // The starter has a text of his own and skips the arrays. Other codes are matched by place: a
    // code found at index 3 takes the label at index 3.
    if (position == "P") return texts.GetString("starter");
    const std::vector<std::string> codes = texts.GetStringArray("batter_positions_acronyms");
    const std::vector<std::string> labels = texts.GetStringArray("batter_positions");
    const auto found = std::find(codes.begin(), codes.end(), position);
    const auto index = static_cast<std::size_t>(found - codes.begin());
    // Both tests are needed: an unknown code has no index, and a label array shorter than the code
    // array would be read past its end.
    return found != codes.end() && index < labels.size() ? labels[index] : std::string();
}

std::string MpLiveShopCell::GetSubtitle(const VelkornComponent& texts, const MpEventPlayer& player) {
    return texts.GetString("mp_live_shop_subtitle_formatter",
                           {player.Age, GetPositionText(texts, player.Position)});
}

QVariantMap MpLiveShopCell::SetPlayer(const VelkornComponent& texts, const MpEventPlayer& player, int price,
                                      bool isPromo, bool isAlreadyInCollection) {
    // Worked out once, so the name and the isSecret flag of a row cannot disagree.
    const bool isHidden = IsShownAsSecret(player, isPromo, isAlreadyInCollection);
    return {
        {"jerseyNumber", QString::number(player.JerseyNumber)},
        {"name",
         QString::fromStdString(isHidden ? texts.GetString("mp_live_shop_secret") : GetFullName(player))},
        {"subtitle", QString::fromStdString(GetSubtitle(texts, player))},
        {"price", QString::number(price)},
        {"showPrice", price >= 1},
        {"isPromo", isPromo},
        {"isCollected", isAlreadyInCollection},
        {"isSecret", isHidden},
    };
}

} // namespace xb
