#pragma once
// The expeditions on offer; a tap opens the details with three budgets and
// the starting morale each gives, and validating pays and starts it.

#include "stadium/Expedition.h"
#include "ui/stadium/StadiumBaseScreen.h"

#include <QPointer>
#include <array>
#include <optional>

class QQmlComponent;

namespace xb {

class GamePopup;

class ExpeditionAvailableExpeditionsScreen : public StadiumBaseScreen {
    Q_OBJECT

public:
    static constexpr int OPTION_COUNT = 3;

    explicit ExpeditionAvailableExpeditionsScreen(QQuickItem* root);

    void OnNavigateTo(std::shared_ptr<INavigationArgs> args, bool fromBack) override;
    std::string GetScreenNameForAnalytics() const override { return "SCREEN_EXPEDITION_AVAILABLE"; }

    void UpdateUi();
    void AddExpeditionCell(const Expedition& expedition);
    void OnExpeditionClick(const Expedition& expedition);
    void UpdateOptionCells();
    void OnOptionClick(int index);
    void OnValidateExpeditionClick();
    // The budget's price in training points.
    int GetBudgetPrice(Expedition::BudgetLevel budget) const;

    QPointer<QQuickItem> Content;
    QPointer<QQmlComponent> ExpeditionCellTemplate;
    QPointer<QQuickItem> TrainingPointsLabel;
    QPointer<QQuickItem> ExpeditionDetailsDialogLayout;
    GamePopup* ExpeditionDetailsDialog = nullptr;
    QPointer<QQuickItem> ExpeditionDetailsDifficulty;
    QPointer<QQuickItem> DetailsMoraleProgressBar;
    QPointer<QQuickItem> DetailsMoraleLabel;
    std::array<QPointer<QQuickItem>, OPTION_COUNT> DetailsOptionCells;
    QPointer<QQuickItem> TouristToast;

    std::optional<Expedition> selectedExpedition;
    int detailsSelectedOption = static_cast<int>(Expedition::BudgetLevel::Medium);
};

} // namespace xb
