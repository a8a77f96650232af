/*
 * Keeps one set of strategy rows and reuses it each time the picker opens. The host first adds a
 * row per strategy; Show then stores the listener and the rank, filters the rows by side and marks
 * the current one. A tap runs SelectStrategy, which hands the stored rank and the row's strategy
 * to the listener.
 */
#include "ui/sports/basketball/StrategyPicker.h"

#include "ui/framework/AnimationUtils.h"
#include "ui/framework/ClickRelay.h"
#include "ui/framework/ContainerExtensions.h"
#include "ui/sports/basketball/IStrategyPickerListener.h"
#include "ui/sports/basketball/StrategyCell.h"

#include <QQmlComponent>

namespace xb {

StrategyPicker::StrategyPicker(QQuickItem* root, QObject* parent) : VelkornComponent(root, parent) {
    BindWidget(FadeGroup, "StrategyPickerFadeGroup");
    BindWidget(StrategyTitle, "StrategyTitle", WidgetKind::Text);
    TitleAnimation = FindObject("TitleAnimation");
    BindWidget(Content, "StrategyPickerContent");
    ContentAnimation = FindObject("ContentAnimation");
    if (root) StrategyCellTemplate = root->property("strategyCellTemplate").value<QQmlComponent*>();
    // Rows left in the layout belong to no strategy.
    ContainerExtensions::DestroyAllChildren(Content);
}

void StrategyPicker::Show(IStrategyPickerListener* pickerListener, bool isOffense, bool isMain,
                          int currentStrategy) {
    AnimationUtils::FadeIn(FadeGroup, true);
    isMainStrategy = isMain;
    // Kept as a plain pointer and not owned, so the listener must outlive any tap on the rows.
    listener = pickerListener;
    for (QObject* animation : {TitleAnimation.data(), ContentAnimation.data()})
        if (animation) QMetaObject::invokeMethod(animation, "restart");
    if (StrategyTitle)
        StrategyTitle->setProperty(
            "text", QString::fromStdString(GetString(isMain ? "main_strategy" : "secondary_strategy")));
    for (StrategyCell* cell : listStrategyCells) {
        // With isOffense true and currentStrategy 2, the defensive rows are hidden and the
        // offensive row with id 2 gets the mark. Hidden rows keep their old mark until their side
        // is shown again.
        const bool shown = cell->Strategy.IsOffense == isOffense;
        cell->Root()->setVisible(shown);
        if (shown) cell->SetSelected(cell->Strategy.Id == currentStrategy);
    }
}

void StrategyPicker::Hide() {
    AnimationUtils::FadeOut(FadeGroup);
}

bool StrategyPicker::IsShown() const {
    return FadeGroup && FadeGroup->isVisible();
}

void StrategyPicker::AddStrategyCell(const BasketballGameStrategy& strategy, bool) {
    QQuickItem* row = InstantiateTemplate(StrategyCellTemplate, Content, true);
    if (!row) return;
    // The side is part of the name, so an offensive and a defensive strategy with the same id stay
    // apart.
    row->setObjectName(QStringLiteral("Strategy_%1_%2")
                           .arg(strategy.IsOffense ? QStringLiteral("offense") : QStringLiteral("defense"))
                           .arg(strategy.Id));
    auto* cell = new StrategyCell(row, row);
    cell->SetStrategy(strategy);
    ClickRelay::Connect(
        row, [this, cell] { SelectStrategy(cell->Strategy); }, row);
    // These are plain pointers to cells parented to their rows: code that destroys the rows has to
    // clear this list too.
    listStrategyCells.push_back(cell);
}

void StrategyPicker::SelectStrategy(const BasketballGameStrategy& strategy) {
    // Neither the mark nor the picker's visibility changes here; that is left to the listener.
    if (listener) listener->OnStrategySelected(isMainStrategy, strategy);
}

} // namespace xb
