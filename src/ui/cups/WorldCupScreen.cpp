/*
 * Takes the user through a cup: introduction, team offers, roster, game days and champion. The cup
 * itself holds nearly all the progress, so handlers change it, save it through WorldCupEngine and
 * call UpdateUi, which picks the page from the cup's state. Opening the screen loads or creates
 * the cup first, and the screen closes itself when there is none. A subclass can swap the cup, the
 * offer cells, the champion texts and the season's record by overriding the virtual steps, while
 * IsWorldCup selects the wording that stays here.
 */
#include "ui/cups/WorldCupScreen.h"

#include "sports/baseball/BaseballGameDay.h"
#include "sports/baseball/BaseballGameScore.h"
#include "sports/baseball/BaseballPitcher.h"
#include "sports/baseball/BaseballSeason.h"
#include "sports/baseball/BaseballTeam.h"
#include "sports/baseball/BaseballWorldCup.h"
#include "sports/baseball/WorldCupEngine.h"
#include "franchise/ChallengesEngine.h"
#include "franchise/ScoutingEngine.h"
#include "model/Continent.h"
#include "model/Logger.h"
#include "state/DataContainer.h"
#include "store/RecordCodec.h"
#include "ui/cups/WorldCupTeamCell.h"
#include "ui/franchise/TeamPickerPopup.h"
#include "ui/cups/CupDayUi.h"
#include "ui/framework/ClickRelay.h"
#include "ui/framework/FxManager.h"
#include "ui/framework/GenericStringPickerPopup.h"
#include "ui/framework/ItemProperties.h"
#include "ui/framework/NavigationArgs.h"
#include "ui/framework/ObjectTreeUtils.h"
#include "ui/framework/UiTasks.h"

#include <QQmlComponent>
#include <QQuickItem>
#include <algorithm>

