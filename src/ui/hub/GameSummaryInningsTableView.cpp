/*
 * Fills the line score of a finished game. The constructor binds a label per regular inning and
 * side, and SetGameScore writes the names, the regular innings and then the sum of any extra ones.
 * Innings count from 1 in the score but from 0 in the labels.
 */
#include "ui/hub/GameSummaryInningsTableView.h"

#include "model/ClubName.h"
#include "sports/baseball/BaseballGameScore.h"
#include "sports/baseball/BaseballTeam.h"
#include "ui/framework/TeamUiUtils.h"

#include <algorithm>

namespace xb {
namespace {

void SetNumber(QQuickItem* item, int value) {
    if (item) item->setProperty("text", QString::number(value));
}

} // namespace

GameSummaryInningsTableView::GameSummaryInningsTableView(QQuickItem* root, QObject* parent)
    : VelkornComponent(root, parent) {
    BindWidget(HomeTeamLabel, "HomeTeamLabel", WidgetKind::Text);
    BindWidget(VisitorTeamLabel, "VisitorTeamLabel", WidgetKind::Text);
    // Both vectors get their full size before the first binding, since growing them later would
    // move the entries.
    HomeScoreLabels.resize(REGULAR_INNINGS);
    VisitorScoreLabels.resize(REGULAR_INNINGS);
    for (int i = 0; i < REGULAR_INNINGS; ++i) {
        const std::string index = std::to_string(i);
        BindWidget(HomeScoreLabels[i], ("HomeScoreLabel" + index).c_str(), WidgetKind::Text);
        BindWidget(VisitorScoreLabels[i], ("VisitorScoreLabel" + index).c_str(), WidgetKind::Text);
    }
    BindWidget(OtHeader, "OtHeader");
    BindWidget(OtHomeValue, "OtHomeValue", WidgetKind::Text);
    BindWidget(OtVisitorValue, "OtVisitorValue", WidgetKind::Text);
}

void GameSummaryInningsTableView::SetGameScore(const BaseballGameScore& gameScore, const BaseballTeam& homeTeam,
                                               const BaseballTeam& visitorTeam,
                                               const std::vector<std::shared_ptr<SportsTeam>>& league) {
    for (const auto& [label, team] : {std::pair{HomeTeamLabel.data(), &homeTeam}, {VisitorTeamLabel.data(), &visitorTeam}}) {
        if (!label) continue;
        // Name and colour are set together, and a label absent from the layout is skipped.
        label->setProperty("text", QString::fromStdString(ClubName::Short(*team, league)));
        label->setProperty("color", TeamUiUtils::GetTeamColor(team->Color, false));
    }
    // The innings come from the visitor's results, capped at nine: 11 entries fill nine columns, 6
    // fill six and leave the other labels as they were.
    const int innings = std::min<int>(REGULAR_INNINGS, static_cast<int>(gameScore.VisitorHitResults->size()));
    for (int inning = 1; inning <= innings; ++inning) {
        // Inning 1 goes to entry 0; the flag selects the home side when true.
        SetNumber(HomeScoreLabels[inning - 1], gameScore.GetRunsScoredInInning(inning, true));
        SetNumber(VisitorScoreLabels[inning - 1], gameScore.GetRunsScoredInInning(inning, false));
    }
    const bool wentExtra = gameScore.inningsCount > REGULAR_INNINGS;
    // Visibility is set either way, so a table reused for a nine-inning game hides the extra
    // column again.
    for (QQuickItem* item : {OtHeader.data(), OtHomeValue.data(), OtVisitorValue.data()})
        if (item) item->setVisible(wentExtra);
    if (!wentExtra) return;
    int home = 0;
    int visitor = 0;
    // With 11 innings this adds the 10th and 11th: a visitor scoring 1 and then 2 shows 3.
    for (int inning = REGULAR_INNINGS + 1; inning <= gameScore.inningsCount; ++inning) {
        home += gameScore.GetRunsScoredInInning(inning, true);
        visitor += gameScore.GetRunsScoredInInning(inning, false);
    }
    SetNumber(OtHomeValue, home);
    SetNumber(OtVisitorValue, visitor);
}

} // namespace xb
