#include "ui/prodigy/ProdigyAbstractScreen.h"

#include "careers/ProdigyEngine.h"
#include "careers/ProdigyMetadata.h"
#include "model/Resources.h"
#include "ui/framework/ItemProperties.h"
#include "ui/prodigy/ProdigyItemDetailsDialog.h"

#include <QUrl>
#include <QVariantList>

namespace xb {

void ProdigyAbstractScreen::OnNavigateTo(std::shared_ptr<INavigationArgs> args, bool fromBack) {
    AbstractPlayerScreen::OnNavigateTo(args, fromBack);
    auto& engine = ProdigyEngine::GetInstance();
    metadata = &engine.Metadata();
    character = engine.GetCharacter();
}

std::vector<std::string> ProdigyAbstractScreen::GetSkillTitles() const {
    return GetSkillTitles(character && character->IsPitcher());
}

std::vector<std::string> ProdigyAbstractScreen::GetSkillTitles(bool isPitcher) const {
    auto titles = GetStringArray(isPitcher ? "prodigy_skills_pitcher" : "prodigy_skills_batter");
    titles.resize(4);
    return titles;
}

QString ProdigyAbstractScreen::Picture(const std::string& path) {
    if (path.empty()) return {};
    return QUrl::fromLocalFile(QString::fromStdString(Resources::Resolve(path).string())).toString();
}

QVariantMap ProdigyAbstractScreen::ItemView(const ProdigyEquipment& item) const {
    const auto rarities = GetStringArray("prodigy_rarities");
    const auto rarity = static_cast<std::size_t>(item.Rarity);
    const auto titles = GetSkillTitles();
    QVariantList bonuses;
    for (int i = 0; i < 4; ++i)
        if (const int bonus = item.GetSkillBonus(i); bonus != 0)
            bonuses.append(QString::fromStdString("+" + std::to_string(bonus) + " " + titles[static_cast<std::size_t>(i)]));
    return {
        {QStringLiteral("name"), QString::fromStdString(item.Name)},
        {QStringLiteral("rarity"),
         QString::fromStdString(rarity < rarities.size() ? rarities[rarity] : std::string())},
        {QStringLiteral("color"),
         QString::fromStdString(metadata ? metadata->GetItemColor(item) : std::string())},
        {QStringLiteral("picture"), metadata ? Picture(metadata->GetItemSpriteByItem(item)) : QString()},
        {QStringLiteral("bonuses"), bonuses},
        {QStringLiteral("decoration"), Picture(item.Decoration)},
        {QStringLiteral("halo"), HasHalo(item)},
    };
}

void ProdigyAbstractScreen::ShowTileLook(const ProdigyMetadata& metadata, const ProdigyEquipment& item,
                                         QQuickItem* background, QQuickItem* foreground,
                                         QQuickItem* decoration, QQuickItem* halo) {
    if (background) background->setProperty("color", QString::fromStdString(metadata.GetItemColor(item)));
    if (foreground) {
        foreground->setProperty("source", Picture(metadata.GetItemSpriteByItem(item)));
        foreground->setVisible(true);
    }
    if (decoration) {
        decoration->setProperty("source", Picture(item.Decoration));
        decoration->setVisible(!item.Decoration.empty());
    }
    SetVisible(halo, HasHalo(item));
}

bool ProdigyAbstractScreen::HasHalo(const ProdigyEquipment& item) {
    return item.Rarity == EquipmentRarity::EPIC || item.Rarity == EquipmentRarity::LEGENDARY;
}

void ProdigyAbstractScreen::BindItemDetailsDialog(std::function<void()> onBuyClick) {
    auto* sheet = qobject_cast<QQuickItem*>(FindObject("ProdigyItemDetailsDialog"));
    if (!sheet) return;
    ItemDetailsDialog = new ProdigyItemDetailsDialog(sheet, this);
    ConnectClick("BuyButton", std::move(onBuyClick));
}

void ProdigyAbstractScreen::ShowItemDetails(const ProdigyEquipment& item, bool isInShopMode,
                                            bool isInPickerMode) {
    if (ItemDetailsDialog && character)
        ItemDetailsDialog->Show(*character, item, GetSkillTitles(), isInShopMode, isInPickerMode);
}

} // namespace xb
