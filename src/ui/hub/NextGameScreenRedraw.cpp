// The hub's redraw from the state of the season, the season phases it shows,
// the loading overlay and the hand-over to the end-of-season screen.
#include "careers/MyFranchisePlayer.h"
#include "careers/MyPlayerEngine.h"
#include "careers/ProdigyCharacter.h"
#include "careers/ProdigyEngine.h"
#include "franchise/ScoutingEngine.h"
#include "model/Logger.h"
#include "sports/baseball/BaseballDataContainer.h"
#include "sports/baseball/BaseballGameScore.h"
#include "sports/baseball/BaseballSeason.h"
#include "sports/baseball/BaseballTeamBuilder.h"
#include "sports/baseball/PlayerNames.h"
#include "sports/baseball/SeasonHubRules.h"
#include "stadium/ExpeditionEngine.h"
#include "stadium/IStadiumEngine.h"
#include "stadium/Stadium.h"
#include "state/ControllerEngines.h"
#include "state/DataContainer.h"
#include "state/SportRegistry.h"
#include "state/VornEngine.h"
#include "store/SettledTasks.h"
#include "ui/framework/ColorUtils.h"
#include "ui/framework/FxManager.h"
#include "ui/framework/ItemProperties.h"
#include "ui/framework/ScreenManager.h"
#include "ui/framework/UiTasks.h"
#include "ui/hub/HubTexts.h"
#include "ui/hub/NextGameCardDetails.h"
#include "ui/hub/NextGameScreen.h"
#include "ui/hub/NextStepsCard.h"
#include "ui/hub/OffseasonCard.h"
#include "ui/myplayer/MyPlayerPitcherTrainingDialog.h"
#include "ui/season/FeedCardView.h"
#include "ui/season/RandomEventPopup.h"

#include <QPropertyAnimation>
#include <algorithm>

