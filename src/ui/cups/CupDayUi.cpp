/*
 * Draws the pages and teams of a cup and plays its current day for whichever screen calls. Nothing
 * is kept here between calls: the caller passes in the page it last showed, the cup and the
 * season, and saves the cup itself after PlayDay.
 */
#include "ui/cups/CupDayUi.h"

#include "sports/baseball/BaseballGameDay.h"
#include "sports/baseball/BaseballGameScore.h"
#include "sports/baseball/BaseballWorldCup.h"
#include "sports/baseball/BaseballTeam.h"
#include "model/DotNetFormat.h"
#include "model/SportsTeam.h"
#include "state/DataContainer.h"
#include "ui/framework/AbstractScreen.h"
#include "ui/framework/AnimationUtils.h"
#include "ui/framework/FxManager.h"
#include "ui/framework/ItemProperties.h"
#include "ui/framework/NavigationArgs.h"
#include "ui/framework/PictureCache.h"
#include "ui/framework/TeamUiUtils.h"

#include <QQuickItem>

namespace xb::CupDayUi {

void ShowPage(QQuickItem* pages, int index, int currentPage) {
    if (!pages) return;
    const QList<QQuickItem*> children = pages->childItems();
    for (int i = 0; i < children.size(); ++i) {
        if (i == index) {
            // A page that already shows is left alone, so refreshing the same page does not
            // restart its fade.
            if (currentPage != index || !children[i]->isVisible()) AnimationUtils::FadeIn(children[i], true);
        } else if (children[i]->isVisible()) {
            // Hidden pages are skipped, so only a page that was showing fades out.
            AnimationUtils::FadeOut(children[i]);
        }
    }
}

void ShowTeam(const BaseballWorldCup& cup, const BaseballTeam& team, const std::string& shownName,
              const QColor& logoColor, QQuickItem* logo, QQuickItem* name, QQuickItem* record) {
    // Without a colour of the caller's the crest is the one the team cells draw,
    // so a cup's own team shows its initials rather than its logo file's.
    PictureCache::ShowIn(logo, QStringLiteral("cup_logo/") + QString::fromStdString(team.Id + "/" + team.Logo),
                         logoColor.isValid() ? TeamUiUtils::GetTeamLogo(team.Logo, logoColor)
                                             : TeamUiUtils::GetTeamLogo(team));
    SetText(name, shownName);
    const auto stats = cup.GetTeamStatsById(team.Id);
    // Wins and losses show only in the round robin. In later steps, or for a team without stats,
    // the record is emptied, which also clears text left from an earlier draw.
    const bool showsRecord = cup.CurrentStep == WorldCup::CHAMPIONSHIP && stats;
    SetText(record, showsRecord ? DotNetFormat::Format("{0}-{1}", {stats->Wins, stats->Loses}) : std::string());
}

void PlayDay(AbstractScreen& screen, BaseballWorldCup& cup, Season& season, const SportsTeam* usersTeam,
             bool showScore, const QUrl& victorySound, const QUrl& defeatSound) {
    // The day is held from before the step moves on, since the score screen is opened with this
    // day's id.
    const auto day = std::dynamic_pointer_cast<BaseballGameDay>(cup.GetCurrentGameDay());
    cup.GenerateCurrentDayGames();
    // The lookup follows the generation of the day's games. It gives null when the user coaches no
    // team or his team has no game today, and the day is then played without a score screen.
    const auto game = day && usersTeam ? day->getGameScoreByTeamId(usersTeam->Id) : nullptr;
    if (showScore && game) {
        // Not as a just-finished game: the score screen would judge it by the league club's result.
        auto args = std::make_shared<GameScoreArgs>(day->id, game->id, false);
        args->IsWorldCup = true;
        screen.NavigateToScreen("Game/GameScore", args);
        if (FxManager::Instance())
            FxManager::Instance()->PlaySound(game->GetWinnerTeamId() == usersTeam->Id ? victorySound : defeatSound, false);
    }
    auto& data = DataContainer::Instance();
    // This comes last because it moves the cup past the day whose game was just read and shown. It
    // runs with or without a score.
    cup.StartNextStep(season, data.GetPersonaEngine().get(), data.GetPostmanEngine().get());
}

} // namespace xb::CupDayUi
