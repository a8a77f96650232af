/*
 * Leads the player through his college cup, one page per stage, and then into the draft show.
 * Entering the screen resumes the stored cup or creates one, and UpdateUi picks the page from the
 * cup's own state, so the screen needs no progress of its own. Each action changes the cup, saves
 * it and calls UpdateUi again. Once the cup is finished, the champion page fixes the draft pick,
 * and OnFinishCupForGood writes the results to the league and the career before the show starts.
 */
#include "ui/myplayer/MyPlayerCollegeCupScreen.h"

#include "careers/MyPlayerEngine.h"
#include "franchise/ScoutingEngine.h"
#include "model/Logger.h"
#include "model/StringExtensions.h"
#include "sports/baseball/BaseballGameDay.h"
#include "sports/baseball/BaseballGameScore.h"
#include "sports/baseball/BaseballSeason.h"
#include "sports/baseball/MyPlayerCollegeCup.h"
#include "sports/baseball/WorldCupEngine.h"
#include "state/DataContainer.h"
#include "ui/cups/CupDayUi.h"
#include "ui/framework/ItemProperties.h"
#include "ui/framework/TeamUiUtils.h"
#include "ui/framework/UiTasks.h"

#include <QQuickItem>

namespace xb {

MyPlayerCollegeCupScreen::MyPlayerCollegeCupScreen(QQuickItem* root) : AbstractPlayerScreen(root) {
    BindWidget(Pages, "Pages");
    BindWidget(PageTitle, "PageTitle", WidgetKind::Text);
    BindWidget(PageHint, "PageHint", WidgetKind::Text);
    BindWidget(HomeTeamLogo, "HomeTeamLogo", WidgetKind::Image);
    BindWidget(HomeTeamName, "HomeTeamName", WidgetKind::Text);
    BindWidget(HomeTeamRecord, "HomeTeamRecord", WidgetKind::Text);
    BindWidget(VisitorTeamLogo, "VisitorTeamLogo", WidgetKind::Image);
    BindWidget(VisitorTeamName, "VisitorTeamName", WidgetKind::Text);
    BindWidget(VisitorTeamRecord, "VisitorTeamRecord", WidgetKind::Text);
    BindWidget(ChampionTeamLogo, "ChampionTeamLogo", WidgetKind::Image);
    BindWidget(ChampionTeamName, "ChampionTeamName", WidgetKind::Text);
    BindWidget(WinParticles, "WinParticles");
    BindWidget(DraftTeamLogoHalo, "DraftTeamLogoHalo");
    BindWidget(DraftTeamLogo, "DraftTeamLogo", WidgetKind::Image);
    BindWidget(DraftTeamHint, "DraftTeamHint", WidgetKind::Text);
    BindWidget(DraftPlayerHint, "DraftPlayerHint", WidgetKind::Text);
    BindWidget(DraftUniversityHint, "DraftUniversityHint", WidgetKind::Text);
    BindWidget(DraftEndButton, "DraftEndButton");
    BindWidget(SummaryHint, "SummaryHint", WidgetKind::Text);
    BindWidget(SummaryTeamLogo, "SummaryTeamLogo", WidgetKind::Image);
    BindWidget(SummaryProgressBar, "SummaryProgressBar");
    // Looked up as a plain object and not bound as a widget: its member is a QObject, not a visual
    // item.
    DraftTeamLogoTween = FindObject("DraftTeamLogoTween");
    if (root) {
        VictorySound = root->property("victorySound").toUrl();
        DefeatSound = root->property("defeatSound").toUrl();
        DraftRoundWaitingTimeMs = root->property("draftRoundWaitingTimeMs").toInt();
    }
    ConnectClick("ReadyToStartButton", [this] { OnReadyToStartClick(); });
    ConnectClick("PlayNextGameButton", [this] { OnPlayNextGameClick(false); });
    ConnectClick("FinishCupButton", [this] { OnFinishCupForGood(); });
    ConnectClick("DraftEndButton", [this] { OnEndDraftClick(); });
}

void MyPlayerCollegeCupScreen::OnNavigateTo(std::shared_ptr<INavigationArgs> args, bool fromBack) {
    AbstractPlayerScreen::OnNavigateTo(args, fromBack);
    // Coming back keeps the cup and player already taken. A first entry that throws is logged and
    // handled like a career without a cup: the screen closes.
    if (!fromBack) {
        bool hasCup = false;
        try {
            hasCup = season && coachTeam && GetCollegeCupOrCancel();
        } catch (const std::exception& e) {
            Logger::LogException(e);
        }
        if (!hasCup) {
            CloseSoon();
            return;
        }
    }
    // The cup may still be null when coming back, and UpdateUi dereferences it without a check.
    if (worldCup) UpdateUi();
}

bool MyPlayerCollegeCupScreen::GetCollegeCupOrCancel() {
    auto& careers = MyPlayerEngine::GetInstance();
    franchisePlayer = careers.GetPlayer();
    selectedPlayer = franchisePlayer
                         ? std::dynamic_pointer_cast<BaseballPlayer>(coachTeam->getPlayerById(franchisePlayer->PlayerId))
                         : nullptr;
    if (!franchisePlayer || !selectedPlayer) {
        Logger::Log("The college cup finds no franchise player in the user's team");
        return false;
    }
    auto& store = WorldCupEngine::GetInstance();
    worldCup = store.GetCurrentWorldCup<MyPlayerCollegeCup>();
    // A stored cup is taken before the intro flag is looked at, so a cup in progress resumes; the
    // flag only stops a new one from being made.
    if (worldCup) return true;
    if (franchisePlayer->HasPlayedCollegeIntro) return false;
    const auto league = std::dynamic_pointer_cast<BaseballSeason>(season);
    // Checked before the cup is created, so a season of another type leaves nothing to clean up.
    if (!league) return false;
    // Remembered because generating the teams may give the player a university; the league is then
    // saved only if it did.
    const int universityBefore = selectedPlayer->UniversityId;
    worldCup = store.CreateWorldCup<MyPlayerCollegeCup>();
    try {
        worldCup->GenerateTeams(*league, ScoutingEngine::GetInstance().Metadata());
    } catch (...) {
        // No half-made cup stays in the slot.
        store.DeleteWorldCup();
        // The member is cleared along with the store so that no button acts on the dropped cup.
        // The exception goes on to OnNavigateTo, which logs it and closes the screen.
        worldCup.reset();
        throw;
    }
    // Stored as soon as it is generated, so leaving before the start brings back the same teams.
    SaveCup();
    // A university drawn for the player belongs to his league record too.
    if (selectedPlayer->UniversityId != universityBefore) SaveSeason(false);
    return true;
}

void MyPlayerCollegeCupScreen::CloseSoon() {
    UiTasks::Delay(this, CLOSE_DELAY_MS, [this] { Finish(true); });
}

bool MyPlayerCollegeCupScreen::IsOpen() const {
    return Root() && Root()->parentItem();
}

void MyPlayerCollegeCupScreen::SaveCup() {
    WorldCupEngine::GetInstance().SaveWorldCup();
}

// Needs a cup. The start flag is tested before the step, so an unstarted cup shows the start page
// whatever its step; the unfinished steps share the game page and differ only in their hint.
void MyPlayerCollegeCupScreen::UpdateUi() {
    if (!worldCup->HasStarted) {
        SetText(PageHint, StringExtensions::FromHtml(GetString("my_player_college_cup_start_hint", selectedPlayer->Name)));
        DisplayScreen(START);
        return;
    }
    switch (worldCup->CurrentStep) {
    case WorldCup::CHAMPIONSHIP:
        SetText(PageHint, GetString("my_player_college_cup_championship_hint"));
        break;
    case WorldCup::FIRST_ROUND:
        SetText(PageHint, GetString("my_player_college_cup_playoffs_first_hint"));
        break;
    case WorldCup::FINALE:
        SetText(PageHint, GetString("my_player_college_cup_final_hint"));
        break;
    case WorldCup::FINISHED:
        DisplayScreen(CHAMPION);
        UpdateChampionUi();
        return;
    }
    DisplayScreen(GAME_DAY);
    UpdateGameDayUi();
}

void MyPlayerCollegeCupScreen::DisplayScreen(int index) {
    // The page being left is handed over too, so currentPage may change only after this call. It
    // is -1 until the first page is shown.
    CupDayUi::ShowPage(Pages, index, currentPage);
    currentPage = index;
}

void MyPlayerCollegeCupScreen::OnReadyToStartClick() {
    // A second tap finds the cup started and does not start it again.
    if (!worldCup || worldCup->HasStarted) return;
    worldCup->StartCup(DataContainer::Instance().GetPersonaEngine().get());
    SaveCup();
    UpdateUi();
}

void MyPlayerCollegeCupScreen::UpdateGameDayUi() {
    const auto day = std::dynamic_pointer_cast<BaseballGameDay>(worldCup->GetCurrentGameDay());
    const auto team = worldCup->GetCoachTeam();
    // Null when the day or the team is missing, or when the team has no game that day.
    const auto game = day && team ? day->getGameScoreByTeamId(team->Id) : nullptr;
    // Playing on leads back here through UpdateUi, so days without a game for the team pass in a
    // chain until it plays again or the cup is finished. Nothing may follow the call, as the page
    // may have changed by then.
    if (!game) {
        // Knocked out in the first round: the final plays itself.
        OnPlayNextGameClick(false);
        return;
    }
    if (const auto home = worldCup->GetBaseballTeamById(game->homeTeamId))
        UpdateTeamUi(HomeTeamLogo, HomeTeamName, HomeTeamRecord, *home);
    if (const auto visitor = worldCup->GetBaseballTeamById(game->visitorTeamId))
        UpdateTeamUi(VisitorTeamLogo, VisitorTeamName, VisitorTeamRecord, *visitor);
}

void MyPlayerCollegeCupScreen::UpdateTeamUi(QQuickItem* logo, QQuickItem* name, QQuickItem* record,
                                            const BaseballTeam& team) {
    CupDayUi::ShowTeam(*worldCup, team, team.Name, TeamUiUtils::GetTeamColor(team.Color), logo, name, record);
}

void MyPlayerCollegeCupScreen::OnPlayNextGameClick(bool isSimulationMode) {
    if (!worldCup || !worldCup->HasStarted || worldCup->CurrentStep == WorldCup::FINISHED || !season) return;
    CupDayUi::PlayDay(*this, *worldCup, *season, worldCup->GetCoachTeam().get(), true, VictorySound, DefeatSound);
    // A simulated day is neither saved nor shown; both are left to the caller.
    if (isSimulationMode) return;
    SaveCup();
    UpdateUi();
}

void MyPlayerCollegeCupScreen::UpdateChampionUi() {
    // The champion page has no record label, hence the null.
    if (const auto champion = worldCup->GetBaseballTeamById(worldCup->ChampionTeamId))
        UpdateTeamUi(ChampionTeamLogo, ChampionTeamName, nullptr, *champion);
    const bool isChampion = worldCup->IsPlayerTeamChampion();
    SetText(PageHint, GetString(isChampion ? "my_player_college_cup_win" : "my_player_college_cup_loss"));
    SetVisible(WinParticles, isChampion);
    // Set in memory only and stored by OnFinishCupForGood. Until then the stored cup brings the
    // champion page back, which sets it again.
    if (isChampion) franchisePlayer->HasWonCollegeCup = true;
    // A cup stored before it kept its pick draws it now, once.
    if (worldCup->DraftPick == MyPlayerCollegeCup::NO_DRAFT_PICK) {
        worldCup->DraftPick =
            MyPlayerCollegeCup::DrawDraftPick(isChampion, static_cast<int>(season->GetListTeams().size()));
        SaveCup();
    }
    draftPick = worldCup->DraftPick;
}

void MyPlayerCollegeCupScreen::OnFinishCupForGood() {
    if (!worldCup || worldCup->CurrentStep != WorldCup::FINISHED || !season) return;
    // The league, the player and the cup's end reach the slot in one commit:
    // the stored cup is finished once, never lost before the league is saved.
    selectedPlayer->DraftRound = 1;
    // Filled by UpdateChampionUi, so the champion page must have been shown first; before that the
    // member still holds its initial 1.
    selectedPlayer->DraftPick = draftPick;
    season->OnWorldCupPlayed();
    // With the stored cup deleted below, this flag is what keeps GetCollegeCupOrCancel from making
    // another.
    franchisePlayer->HasPlayedCollegeIntro = true;
    SaveSeasonWith([] {
        MyPlayerEngine::GetInstance().SaveFranchisePlayer();
        WorldCupEngine::GetInstance().DeleteWorldCup();
    });
    // Starts after the save, so leaving during the show loses none of the results. The member
    // still holds the cup object although the store has let it go.
    StartDraftShow();
}

} // namespace xb
