#pragma once
// One line of the own university's yearly budget, held between its minimum
// and maximum, with minus and plus buttons and an info toast. The screen
// reads AllocatedBudget; a line does not tell it when it changes.

#include "ui/framework/VelkornComponent.h"

namespace xb {

class MyUniversityBudgetCell : public VelkornComponent {
    Q_OBJECT

public:
    static constexpr int DEFAULT_MAX_BUDGET = 5;

    // The layout may set `maxBudget` and `infoResKey` on its root.
    explicit MyUniversityBudgetCell(QQuickItem* root, QObject* parent = nullptr);

    void SetBaseBudget(int budget);
    void OnMinusClick() { SetBaseBudget(allocatedBudget - 1); }
    void OnAddClick() { SetBaseBudget(allocatedBudget + 1); }
    void SetReadOnly(bool hasDecidedTheBudget);
    void OnInfoClick();

    int AllocatedBudget() const { return allocatedBudget; }

    int MinBudget = 0;
    int MaxBudget = DEFAULT_MAX_BUDGET;
    std::string InfoResKey;

    QPointer<QQuickItem> BudgetLabel;
    QPointer<QQuickItem> BudgetProgressBar;
    QPointer<QQuickItem> MinusButton;
    QPointer<QQuickItem> AddButton;

private:
    int allocatedBudget = 0;
};

} // namespace xb
