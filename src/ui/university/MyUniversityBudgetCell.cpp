/*
 * Keeps one budget amount within its bounds and mirrors it in a progress bar and two buttons. The
 * plus and minus clicks and outside callers all go through SetBaseBudget, so the clamp and the
 * button states can't drift apart.
 */
#include "ui/university/MyUniversityBudgetCell.h"

#include <algorithm>

namespace xb {

MyUniversityBudgetCell::MyUniversityBudgetCell(QQuickItem* root, QObject* parent)
    : VelkornComponent(root, parent) {
    BindWidget(BudgetLabel, "BudgetLabel", WidgetKind::Text);
    BindWidget(BudgetProgressBar, "BudgetProgressBar");
    BindWidget(MinusButton, "MinusButton");
    BindWidget(AddButton, "AddButton");
    if (root) {
        // Checks for presence, not for a positive number, so a layout may set a maximum of 0;
        // without the property the default stays.
        if (const QVariant max = root->property("maxBudget"); max.isValid()) MaxBudget = max.toInt();
        InfoResKey = root->property("infoResKey").toString().toStdString();
    }
    ConnectClick("MinusButton", [this] { OnMinusClick(); });
    ConnectClick("AddButton", [this] { OnAddClick(); });
    ConnectClick("InfoButton", [this] { OnInfoClick(); });
}

void MyUniversityBudgetCell::SetBaseBudget(int budget) {
    // The upper bound first: a minimum above the maximum wins.
    allocatedBudget = std::max(std::min(budget, MaxBudget), MinBudget);
    if (BudgetProgressBar) {
        BudgetProgressBar->setProperty("value", allocatedBudget);
        BudgetProgressBar->setProperty("maximum", MaxBudget);
    }
    // Each button is disabled at its own bound: with 0 to 5, an amount of 5 leaves only minus
    // enabled.
    if (MinusButton) MinusButton->setProperty("enabled", allocatedBudget > MinBudget);
    if (AddButton) AddButton->setProperty("enabled", allocatedBudget < MaxBudget);
}

void MyUniversityBudgetCell::SetReadOnly(bool hasDecidedTheBudget) {
    // Passing false doesn't bring hidden buttons back.
    if (!hasDecidedTheBudget) return;
    if (MinusButton) MinusButton->setVisible(false);
    if (AddButton) AddButton->setVisible(false);
}

void MyUniversityBudgetCell::OnInfoClick() {
    if (!InfoResKey.empty()) ToastWithTranslation(InfoResKey);
}

} // namespace xb
