/*
 * Declares the component behind one duel row. Its owner creates it on the row's root item and
 * calls SetTeams whenever the clubs or the statistic change; the call rewrites both sides, so
 * nothing of the duel is kept between calls.
 */
#pragma once
// One duel of the matchup: each club's best player in one statistic, side by
// side on the clubs' colours, the better side keeping its logo overlay.

#include "sports/baseball/TeamMatchupRules.h"
#include "ui/framework/VelkornComponent.h"

namespace xb {

class AvatarView;

class TeamMatchupCell : public VelkornComponent {
    Q_OBJECT

public:
    explicit TeamMatchupCell(QQuickItem* root, QObject* parent = nullptr);

    void SetTeams(const std::string& comparisonLabel, const BaseballTeam& homeTeam,
                  const BaseballTeam& visitorTeam, TeamMatchupRules::DuelKind kind);

    // QPointer becomes null by itself when Qt destroys the item, so the null tests before use stay
    // meaningful.
    QPointer<QQuickItem> ComparisonLabel;
    QPointer<QQuickItem> VisitorBackground;
    QPointer<QQuickItem> VisitorPlayerName;
    QPointer<QQuickItem> VisitorStats;
    QPointer<QQuickItem> VisitorTeamLogo;
    QPointer<QQuickItem> VisitorTeamLogoOverlay;
    QPointer<QQuickItem> HomeBackground;
    QPointer<QQuickItem> HomePlayerName;
    QPointer<QQuickItem> HomeStats;
    QPointer<QQuickItem> HomeTeamLogo;
    QPointer<QQuickItem> HomeTeamLogoOverlay;
    float BackgroundDarkFactor = 0.7F;

private:
    // One club's widgets, gathered for a single DisplayTeam call. It is filled by position and
    // five of its members share one type, so a changed order here must be repeated in both lists
    // in SetTeams.
    struct Side {
        QQuickItem* background;
        QQuickItem* playerName;
        QQuickItem* stats;
        AvatarView* avatar;
        QQuickItem* teamLogo;
        QQuickItem* teamLogoOverlay;
    };
    void DisplayTeam(const BaseballTeam& team, const Side& side, const TeamMatchupRules::DuelSide& duelSide,
                     TeamMatchupRules::DuelKind kind);

    // Null when the layout has no avatar item for that side.
    AvatarView* visitorAvatar_ = nullptr;
    AvatarView* homeAvatar_ = nullptr;
};

} // namespace xb
