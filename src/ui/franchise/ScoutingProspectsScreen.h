#pragma once
// The international pick day: the prospects the scouts reported on this past
// season, one card each. A tap starts a 3.5-second countdown the user can
// undo; when it runs out the prospect joins the user's team, the computer
// teams take theirs and the scouting season closes. With nothing to offer on
// the pick day the screen closes the pick by itself. On another day it only
// shows the cards.

#include "ui/framework/AbstractPlayerScreen.h"

#include <memory>
#include <vector>

class QQmlComponent;

namespace xb {

class BaseballPlayer;
class BaseballSeason;
class Scout;

class ScoutingProspectsScreen : public AbstractPlayerScreen {
    Q_OBJECT

public:
    static constexpr int DELAY_TO_UNDO = 3500;

    explicit ScoutingProspectsScreen(QQuickItem* root);

    void OnNavigateTo(std::shared_ptr<INavigationArgs> args, bool fromBack) override;
    void OnNavigateFrom() override;
    std::string GetScreenNameForAnalytics() const override { return "SCREEN_SCOUTING_PROSPECT"; }

    void UpdateUi();
    void OnNoProspectsAvailable();
    void OnProspectClick(const std::shared_ptr<BaseballPlayer>& prospect,
                         const std::shared_ptr<Scout>& scout);
    void OnLoadingClick();
    void OnUndoClick();
    void OnInfoClick();

    bool HasProspectArrived() const { return hasProspectArrived; }
    bool IsCounting() const { return currentProspect != nullptr && !hasProspectArrived; }

    QPointer<QQuickItem> PlayersContainer;
    QPointer<QQmlComponent> ProspectCellTemplate;
    QPointer<QQuickItem> LoadingLayout;
    QPointer<QQuickItem> FireworkParticles;
    QPointer<QQuickItem> LoadingText;
    QPointer<QQuickItem> UndoButton;
    QPointer<QQuickItem> CountdownBar;
    QPointer<QQuickItem> EmptyListCard;

private:
    // The toast and the screen's close follow a short beat later.
    static constexpr int CLOSE_DELAY_MS = 32;
    std::shared_ptr<BaseballSeason> Season() const;
    bool IsPickDay() const;
    void SignProspect(const std::shared_ptr<BaseballPlayer>& prospect, const std::shared_ptr<Scout>& scout);
    void FadeLoadingLayout(bool show);

    std::vector<std::shared_ptr<Scout>> listScouts;
    std::vector<std::shared_ptr<BaseballPlayer>> listProspects;
    std::shared_ptr<BaseballPlayer> currentProspect;
    bool hasCanceled = false;
    bool hasProspectArrived = false;
    // Counts the taps' countdowns, so that a countdown undone and started
    // again is not signed by the first one's end.
    int countdown = 0;
};

} // namespace xb
