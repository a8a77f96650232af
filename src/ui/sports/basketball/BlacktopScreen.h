#pragma once
// The street screen: the packaged street teams, one row each; a tap starts a
// game to 21 against that team, unless a league game is still being played
// or the team cannot field five.

#include "sports/basketball/BlacktopTeams.h"
#include "ui/framework/AbstractPlayerScreen.h"

#include <optional>

class QQmlComponent;

namespace xb {

class BasketballTeam;

class BlacktopScreen : public AbstractPlayerScreen {
    Q_OBJECT

public:
    explicit BlacktopScreen(QQuickItem* root);

    void OnNavigateTo(std::shared_ptr<INavigationArgs> args, bool fromBack) override;
    std::string GetScreenNameForAnalytics() const override { return "SCREEN_BLACKTOP"; }

    void UpdateUi();
    void AddBlacktopCell(const BlacktopTeam& team);
    void OnBlacktopTeamClick(const BlacktopTeam& team);

    QPointer<QQuickItem> Content;
    // Read once per screen; none when the package's templates are unreadable.
    std::optional<BlacktopTeams> blacktopTeams;

private:
    std::shared_ptr<BasketballTeam> CoachTeam() const;

    QPointer<QQmlComponent> BlackTopCellTemplate;
};

} // namespace xb
