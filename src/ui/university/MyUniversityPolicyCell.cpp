/*
 * Fills one policy row in three states: on offer before the budget is decided, passed over, or
 * enacted with a result. SetPolicy picks the state and writes the texts, while SetIsSelected draws
 * only the tick of a policy still on offer. Both drive the same status badge, so whichever runs
 * last decides how it looks.
 */
#include "ui/university/MyUniversityPolicyCell.h"

#include "model/MyUniversityPolicy.h"
#include "ui/framework/ItemProperties.h"
#include "ui/university/UniversityUi.h"

namespace xb {

MyUniversityPolicyCell::MyUniversityPolicyCell(QQuickItem* root, QObject* parent)
    : VelkornComponent(root, parent) {
    BindWidget(CellButton, "CellButton");
    BindWidget(PolicyTitle, "PolicyTitle", WidgetKind::Text);
    BindWidget(PolicyText, "PolicyText", WidgetKind::Text);
    BindWidget(PolicyExplanation, "PolicyExplanation", WidgetKind::Text);
    BindWidget(PolicyStatus, "PolicyStatus");
    BindWidget(PolicyIcon, "PolicyIcon");
    // The icon name and both colours are read once, here; a later change of these root properties
    // does not reach the cell.
    if (root) {
        FailureSprite = root->property("failureSprite").toString();
        SuccessColor = root->property("successColor").value<QColor>();
        FailureColor = root->property("failureColor").value<QColor>();
    }
}

void MyUniversityPolicyCell::SetPolicy(const MyUniversityPolicy& policy, bool hasDecidedTheBudget,
                                       bool hadBeenSelected, bool isASuccess) {
    SetText(PolicyTitle, policy.Name);
    SetText(PolicyText, policy.Description);
    if (!hasDecidedTheBudget) {
        // Hides any tick, so a caller that wants one must call SetIsSelected after SetPolicy.
        SetVisible(PolicyStatus, false);
        // Firing the coach shows its price alone; the other types also give their odds, the reward
        // and the budget line it goes to.
        if (policy.Type == MyUniversityPolicy::PolicyType::FireCoach)
            SetText(PolicyExplanation,
                    GetString("university_my_stats_policies_pricing_fire", {policy.Price}));
        else
            SetText(PolicyExplanation, GetString("university_my_stats_policies_pricing",
                                                 {policy.Price, policy.ProbabilityToWork, policy.RewardValue,
                                                  GetString(UniversityUi::LineKey(policy.Type))}));
        return;
    }
    if (!hadBeenSelected) {
        SetVisible(PolicyStatus, false);
        SetText(PolicyExplanation, GetString("university_my_stats_policies_not_selected"));
        return;
    }
    SetVisible(PolicyStatus, true);
    // A result colours the badge and leaves the icon white; a tick does the reverse, with a white
    // badge and an icon in SuccessColor.
    if (PolicyStatus) PolicyStatus->setProperty("color", isASuccess ? SuccessColor : FailureColor);
    if (PolicyIcon) {
        PolicyIcon->setProperty("color", QColor(Qt::white));
        if (!isASuccess) PolicyIcon->setProperty("name", FailureSprite);
    }
    SetText(PolicyExplanation, GetString(isASuccess ? "university_my_stats_policies_success"
                                                    : "university_my_stats_policies_fail"));
}

void MyUniversityPolicyCell::SetIsSelected(bool isSelected) {
    SetVisible(PolicyStatus, isSelected);
    // The colours can stay as they are while hidden, since the next selection sets both again.
    if (!isSelected) return;
    if (PolicyStatus) PolicyStatus->setProperty("color", QColor(Qt::white));
    if (PolicyIcon) PolicyIcon->setProperty("color", SuccessColor);
}

} // namespace xb