namespace xb {
namespace {

// A cup team keeps at least this many of each kind; the removal picker refuses the rest.
constexpr std::size_t MIN_BATTERS_TO_REMOVE = 10;
constexpr std::size_t MIN_STARTERS_TO_REMOVE = 5;
constexpr std::size_t MIN_RELIEVERS_TO_REMOVE = 3;

// A league player's copy for the cup: the league keeps its own.
std::shared_ptr<BaseballPlayer> CopyForCup(const BaseballPlayer& player) {
    // The copy is made through the concrete type, so a batter is copied as a batter and a pitcher
    // as a pitcher. Any other player gives null, which OnPlayerPicked skips.
    if (const auto* batter = dynamic_cast<const BaseballBatter*>(&player)) return RecordCodec::Copy(*batter);
    if (const auto* pitcher = dynamic_cast<const BaseballPitcher*>(&player)) return RecordCodec::Copy(*pitcher);
    return nullptr;
}

// The minimum is compared with the size before the removal: with ten batters one may go and nine
// stay, with nine the removal is refused. In the same way five starters may become four and three
// relievers two.
bool CanRemove(const BaseballTeam& team, const BaseballPlayer& player) {
    if (dynamic_cast<const BaseballBatter*>(&player)) return team.listBatters.size() >= MIN_BATTERS_TO_REMOVE;
    const auto* pitcher = dynamic_cast<const BaseballPitcher*>(&player);
    // A player who is neither batter nor pitcher counts towards no minimum.
    if (!pitcher) return true;
    // As the team splits rotation and bullpen: a starter moved to the bullpen is a reliever.
    if (pitcher->IsTrueStarter()) return team.ListStarters().size() >= MIN_STARTERS_TO_REMOVE;
    return team.ListRelievers().size() >= MIN_RELIEVERS_TO_REMOVE;
}

} // namespace

// The two pickers are made only when the layout has their items. Otherwise they stay null, and the
// add and remove handlers do nothing.
WorldCupScreen::WorldCupScreen(QQuickItem* root) : AbstractPlayerScreen(root) {
    BindWidget(Pages, "Pages");
    BindWidget(PageHint, "PageHint", WidgetKind::Text);
    BindWidget(TeamSelectionContent, "TeamSelectionContent");
    BindWidget(AddPlayerButton, "AddPlayerButton");
    BindWidget(HomeTeamLogo, "HomeTeamLogo", WidgetKind::Image);
    BindWidget(HomeTeamName, "HomeTeamName", WidgetKind::Text);
    BindWidget(HomeTeamRecord, "HomeTeamRecord", WidgetKind::Text);
    BindWidget(VisitorTeamLogo, "VisitorTeamLogo", WidgetKind::Image);
    BindWidget(VisitorTeamName, "VisitorTeamName", WidgetKind::Text);
    BindWidget(VisitorTeamRecord, "VisitorTeamRecord", WidgetKind::Text);
    BindWidget(ChampionTeamLogo, "ChampionTeamLogo", WidgetKind::Image);
    BindWidget(ChampionTeamName, "ChampionTeamName", WidgetKind::Text);
    if (auto* popup = qobject_cast<QQuickItem*>(FindObject("TeamPickerPopup")))
        TeamPicker = new TeamPickerPopup(popup, popup);
    if (auto* popup = qobject_cast<QQuickItem*>(FindObject("PlayerToRemovePicker")))
        PlayerToRemovePicker = new GenericStringPickerPopup(popup, popup);
    if (root) {
        TeamCellTemplate = root->property("teamCellTemplate").value<QQmlComponent*>();
        VictorySound = root->property("victorySound").toUrl();
        DefeatSound = root->property("defeatSound").toUrl();
    }
    ConnectClick("ReadyToStartButton", [this] { OnReadyToStartClick(); });
    ConnectClick("SkipButton", [this] { OnSkipClick(); });
    // The introduction and the offers each have a skip button with the same effect, so a cup can
    // be skipped before any team is accepted.
    ConnectClick("SkipOffersButton", [this] { OnSkipClick(); });
    ConnectClick("SeeLineupButton", [this] { OnSeeLineupClick(); });
    ConnectClick("AddPlayerButton", [this] { OnAddPlayerClick(); });
    ConnectClick("RemovePlayerButton", [this] { OnRemovePlayerClick(); });
    ConnectClick("LineupSetButton", [this] { OnLineupSetClick(); });
    ConnectClick("PlayNextGameButton", [this] { OnPlayNextGameClick(false); });
    ConnectClick("FinishCupButton", [this] { OnFinishCupForGood(); });
    ConnectClick("HelpButton", [this] { OnHelpClick(); });
}

void WorldCupScreen::OnNavigateTo(std::shared_ptr<INavigationArgs> args, bool fromBack) {
    AbstractPlayerScreen::OnNavigateTo(args, fromBack);
    // Only a fresh opening fetches the cup. Coming back from the lineup or the score screen keeps
    // the one in worldCup and only refreshes the page.
    if (!fromBack) {
        bool hasCup = false;
        try {
            // Season and club are tested first, so GetWorldCupOrCancel runs only with both
            // present. An exception leaves hasCup false and closes the screen as if no cup were
            // available.
            hasCup = season && coachTeam && GetWorldCupOrCancel();
        } catch (const std::exception& e) {
            Logger::LogException(e);
        }
        if (!hasCup) {
            UiTasks::Delay(this, CLOSE_DELAY_MS, [this] { Finish(true); });
            return;
        }
        if (FxManager::Instance()) FxManager::Instance()->PlayMusic(FxManager::WORLD_CUP, false);
        // League players can be added only to a world cup team, so the button is hidden for the
        // alumni cup.
        SetVisible(AddPlayerButton, IsWorldCup());
        UpdateUi();
        return;
    }
    if (!worldCup) return;
    // The player picker answers through the navigation arguments. Coming back from another screen
    // gives a null cast here and only redraws.
    if (const auto picked = std::dynamic_pointer_cast<LineupResultArgs>(args)) OnPlayerPicked(*picked);
    UpdateUi();
}

bool WorldCupScreen::GetWorldCupOrCancel() {
    auto& engine = WorldCupEngine::GetInstance();
    // The alumni cup is a kind of world cup: a stored one is not this screen's.
    if (const auto stored = engine.GetCurrentWorldCup<BaseballWorldCup>(); stored && stored->IsWorldCup()) {
        worldCup = stored;
        return true;
    }
    const auto current = std::dynamic_pointer_cast<BaseballSeason>(season);
    // A stored cup is resumed without this test; availability matters only when a new one is to be
    // created.
    if (!current || !current->IsWorldCupAvailable()) return false;
    worldCup = engine.CreateWorldCup<BaseballWorldCup>();
    worldCup->GenerateTeams(*current, ScoutingEngine::GetInstance().Metadata());
    // The new cup is saved at once, so its generated teams are the ones found when the screen is
    // opened again.
    SaveCup();
    return true;
}

void WorldCupScreen::SaveCup() {
    WorldCupEngine::GetInstance().SaveWorldCup();
}

void WorldCupScreen::SetHint(const std::string& key) {
    SetText(PageHint, GetString(key));
}

std::shared_ptr<BaseballTeam> WorldCupScreen::CoachedTeam() const {
    return worldCup ? std::dynamic_pointer_cast<BaseballTeam>(worldCup->GetCoachTeam()) : nullptr;
}

// Chooses the page from the cup, and the order of the tests matters: a running or finished cup
// still has its coached team, so the roster test must come after both. A cup skipped from the
// offers has no coached team and still reaches the game or champion page.
void WorldCupScreen::UpdateUi() {
    if (!worldCup) return;
    if (worldCup->HasStarted && worldCup->CurrentStep != WorldCup::FINISHED) {
        UpdateCurrentGameUi();
    } else if (worldCup->CurrentStep == WorldCup::FINISHED) {
        DisplayScreen(CHAMPION);
        UpdateChampionUi();
    } else if (worldCup->CoachedContinentIdByPlayer != -1) {
        SetHint("world_cup_pick_lineup_hint");
        DisplayScreen(ROSTER);
    } else if (hasAcceptedToStart) {
        SetHint("world_cup_pick_team_hint");
        DisplayScreen(OFFERS);
        DisplayTeamOffers();
    } else {
        SetHint(IsWorldCup() ? "world_cup_start_hint" : "alumni_cup_start_hint");
        DisplayScreen(INTRODUCTION);
    }
}

void WorldCupScreen::DisplayScreen(int index) {
    // ShowPage compares the new page with the one shown before, so currentPage changes only after
    // the call.
    CupDayUi::ShowPage(Pages, index, currentPage);
    currentPage = index;
}

void WorldCupScreen::OnReadyToStartClick() {
    hasAcceptedToStart = true;
    UpdateUi();
}

void WorldCupScreen::DisplayTeamOffers() {
    if (!TeamSelectionContent || !coachTeam || !season) return;
    // UpdateUi can come here repeatedly, so the old cells go first; otherwise the offers would be
    // listed twice.
    ObjectTreeUtils::DeleteChildItems(TeamSelectionContent);
    const auto continents = ScoutingEngine::GetInstance().Metadata().GetListContinentsForWorldCup();
    // Each index is a position in the cup's team list, and it is also what AcceptTeam receives
    // when the cell is clicked.
    for (const int index : worldCup->GetListInterestedTeamsForCoach(*season, *coachTeam))
        AddTeamCell(index, continents);
}

void WorldCupScreen::AddTeamCell(int id, const std::vector<Continent>& listContinents) {
    const auto teams = worldCup->GetListTeams();
    // The same id indexes the teams and the continents: id 2 pairs the third team with the third
    // continent. It must lie within both lists, or the offer is skipped.
    if (id < 0 || id >= static_cast<int>(teams.size()) || id >= static_cast<int>(listContinents.size())) return;
    if (WorldCupTeamCell* cell = NewTeamCell(id))
        cell->SetTeam(*teams[static_cast<std::size_t>(id)], listContinents[static_cast<std::size_t>(id)]);
}

WorldCupTeamCell* WorldCupScreen::NewTeamCell(int id) {
    QQuickItem* row = InstantiateTemplate(TeamCellTemplate, TeamSelectionContent, true);
    if (!row) return nullptr;
    row->setObjectName(QStringLiteral("WorldCupTeamCell_%1").arg(id));
    auto* cell = new WorldCupTeamCell(row, row);
    // The click carries the id by value, so each cell accepts its own team however many cells are
    // made after it.
    ClickRelay::Connect(cell->CellButton, [this, id] { AcceptTeam(id); }, row);
    return cell;
}

void WorldCupScreen::OnSelectTeamClick(int continentId) {
    AcceptTeam(continentId);
}

void WorldCupScreen::AcceptTeam(int index) {
    // The team can be chosen only before the cup starts; a late click on an offer changes nothing.
    if (!worldCup || worldCup->HasStarted) return;
    worldCup->AcceptToCoachTeam(index);
    SaveCup();
    UpdateUi();
}

void WorldCupScreen::OnSeeLineupClick() {
    const auto ids = worldCup ? worldCup->GetListTeamIds() : std::vector<std::string>{};
    const int index = worldCup ? worldCup->CoachedContinentIdByPlayer : -1;
    // The index is -1 without a cup or an accepted team, and the lineup is then not opened.
    if (index < 0 || index >= static_cast<int>(ids.size())) return;
    auto args = std::make_shared<LineupArgs>();
    args->WorldCupTeamId = ids[static_cast<std::size_t>(index)];
    NavigateToScreen("Lineup/Lineup", args);
}

// The continent id that league players are matched against. The United States become -1, the value
// OnAddPlayerClick then looks for in ContinentId. Since -1 also stands for no team, that handler
// checks CoachedTeam first.
int WorldCupScreen::CoachedContinentFilter() const {
    const int continent = worldCup ? worldCup->CoachedContinentIdByPlayer : -1;
    return continent == WorldCup::US_CONTINENT_ID ? -1 : continent;
}

void WorldCupScreen::OnAddPlayerClick() {
    if (!TeamPicker || !CoachedTeam() || !coachTeam) return;
    const auto current = std::dynamic_pointer_cast<BaseballSeason>(season);
    if (!current) return;
    const int continent = CoachedContinentFilter();
    std::vector<std::shared_ptr<BaseballTeam>> teams;
    for (const auto& team : current->ListTeams) {
        // The user's own league club is not offered as a source of players.
        if (team->Id == coachTeam->Id) continue;
        const auto players = team->GetListAllPlayers();
        // A club is listed when at least one of its players matches the continent, so the picker
        // offers no club whose filtered lineup would be empty.
        if (std::any_of(players.begin(), players.end(),
                        [continent](const auto& player) { return player->ContinentId == continent; }))
            teams.push_back(team);
    }
    TeamPicker->SetTeams(this, teams, false);
    TeamPicker->Show();
}

// Second step of adding a player: the lineup opens as a picker for the chosen club, with the same
// continent filter. The choice comes back to OnNavigateTo as LineupResultArgs.
void WorldCupScreen::OnTeamClick(const std::shared_ptr<SportsTeam>& team) {
    if (!team) return;
    auto args = std::make_shared<LineupArgs>();
    args->IsPlayerPicker = true;
    args->TeamId = team->Id;
    args->ContinentToFilterId = CoachedContinentFilter();
    NavigateToScreen("Lineup/LineupScreen", args);
}

void WorldCupScreen::OnPlayerPicked(const LineupResultArgs& result) {
    const auto team = CoachedTeam();
    const auto current = std::dynamic_pointer_cast<BaseballSeason>(season);
    // A player whose id is already in the cup team is ignored, so picking him twice does not add
    // him twice.
    if (!team || !current || team->getPlayerById(result.PlayerId)) return;
    const auto leagueTeam = current->GetBaseballTeamById(result.TeamId);
    const auto player = leagueTeam ? std::dynamic_pointer_cast<BaseballPlayer>(leagueTeam->getPlayerById(result.PlayerId))
                                   : nullptr;
    if (!player) return;
    // A failed copy or signing is logged and the team page is still refreshed by OnNavigateTo.
    try {
        if (const auto copy = CopyForCup(*player))
            team->AddNewPlayer(copy, dynamic_cast<const BaseballPitcher*>(copy.get()) != nullptr);
    } catch (const std::exception& e) {
        Logger::LogException(e);
    }
}

void WorldCupScreen::OnRemovePlayerClick() {
    const auto team = CoachedTeam();
    if (!team || !PlayerToRemovePicker) return;
    std::vector<std::shared_ptr<BaseballPlayer>> players;
    std::vector<std::string> names;
    for (const auto& player : team->GetListAllPlayers())
        if (auto baseball = std::dynamic_pointer_cast<BaseballPlayer>(player)) {
            // Names and players are filled together, so the position picked in one list is the
            // position in the other. A player of another type is left out of both.
            names.push_back(baseball->Name + " (" + baseball->GetPositionLetter() + ")");
            players.push_back(std::move(baseball));
        }
    QPointer<WorldCupScreen> self(this);
    PlayerToRemovePicker->Show(GetString("world_cup_pick_lineup_remove"), names, -1)
        .then(this, [self, team, players](int picked) {
            // A negative index means nothing was picked. The range test comes before any use of
            // the list.
            if (!self || picked < 0 || picked >= static_cast<int>(players.size())) return;
            const auto& player = players[static_cast<std::size_t>(picked)];
            if (!CanRemove(*team, *player)) return;
            // The captured list still owns the player after he leaves the team, so his name can be
            // read for the toast below.
            team->RemovePlayerById(player->Id);
            self->Toast(self->GetString("world_cup_pick_lineup_remove_success", player->Name));
            self->SaveCup();
        });
}

void WorldCupScreen::OnLineupSetClick() {
    // A cup starts once; a second click finds HasStarted set and must not start it over.
    if (!worldCup || worldCup->HasStarted) return;
    worldCup->StartCup(DataContainer::Instance().GetPersonaEngine().get());
    SaveCup();
    UpdateUi();
}

// UpdateUi calls this only for a started, unfinished cup, so the last branch is the final.
void WorldCupScreen::UpdateCurrentGameUi() {
    if (worldCup->CurrentStep == WorldCup::CHAMPIONSHIP)
        SetHint("world_cup_games_championship_hint");
    else if (worldCup->CurrentStep == WorldCup::FIRST_ROUND)
        SetHint("world_cup_games_playoffs_first_hint");
    else
        SetHint(IsWorldCup() ? "world_cup_games_finale_hint" : "alumni_cup_games_finale_hint");
    DisplayScreen(GAME_DAY);
    UpdateGameDayUi();
}

// Shows the next game of the user's team. When he has none that day, the day is played and
// UpdateUi leads back here, until a day with his game comes up or the cup is finished. If his team
// is out before the final, the final is played this way and the champion page follows.
void WorldCupScreen::UpdateGameDayUi() {
    const auto day = std::dynamic_pointer_cast<BaseballGameDay>(worldCup->GetCurrentGameDay());
    const auto team = CoachedTeam();
    const auto game = day && team ? day->getGameScoreByTeamId(team->Id) : nullptr;
    if (!game) {
        // A day without the user's team passes by itself.
        OnPlayNextGameClick(false);
        // The call above has already redrawn the page for a later day, so the teams of this one
        // must not be drawn over it.
        return;
    }
    if (const auto home = worldCup->GetBaseballTeamById(game->homeTeamId))
        UpdateTeamUi(HomeTeamLogo, HomeTeamName, HomeTeamRecord, *home);
    if (const auto visitor = worldCup->GetBaseballTeamById(game->visitorTeamId))
        UpdateTeamUi(VisitorTeamLogo, VisitorTeamName, VisitorTeamRecord, *visitor);
}

void WorldCupScreen::UpdateTeamUi(QQuickItem* logo, QQuickItem* name, QQuickItem* record, const BaseballTeam& team) {
    // An alumni team is its university: the name stands as its city.
    CupDayUi::ShowTeam(*worldCup, team, IsWorldCup() ? team.teamCompleteName() : team.City, QColor(), logo, name,
                       record);
}

// Plays one day. In simulation mode no score opens and nothing is saved or redrawn, because
// OnSkipClick does both once after its loop.
void WorldCupScreen::OnPlayNextGameClick(bool isSimulationMode) {
    if (!worldCup || !worldCup->HasStarted || worldCup->CurrentStep == WorldCup::FINISHED || !season) return;
    // The pointer from CoachedTeam stays valid for the whole call, as the temporary owner lives
    // until the statement ends. It may be null when no team was accepted, which PlayDay allows.
    CupDayUi::PlayDay(*this, *worldCup, *season, CoachedTeam().get(), !isSimulationMode, VictorySound, DefeatSound);
    if (isSimulationMode) return;
    SaveCup();
    UpdateUi();
}

void WorldCupScreen::OnSkipClick() {
    // Skipping is possible only before the cup starts, and the flag keeps a second click from
    // entering again.
    if (isSkipping || !worldCup || worldCup->HasStarted) return;
    isSkipping = true;
    worldCup->StartCup(DataContainer::Instance().GetPersonaEngine().get());
    // Five round-robin days, the first round and the final.
    for (int round = 0; round < 16 && worldCup->CurrentStep != WorldCup::FINISHED; ++round)
        OnPlayNextGameClick(true);
    SaveCup();
    UpdateUi();
}

// Also runs as the first half of the alumni version, so the win event and the starter challenge
// are kept behind IsWorldCup.
void WorldCupScreen::UpdateChampionUi() {
    const auto champion = worldCup->GetBaseballTeamById(worldCup->ChampionTeamId);
    // The champion page has no record widget, hence the null.
    if (champion) UpdateTeamUi(ChampionTeamLogo, ChampionTeamName, nullptr, *champion);
    const auto team = CoachedTeam();
    if (team && champion && team->Id == champion->Id) {
        SetHint("world_cup_result_champion_coach");
        if (IsWorldCup()) {
            SendEvent("EVENT_WORLD_CUP_WIN");
            ChallengesEngine::GetInstance().AccomplishStarterChallenge(ChallengesEngine::STARTER_WORLD_CUP_WIN);
        }
    } else {
        SetHint("world_cup_result_champion_not_coach");
    }
}

void WorldCupScreen::OnCupPlayed() {
    season->OnWorldCupPlayed();
}

void WorldCupScreen::OnFinishCupForGood() {
    // Only a finished cup can be closed for good, so a click at any other step deletes nothing.
    if (!worldCup || worldCup->CurrentStep != WorldCup::FINISHED || !season) return;
    WorldCupEngine::GetInstance().DeleteWorldCup();
    // The season notes the cup as played before SaveSeason, otherwise the note would be missing
    // from the save. The call is virtual, so each kind of cup marks its own.
    OnCupPlayed();
    SaveSeason(false);
    Finish(true);
}

void WorldCupScreen::OnHelpClick() {
    GoToHelpPage(HELP_ARTICLE);
}

} // namespace xb
