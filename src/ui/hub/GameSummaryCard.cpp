/*
 * Fills the card of a finished game from its score and both teams. UpdateUi picks the winner
 * first, because the title and both notable players depend on it, and looks up the article last.
 * The labels are bound once in the constructor and can be filled again for another game.
 */
#include "ui/hub/GameSummaryCard.h"

#include "model/ClubName.h"
#include "model/Logger.h"
#include "model/StringExtensions.h"
#include "sports/baseball/BaseballBatter.h"
#include "sports/baseball/BaseballGameHelper.h"
#include "sports/baseball/BaseballGameScore.h"
#include "sports/baseball/BaseballPitcher.h"
#include "sports/baseball/BaseballTeam.h"
#include "state/DataContainer.h"
#include "text/IQuilloEngine.h"
#include "ui/framework/ItemProperties.h"

namespace xb {
GameSummaryCard::GameSummaryCard(QQuickItem* root, QObject* parent) : VelkornComponent(root, parent) {
    BindWidget(CardTitle, "CardTitle", WidgetKind::Text);
    BindWidget(NotablePitcherName, "NotablePitcherName", WidgetKind::Text);
    BindWidget(NotablePitcherStats, "NotablePitcherStats", WidgetKind::Text);
    BindWidget(NotableBatterName, "NotableBatterName", WidgetKind::Text);
    BindWidget(NotableBatterStats, "NotableBatterStats", WidgetKind::Text);
    BindWidget(ReadArticleButton, "ReadArticleButton");
}

void GameSummaryCard::UpdateUi(const BaseballGameScore& gameScore, const BaseballTeam& homeTeam,
                               const BaseballTeam& visitorTeam,
                               const std::vector<std::shared_ptr<SportsTeam>>& league) {
    // The comparison is strict: 5 to 3 for the home team makes it the winner, while 3 to 3 falls
    // to the visitor.
    const bool homeWon = gameScore.visitorTeamScore < gameScore.homeTeamScore;
    const BaseballTeam& winner = homeWon ? homeTeam : visitorTeam;
    const std::string winnerName = ClubName::Short(winner, league);

    // Only the winner's own hit results are searched, so the batter comes from the same club that
    // is named beside him.
    const auto [batter, batting] = BaseballGameHelper::FindNotableBatter(winner, gameScore.GetHitResultsForTeam(winner.Id));
    // Without a notable batter both labels keep the text they had.
    if (batter) {
        SetText(NotableBatterName, StringExtensions::Format(NAME_FORMATTER, batter->Name, winnerName));
        // The values fill the text's placeholders by position, so their order must match the
        // translated strings.
        SetText(NotableBatterStats, GetString("notable_batter_stats", {batting.AtBat, batting.Hits, batting.Runs,
                                                                       batting.Hr, batting.Walks}));
    }
    const auto [pitcher, pitching] =
        BaseballGameHelper::FindNotablePitcher(winner, gameScore.GetPitchingResultsForTeam(winner.Id));
    // As with the batter, no pitcher found means the two labels are left alone.
    if (pitcher) {
        SetText(NotablePitcherName, StringExtensions::Format(NAME_FORMATTER, pitcher->Name, winnerName));
        SetText(NotablePitcherStats, GetString("notable_pitcher_stats", {pitching.Innings, pitching.Hits,
                                                                         pitching.Runs, pitching.Walks,
                                                                         pitching.Strikeouts}));
    }
    SetText(CardTitle, GetString("team_win_message", {winnerName}));

    bool hasArticle = false;
    // A failed article lookup is logged and counts as no article, so the rest of the card still
    // shows.
    try {
        const auto magazine = DataContainer::Instance().GetQuilloEngine();
        hasArticle = magazine && magazine->GetArticleById(gameScore.id);
    } catch (const std::exception& e) {
        Logger::LogException(e);
    }
    // Set on both outcomes, so a card filled again does not keep the button of an earlier game.
    if (ReadArticleButton) ReadArticleButton->setVisible(hasArticle);
}

} // namespace xb
