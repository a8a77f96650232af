#pragma once
// The live game drawn on a field: the pitcher, the batter and the runners in
// their teams' colours, the outs, the pitcher's line and the last play.

#include "sports/baseball/BaseballGame.h"
#include "ui/framework/VelkornComponent.h"

#include <map>

namespace xb {

class AvatarView;
class GameProgressView;

class FieldView : public VelkornComponent {
    Q_OBJECT

public:
    FieldView(QQuickItem* root, GameProgressView* progressView, QObject* parent);

    // The progress view is drawn first: its outs and pitcher texts are copied.
    void UpdateUi(const BaseballGame& game);

    QPointer<QQuickItem> PitcherView;
    QPointer<QQuickItem> BatterView;
    QPointer<QQuickItem> FirstBaseView;
    QPointer<QQuickItem> SecondBaseView;
    QPointer<QQuickItem> ThirdBaseView;
    QPointer<QQuickItem> PitcherInfo;
    QPointer<QQuickItem> OutsLabel;
    QPointer<QQuickItem> LastResultLabel;

private:
    // The portrait of one slot, made once.
    AvatarView* PortraitOf(QQuickItem* slot);
    void SetPlayer(QQuickItem* slot, const BaseballPlayer* player, const BaseballTeam& team);
    std::string LastResultText(const BaseballGame& game) const;

    GameProgressView* progressView;
    std::map<QQuickItem*, AvatarView*> portraits;
};

} // namespace xb
