/*
 * Finds the last used save among the stored ones on each navigation and shows its team's name and
 * crest.
 */
#include "ui/start/HubPlaceholderScreen.h"

#include "model/GameSaveMetadata.h"
#include "state/DataContainer.h"

#include <algorithm>

namespace xb {

HubPlaceholderScreen::HubPlaceholderScreen(QQuickItem* root) : AbstractScreen(root) {
    BindWidget(HubTeamLogo, "HubTeamLogo", WidgetKind::Image);
    BindWidget(HubTeamName, "HubTeamName", WidgetKind::Text);
}

void HubPlaceholderScreen::OnNavigateTo(std::shared_ptr<INavigationArgs>, bool) {
    auto& hub = DataContainer::Instance();
    const auto lastId = hub.GetLastGameSaveId();
    const auto saves = hub.GetListGameSaves();
    // With no last id or no list of saves the widgets are left as they are.
    if (!lastId || !saves) return;
    const auto save = std::find_if(saves->begin(), saves->end(),
                                   [&](const GameSaveMetadata& entry) { return entry.GameId == *lastId; });
    // The last id may match none of the listed saves, and end() must not be dereferenced.
    if (save == saves->end()) return;
    if (HubTeamName) HubTeamName->setProperty("text", QString::fromStdString(save->TeamName));
    if (HubTeamLogo) {
        HubTeamLogo->setProperty("teamColor", QString::fromStdString(save->TeamColor));
        HubTeamLogo->setProperty("logo", QString::fromStdString(save->TeamLogo));
    }
}

} // namespace xb
