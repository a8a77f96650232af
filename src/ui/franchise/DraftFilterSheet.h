#pragma once
// The position filter of the draft list as a bottom sheet: one chip per
// position letter, at most five selected. Closing it applies the filter.

#include "state/DraftFilterChips.h"
#include "ui/framework/GameBottomSheet.h"

#include <functional>
#include <vector>

namespace xb {

class DraftFilterSheet : public GameBottomSheet {
    Q_OBJECT

public:
    // `root` holds "FilterChips" with one chip per position, each a button
    // with a "ChipText" label, and the chip colours in its properties.
    explicit DraftFilterSheet(QQuickItem* root, QObject* parent = nullptr);

    void ToggleFilterChip(int index);
    void ClearFilters();
    void UpdateChip(QQuickItem* chip, bool isCurrentlyChecked);
    void Hide(bool animate) override;

    const DraftFilterChips& Chips() const { return chips; }
    // Runs when the sheet closes, the filter applied.
    std::function<void()> OnFilterApplied;

    QPointer<QQuickItem> FilterChipsContainer;
    std::vector<QPointer<QQuickItem>> FilterChips;

private:
    DraftFilterChips chips;
};

} // namespace xb
