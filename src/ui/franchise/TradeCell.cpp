/*
 * Fills one row of the offers list with the two clubs' names, players and logo. Player ids become
 * names through JoinNames, each id looked up in the club that gives the player up, and SetOffer
 * puts the texts on the widgets the constructor has bound.
 */
#include "ui/franchise/TradeCell.h"

#include "model/SportsPlayer.h"
#include "ui/framework/PictureCache.h"
#include "ui/framework/TeamUiUtils.h"

namespace xb {
namespace {

// An id that names no player of the club adds an empty name.
std::string JoinNames(const SportsTeam& team, const std::vector<std::string>& ids) {
    std::string joined;
    for (std::size_t i = 0; i < ids.size(); ++i) {
        // The separator goes before each name but the first, so two ids give "A, B" and an empty
        // list gives an empty string.
        if (i > 0) joined += ", ";
        if (const auto player = team.getPlayerById(ids[i])) joined += player->Name;
    }
    return joined;
}

} // namespace

TradeCell::TradeCell(QQuickItem* root, QObject* parent) : VelkornComponent(root, parent) {
    BindWidget(OfferPlayer, "OfferPlayer", WidgetKind::Text);
    BindWidget(OfferDetails, "OfferDetails", WidgetKind::Text);
    BindWidget(OfferLogo, "OfferLogo", WidgetKind::Image);
}

void TradeCell::SetOffer(const TradeOffer& offer, const SportsTeam& coachTeam, const SportsTeam& secondTeam) {
    // The proposed players belong to the offering club and the wanted ones to the user's. Swapping
    // the clubs would look the ids up in the wrong roster.
    const std::string offered = JoinNames(secondTeam, offer.listProposingTeamPlayersId);
    const std::string wanted = JoinNames(coachTeam, offer.listWantedPlayersId);
    if (OfferDetails)
        OfferDetails->setProperty(
            "text", QString::fromStdString(GetString("trade_details", {secondTeam.City, offered, wanted})));
    if (OfferPlayer)
        OfferPlayer->setProperty(
            "text", QString::fromStdString(GetString("trade_offer_card_title", {secondTeam.City})));
    if (OfferLogo)
        PictureCache::ShowIn(OfferLogo, QStringLiteral("offer_logo/") + QString::fromStdString(secondTeam.Id),
                             TeamUiUtils::GetTeamLogo(secondTeam));
}

} // namespace xb
