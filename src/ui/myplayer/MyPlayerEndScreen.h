#pragma once
// The close of a franchise-player career: his team, final ratings, career
// score and highlights, and the two ways on: a new career as his child, or
// the manager's chair of his team. Either is confirmed once; the screen then
// closes onto the new career.

#include "ui/myplayer/AbstractMyFranchisePlayerScreen.h"

#include <QPointer>
#include <array>

namespace xb {

class ConfirmPopup;
class MyFranchisePlayer;

class MyPlayerEndScreen : public AbstractMyFranchisePlayerScreen {
    Q_OBJECT

public:
    static constexpr std::size_t RATINGS = 4;

    explicit MyPlayerEndScreen(QQuickItem* root);

    void OnNavigateTo(std::shared_ptr<INavigationArgs> args, bool fromBack) override;
    std::string GetScreenNameForAnalytics() const override { return "SCREEN_MY_PLAYER_END"; }

    // A finished career goes on one way or the other: the back key stays here.
    void OnBackPressed() override {}
    void OnSeePlayerDetailsClick();
    void OnPlayAsChildClick();
    void OnPlayAsManagerClick();

    QPointer<QQuickItem> TeamLogo;
    QPointer<QQuickItem> PlayerName;
    QPointer<QQuickItem> PlayerPosition;
    std::array<QPointer<QQuickItem>, RATINGS> RatingValues;
    std::array<QPointer<QQuickItem>, RATINGS> RatingLabels;
    QPointer<QQuickItem> ScoreLabel;
    QPointer<QQuickItem> AchievementsContent;
    QPointer<QQuickItem> PlayChildConfirmPopup;
    QPointer<QQuickItem> PlayManagerConfirmPopup;

private:
    void UpdateUi();
    // Asks with the popup, then runs `start` once, saves and closes.
    void Continue(ConfirmPopup* popup, void (MyPlayerEndScreen::*start)(), const char* eventName);
    void StartAsChild();
    void StartAsManager();

    bool isStartingAsChild = false;
    ConfirmPopup* playChildPopup = nullptr;
    ConfirmPopup* playManagerPopup = nullptr;
};

} // namespace xb
