#pragma once
// One online franchise's page: its name in its colour, its motto and emblem,
// its wins in the franchise contest and the road-trip towns it holds. On the
// user's own franchise it offers to leave, which the contest allows up to
// MAX_POINTS_TO_LEAVE_FRANCHISE points, and the community chat when one is set.

#include "online/MpTournament.h"
#include "ui/online/AbstractMpScreen.h"

#include <memory>
#include <optional>

namespace xb {

class GameBottomSheet;

class MpFranchiseScreen : public AbstractMpScreen {
    Q_OBJECT

public:
    static constexpr int MAX_POINTS_TO_LEAVE_FRANCHISE = 25;
    static constexpr int CLOSE_DELAY_MS = 32;

    explicit MpFranchiseScreen(QQuickItem* root);

    void OnNavigateTo(std::shared_ptr<INavigationArgs> args, bool fromBack) override;
    std::string GetScreenNameForAnalytics() const override { return "SCREEN_MP_FRANCHISE"; }

    void UpdateUi();
    // 0 without a contest, or when its list has no entry for the franchise.
    int GetFranchiseContestWins() const;
    void OnLeaveFranchiseClick();
    void OnValidateLeaveFranchise();
    void OnDiscordClick();

    std::optional<MpFranchise> franchise;
    std::shared_ptr<MpTournament> currentTournament;

    QPointer<QQuickItem> FranchiseName;
    QPointer<QQuickItem> ContestWins;
    QPointer<QQuickItem> Motto;
    QPointer<QQuickItem> FranchiseLogo;
    QPointer<QQuickItem> CityOwned;
    QPointer<QQuickItem> LeaveDialogLayout;
    QPointer<QQuickItem> MenuButton;
    QPointer<QQuickItem> DiscordButton;

private:
    void CloseSoon();
    void OnLeaveFailed();

    GameBottomSheet* LeaveDialog = nullptr;
};

} // namespace xb
