#pragma once
// A policy the own university may pay for this year: before the budget its
// price and odds, afterwards whether it worked.

#include "ui/framework/VelkornComponent.h"

#include <QColor>
#include <QString>

namespace xb {

class MyUniversityPolicy;

class MyUniversityPolicyCell : public VelkornComponent {
    Q_OBJECT

public:
    // The layout sets `failureSprite`, `successColor` and `failureColor` on its root.
    explicit MyUniversityPolicyCell(QQuickItem* root, QObject* parent = nullptr);

    void SetPolicy(const MyUniversityPolicy& policy, bool hasDecidedTheBudget, bool hadBeenSelected,
                   bool isASuccess);
    void SetIsSelected(bool isSelected);

    QPointer<QQuickItem> CellButton;
    QPointer<QQuickItem> PolicyTitle;
    QPointer<QQuickItem> PolicyText;
    QPointer<QQuickItem> PolicyExplanation;
    QPointer<QQuickItem> PolicyStatus;
    QPointer<QQuickItem> PolicyIcon;
    QString FailureSprite;
    QColor SuccessColor;
    QColor FailureColor;
};

} // namespace xb
