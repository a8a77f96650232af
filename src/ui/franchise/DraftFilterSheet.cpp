#include "ui/franchise/DraftFilterSheet.h"

#include "model/Logger.h"
#include "ui/framework/ClickRelay.h"

namespace xb {

DraftFilterSheet::DraftFilterSheet(QQuickItem* root, QObject* parent) : GameBottomSheet(root, parent) {
    BindWidget(FilterChipsContainer, "FilterChips");
    if (FilterChipsContainer) {
        for (QQuickItem* chip : FilterChipsContainer->childItems()) {
            if (!chip->objectName().startsWith(QLatin1String("FilterChip_"))) continue;
            const int index = static_cast<int>(FilterChips.size());
            if (index >= static_cast<int>(DraftFilterChips::POSITIONS_LIST.size())) break;
            FilterChips.emplace_back(chip);
            chip->setProperty("text", QString::fromLatin1(
                                          DraftFilterChips::POSITIONS_LIST[static_cast<std::size_t>(index)]));
            ClickRelay::Connect(
                chip, [this, index] { ToggleFilterChip(index); }, this);
        }
    }
    ConnectClick("ClearFiltersButton", [this] { ClearFilters(); });
    ConnectClick("ApplyFiltersButton", [this] { Hide(true); });
}

void DraftFilterSheet::ToggleFilterChip(int index) {
    if (index < 0 || static_cast<std::size_t>(index) >= FilterChips.size()) return;
    const bool wasChecked = chips.ListSelectedChips[static_cast<std::size_t>(index)];
    if (!chips.ToggleFilterChip(index)) return;
    UpdateChip(FilterChips[static_cast<std::size_t>(index)], wasChecked);
}

void DraftFilterSheet::UpdateChip(QQuickItem* chip, bool isCurrentlyChecked) {
    if (chip) chip->setProperty("selected", !isCurrentlyChecked);
}

void DraftFilterSheet::ClearFilters() {
    chips.ClearFilters();
    try {
        for (const auto& chip : FilterChips)
            UpdateChip(chip, true);
    } catch (const std::exception& e) {
        Logger::LogException(e);
    }
}

void DraftFilterSheet::Hide(bool animate) {
    const bool wasShown = FadeGroup && FadeGroup->isVisible();
    GameBottomSheet::Hide(animate);
    if (wasShown && OnFilterApplied) OnFilterApplied();
}

} // namespace xb
