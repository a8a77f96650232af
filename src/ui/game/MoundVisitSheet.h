#pragma once
// The sheet of a mound visit: what the pitcher says and how many pitches he
// has thrown. Closing it lets the game go on, as the bullpen sheet does.

#include "ui/framework/GameBottomSheet.h"

namespace xb {

class GameScreen;

class MoundVisitSheet : public GameBottomSheet {
    Q_OBJECT

public:
    MoundVisitSheet(QQuickItem* root, GameScreen* gameScreen);

    void Hide(bool animate) override;

private:
    GameScreen* gameScreen;
};

} // namespace xb
