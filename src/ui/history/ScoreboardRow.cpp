/*
 * Turns one scheduled game into the properties of a layout row. Bind decides whether the score may
 * be shown, has BindSide fill the visitor's and the home half, then marks the winner.
 */
#include "ui/history/ScoreboardRow.h"

#include "ui/framework/ObjectTreeUtils.h"
#include "ui/framework/PictureCache.h"
#include "ui/framework/TeamUiUtils.h"

namespace xb {
namespace {

// The prefix builds each name: "visitor" writes "visitorName" and "visitorScore" and looks for the
// child "VisitorTeamLogo". It must not be empty, since its first letter is read. An unknown team
// gets "-" as its name and leaves the logo untouched.
void BindSide(QQuickItem* row, const char* prefix, const std::shared_ptr<SportsTeam>& team, int runs,
              bool showScore) {
    const QString side = QString::fromLatin1(prefix);
    row->setProperty((side + "Name").toUtf8().constData(),
                     team ? QString::fromStdString(team->City) : QString("-"));
    row->setProperty((side + "Score").toUtf8().constData(), showScore ? QString::number(runs) : QString());
    if (!team) return;
    if (QObject* logo = ObjectTreeUtils::FindDeepChild(row, side.at(0).toUpper() + side.mid(1) + "TeamLogo"))
        PictureCache::ShowIn(logo, QStringLiteral("schedule_logo/") + QString::fromStdString(team->Id),
                             TeamUiUtils::GetTeamLogo(*team));
}

} // namespace

void ScoreboardRow::Bind(QQuickItem* row, BaseballSeason& season, const ScheduleRows::Row& game,
                         const std::string& dayLabel, bool showScore) {
    if (!row || !game.gameScore) return;
    const auto& score = *game.gameScore;
    // Runs appear only if the caller wants them, the row is clickable and the game has been
    // played. Otherwise both scores are set to empty text.
    const bool isPlayed = showScore && game.isClickable && score.HasBeenPlayed();
    BindSide(row, "visitor", season.GetTeamById(score.visitorTeamId), score.visitorTeamScore, isPlayed);
    BindSide(row, "home", season.GetTeamById(score.homeTeamId), score.homeTeamScore, isPlayed);
    row->setProperty("dayLabel", QString::fromStdString(dayLabel));
    row->setProperty("isClickable", game.isClickable);
    const std::string winner = isPlayed ? score.GetWinnerTeamId() : std::string();
    // Both flags are written on each bind, so a reused row loses the mark of its previous game.
    row->setProperty("visitorWon", isPlayed && winner == score.visitorTeamId);
    row->setProperty("homeWon", isPlayed && winner == score.homeTeamId);
}

} // namespace xb
