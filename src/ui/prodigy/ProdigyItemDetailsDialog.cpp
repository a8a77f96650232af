/*
 * Fills the equipment sheet from one item and the character looking at it, and remembers that item
 * in SelectedItem for the code behind the button. Show has to run before the button means
 * anything: it works out the price once and uses it for the label, the affordability test and the
 * button text. The two mode flags decide which of the price parts are seen and how the button
 * reads.
 */
#include "ui/prodigy/ProdigyItemDetailsDialog.h"

#include "careers/ProdigyCharacter.h"
#include "careers/ProdigyEngine.h"
#include "careers/ProdigyEquipment.h"
#include "careers/ProdigyMetadata.h"
#include "ui/framework/ItemProperties.h"
#include "ui/prodigy/EquipmentCase.h"

namespace xb {

ProdigyItemDetailsDialog::ProdigyItemDetailsDialog(QQuickItem* root, QObject* parent)
    : GameBottomSheet(root, parent) {
    BindWidget(Background, "Background");
    BindWidget(Foreground, "Foreground", WidgetKind::Image);
    BindWidget(Decoration, "Decoration", WidgetKind::Image);
    BindWidget(Halo, "Halo");
    BindWidget(ItemName, "ItemName", WidgetKind::Text);
    BindWidget(ItemRarity, "ItemRarity", WidgetKind::Text);
    BindWidget(PriceLayout, "PriceLayout");
    BindWidget(ItemPrice, "ItemPrice", WidgetKind::Text);
    BindWidget(WeekendDealBanner, "WeekendDealBanner");
    BindWidget(BuyButton, "BuyButton");
    BindWidget(BuyButtonText, "BuyButtonText", WidgetKind::Text);
    SkillLabels.resize(SKILLS);
    SkillValues.resize(SKILLS);
    // The widgets are numbered from 1 and the vectors from 0, so index 0 binds "Skill1Label" and
    // index 3 "Skill4Label". Both vectors are sized beforehand so that the elements exist when
    // they are bound.
    for (int i = 0; i < SKILLS; ++i) {
        const auto place = static_cast<std::size_t>(i);
        BindWidget(SkillLabels[place], ("Skill" + std::to_string(i + 1) + "Label").c_str(), WidgetKind::Text);
        BindWidget(SkillValues[place], ("Skill" + std::to_string(i + 1) + "Value").c_str(), WidgetKind::Text);
    }
}

bool ProdigyItemDetailsDialog::IsShown() const {
    return FadeGroup && FadeGroup->isVisible();
}

// The item is kept by address and not owned: it must outlive its use through SelectedItem, which
// is why callers pass entries of the catalogue and not temporaries.
void ProdigyItemDetailsDialog::Show(const ProdigyCharacter& character, const ProdigyEquipment& item,
                                    const std::vector<std::string>& skillTitles, bool isInShopMode,
                                    bool isInPickerMode) {
    GameBottomSheet::Show();
    SelectedItem = &item;
    auto& engine = ProdigyEngine::GetInstance();
    const int price = engine.GetItemPrice(item);
    SetText(ItemName, item.Name);
    SetText(ItemPrice, std::to_string(price));
    const auto rarities = GetStringArray("prodigy_rarities");
    const auto rarity = static_cast<std::size_t>(item.Rarity);
    // A rarity beyond the translated list gives an empty label instead of reading past its end.
    SetText(ItemRarity, rarity < rarities.size() ? rarities[rarity] : std::string());
    EquipmentCase::ShowLook(engine.Metadata(), item, Background, Foreground, Decoration, Halo);
    for (int i = 0; i < SKILLS; ++i) {
        const auto place = static_cast<std::size_t>(i);
        // Fewer titles than skills leave the remaining labels blank; the bonus is shown all the
        // same, "+0" when the item adds nothing.
        SetText(SkillLabels[place], place < skillTitles.size() ? skillTitles[place] : std::string());
        SetText(SkillValues[place], "+" + std::to_string(item.GetSkillBonus(i)));
    }
    SetVisible(PriceLayout, isInShopMode);
    // Points equal to the price are enough: at a price of 50, a character with 50 can buy and one
    // with 49 cannot. Outside the shop the button stays enabled, since equipping and unequipping
    // do not depend on points.
    if (BuyButton) BuyButton->setProperty("enabled", !isInShopMode || character.ProdigyPoints >= price);
    SetVisible(WeekendDealBanner, isInShopMode && engine.IsItemDiscounted(item));
    // Shop mode is tested first and wins if both flags are set; with neither, the item is taken to
    // be worn already.
    SetText(BuyButtonText, isInShopMode     ? GetString("prodigy_shop_buy", {price})
                           : isInPickerMode ? GetString("prodigy_item_equip")
                                            : GetString("prodigy_item_unequip"));
}

} // namespace xb
