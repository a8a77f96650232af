#pragma once
// The sheet of a player's traits: one chip per visible trait and, when he
// is dating or married, one naming his partner last.

#include "ui/framework/GameBottomSheet.h"

#include <string>
#include <vector>

class QQmlComponent;

namespace xb {

class SportsPlayer;

class TraitsDialog : public GameBottomSheet {
    Q_OBJECT

public:
    explicit TraitsDialog(QQuickItem* root, QObject* parent = nullptr);

    void Show(const SportsPlayer& player);
    std::vector<std::string> GetListTraitsToDisplay(const SportsPlayer& player) const;

    QPointer<QQuickItem> TraitsContainer;
    QPointer<QQmlComponent> ChipTemplate;
};

} // namespace xb
