/*
 * Binds a jersey's picture layers and writes a team's colours and pattern number into their QML
 * properties. The pattern is applied before the colours are chosen, so it is set in both cases. A
 * layer the layout lacks is skipped.
 */
#include "ui/framework/JerseyView.h"

#include "model/SportsTeam.h"
#include "ui/framework/ColorUtils.h"

namespace xb {

JerseyView::JerseyView(QQuickItem* root, QObject* parent) : VelkornComponent(root, parent) {
    BindWidget(JerseyBase, "JerseyBase", WidgetKind::Image);
    BindWidget(JerseyColor, "JerseyColor", WidgetKind::Image);
    BindWidget(JerseyAccent, "JerseyAccent", WidgetKind::Image);
    BindWidget(JerseyPatterns, "JerseyPatterns", WidgetKind::Image);
}

void JerseyView::UpdateJerseyPattern(int pattern) {
    // Numbers outside the range become 0: 5 stays 5, while 6 and -1 both show no pattern.
    if (JerseyPatterns) JerseyPatterns->setProperty("pattern", pattern >= 1 && pattern <= PATTERN_COUNT ? pattern : 0);
}

void JerseyView::DisplayTeamJersey(const SportsTeam& team) {
    auto tint = [](QQuickItem* layer, const QColor& color) {
        if (layer) layer->setProperty("color", color);
    };
    UpdateJerseyPattern(team.JerseyPattern);
    if (team.JerseyMainColor.empty()) {
        tint(JerseyBase, ColorUtils::ParseColor(team.Color));
        return;
    }
    // The jersey codes come without a "#", so it is added here; the team colour above is parsed as
    // it stands.
    tint(JerseyBase, ColorUtils::ParseColor("#" + team.JerseyMainColor));
    tint(JerseyColor, ColorUtils::ParseColor("#" + team.JerseySecondaryColor));
    tint(JerseyAccent, ColorUtils::ParseColor("#" + team.JerseyAccentColor));
}

} // namespace xb
