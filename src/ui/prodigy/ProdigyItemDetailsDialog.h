#pragma once
// The sheet of one piece of the prodigy's equipment: its tile, name, rarity
// and four skill bonuses, and one button that the opening screen wires and
// that reads by where it opened: buy in the shop (only with the points for
// it), equip in the picker, unequip on the prodigy's screen.

#include "ui/framework/GameBottomSheet.h"

#include <string>
#include <vector>

namespace xb {

class ProdigyCharacter;
class ProdigyEquipment;

class ProdigyItemDetailsDialog : public GameBottomSheet {
    Q_OBJECT

public:
    static constexpr int SKILLS = 4;

    explicit ProdigyItemDetailsDialog(QQuickItem* root, QObject* parent = nullptr);

    void Show(const ProdigyCharacter& character, const ProdigyEquipment& item,
              const std::vector<std::string>& skillTitles, bool isInShopMode, bool isInPickerMode);
    bool IsShown() const;

    // The equipment shown, for the opening screen's button.
    const ProdigyEquipment* SelectedItem = nullptr;

    QPointer<QQuickItem> Background;
    QPointer<QQuickItem> Foreground;
    QPointer<QQuickItem> Decoration;
    QPointer<QQuickItem> Halo;
    QPointer<QQuickItem> ItemName;
    QPointer<QQuickItem> ItemRarity;
    QPointer<QQuickItem> PriceLayout;
    QPointer<QQuickItem> ItemPrice;
    QPointer<QQuickItem> WeekendDealBanner;
    QPointer<QQuickItem> BuyButton;
    QPointer<QQuickItem> BuyButtonText;
    std::vector<QPointer<QQuickItem>> SkillLabels;
    std::vector<QPointer<QQuickItem>> SkillValues;
};

} // namespace xb
