/*
 * Draws one skill row from two sources: the catalogue entry gives name, icon, price and top level,
 * the coach's own record gives the level reached. SetSkill rewrites the whole row and can be
 * called again after an upgrade; clicks are left to whoever creates the cell.
 */
#include "ui/farm/MinorCoachSkillCell.h"

#include "model/MinorCoachSkill.h"
#include "model/MinorCoachSkillMetadata.h"
#include "ui/framework/ColorUtils.h"
#include "ui/framework/ItemProperties.h"

#include <algorithm>

namespace xb {

MinorCoachSkillCell::MinorCoachSkillCell(QQuickItem* root, QObject* parent) : VelkornComponent(root, parent) {
    BindWidget(CellButton, "CellButton");
    BindWidget(SkillIconBorder, "SkillIconBorder");
    BindWidget(SkillIcon, "SkillIcon");
    BindWidget(SkillName, "SkillName", WidgetKind::Text);
    BindWidget(SkillLevel, "SkillLevel", WidgetKind::Text);
    BindWidget(SkillDescription, "SkillDescription", WidgetKind::Text);
    BindWidget(SkillPrice, "SkillPrice", WidgetKind::Text);
    BindWidget(PriceContainer, "PriceContainer");
    BindWidget(Upgradebutton, "Upgradebutton");
}

void MinorCoachSkillCell::SetSkill(const MinorCoachSkillMetadata& skillMetadata,
                                   const MinorCoachSkill* skill) {
    // An unlearnt skill counts as level 0, which takes the first ring colour.
    const int level = skill ? skill->Level : 0;
    if (SkillIcon) SkillIcon->setProperty("icon", QString::fromStdString(skillMetadata.Icon));
    // A catalogue level past the palette keeps its last colour.
    const auto& rarity = ColorUtils::Instance().RarityColors;
    // An empty palette is skipped because the clamp's upper bound would be -1, below its lower
    // one. With five colours, level 7 takes index 4.
    if (SkillIconBorder && !rarity.isEmpty())
        SkillIconBorder->setProperty("color", rarity[std::clamp<qsizetype>(level, 0, rarity.size() - 1)]);
    SetText(SkillName, skillMetadata.Name);
    SetText(SkillLevel, GetString("training_level_formatter", {level}));
    SetText(SkillDescription, skillMetadata.GetDescription(skill));
    SetText(SkillPrice, std::to_string(skillMetadata.GetPrice(skill)));
    // At the top level there is nothing left to buy, so price and button both go.
    const bool canUpgrade = level < skillMetadata.MaxLevel;
    SetVisible(PriceContainer, canUpgrade);
    SetVisible(Upgradebutton, canUpgrade);
}

} // namespace xb
