#pragma once
// The basketball lineup's panel of the teammates who could take a player's
// place, as roster rows. A starter's place is taken only by players of a
// neighbouring position; a bench player may be replaced by anyone.

#include "ui/framework/VelkornComponent.h"

#include <QColor>
#include <QPointer>
#include <cstddef>
#include <memory>
#include <vector>

class QQmlComponent;

namespace xb {

class BasketballPlayer;
class BasketballTeam;

class LineupSwapCard : public VelkornComponent {
    Q_OBJECT

public:
    static constexpr int SLIDE_DISTANCE = 200;

    // `root` is a LineupSwapCard layout item.
    LineupSwapCard(QQuickItem* root, QObject* parent);

    // Roster indices of the candidates for the player at `playerIndex` of a
    // roster of these positions, closest position first, roster order among
    // equals. A starter (index below 5) keeps his slot's neighbours only.
    static std::vector<std::size_t> CandidateIndices(const std::vector<int>& positions, std::size_t playerIndex);

    void Show(std::shared_ptr<BasketballPlayer> player, const BasketballTeam& team);
    // An empty roster row under the candidates.
    void AddLineupCell(const std::shared_ptr<BasketballPlayer>& replacement, const QColor& color);
    void OnSwap(const std::shared_ptr<BasketballPlayer>& replacement);

public slots:
    void Close();

public:

    QPointer<QQuickItem> SwapScrim;
    QPointer<QQuickItem> SwapPlayerLayout;
    QPointer<QQuickItem> SwapPlayerTitle;
    QPointer<QQuickItem> SwapScrollContent;
    QPointer<QQmlComponent> RowTemplate;
    std::shared_ptr<BasketballPlayer> player;
};

} // namespace xb
