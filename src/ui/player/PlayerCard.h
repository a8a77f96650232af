#pragma once
// The player card's header card: the team he plays for, his jersey and
// number, his morale and energy pictures (one of five per band) and an
// injury badge that explains itself while he is hurt.

#include "model/SportsPlayer.h"
#include "model/SportsTeam.h"
#include "ui/framework/VelkornComponent.h"

#include <QColor>
#include <QStringList>
#include <memory>

namespace xb {

class PlayerCard : public VelkornComponent {
    Q_OBJECT

public:
    // `EnergyImages` comes from the layout's "energyImages" property.
    PlayerCard(QQuickItem* root, QObject* parent);

    void SetPlayer(const SportsTeam& selectedTeam, const std::shared_ptr<SportsPlayer>& selectedPlayer,
                   const QColor& teamColor, bool isFreeAgent);
    void OnInjuryClick();

    QPointer<QQuickItem> PlayerCardTeam;
    QPointer<QQuickItem> PlayerCardJersey;
    QPointer<QQuickItem> PlayerCardJerseyNumber;
    QPointer<QQuickItem> InjuryStatus;
    QPointer<QQuickItem> InjuryText;
    QPointer<QQuickItem> MoraleImage;
    QPointer<QQuickItem> EnergyImage;
    QStringList EnergyImages;
    std::shared_ptr<SportsPlayer> selectedPlayer;

private:
    void ShowBand(QQuickItem* image, int value) const;
};

} // namespace xb
