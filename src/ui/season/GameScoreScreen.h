#pragma once
// One finished game: the final score with both clubs, the summary card, one
// card per inning (the last on top) and, on demand, the two clubs' statistics
// side by side. It leads to the box score and the game's article, and shares
// the result as text.

#include "sports/baseball/BaseballGameDay.h"
#include "sports/baseball/BaseballGameScore.h"
#include "sports/baseball/BaseballTeam.h"
#include "ui/framework/AbstractPlayerScreen.h"

#include <QColor>
#include <QUrl>
#include <memory>
#include <string>

class QQmlComponent;

namespace xb {

class GameSummaryCard;
class MpGameScore;

class GameScoreScreen : public AbstractPlayerScreen {
    Q_OBJECT

public:
    explicit GameScoreScreen(QQuickItem* root);

    void OnNavigateTo(std::shared_ptr<INavigationArgs> args, bool fromBack) override;
    std::string GetScreenNameForAnalytics() const override { return "SCREEN_GAMESCORE"; }

    void UpdateGamescoreUi();
    void DisplayInningCards();
    void OnToggleGameStatsClick();
    void UpdateGameStatsSummaryUi();
    // The season's clubs, by which each club's short name is chosen.
    std::vector<std::shared_ptr<SportsTeam>> League() const;
    void AddCell(const std::string& label, const std::string& homeValueLabel, const std::string& visitorValueLabel,
                 float minValue, float maxValue, float homeValue, float visitorValue, const QColor& homeColor,
                 const QColor& visitorColor);
    void OnShareGameScoreClick();
    void OpenBoxscore();
    void OnReadArticleClick();

    QPointer<QQuickItem> HomeTeamLabel;
    QPointer<QQuickItem> HomeTeamScore;
    QPointer<QQuickItem> VisitorTeamLabel;
    QPointer<QQuickItem> VisitorTeamScore;
    QPointer<QQuickItem> TeamHeaderImage;
    QPointer<QQuickItem> HomeTeamLogo;
    QPointer<QQuickItem> VisitorTeamLogo;
    QPointer<QQuickItem> InningsScroll;
    QPointer<QQuickItem> Content;
    QPointer<QQuickItem> StatsSummaryScroll;
    QPointer<QQuickItem> StatsSummaryContent;
    QPointer<QQuickItem> BoxscoreButton;
    QPointer<QQuickItem> ErrorView;
    QPointer<QQmlComponent> InningCardTemplate;
    QPointer<QQmlComponent> InningsTableTemplate;
    QPointer<QQmlComponent> GameSummaryCellTemplate;
    QUrl VictorySound;
    QUrl DefeatSound;

    std::shared_ptr<BaseballGameScore> currentGamescore;
    std::shared_ptr<MpGameScore> mpGamescore;
    std::shared_ptr<BaseballGameDay> currentGameDay;
    std::shared_ptr<BaseballTeam> homeTeam;
    std::shared_ptr<BaseballTeam> visitorTeam;
    bool isMultiplayerGame = false;
    bool isSagaMode = false;
    bool isBlacktopGame = false;
    bool isWorldCupGame = false;

private:
    // Reads the record into the game and the clubs; false when it names none.
    bool ReadRecord(const std::shared_ptr<INavigationArgs>& args);
    void ShowError(const std::string& key);

    GameSummaryCard* gameSummaryCard = nullptr;
};

} // namespace xb
