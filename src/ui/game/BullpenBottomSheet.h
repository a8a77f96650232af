#pragma once
// The sheet from which the coach brings a reliever into the live game: one
// roster row per pitcher still available, with the user's pitcher columns.
// Closing it, with a choice or without, lets the game go on.

#include "sports/baseball/BaseballGame.h"
#include "ui/framework/GameBottomSheet.h"

#include <memory>

class QQmlComponent;

namespace xb {

class GameScreen;
class LineupHeaderCell;
class PlayerProfile;

class BullpenBottomSheet : public GameBottomSheet {
    Q_OBJECT

public:
    BullpenBottomSheet(QQuickItem* root, GameScreen* gameScreen);

    // False, with the "bullpen_empty" toast, when nobody is left to call.
    bool Show(const PlayerProfile* playerProfile, const BaseballGame& currentGame, const BaseballTeam& team);
    void Hide(bool animate) override;
    void SelectPlayer(const std::shared_ptr<BaseballPitcher>& pitcher);

    QPointer<QQuickItem> Content;

private:
    void AddLineupCell(const std::shared_ptr<BaseballPitcher>& pitcher, const QColor& color,
                       const PlayerProfile* playerProfile);

    GameScreen* gameScreen;
    LineupHeaderCell* lineupHeaderCell = nullptr;
    QPointer<QQmlComponent> LineupCellTemplate;
};

} // namespace xb
