#pragma once
// One logo of the team logo picker, with a lock on a logo not yet unlocked.

#include "ui/framework/VelkornComponent.h"

namespace xb {

struct TeamName;

class TeamLogoPickerCell : public VelkornComponent {
    Q_OBJECT

public:
    explicit TeamLogoPickerCell(QQuickItem* root, QObject* parent = nullptr);

    // `teamName` is the catalogue name using the logo, or null for a city's logo.
    void SetTeamLogo(const TeamName* teamName, const std::string& logo, bool isLocked);

    QPointer<QQuickItem> TeamLogoImage;
    QPointer<QQuickItem> CellButton;
    QPointer<QQuickItem> LockIcon;
};

} // namespace xb
