/*
 * Hides the mound visit sheet, from its back button or another caller, and then tells the game
 * screen through OnMoundVisitHidden.
 */
#include "ui/game/MoundVisitSheet.h"

#include "ui/game/GameScreen.h"

namespace xb {

MoundVisitSheet::MoundVisitSheet(QQuickItem* root, GameScreen* gameScreen)
    : GameBottomSheet(root, gameScreen), gameScreen(gameScreen) {
    ConnectClick("MoundVisitBackButton", [this] { Hide(true); });
}

void MoundVisitSheet::Hide(bool animate) {
    GameBottomSheet::Hide(animate);
    gameScreen->OnMoundVisitHidden();
}

} // namespace xb
