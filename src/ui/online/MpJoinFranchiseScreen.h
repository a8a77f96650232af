#pragma once
// The page on which a user without a franchise flips through the five, in an
// order shuffled for each visit, and joins the one presented.

#include "ui/online/AbstractMpScreen.h"

#include <vector>

namespace xb {

class MpJoinFranchiseScreen : public AbstractMpScreen {
    Q_OBJECT

public:
    explicit MpJoinFranchiseScreen(QQuickItem* root);

    void OnNavigateTo(std::shared_ptr<INavigationArgs> args, bool fromBack) override;
    std::string GetScreenNameForAnalytics() const override { return "EVENT_TOURNAMENT_JOIN_FRANCHISE"; }

    void UpdateSelectedFranchise();
    void OnStartSelectionClick();
    void OnValidateFranchiseClick();
    void OnPreviousFranchiseClick();
    void OnNextFranchiseClick();

    std::vector<MpFranchise> listRandomizedFranchises;
    // -1 until the selection has started.
    int currentFranchiseIndex = -1;

    QPointer<QQuickItem> DiamondContainer;
    QPointer<QQuickItem> SelectionImage;
    QPointer<QQuickItem> NextButton;
    QPointer<QQuickItem> PreviousButton;
    QPointer<QQuickItem> SelectionParticles;
    QPointer<QQuickItem> PageTitle;
    QPointer<QQuickItem> PageText;
    QPointer<QQuickItem> ValidateButtonBackground;
    QPointer<QQuickItem> ValidateButtonText;

private:
    void OnJoinFailed();
    void ShowJoinControls(bool shown);
};

} // namespace xb
