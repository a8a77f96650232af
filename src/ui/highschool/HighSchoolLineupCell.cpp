#include "ui/highschool/HighSchoolLineupCell.h"

#include "careers/HighSchoolPlayer.h"
#include "sports/baseball/BaseballBatter.h"
#include "ui/framework/ItemProperties.h"

namespace xb {

HighSchoolLineupCell::HighSchoolLineupCell(QQuickItem* root) : VelkornComponent(root, root) {
    // The whole row is its button.
    CellButton = root;
    BindWidget(PlayerPosition, "PlayerPosition", WidgetKind::Text);
    BindWidget(PlayerName, "PlayerName", WidgetKind::Text);
    BindWidget(PlayerRating, "PlayerRating");
    BindWidget(SwapButton, "SwapButton");
}

void HighSchoolLineupCell::SetPlayer(const BaseballPlayer& player, HighSchoolPlayer& hsPlayer,
                                     bool isFreeAgent) {
    SetText(PlayerPosition, player.GetPositionLetter());
    SetText(PlayerName, player.Name);
    if (PlayerRating) PlayerRating->setProperty("value", hsPlayer.GetAverageRating());
    // Pitchers keep their place, and a free agent has none to swap yet.
    const bool isBatter = dynamic_cast<const BaseballBatter*>(&player) != nullptr;
    SetVisible(SwapButton, isBatter && !isFreeAgent);
}

} // namespace xb