namespace xb {
namespace {

// Used for both directions of the loading overlay's fade.
constexpr int FADE_MS = 250;
// The prodigy's shortcut waits for a game half a day overdue.
constexpr std::int64_t PRODIGY_OVERDUE_MS = 12 * ProdigyEngine::HOUR_MS;

} // namespace

// More than a redraw: depending on the season it also starts days, plays out the playoffs, repairs
// a damaged calendar or leaves for the end-of-season screen. Code that ends a piece of work must
// therefore clear isBusy_ before calling it.
void NextGameScreen::UpdateUi() {
    const auto current = Season();
    if (!current || !coachTeam) return;
    // A franchise-player career begins with the making of its player.
    // The hub's first entry may still be under way: the creation opens once it is on top.
    if (IsInMyPlayerMode() && !MyPlayerEngine::GetInstance().GetPlayer()) {
        // A zero delay runs on a later turn of the event loop. Both conditions are tested again
        // there, since a dialog or another screen may have come up. Until the player exists, the
        // hub draws nothing further.
        UiTasks::Delay(this, 0, [this] {
            if (CanStartDay() && !MyPlayerEngine::GetInstance().GetPlayer())
                NavigateToScreen("MyPlayer/MyFranchisePlayerCreate");
        });
        return;
    }
    try {
        // False only before the first finished day of the very first season.
        const bool showCounters = current->CurrentDay > 0 || !isItFirstSeasonEver;
        SetVisible(LeaderboardsButton, showCounters && !IsInMyPlayerMode() && CanPostOnLeaderboards(current.get()));
        SetVisible(TrainingPointsButton, showCounters);
        // Hidden by default; DrawShortcuts shows it again when there is a game to draw, so it
        // stays hidden on days without one and between seasons.
        SetVisible(StadiumButton, false);
        // Between two seasons there is no next opponent to compare with.
        SetVisible(MatchupButton, !current->IsOffseason);
        SetText(NextGameTitle, QString::fromStdString(
                                   GetString(SeasonHubRules::NextGameTitleKey(*current, HasGameInProgress()))));
        if (PlayButton) PlayButton->setProperty("color", ColorUtils::ParseColor(coachTeam->Color));
        nextStepsCard->UpdateUi(*current, *coachTeam);
        if (IsInMyPlayerMode()) UpdateMyFranchisePlayerUi();

        const auto today = current->CurrentGameDay();
        // Without a current day the season is between two seasons, complete, in the playoffs or
        // damaged. In the playoffs nothing but the header is updated.
        if (!today || current->IsOffseason) {
            if (current->IsOffseason) {
                Logger::Log("Offseason");
                UpdateOffseasonUi();
            } else if (current->IsSeasonComplete()) {
                LaunchEndSeasonScreen();
                return;
            } else if (!current->IsInPlayoffs() && !IsBusy() && !hasFailedDay_) {
                // A season without a current day outside the playoffs is
                // damaged: one day finished without saving repairs it, once.
                Logger::Log("You shouldn't be here!");
                // Marks the hub busy without an overlay, which keeps other days from starting
                // while the repair runs.
                isBusy_ = true;
                RunDay(false, [this](bool finished) {
                    isBusy_ = false;
                    // After a failure the flag closes this branch, so the UpdateUi below does not
                    // begin the repair again.
                    hasFailedDay_ = !finished;
                    Logger::Log("Trying to fix buggy save");
                    SendEvent("EVENT_DEBUG_GAMEDAY_FIX");
                    UpdateUi();
                });
            }
            UpdateHeaderActionsUi();
            return;
        }

        // Null when the user's team does not play today, which leads to the simulation further
        // down.
        const auto game = SeasonHubRules::TodaysGame(*current, coachTeam->Id);
        if (game)
            DrawNextGame(*current, *game);
        else if (hasFailedDay_)
            SetText(PlayButtonText, QString::fromStdString(GetString("next_game_retry_day")));
        SetVisible(NextGameCard, true);
        // Drawn before the branch that simulates, as FinishCurrentGameDay hides the row again when
        // it starts.
        DrawAutoDays(*current);

        if (!game && !current->IsSeasonComplete() && CanStartDay()) {
            // Days without a game play themselves. FinishCurrentGameDay ends in UpdateUi, so with
            // no game on two days running this is reached twice, and the chain stops at the next
            // game, an open dialog, a failure or the season's end.
            Logger::Log("No game to day. Let's simulate!");
            // An eliminated team has no game left to wait for, so the remaining playoffs go
            // through in one go with a single save. Otherwise the day is played and saved like any
            // other.
            if (SeasonHubRules::IsEliminated(*current, coachTeam->Id))
                PlayOutPlayoffs();
            else
                FinishCurrentGameDay(true);
            // The work just started calls UpdateUi when it ends, so the rest of the drawing can
            // wait until then.
            return;
        }
        // A completed season can still have a current day, so the check made above for a season
        // without one is not enough.
        if (current->IsSeasonComplete()) {
            LaunchEndSeasonScreen();
            return;
        }
        SetVisible(PersonaCard, true);
        feedCard->UpdateUi(*coachTeam);
        UpdateHeaderActionsUi();
    } catch (const std::exception& e) {
        Logger::LogException(e);
    }
}

// Copies the franchise player's five ratings onto his roster entry at each redraw, so the team's
// copy follows the career's. If he is not on the roster, the hub first tries to follow him to
// another team.
void NextGameScreen::UpdateMyFranchisePlayerUi() {
    const auto franchisePlayer = MyPlayerEngine::GetInstance().GetPlayer();
    if (!franchisePlayer || !coachTeam) return;
    const auto roster = coachTeam->GetListAllPlayers();
    const auto rosterPlayer = std::find_if(roster.begin(), roster.end(), [&](const auto& player) {
        return player && player->Id == franchisePlayer->PlayerId;
    });
    if (rosterPlayer == roster.end()) {
        Logger::Log("Our franchise player is no longer with " + coachTeam->City);
        // One attempt only. The delayed UpdateUi leads back here, and without the flag a player
        // missing from the new roster as well would make the hub redraw forever.
        if (hasTriedReloadingAfterMyPlayerTeamChange || !playerProfile) return;
        hasTriedReloadingAfterMyPlayerTeamChange = true;
        const auto current = Season();
        // The profile's TeamId decides which team to follow; if the season does not have it,
        // coachTeam stays as it was.
        if (const auto team = current ? current->GetBaseballTeamById(playerProfile->TeamId) : nullptr)
            coachTeam = team;
        UiTasks::Delay(this, 0, [this] {
            UpdateUi();
            UpdateHeaderUi();
        });
        return;
    }
    (*rosterPlayer)
        ->UpdateFromFranchisePlayer(franchisePlayer->GetTotalStat1Rating(), franchisePlayer->GetTotalStat2Rating(),
                                    franchisePlayer->GetTotalStat3Rating(), franchisePlayer->GetTotalStat4Rating(),
                                    franchisePlayer->GetTotalStat5Rating());
    MyPlayerPitcherTrainingDialog::OpenIfDue(*this, PopupContainer, [this] { UpdateHeaderActionsUi(); });
}

// The gate for days the hub starts by itself. FinishCurrentGameDay checks only that the hub is
// idle and has a season, so a retry by the user still gets through after a failure.
bool NextGameScreen::CanStartDay() const {
    // A day that failed waits for the user's tap; it is never retried on its own.
    return !IsBusy() && !hasFailedDay_ && !IsDialogOpen() && ScreenManager && ScreenManager->CurrentScreen() == this;
}

// The interview needs its own flag, which OfferInterview sets and clears, while the event popup is
// asked directly.
bool NextGameScreen::IsDialogOpen() const {
    return isInterviewOpen_ || (randomEventPopup && randomEventPopup->IsOpen());
}

// Plans are made afresh at each redraw, because each finished day changes them. coachTeam must be
// set, which UpdateUi checks first.
void NextGameScreen::DrawAutoDays(BaseballSeason& current) {
    const auto week = AutoDayRun::PlanFor(current, AutoDayRun::Target::Week, coachTeam->Id);
    const auto toSeasonEnd = AutoDayRun::PlanFor(current, AutoDayRun::Target::EndOfRegularSeason, coachTeam->Id);
    SetVisible(AutoDaysRow, !IsBusy() && week);
    if (week) SetText(AutoDaysWeekButton, HubString(*this, AutoDayRun::ButtonText(*week)));
    // Two buttons never lead to the same stop.
    SetVisible(AutoDaysSeasonButton, toSeasonEnd && toSeasonEnd != week);
    if (toSeasonEnd) SetText(AutoDaysSeasonButton, HubString(*this, AutoDayRun::ButtonText(*toSeasonEnd)));
}

void NextGameScreen::DrawNextGame(BaseballSeason& current, const BaseballGameScore& game) {
    const auto home = current.GetBaseballTeamById(game.homeTeamId);
    const auto away = current.GetBaseballTeamById(game.visitorTeamId);
    // With either club unknown the whole card keeps what it showed before.
    if (!home || !away) return;
    SetText(HomeTeamLabel, QString::fromStdString(home->teamCompleteName()));
    SetText(AwayTeamLabel, QString::fromStdString(away->teamCompleteName()));
    // The layout shows the clubs' colours outside dark mode only.
    if (HomeTeamLabel) HomeTeamLabel->setProperty("teamColor", ColorUtils::ParseColor(home->Color));
    if (AwayTeamLabel) AwayTeamLabel->setProperty("teamColor", ColorUtils::ParseColor(away->Color));
    ShowTeamLogo(HomeTeamLogo, *home);
    ShowTeamLogo(AwayTeamLogo, *away);

    // The places come back in the order of the ids passed: index 0 is the home team, index 1 the
    // visitor.
    const auto places = SeasonHubRules::ConferencePlaces(current, {home->Id, away->Id});
    const auto homeStats = current.GetTeamStatsById(home->Id);
    const auto awayStats = current.GetTeamStatsById(away->Id);
    if (homeStats)
        SetText(HomeTeamRecordLabel,
                QString::fromStdString(SeasonHubRules::RecordLine(places[0], homeStats->Wins, homeStats->Loses)));
    if (awayStats)
        SetText(AwayTeamRecordLabel,
                QString::fromStdString(SeasonHubRules::RecordLine(places[1], awayStats->Wins, awayStats->Loses)));

    nextGameCardDetails->UpdateUi(current, game, *coachTeam);
    // A day that failed or was left unfinished comes first: its retry text replaces the usual one,
    // which depends on the mode and the prospects.
    SetText(PlayButtonText, QString::fromStdString(GetString(
                                hasFailedDay_ || current.HasToFinishDay
                                    ? std::string("next_game_retry_day")
                                    : SeasonHubRules::PlayButtonKey(current, IsInMyPlayerMode(),
                                                                    HasProspectToSign(current)))));
    DrawShortcuts(current, home->Id == coachTeam->Id);

    const bool isRivalry = !coachTeam->RivalTeamId.empty() &&
                           (home->Id == coachTeam->RivalTeamId || away->Id == coachTeam->RivalTeamId);
    // The music plays for a game against the rival, whichever side is at home, and for any playoff
    // game. A team without a rival gets it in the playoffs only.
    if ((isRivalry || current.IsInPlayoffs()) && FxManager::Instance())
        FxManager::Instance()->PlayMusic(FxManager::RIVALRY, false);

    // A damaged spring training shows a visitor with a full season of wins:
    // the record is cleared, the rosters filled and the hub drawn again.
    if (awayStats && awayStats->Wins > 99 && current.IsPreseason) {
        // Clearing the wins also ends the repair: the delayed redraw finds 0, which is not above
        // 99, and does not come back in here.
        awayStats->Wins = 0;
        const auto names = PlayerNames::LoadPackaged();
        for (const auto& team : current.ListTeams)
            if (team) BaseballTeamBuilder::FillEmptyPlayerSpots(*team, names, current.IsCollegeMode());
        BaseballDataContainer::Instance()->SaveCurrentGame(nullptr);
        UiTasks::Delay(this, 0, [this] { UpdateUi(); });
        // The logo refresh below is left to that second redraw.
        return;
    }

    // At most one logo is refreshed per redraw, the home team's first. The user's own team is
    // excluded, so in practice it is the opponent's.
    if (!home->CustomLogoUrl.empty() && home->Id != coachTeam->Id)
        TryToRefreshCustomLogo(*home, HomeTeamLogo);
    else if (!away->CustomLogoUrl.empty() && away->Id != coachTeam->Id)
        TryToRefreshCustomLogo(*away, AwayTeamLogo);
}

// At most one of the waiting scout, the prodigy's overdue game, the cooking
// contest and the expedition's news has a shortcut, in that order.
void NextGameScreen::DrawShortcuts(BaseballSeason& current, bool isHomeGame) {
    // May be null, so each use below tests it first.
    const auto stadiums = ControllerEngines::Get().stadium;
    if (IsInMyPlayerMode()) {
        SetVisible(MyFranchisePlayerButton, true);
    } else {
        // The name is written even where the button stays hidden. The button itself also needs a
        // home game of the coached team, outside spring training and college mode.
        const auto stadium = stadiums ? stadiums->GetStadiumOfTeam(coachTeam->Id) : nullptr;
        if (stadium) SetText(StadiumButtonText, QString::fromStdString(stadium->Name));
        // Without a ballpark (no stadium engine in the save) there is nothing to open.
        SetVisible(StadiumButton,
                   stadium && isCoachTeam && isHomeGame && !current.IsPreseason && !current.IsCollegeMode());
    }
    // The scout comes first in the order, so this result also decides whether the others are
    // looked at. It is false throughout a franchise-player career.
    const bool showsInternational = !IsInMyPlayerMode() && current.IsInternationalScoutingOpen() &&
                                    ScoutingEngine::GetInstance().IsAnyScoutWaiting();
    SetVisible(InternationalButton, showsInternational);
    // NextGameTime is in milliseconds: a game due at 08:00 brings up the shortcut from 20:00 on.
    // Without a prodigy there is none.
    const auto prodigy = ProdigyEngine::GetInstance().GetCharacter();
    const bool showsProdigy =
        prodigy && !showsInternational && ProdigyEngine::Now() - prodigy->NextGameTime >= PRODIGY_OVERDUE_MS;
    SetVisible(ProdigyButton, showsProdigy);

    bool showsChef = false;
    bool showsExpedition = false;
    if (!showsInternational && !showsProdigy) {
        // The expedition is looked at only when no contest is available. A contest that is
        // available but unwanted leaves both shortcuts hidden.
        if (stadiums && !current.IsCollegeMode() &&
            stadiums->IsChefChallengeAvailable(current, coachTeam->Id)) {
            const auto myPlayer = IsInMyPlayerMode() ? MyPlayerEngine::GetInstance().GetPlayer() : nullptr;
            // Outside a franchise-player career myPlayer is null and the contest shows; within
            // one, the player's wish not to manage the stadium hides it.
            showsChef = !myPlayer || !myPlayer->DoesNotWantToManageStadium;
        } else {
            showsExpedition =
                !IsInMyPlayerMode() && ExpeditionEngine::GetInstance().GetHubButtonRoute().has_value();
        }
    }
    SetVisible(ChefChallengeButton, showsChef);
    SetVisible(ExpeditionButton, showsExpedition);
    // Stands outside the order above and depends on the mode alone.
    SetVisible(CollegeButton, current.IsCollegeMode());
}

void NextGameScreen::UpdateOffseasonUi() {
    SetVisible(PersonaCard, false);
    SetVisible(NextGameCard, false);
    SetVisible(NextStepsCardView, false);
    SetVisible(OffseasonCardView, true);
    // The card gets the current season and team each time before it draws, since both can be
    // replaced between redraws.
    offseasonCard->SetSeason(Season(), coachTeam);
    offseasonCard->UpdateUi();
    // A franchise-player career does not stay in the offseason: the card is set up, but spring
    // training starts right away.
    if (IsInMyPlayerMode()) StartSpringTraining();
}

void NextGameScreen::StartSpringTraining() {
    // UpdateOffseasonUi comes here at each redraw, so the flag keeps a redraw during the save from
    // ending the offseason twice.
    if (isStartingSpringTraining || IsBusy()) return;
    isStartingSpringTraining = true;
    StartLoading(false, "next_game_loading");
    std::shared_future<void> saved;
    try {
        saved = SportRegistry::Instance().RequirePlayable(DataContainer::Instance().Type).endOffseason(Season());
    } catch (...) {
        // An exception thrown while starting becomes a failed future, so the handler below deals
        // with both kinds of failure in one place.
        saved = FailedTask(std::current_exception());
    }
    UiTasks::WhenReady<void>(this, saved, [this](const std::shared_future<void>& done) {
        try {
            done.get();
        } catch (const std::exception& e) {
            Logger::LogException(e);
            ToastWithTranslation("next_game_save_failed");
        }
        // Fetches the team again after the change of season, before the redraw uses it.
        ReloadCoachTeam();
        SetVisible(OffseasonCardView, false);
        SetVisible(NextGameCard, true);
        SetVisible(NextStepsCardView, true);
        EndLoading();
        isStartingSpringTraining = false;
        UpdateUi();
    });
}

// Puts the overlay up, at once with forceShow and otherwise with a fade. Progress text and stop
// button are cleared each time, so nothing is left over from an earlier run; StartAutoDays adds
// them again afterwards.
void NextGameScreen::StartLoading(bool forceShow, const std::string& resKey) {
    if (!LoadingScreen) return;
    SetText(LoadingScreenText, QString::fromStdString(GetString(resKey)));
    SetText(LoadingProgressText, QString());
    SetVisible(StopAutoDaysButton, false);
    if (forceShow) {
        // A fade-out still running would go on lowering the opacity set below. Stopped before its
        // end it does not emit finished, so it does not hide the overlay either.
        if (loadingTween) loadingTween->stop();
        LoadingScreen->setVisible(true);
        LoadingScreen->setOpacity(1);
        return;
    }
    // The overlay stays visible while it fades out, so being visible is not enough. An end value
    // of 0 marks a fade-out, which has to be turned round; an overlay that is up or coming up is
    // left alone.
    if (LoadingScreen->isVisible() && !(loadingTween && loadingTween->endValue().toReal() == 0)) return;
    if (loadingTween) loadingTween->stop();
    LoadingScreen->setVisible(true);
    // No start value is set, so the fade begins at the present opacity: one interrupted at 0.4
    // rises from 0.4 to 1 without a jump.
    auto* fadeIn = new QPropertyAnimation(LoadingScreen, "opacity", this);
    fadeIn->setDuration(FADE_MS);
    fadeIn->setEndValue(1.0);
    fadeIn->start(QAbstractAnimation::DeleteWhenStopped);
    loadingTween = fadeIn;
}

void NextGameScreen::EndLoading() {
    // Makes a second call harmless once the overlay is hidden.
    if (!LoadingScreen || !LoadingScreen->isVisible()) return;
    if (loadingTween) loadingTween->stop();
    auto* fadeOut = new QPropertyAnimation(LoadingScreen, "opacity", this);
    fadeOut->setDuration(FADE_MS);
    fadeOut->setEndValue(0.0);
    QPointer<QQuickItem> overlay = LoadingScreen;
    // Hiding waits for the end of the fade and is needed as well as the opacity, since a Qt Quick
    // item at opacity 0 still receives input.
    connect(fadeOut, &QAbstractAnimation::finished, this, [overlay] {
        if (overlay) overlay->setVisible(false);
    });
    fadeOut->start(QAbstractAnimation::DeleteWhenStopped);
    loadingTween = fadeOut;
}

// Takes the hub off the stack before loading its successor, so going back from there does not
// return to it. Callers return straight afterwards.
void NextGameScreen::LaunchEndSeasonScreen() {
    if (!ScreenManager) return;
    // The local pointer lets the second call go ahead without reading a member of the screen that
    // has just been left.
    auto* stack = ScreenManager.data();
    stack->GoBack(false, nullptr);
    stack->LoadScreen("EndSeasonScreen", nullptr, true);
}

} // namespace xb
