/*
 * Binds the card's text items and fills them from a prospect, his report and an optional scout;
 * the click on CardButton is left to the screen that creates the cell.
 */
#include "ui/franchise/ProspectCell.h"

#include "model/Scout.h"
#include "model/ScoutingReport.h"
#include "sports/baseball/BaseballPlayer.h"
#include "ui/framework/ItemProperties.h"

namespace xb {
ProspectCell::ProspectCell(QQuickItem* root, QObject* parent) : VelkornComponent(root, parent) {
    BindWidget(CardButton, "CardButton");
    BindWidget(ProspectName, "ProspectName", WidgetKind::Text);
    BindWidget(ProspectSubtitle, "ProspectSubtitle", WidgetKind::Text);
    BindWidget(ReportText, "ReportText", WidgetKind::Text);
    BindWidget(AccuracyLabel, "AccuracyLabel", WidgetKind::Text);
    BindWidget(ScoutLabel, "ScoutLabel", WidgetKind::Text);
}

void ProspectCell::SetPlayer(const BaseballPlayer& prospect, const Scout* scout,
                             const ScoutingReport& report) {
    SetText(ProspectName, prospect.Name);
    // Any value other than HAND_LEFT is shown as right-handed.
    const std::string hand =
        GetString(prospect.hand == BaseballPlayer::HAND_LEFT ? "hand_left_acronym" : "hand_right_acronym");
    SetText(ProspectSubtitle,
            GetString("international_prospect_subtitle",
                      {prospect.GetPositionLetter(), prospect.Age, prospect.OriginCity, hand}));
    SetText(ReportText, report.ReportText);
    const auto levels = GetStringArray("scouting_accuracy_levels");
    // The cast lets one comparison cover both ends: a negative level becomes a huge number and
    // fails the test like one past the list, and the label is then left empty.
    const auto level = static_cast<std::size_t>(report.AccuracyLevel);
    SetText(AccuracyLabel, level < levels.size() ? levels[level] : std::string());
    SetText(ScoutLabel,
            GetString("international_prospect_scouted_by", {scout ? scout->Name : std::string()}));
}

} // namespace xb
