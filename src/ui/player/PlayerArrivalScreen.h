#pragma once
// The welcome of a legendary player who has just joined the user's team: his
// name over the team's city backdrop, crest and colours, with a burst the
// layout plays. Opened right after the player was added; an id the team does
// not have closes it at once.

#include "ui/framework/AbstractPlayerScreen.h"

#include <memory>
#include <vector>

namespace xb {

class SportsPlayer;

class PlayerArrivalScreen : public AbstractPlayerScreen {
    Q_OBJECT

public:
    static constexpr int LEAVE_DELAY_MS = 32;
    static constexpr float TEAM_COLOR_DARK_FACTOR = 0.85f;

    explicit PlayerArrivalScreen(QQuickItem* root);

    void OnNavigateTo(std::shared_ptr<INavigationArgs> args, bool fromBack) override;
    std::string GetScreenNameForAnalytics() const override { return "SCREEN_PLAYER_ARRIVAL"; }

    void UpdateUi();
    // The crest, city, name and colours of the coach team.
    void UpdateTeamUi();

    std::shared_ptr<SportsPlayer> selectedPlayer;

    QPointer<QQuickItem> TeamBackgroundImage;
    QPointer<QQuickItem> TeamColorBackground;
    QPointer<QQuickItem> TeamLogo;
    QPointer<QQuickItem> PlayerArrivalTitle;
    QPointer<QQuickItem> TeamCity;
    QPointer<QQuickItem> TeamName;
    QPointer<QQuickItem> ExplosionParticles;
    // Shapes of the backdrop painted in the team colour.
    std::vector<QPointer<QQuickItem>> TeamDecorationBackgrounds;
};

} // namespace xb
