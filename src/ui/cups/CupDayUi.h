#pragma once
// What the cup screens share: their pages, a team of the user's game and the
// day that plays it.

#include <QColor>
#include <QUrl>
#include <string>

class QQuickItem;

namespace xb {

class AbstractScreen;
class BaseballTeam;
class BaseballWorldCup;
class Season;
class SportsTeam;

namespace CupDayUi {

// Fades the page at `index` in, unless it already shows, and every other page out.
void ShowPage(QQuickItem* pages, int index, int currentPage);
// A cup team's logo, its name as shown, and its record during the round robin.
void ShowTeam(const BaseballWorldCup& cup, const BaseballTeam& team, const std::string& shownName,
              const QColor& logoColor, QQuickItem* logo, QQuickItem* name, QQuickItem* record);
// Plays the cup's current day and moves it on. With `showScore` the game of
// the user's team, when it plays, opens on the score screen with the sound of its result.
void PlayDay(AbstractScreen& screen, BaseballWorldCup& cup, Season& season, const SportsTeam* usersTeam,
             bool showScore, const QUrl& victorySound, const QUrl& defeatSound);

} // namespace CupDayUi
} // namespace xb
