#pragma once
// A session map being played: its rows of nodes from the start to the boss,
// the node sheet, the games played on the device, and the death and win
// screens that end the run.

#include "online/SessionMap.h"
#include "sports/baseball/BaseballTeam.h"
#include "ui/framework/AbstractPlayerScreen.h"

#include <QVariantList>
#include <cstdint>
#include <memory>

namespace xb {

class SessionLevelDetailsDialog;
class SessionMapMetadata;
struct SessionMapState;

class SessionMainScreen : public AbstractPlayerScreen {
    Q_OBJECT

public:
    explicit SessionMainScreen(QQuickItem* root);

    void OnNavigateTo(std::shared_ptr<INavigationArgs> args, bool fromBack) override;
    std::string GetScreenNameForAnalytics() const override { return "SCREEN_SESSION_MAIN"; }

    Q_INVOKABLE void OnNodeClick(int index);
    void OnPlaySelectedNodeClick();
    void OnWinScreenClick();
    void OnDeathScreenClick() { Finish(true); }
    // Only in a debug build: drops the stored map and leaves.
    Q_INVOKABLE void OnResetKeyPressed();

    SessionMapState* GetSession() const;
    const std::shared_ptr<SessionMap<BaseballTeam>>& SelectedMap() const { return selectedMap; }

    QPointer<QQuickItem> Background;
    QPointer<QQuickItem> Content;
    // The lines from each node to the nodes of the next row it leads to.
    QPointer<QQuickItem> MapLines;
    QPointer<QQuickItem> SessionLivesLabel;
    QPointer<QQuickItem> DeathScreen;
    QPointer<QQuickItem> WinScreen;
    QPointer<QQuickItem> RewardLabel;

private:
    void UpdateUi();
    // Each [from, to] pair of node places joined by a line.
    QVariantList MapLinks() const;
    std::int64_t MapReward() const;

    std::shared_ptr<SessionMap<BaseballTeam>> selectedMap;
    const SessionMapMetadata* selectedMapMetadata = nullptr;
    SessionMapLevel<BaseballTeam>* selectedLevelNode = nullptr;
    SessionLevelDetailsDialog* detailsDialog = nullptr;
};

} // namespace xb
