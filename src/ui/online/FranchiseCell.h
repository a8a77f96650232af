#pragma once
// One franchise of the tournament's standings: its logo, its name in its
// colour, and its place with its points, or no standing when the tournament
// lists none for it.

#include "online/MpFranchises.h"
#include "online/MpTournament.h"
#include "ui/framework/VelkornComponent.h"

namespace xb {

class FranchiseCell : public VelkornComponent {
    Q_OBJECT

public:
    // `root` holds "Button", "FranchiseLogo", "FranchiseName" and "FranchisePoints".
    explicit FranchiseCell(QQuickItem* root, QObject* parent = nullptr);

    void SetFranchise(const MpFranchise& franchise, bool shouldDisplayAltLogo,
                      const MpTournamentFranchiseRanking* standing);

    QPointer<QQuickItem> Button;
    QPointer<QQuickItem> FranchiseLogo;
    QPointer<QQuickItem> FranchiseName;
    QPointer<QQuickItem> FranchisePoints;
};

} // namespace xb
