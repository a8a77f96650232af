/*
 * Rebuilds the sheet's list of figures for one player and then shows it. SetPlayer empties
 * Content, adds the rows shared by both roles, and lets a dynamic_cast choose between the
 * pitcher's and the batter's rows. Each row goes through AddStatsCell, so the order of those calls
 * is the order in which the cells are created. Titles travel as string keys and values as finished
 * text, which means rounding and units are settled before a cell exists.
 */
#include "ui/player/PlayerAdvancedStatsDialog.h"

#include "model/NumberExtensions.h"
#include "sports/baseball/BaseballBatter.h"
#include "sports/baseball/BaseballPitcher.h"
#include "sports/baseball/BaseballSeason.h"
#include "sports/baseball/BaseballStatsEngine.h"

#include <QQmlComponent>

namespace xb {
namespace {

// The cast cuts the fraction off toward zero instead of rounding, so 112.9 becomes "112".
std::string Whole(double value) {
    return std::to_string(static_cast<long long>(value));
}

// Takes a ratio, not a percentage: 0.287 becomes 28.7 and then "28". No percent sign is added.
std::string Percent(double ratio) {
    return Whole(ratio * 100);
}

} // namespace

PlayerAdvancedStatsDialog::PlayerAdvancedStatsDialog(QQuickItem* root, QObject* parent)
    : GameBottomSheet(root, parent) {
    BindWidget(Content, "Content");
    CellTemplate = qobject_cast<QQmlComponent*>(FindObject("CellTemplate"));
    // A layout can offer the template as a named object or as Content's own property. This
    // fallback reads Content, so the binding above has to come first.
    if (!CellTemplate && Content) CellTemplate = Content->property("cellTemplate").value<QQmlComponent*>();
}

void PlayerAdvancedStatsDialog::AddStatsCell(const std::string& title, const std::string& value) {
    QQuickItem* cell = InstantiateTemplate(CellTemplate, Content, true);
    // Without an instance the figure is skipped and the remaining rows still get added.
    if (!cell) return;
    cell->setProperty("text", QString::fromStdString("<b>" + GetString(title) + ":</b> " + value));
}

void PlayerAdvancedStatsDialog::SetPlayer(const BaseballSeason& season, const BaseballTeam&,
                                          const BaseballPlayer& player, bool isRetired) {
    if (Content)
        for (QQuickItem* child : Content->childItems()) {
            // deleteLater waits for the event loop, so detaching takes the old cell out of the
            // layout at once; otherwise old and new rows would stand together for a moment.
            // childItems() returns a list of its own, which keeps the loop valid while children
            // leave.
            child->setParentItem(nullptr);
            child->deleteLater();
        }
    AddStatsCell("player_details_advanced_war", NumberExtensions::ToSimplePercentageString(player.GetProjectedWar()));
    if (isRetired) AddStatsCell("player_details_advanced_rings", std::to_string(player.CupTitles));
    if (season.IsCollegeMode()) AddStatsCell("draft_potential", std::to_string(player.Potential()));
    if (const auto* pitcher = dynamic_cast<const BaseballPitcher*>(&player)) {
        if (pitcher->IsStarter) {
            AddStatsCell("player_details_advanced_qs", std::to_string(pitcher->SeasonQualityStartsCount));
            AddStatsCell("player_details_advanced_cg", std::to_string(pitcher->SeasonCompleteGames));
        }
        AddStatsCell("batter_rankings_home_runs", std::to_string(pitcher->seasonHomeruns));
        AddStatsCell("player_details_advanced_hr9", NumberExtensions::ToSimplePercentageString(pitcher->SeasonHr9()));
        AddStatsCell("player_details_advanced_fip", NumberExtensions::ToDoublePercentageString(pitcher->SeasonFip()));
        AddStatsCell("player_details_advanced_era_plus",
                     Whole(pitcher->GetEraPlus(BaseballStatsEngine::GetAverageRuns9Average(season))));
        if (pitcher->IsStarter) {
            AddStatsCell("player_details_advanced_last_gamescore", std::to_string(pitcher->LastGameScore()));
            // A count of zero drops the row instead of printing a 0.
            if (pitcher->LastGamePitchesCount > 0)
                AddStatsCell("player_details_advanced_pitches_last_game", std::to_string(pitcher->LastGamePitchesCount));
        }
    } else if (const auto* batter = dynamic_cast<const BaseballBatter*>(&player)) {
        AddStatsCell("player_details_advanced_singles", Whole(batter->SeasonSingles()));
        AddStatsCell("player_details_advanced_doubles", std::to_string(batter->seasonDoubleHits));
        AddStatsCell("player_details_advanced_triples", std::to_string(batter->seasonTripleHits));
        AddStatsCell("batter_rankings_home_runs", std::to_string(batter->seasonHomeruns));
        AddStatsCell("woba", NumberExtensions::ToPercentageString(batter->SeasonWoba()));
        AddStatsCell("player_details_advanced_errors", std::to_string(batter->SeasonErrors));
        AddStatsCell("player_details_advanced_k_ratio", Percent(batter->GetSeasonKRatio()));
        AddStatsCell("player_details_advanced_hr_ratio", Percent(batter->GetSeasonHrRatio()));
        AddStatsCell("player_details_advanced_bb_ratio", Percent(batter->GetSeasonWalksRatio()));
        AddStatsCell("woba_plus", Whole(batter->GetSeasonWobaPlus(BaseballStatsEngine::GetSeasonWobaAverage(season))));
        // Catchers only. With 10 made out of 40 attempts and a ratio of 0.25 the cell reads "10/40
        // (25%)".
        if (batter->preferedPosition == "C")
            AddStatsCell("steals_against", std::to_string(batter->SeasonStealsAgainstMade) + "/" +
                                               std::to_string(batter->SeasonStealsAgainstAttempts) + " (" +
                                               Percent(batter->SeasonStealsAgainstPercentage()) + "%)");
    }
    Show();
}

} // namespace xb
