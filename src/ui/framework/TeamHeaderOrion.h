#pragma once
// A team's header band: its colour darkened, its logo, a large faded copy of
// the logo behind, and its complete name when asked.

#include "ui/framework/VelkornComponent.h"

namespace xb {

class SportsTeam;

class TeamHeaderOrion : public VelkornComponent {
    Q_OBJECT

public:
    explicit TeamHeaderOrion(QQuickItem* root, QObject* parent = nullptr);

    void SetTeam(const SportsTeam& team, bool withName);
    // A minor team: its colour and logo, never a name.
    void SetTeam(const std::string& color, const std::string& logo);

    QPointer<QQuickItem> Background;
    QPointer<QQuickItem> TeamLogo;
    QPointer<QQuickItem> TeamLogoOverlay;
    QPointer<QQuickItem> TeamName;
    float OverlayDarkFactor = 0.7f;

private:
    void ShowLogo(const QString& key, const QImage& logo);
};

} // namespace xb
