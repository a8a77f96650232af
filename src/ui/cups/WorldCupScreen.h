#pragma once
// The six-team cup of the pre-season: an introduction, the teams offering the
// user their bench, the accepted team's roster, each game day and the
// champion. The cup itself plays the games and is stored by its engine; this
// screen shows the page that matches its state and moves it on.

#include "ui/franchise/ITeamPickerListener.h"
#include "ui/framework/AbstractPlayerScreen.h"

#include <QUrl>
#include <memory>

class QQmlComponent;

namespace xb {

class BaseballTeam;
class BaseballWorldCup;
class GenericStringPickerPopup;
struct LineupResultArgs;
class SportsTeam;
struct Continent;
class TeamPickerPopup;
class WorldCupTeamCell;

class WorldCupScreen : public AbstractPlayerScreen, public ITeamPickerListener {
    Q_OBJECT

public:
    enum Page { INTRODUCTION = 0, OFFERS = 1, ROSTER = 2, GAME_DAY = 3, CHAMPION = 4 };
    static constexpr int CLOSE_DELAY_MS = 16;
    static constexpr int HELP_ARTICLE = 22;

    explicit WorldCupScreen(QQuickItem* root);

    void OnNavigateTo(std::shared_ptr<INavigationArgs> args, bool fromBack) override;
    std::string GetScreenNameForAnalytics() const override { return "SCREEN_WORLD_CUP"; }

    // The picker's club: its players of the accepted team's origin are listed to pick from.
    void OnTeamClick(const std::shared_ptr<SportsTeam>& team) override;

    void UpdateUi();
    void DisplayScreen(int index);
    void UpdateCurrentGameUi();
    void DisplayTeamOffers();
    void OnReadyToStartClick();
    void OnSelectTeamClick(int continentId);
    void OnLineupSetClick();
    void OnSeeLineupClick();
    void OnAddPlayerClick();
    void OnPlayerPicked(const LineupResultArgs& result);
    void OnRemovePlayerClick();
    void OnPlayNextGameClick(bool isSimulationMode);
    void OnSkipClick();
    void UpdateGameDayUi();
    void OnFinishCupForGood();
    void OnHelpClick();

    const std::shared_ptr<BaseballWorldCup>& Cup() const { return worldCup; }
    int CurrentPage() const { return currentPage; }

    QPointer<QQuickItem> Pages;
    QPointer<QQuickItem> PageHint;
    QPointer<QQuickItem> TeamSelectionContent;
    QPointer<QQuickItem> AddPlayerButton;
    QPointer<QQuickItem> HomeTeamLogo;
    QPointer<QQuickItem> HomeTeamName;
    QPointer<QQuickItem> HomeTeamRecord;
    QPointer<QQuickItem> VisitorTeamLogo;
    QPointer<QQuickItem> VisitorTeamName;
    QPointer<QQuickItem> VisitorTeamRecord;
    QPointer<QQuickItem> ChampionTeamLogo;
    QPointer<QQuickItem> ChampionTeamName;
    TeamPickerPopup* TeamPicker = nullptr;
    GenericStringPickerPopup* PlayerToRemovePicker = nullptr;
    QPointer<QQmlComponent> TeamCellTemplate;
    QUrl VictorySound;
    QUrl DefeatSound;

protected:
    // Takes the stored cup of this screen's kind, or makes one when the season
    // holds it now; false when there is none to show.
    virtual bool GetWorldCupOrCancel();
    virtual void AddTeamCell(int id, const std::vector<Continent>& listContinents);
    virtual void UpdateChampionUi();
    virtual bool IsWorldCup() const { return true; }
    // Restarts the season's countdown of this cup.
    virtual void OnCupPlayed();

    void SetHint(const std::string& key);
    // The accepted team, or null while none was accepted.
    std::shared_ptr<BaseballTeam> CoachedTeam() const;
    void AcceptTeam(int index);
    // A row of the offers whose tap accepts the team of that index; null when the layout has no template.
    WorldCupTeamCell* NewTeamCell(int id);
    void SaveCup();

    std::shared_ptr<BaseballWorldCup> worldCup;

private:
    // The accepted team's origin in the league: the home team stands for the
    // players of no foreign continent.
    int CoachedContinentFilter() const;
    void UpdateTeamUi(QQuickItem* logo, QQuickItem* name, QQuickItem* record, const BaseballTeam& team);

    bool hasAcceptedToStart = false;
    bool isSkipping = false;
    int currentPage = -1;
};

} // namespace xb
