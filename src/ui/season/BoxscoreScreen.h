#pragma once
// The box score of one game for one club at a time: a tab per club, home
// first; the club's batters and pitchers with their totals. A row opens the
// player's card; the share button sends both clubs as plain text.

#include "sports/baseball/BaseballBoxscore.h"
#include "sports/baseball/BaseballGameScore.h"
#include "ui/framework/AbstractPlayerScreen.h"

#include <array>
#include <memory>

class QQmlComponent;

namespace xb {

class BoxscoreCell;
class MpGameScore;

class BoxscoreScreen : public AbstractPlayerScreen {
    Q_OBJECT

public:
    explicit BoxscoreScreen(QQuickItem* root);

    void OnNavigateTo(std::shared_ptr<INavigationArgs> args, bool fromBack) override;
    std::string GetScreenNameForAnalytics() const override { return "SCREEN_BOXSCORE"; }

    void SelectTeam(bool isHome);
    void UpdateUi();
    void UpdateSquadSelectors();
    BoxscoreCell* AddBoxscoreCell(const std::shared_ptr<BaseballPlayer>& player);
    void SelectPlayer(const std::shared_ptr<BaseballPlayer>& player);
    BoxscoreCell* AddBattingSummaryCell(const BoxscoreBatting& batting);
    BoxscoreCell* AddPitchingSummaryCell(const BoxscorePitching& pitching);
    void OnShareClick();

    QPointer<QQuickItem> Content;
    std::array<QPointer<QQuickItem>, 2> ToolbarItemSelectors;
    std::array<QPointer<QQuickItem>, 2> ToolbarItemLabels;
    QPointer<QQmlComponent> CellTemplate;
    QPointer<QQmlComponent> BattersHeaderTemplate;
    QPointer<QQmlComponent> PitchersHeaderTemplate;

    int selectedTabIndex = 0;
    std::shared_ptr<BaseballGameScore> gameScore;
    std::shared_ptr<BaseballTeam> homeTeam;
    std::shared_ptr<BaseballTeam> visitorTeam;
    bool isMultiplayerGame = false;

private:
    // Reads the record; false when it names no game.
    bool ReadRecord(const std::shared_ptr<INavigationArgs>& args);
    BoxscoreCell* AddSummaryCell(const std::string& objectName);
};

} // namespace xb
