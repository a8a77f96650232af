#pragma once
// One computer club's pending offer: who offers whom for whom, with the
// buttons that open it in the trade builder or refuse it.

#include "model/SportsTeam.h"
#include "model/TradeOffer.h"
#include "ui/framework/VelkornComponent.h"

namespace xb {

class TradeCell : public VelkornComponent {
    Q_OBJECT

public:
    TradeCell(QQuickItem* root, QObject* parent);

    // `secondTeam` is the offering club.
    void SetOffer(const TradeOffer& offer, const SportsTeam& coachTeam, const SportsTeam& secondTeam);

    QPointer<QQuickItem> OfferPlayer;
    QPointer<QQuickItem> OfferDetails;
    QPointer<QQuickItem> OfferLogo;
};

} // namespace xb
