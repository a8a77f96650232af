/*
 * Binds the card's items once and fills them from a continent and its scout, whose state decides
 * the status text and which of the two marks is shown. Clicks are not connected here.
 */
#include "ui/franchise/ScoutingCell.h"

#include "model/Continent.h"
#include "model/Scout.h"
#include "ui/framework/ItemProperties.h"

namespace xb {

ScoutingCell::ScoutingCell(QQuickItem* root, QObject* parent) : VelkornComponent(root, parent) {
    BindWidget(CardButton, "CardButton");
    BindWidget(ContinentImage, "ContinentImage", WidgetKind::Image);
    BindWidget(ContinentName, "ContinentName", WidgetKind::Text);
    BindWidget(ScoutName, "ScoutName", WidgetKind::Text);
    BindWidget(ScoutStatus, "ScoutStatus", WidgetKind::Text);
    BindWidget(WaitingDecisionButton, "WaitingDecisionButton");
    BindWidget(LevelUpAvailableButton, "LevelUpAvailableButton");
}

void ScoutingCell::SetContinentAndScout(const Continent& continent, const Scout& scout,
                                        const ScoutingMetadata& metadata) {
    if (ContinentImage)
        ContinentImage->setProperty("source", QStringLiteral("image://xb/gfx/continents/") +
                                                  QString::fromStdString(continent.Image));
    SetText(ContinentName, continent.Name);
    SetText(ScoutName, GetString("international_title_scout_name", {scout.Name, scout.Nickname}));
    // Being free is tested first, so the waiting text needs a scout who is busy as well; a busy
    // scout who waits for no decision gets the prospect text.
    const char* status = !scout.IsBusy()              ? "international_title_scout_status_scouting"
                         : scout.IsWaitingADecision ? "international_title_scout_status_waiting"
                                                    : "international_title_scout_status_prospect";
    SetText(ScoutStatus, GetString(status));
    SetVisible(WaitingDecisionButton, scout.IsWaitingADecision);
    // A waiting decision comes first: the level-up mark stays hidden until it is settled, so the
    // two marks never show together.
    SetVisible(LevelUpAvailableButton, !scout.IsWaitingADecision && scout.CanLevelUp(metadata));
}

} // namespace xb
