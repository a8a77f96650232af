/*
 * Fills the header card from one player and keeps him for the later tap on the injury badge.
 * SetPlayer writes the team name, jersey, number and badge, and hands morale and energy to
 * ShowBand, which picks a picture for each. Widgets the layout lacks are skipped one by one.
 */
#include "ui/player/PlayerCard.h"

#include "sports/baseball/RosterColumns.h"
#include "ui/framework/ClickRelay.h"

namespace xb {

PlayerCard::PlayerCard(QQuickItem* root, QObject* parent) : VelkornComponent(root, parent) {
    BindWidget(PlayerCardTeam, "PlayerCardTeam", WidgetKind::Text);
    BindWidget(PlayerCardJersey, "PlayerCardJersey", WidgetKind::Image);
    BindWidget(PlayerCardJerseyNumber, "PlayerCardJerseyNumber", WidgetKind::Text);
    BindWidget(InjuryStatus, "InjuryStatus");
    BindWidget(InjuryText, "InjuryText", WidgetKind::Text);
    BindWidget(MoraleImage, "MoraleImage", WidgetKind::Image);
    BindWidget(EnergyImage, "EnergyImage", WidgetKind::Image);
    // One list of picture names serves both morale and energy; without a root it stays empty and
    // ShowBand changes nothing.
    if (root) EnergyImages = root->property("energyImages").toStringList();
    ClickRelay::Connect(
        InjuryStatus, [this] { OnInjuryClick(); }, this);
}

void PlayerCard::SetPlayer(const SportsTeam& selectedTeam, const std::shared_ptr<SportsPlayer>& player,
                           const QColor& teamColor, bool isFreeAgent) {
    // Stored before the null check, so a null player clears the old one and the badge's tap does
    // nothing, while the card keeps its previous texts.
    selectedPlayer = player;
    if (!player) return;
    if (PlayerCardTeam) {
        PlayerCardTeam->setProperty(
            "text", isFreeAgent ? QString() : QString::fromStdString(selectedTeam.teamCompleteName()));
        // A team colour can be too dark to read on the dark card.
        PlayerCardTeam->setProperty("color", IsDarkMode() ? QColor(Qt::white) : teamColor);
    }
    if (PlayerCardJersey) {
        PlayerCardJersey->setProperty("color", teamColor);
        // A free agent has no team, so his jersey is hidden and the team name above is blank.
        PlayerCardJersey->setVisible(!isFreeAgent);
    }
    if (PlayerCardJerseyNumber)
        PlayerCardJerseyNumber->setProperty("text", QString::number(player->JerseyNumber));
    ShowBand(MoraleImage, player->Morale());
    ShowBand(EnergyImage, player->Energy());
    if (InjuryStatus) InjuryStatus->setVisible(player->IsInjured());
    if (InjuryText)
        InjuryText->setProperty("text",
                                QString::fromStdString(GetString("status_injured", {player->InjuryDays})));
}

void PlayerCard::ShowBand(QQuickItem* image, int value) const {
    // With five names the valid bands are 0 to 4. A band beyond the list keeps the picture that
    // was there before.
    const int band = RosterColumns::EnergyBand(value);
    if (image && band < EnergyImages.size()) image->setProperty("name", EnergyImages[band]);
}

void PlayerCard::OnInjuryClick() {
    // The shared pointer keeps the player alive between SetPlayer and the tap.
    if (selectedPlayer)
        Toast(GetString("status_injured_help", {selectedPlayer->Name, selectedPlayer->InjuryDays}));
}

} // namespace xb
