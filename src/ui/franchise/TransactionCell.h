#pragma once
// One logged trade: both crests, what each club gave and a line of the press.

#include "model/SportsTeam.h"
#include "model/TransactionHistory.h"
#include "text/PersonaFlavorData.h"
#include "ui/framework/VelkornComponent.h"

#include <string>
#include <vector>

namespace xb {

class TransactionCell : public VelkornComponent {
    Q_OBJECT

public:
    TransactionCell(QQuickItem* root, QObject* parent);

    void SetTransaction(const TransactionHistory& transaction, const SportsTeam& firstTeam,
                        const SportsTeam& secondTeam, const PersonaFlavorData& personaFlavorData);
    // The players' names, then one badge per pick, joined with ", ".
    std::string GetTeamSideLabel(const std::vector<GenericNpc>& listPlayers,
                                 const std::vector<std::int32_t>& listPicks) const;

    QPointer<QQuickItem> FirstTeamLogo;
    QPointer<QQuickItem> SecondTeamLogo;
    QPointer<QQuickItem> Label;
    QPointer<QQuickItem> MediaFeedback;
};

} // namespace xb
