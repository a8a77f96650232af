/*
 * Fills one row of the mods list. The constructor binds the row's items and reads the chip
 * template and two chip colours from the layout item, and SetMod then writes a mod into them.
 */
#include "ui/settings/ModCell.h"

#include "ui/framework/ItemProperties.h"
#include "ui/framework/ObjectTreeUtils.h"

#include <QQmlComponent>
#include <algorithm>
#include <cctype>

namespace xb {

ModCell::ModCell(QQuickItem* root, QObject* parent) : VelkornComponent(root, parent) {
    BindWidget(CellButton, "CellButton");
    BindWidget(ModName, "ModName", WidgetKind::Text);
    BindWidget(ModDescription, "ModDescription", WidgetKind::Text);
    BindWidget(ChipsContainer, "ChipsContainer");
    BindWidget(CreatorName, "CreatorName", WidgetKind::Text);
    BindWidget(InstalledContainer, "InstalledContainer");
    if (root) {
        ChipTemplate = root->property("chipTemplate").value<QQmlComponent*>();
        RegularChipColor = root->property("regularChipColor").value<QColor>();
        FullRostersChipColor = root->property("fullRostersChipColor").value<QColor>();
    }
}

void ModCell::SetMod(const ModRecord& mod, bool isInstalled) {
    SetText(ModName, mod.Name);
    SetText(ModDescription, mod.Description);
    // Chips of a mod shown earlier go first, so SetMod can be called again on the same row.
    if (ChipsContainer) ObjectTreeUtils::DeleteChildItems(ChipsContainer);
    for (const ModTag& tag : mod.Tags) {
        QQuickItem* chip = InstantiateTemplate(ChipTemplate, ChipsContainer, true);
        if (!chip) continue;
        std::string lower = tag.Name;
        // The match ignores case, so "Full Rosters" and "full rosters" both get the full-rosters
        // colour while the chip keeps the spelling of the tag. The unsigned char parameter matters
        // because std::tolower is undefined for negative char values.
        std::transform(lower.begin(), lower.end(), lower.begin(),
                       [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
        chip->setProperty("text", QString::fromStdString(tag.Name));
        chip->setProperty("color", lower == "full rosters" ? FullRostersChipColor : RegularChipColor);
    }
    SetText(CreatorName, GetString("settings_mods_created_by", mod.UserName));
    SetVisible(InstalledContainer, isInstalled);
}

} // namespace xb
