/*
 * Shows one logo picture and its lock state in widgets bound by name; clicks are wired by the
 * picker.
 */
#include "ui/framework/TeamLogoPickerCell.h"

#include "ui/framework/PictureCache.h"
#include "ui/framework/TeamUiUtils.h"

namespace xb {

TeamLogoPickerCell::TeamLogoPickerCell(QQuickItem* root, QObject* parent) : VelkornComponent(root, parent) {
    BindWidget(TeamLogoImage, "TeamLogoImage", WidgetKind::Image);
    BindWidget(CellButton, "CellButton");
    BindWidget(LockIcon, "LockIcon");
}

// The team name is not used. The "logo_picker/" prefix keeps these pictures apart from the "logo/"
// and "avatar/" cache keys.
void TeamLogoPickerCell::SetTeamLogo(const TeamName*, const std::string& logo, bool isLocked) {
    PictureCache::ShowIn(TeamLogoImage, QStringLiteral("logo_picker/") + QString::fromStdString(logo),
                         TeamUiUtils::GetTeamLogo(logo));
    if (LockIcon) LockIcon->setVisible(isLocked);
}

} // namespace xb
