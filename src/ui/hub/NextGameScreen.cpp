/*
 * Wires up the hub's widgets and taps, brings the hub up to date on entry and decides where its
 * buttons lead. The constructor builds and connects the parts once; OnNavigateTo then refreshes
 * them in a fixed order and ends by finishing a pending day, starting logo downloads or redrawing.
 * The handlers share season and coachTeam, which can be null, and the busy flag, which many taps
 * check before leaving. OnPlayClick holds the calendar's order of precedence: a failed or
 * unfinished day first, then the draft, the international pick, the cups and at last today's game.
 */
#include "ui/hub/NextGameScreen.h"

#include "careers/MyFranchisePlayer.h"
#include "careers/MyPlayerEngine.h"
#include "careers/UniversityEngine.h"
#include "franchise/AchievementsEngine.h"
#include "franchise/ChallengesEngine.h"
#include "franchise/ScoutingEngine.h"
#include "model/GlobalPlayerProfile.h"
#include "model/JsonConverter.h"
#include "model/Logger.h"
#include "model/ScoutingMetadata.h"
#include "online/GameBackendService.h"
#include "sports/baseball/BaseballGameScore.h"
#include "sports/baseball/BaseballSeason.h"
#include "sports/baseball/SeasonHubRules.h"
#include "stadium/ExpeditionEngine.h"
#include "state/AnalyticsSender.h"
#include "state/AppConsts.h"
#include "state/DataContainer.h"
#include "state/GameSettings.h"
#include "state/NotificationHelper.h"
#include "text/IPostmanEngine.h"
#include "ui/framework/BottomView.h"
#include "ui/framework/ConfirmPopup.h"
#include "ui/framework/FxManager.h"
#include "ui/framework/GamePopup.h"
#include "ui/framework/ItemProperties.h"
#include "ui/framework/NavigationArgs.h"
#include "ui/framework/ScreenManager.h"
#include "ui/framework/TeamHeaderOrion.h"
#include "ui/framework/TranslationService.h"
#include "ui/framework/UiTasks.h"
#include "ui/hub/NextGameCardDetails.h"
#include "ui/hub/NextStepsCard.h"
#include "ui/hub/OffseasonCard.h"
#include "ui/season/DailyBonusView.h"
#include "ui/season/FeedCardView.h"
#include "ui/season/RandomEventPopup.h"
#include "ui/shell/LiveOpsIamPopup.h"
#include "ui/shell/TrainingChecklistDialog.h"
#include "ui/shell/TutorialView.h"

#include <QPropertyAnimation>
#include <QQmlComponent>

namespace xb {
// Widgets are bound before the components that take them: NextStepsCardView, for example, has to
// be filled before nextStepsCard is built from it, otherwise the card would get a null item.
NextGameScreen::NextGameScreen(QQuickItem* root) : AbstractPlayerScreen(root) {
    BindWidget(TrainingPointsButton, "TrainingPointsButton");
    BindWidget(TrainingPointsLabel, "TrainingPointsLabel", WidgetKind::Text);
    BindWidget(LeaderboardsButton, "LeaderboardsButton");
    BindWidget(MatchupButton, "MatchupButton");
    BindWidget(EpicModeButton, "EpicModeButton");
    BindWidget(EventsButton, "EventsButton");
    BindWidget(EventsUnreadChip, "EventsUnreadChip");
    BindWidget(DailyBonusButton, "DailyBonusButton");
    BindWidget(InboxUnreadChip, "InboxUnreadChip");
    BindWidget(NewsUnreadChip, "NewsUnreadChip");
    BindWidget(NextGameCard, "NextGameCard");
    BindWidget(NextGameTitle, "NextGameTitle", WidgetKind::Text);
    BindWidget(HomeTeamLabel, "HomeTeamLabel", WidgetKind::Text);
    BindWidget(HomeTeamLogo, "HomeTeamLogo", WidgetKind::Image);
    BindWidget(HomeTeamRecordLabel, "HomeTeamRecordLabel", WidgetKind::Text);
    BindWidget(AwayTeamLabel, "AwayTeamLabel", WidgetKind::Text);
    BindWidget(AwayTeamLogo, "AwayTeamLogo", WidgetKind::Image);
    BindWidget(AwayTeamRecordLabel, "AwayTeamRecordLabel", WidgetKind::Text);
    BindWidget(PlayButton, "PlayButton");
    BindWidget(PlayButtonText, "PlayButtonText", WidgetKind::Text);
    BindWidget(AutoDaysRow, "AutoDaysRow");
    BindWidget(AutoDaysWeekButton, "AutoDaysWeekButton");
    BindWidget(AutoDaysSeasonButton, "AutoDaysSeasonButton");
    BindWidget(StadiumButton, "StadiumButton");
    BindWidget(StadiumButtonText, "StadiumButtonText", WidgetKind::Text);
    BindWidget(MyFranchisePlayerButton, "MyFranchisePlayerButton");
    BindWidget(CollegeButton, "CollegeButton");
    BindWidget(InternationalButton, "InternationalButton");
    BindWidget(ProdigyButton, "ProdigyButton");
    BindWidget(ChefChallengeButton, "ChefChallengeButton");
    BindWidget(ExpeditionButton, "ExpeditionButton");
    BindWidget(NextStepsCardView, "NextStepsCard");
    BindWidget(OffseasonCardView, "OffseasonCard");
    BindWidget(PersonaCard, "PersonaCard");
    BindWidget(RandomEventView, "RandomEventView");
    BindWidget(NewPlayerPopup, "NewPlayerPopup");
    BindWidget(TutorialView, "TutorialView");
    BindWidget(TrainingChecklistDialog, "TrainingChecklistDialog");
    BindWidget(PopupContainer, "PopupContainer");
    BindWidget(UnlockedAchievementContainer, "UnlockedAchievementContainer");
    BindWidget(LoadingScreen, "LoadingScreen");
    BindWidget(LoadingScreenText, "LoadingScreenText", WidgetKind::Text);
    BindWidget(LoadingProgressText, "LoadingProgressText", WidgetKind::Text);
    BindWidget(StopAutoDaysButton, "StopAutoDaysButton");

    teamHeader = new TeamHeaderOrion(FindNamedItem(root, "TeamHeaderOrion"), this);
    bottomView = new BottomView(FindNamedItem(root, "BottomView"), this);
    bottomView->ParentScreen = this;
    nextStepsCard = new NextStepsCard(NextStepsCardView, this);
    offseasonCard = new OffseasonCard(OffseasonCardView, this);
    nextGameCardDetails = new NextGameCardDetails(FindNamedItem(root, "NextGameCardDetails"), this);
    interviewPopup = new ConfirmPopup(FindNamedItem(root, "InterviewPopup"), this);
    // Stays null when the layout has no such popup, so code that uses newPlayerPopup has to check
    // it.
    if (NewPlayerPopup) newPlayerPopup = new GamePopup(NewPlayerPopup, this);
    // The two templates are not items of the tree but components that the root offers as
    // properties. Without a root, or when a property holds something else, the pointers stay null.
    if (root) {
        UnlockedAchievementTemplate = root->property("achievementBannerTemplate").value<QQmlComponent*>();
        BaseballLevelPopupTemplate = root->property("levelPopupTemplate").value<QQmlComponent*>();
    }

    ConnectClick("PlayButton", [this] { OnPlayClick(); });
    ConnectClick("LineupButton", [this] { OnLineupClick(); });
    ConnectClick("HomeTeamButton", [this] { SeeNextGameTeam(true); });
    ConnectClick("AwayTeamButton", [this] { SeeNextGameTeam(false); });
    ConnectClick("MatchupButton", [this] { OnMatchupClick(); });
    ConnectClick("InboxButton", [this] { OnInboxClick(); });
    ConnectClick("NewsButton", [this] { OnNewsClick(); });
    ConnectClick("SeasonButton", [this] { OnSeasonClick(); });
    ConnectClick("StadiumButton", [this] { OnStadiumClick(); });
    ConnectClick("TrainingButton", [this] { OnTrainingClick(); });
    ConnectClick("TrainingPointsButton", [this] { OnTrainingClick(); });
    ConnectClick("LeaderboardsButton", [this] {
        if (!IsBusy()) NavigateToScreen("Lineup/RankingsScreen", std::make_shared<RankingsArgs>(true));
    });
    // The route is chosen at the tap, not when the button is wired, so an offer that arrived in
    // between already leads to the list.
    ConnectClick("TradesButton", [this] {
        if (IsBusy()) return;
        const bool hasOffers = !DataContainer::Instance().getListTradeOffers().empty();
        NavigateToScreen(hasOffers ? "Clubhouse/TradesListScreen" : "Clubhouse/TradesScreen");
    });
    ConnectClick("MyFranchisePlayerButton", [this] { OnFranchisePlayerClick(); });
    ConnectClick("CollegeButton", [this] { OnMyCollegeClick(); });
    ConnectClick("BeginnerGuideButton", [this] { OnBeginnerGuideClick(); });
    ConnectClick("TrainingChecklistButton", [this] { OnTrainingChecklistClick(); });
    ConnectClick("ChefChallengeButton", [this] { OnChefChallengeClick(); });
    ConnectClick("ExpeditionButton", [this] { OnExpeditionClick(); });
    ConnectClick("NewPlayerCloseButton", [this] { OnNewPlayerPopupClosed(); });
    ConnectClick("AutoDaysWeekButton", [this] { StartAutoDays(AutoDayRun::Target::Week); });
    ConnectClick("AutoDaysSeasonButton", [this] { StartAutoDays(AutoDayRun::Target::EndOfRegularSeason); });
    ConnectClick("StopAutoDaysButton", [this] { StopAutoDays(); });
    dailyBonusView = new DailyBonusView(FindNamedItem(root, "DailyBonusView"), this);
    // IsDue is asked again instead of the button just being hidden: a bonus still due after the
    // view closes keeps its button.
    dailyBonusView->OnClosed = [this] {
        if (season) SetVisible(DailyBonusButton, DailyBonusView::IsDue(*season, HasGameInProgress()));
    };
    ConnectClick("DailyBonusButton", [this] { dailyBonusView->Show(); });
    ConnectClick("EventsButton", [this] { NavigateToScreen("Challenges"); });
    ConnectClick("EpicModeButton", [this] { NavigateToScreen("Epic/EpicModeScreen"); });
    ConnectClick("InternationalButton", [this] { NavigateToScreen("Scouting/Scouting"); });
    ConnectClick("ProdigyButton", [this] { NavigateToScreen("Prodigy/ProdigyMain"); });
    randomEventPopup = new RandomEventPopup(RandomEventView, this);
    randomEventPopup->UnlockAchievement = [this](int index, bool save) { UnlockAchievement(index, save); };
    // A day held back while the story was open starts now.
    randomEventPopup->Closed = [this] { UpdateUi(); };
    feedCard = new FeedCardView(FindNamedItem(root, "PersonaView"), FindNamedItem(root, "PersonaBioDialog"),
                                this, this);
    // Inside this class the plain names TutorialView and TrainingChecklistDialog mean the bound
    // widgets, which hide the classes of the same name; the leading ::xb:: reaches the classes.
    tutorialView = ::xb::TutorialView::For(TutorialView);
    trainingChecklistDialog = new ::xb::TrainingChecklistDialog(TrainingChecklistDialog, this);
}

NextGameScreen::~NextGameScreen() = default;

// Null when no season is loaded or when it is not a baseball season, since the dynamic cast then
// fails, so test the result before use.
std::shared_ptr<BaseballSeason> NextGameScreen::Season() const {
    return std::dynamic_pointer_cast<BaseballSeason>(season);
}

// The loaded team wins over the id in the container, so ReloadCoachTeam looks up the club now on
// the hub; the container's id serves only while coachTeam is null.
std::string NextGameScreen::UserTeamId() const {
    return coachTeam ? coachTeam->Id : DataContainer::Instance().getPlayerTeamId();
}

void NextGameScreen::ReloadCoachTeam() {
    // The id is read from the old team object before the assignment replaces it. A lookup without
    // a result leaves coachTeam null, and the next UserTeamId then falls back to the container's
    // id.
    if (const auto current = Season()) coachTeam = current->GetBaseballTeamById(UserTeamId());
}

// Runs on a fresh entry and on a return from another screen. The welcome, the analytics report and
// the universities' upgrade belong to a fresh entry alone; the header, the daily bonus, the
// tutorial and an unfinished day are dealt with both times.
void NextGameScreen::OnNavigateTo(std::shared_ptr<INavigationArgs> args, bool fromBack) {
    AbstractPlayerScreen::OnNavigateTo(args, fromBack);
    bottomView->InitScreenManager(ScreenManager);
    offseasonCard->ScreenManager = ScreenManager;
    // May pass a null season or team, as the check for them comes further down. It is repeated on
    // each entry so that the card does not go on with objects that have been replaced since.
    offseasonCard->SetSeason(Season(), coachTeam);
    auto& hub = DataContainer::Instance();
    // Compares with the container's id: a hub that shows another club gets false, and
    // UpdateHeaderActionsUi then hides the training points unless it has a franchise player's to
    // show.
    isCoachTeam = coachTeam && coachTeam->Id == hub.getPlayerTeamId();
    if (!fromBack) {
        isItFirstSeasonEver = hub.IsPlayerPlayingFirstSeasonEver();
        if (playerProfile && !playerProfile->HasPassedWelcomeMessage && !IsInMyPlayerMode()) {
            // The flag is set either way: a save never meets the welcome later.
            if (const auto settings = GetGameSettings(); settings && settings->IsItFirstSeason)
                ShowNewPlayerPopup(settings);
            playerProfile->HasPassedWelcomeMessage = true;
            SavePlayer();
        }
    }
    // The code from here on dereferences the season and coachTeam, and so do ReportTeamMetadata
    // and InitTutorial, which do not check coachTeam again. Keep calls to them below this line.
    if (!Season() || !coachTeam) return;
    if (!fromBack) ReportTeamMetadata();
    // A save begun before the universities existed gets them on its first visit.
    if (!fromBack) UniversityEngine::GetInstance().UpgradeUniversityDataIfNeeded();
    PlayBackgroundMusic();
    Logger::Log("Welcome home " + coachTeam->teamCompleteName());
    // A standard exception from the challenges or from scheduling the notification is logged and
    // goes no further, so the rest of the entry, an unfinished day included, still runs.
    try {
        // The argument is true as soon as one of the two tests rules online play out; IsMpDisabled
        // is asked only when CanPlayMp has said yes.
        const bool hasNewChallenges =
            ChallengesEngine::GetInstance().UpdateChallenges(!CanPlayMp(Season().get(), true) ||
                                                             ChallengesEngine::IsMpDisabled(*Season(), GameBackendService::IsLoggedIn()));
        // The next set follows a day later: the player hears of it then.
        if (hasNewChallenges)
            if (const auto settings = GetGameSettings())
                NotificationHelper::ScheduleChallengesNotification(*settings, *TranslationService::Instance());
    } catch (const std::exception& e) {
        Logger::LogException(e);
    }
    UpdateHeaderUi();
    if (!AchievementsEngine::GetInstance().ListAchievementsToUnlock.empty()) DisplayUnlockedAchievement();
    SetVisible(DailyBonusButton, DailyBonusView::IsDue(*season, HasGameInProgress()));
    // The jump is put off by 32 ms, so that this entry can run to its end first. The flag is
    // cleared before GoToMpMode, so the next return to the hub does not jump again.
    if (fromBack && hub.WantsToVisitMp && !IsInMyPlayerMode()) {
        UiTasks::Delay(this, 32, [this] {
            DataContainer::Instance().WantsToVisitMp = false;
            GoToMpMode(ScreenManager, season);
        });
    }
    InitTutorial(fromBack);
    // A day still to finish moves on to its score first; the message waits
    // for the return, so it is never marked seen on a hub the player left.
    if (!Season()->HasToFinishDay) CheckForLiveOpsIam();
    // One of three endings. A pending day is finished first, and FinishCurrentGameDay redraws by
    // itself. Otherwise a return redraws at once without asking for logos, while a fresh entry
    // does so only if CheckCustomLogos gives false; true means downloads are under way and the
    // redraw follows them.
    if (Season()->HasToFinishDay)
        FinishCurrentGameDay(true);
    else if (fromBack || !CheckCustomLogos(false, -1, -1))
        UpdateUi();
}

// Uses season and coachTeam unchecked, so call it only once both are known to be there, as
// OnNavigateTo does.
void NextGameScreen::InitTutorial(bool fromBack) {
    const bool isSpecialMode = season->SeasonConfig &&
                               season->SeasonConfig->SpecialSelectedGameMode != SeasonConfig::SpecialGameMode::None;
    if (!tutorialView || IsInMyPlayerMode() || isSpecialMode) return;
    const auto global = DataContainer::Instance().GetGlobalPlayerProfile();
    // Only a tutorial finished before this entry hides the overlay: the last
    // step, which finishes it as it shows, stays up to be read.
    const bool wasFinished = global && global->HasFinishedTutorial;
    tutorialView->InitIfNeeded(*coachTeam, ::xb::TutorialView::ScreenName(*this));
    // If the last step appears during this very return, wasFinished was still false when read and
    // the overlay stays; on the next return it is true and the overlay goes.
    if (fromBack && wasFinished && tutorialView->IsShowing()) tutorialView->Hide();
}

void NextGameScreen::CheckForLiveOpsIam() {
    LiveOpsIamPopup::DisplayDueMessage(*this);
}

// Sends nothing when the container holds another kind of sender, because the cast then gives null,
// or when a profile or the season's settings are missing.
void NextGameScreen::ReportTeamMetadata() {
    auto& hub = DataContainer::Instance();
    auto* sender = dynamic_cast<AnalyticsSender*>(hub.AnalyticsSender.get());
    const auto global = hub.GetGlobalPlayerProfile();
    if (sender && global && playerProfile && season->SeasonConfig)
        sender->UpdateTeamMetadata(*global, *playerProfile, *coachTeam, *season->SeasonConfig);
}

void NextGameScreen::PlayBackgroundMusic() {
    auto* fx = FxManager::Instance();
    const auto current = Season();
    if (!fx || !current) return;
    // The first test that holds wins, so the order matters: a season both in its off-season and
    // complete plays OFFSEASON, and END_SEASON is left for a complete season outside the
    // off-season, the preseason and the playoffs.
    const int music = current->IsOffseason          ? FxManager::OFFSEASON
                      : current->IsPreseason        ? FxManager::SPRING_TRAINING
                      : current->IsInPlayoffs()     ? FxManager::RIVALRY
                      : current->IsSeasonComplete() ? FxManager::END_SEASON
                                                    : FxManager::MAIN;
    fx->PlayMusic(music, false);
}

void NextGameScreen::UpdateHeaderUi() {
    if (!coachTeam) return;
    teamHeader->SetTeam(*coachTeam, true);
    // The chip shows for IsBeginnerMode(3) whatever the challenges say; the engine is asked only
    // when that is false. A missing season counts as not being in college mode.
    SetVisible(EventsUnreadChip, IsBeginnerMode(3) || ChallengesEngine::GetInstance().HasWaitingChallenges(
                                                          season && season->IsCollegeMode()));
    UpdateHeaderActionsUi();
    // An empty source means the header shows no picture although the team has a custom logo, so it
    // is fetched again. A picture already on show is left alone, which keeps repeated header
    // updates from fetching it each time.
    if (!coachTeam->CustomLogoUrl.empty() && teamHeader->TeamLogo &&
        teamHeader->TeamLogo->property("source").toUrl().isEmpty())
        TryToRefreshCustomLogo(*coachTeam, teamHeader->TeamLogo);
    if (IsInMyPlayerMode()) SetVisible(EventsButton, false);
    const bool isSpecialMode = season && season->SeasonConfig &&
                               season->SeasonConfig->SpecialSelectedGameMode != SeasonConfig::SpecialGameMode::None;
    // These modes leave here, so the epic button is decided only for an ordinary season.
    if (IsInMyPlayerMode() || isSpecialMode) {
        SetVisible(LeaderboardsButton, false);
        return;
    }
    SetVisible(EpicModeButton, IsEpicMode());
}

void NextGameScreen::UpdateHeaderActionsUi() {
    if (TrainingPointsLabel) {
        // A franchise-player career counts its own points.
        const auto franchisePlayer = IsInMyPlayerMode() ? MyPlayerEngine::GetInstance().GetPlayer() : nullptr;
        // franchisePlayer is null outside franchise-player mode, and that picks the number: his
        // points if he is there, else the team's if this is the player's own club, else the label
        // is hidden. A career with 12 points shows 12, whatever the team has.
        TrainingPointsLabel->setVisible(franchisePlayer || isCoachTeam);
        if (franchisePlayer)
            TrainingPointsLabel->setProperty("text", QString::number(franchisePlayer->FranchisePoints));
        else if (isCoachTeam && coachTeam)
            TrainingPointsLabel->setProperty("text", QString::number(coachTeam->TrainingPoints()));
    }
    if (!InboxUnreadChip) return;
    // The mail counters are an extra: a standard exception from the mail engine is logged, and a
    // chip not yet reached stays as it was.
    try {
        const auto mail = DataContainer::Instance().GetPostmanEngine();
        InboxUnreadChip->setVisible(mail->HasUnreadMessages(false));
        SetVisible(NewsUnreadChip, mail->HasUnreadMessages(true));
    } catch (const std::exception& e) {
        Logger::LogException(e);
    }
}

// The first rule that holds takes the tap; when none does, for example on a day without a game,
// nothing happens. The draft is the one calendar stop that also applies in franchise-player mode.
// The international pick and the cups are passed over there, so the same day can lead straight to
// the game.
void NextGameScreen::OnPlayClick() {
    const auto current = Season();
    if (!current || !coachTeam || IsBusy()) return;
    // A failed or unfinished day has to be completed before anything new is opened, so the tap
    // runs that day again, with its save.
    if (hasFailedDay_ || current->HasToFinishDay) {
        FinishCurrentGameDay(true);
        return;
    }
    if (current->IsDraftOpen()) {
        NavigateToScreen("Clubhouse/DraftScreen");
    } else if (current->IsInternationalPickDay() && AppConsts::IsInternationalScoutingEnabled() &&
               !IsInMyPlayerMode()) {
        if (HasProspectToSign(*current)) {
            NavigateToScreen("Scouting/ScoutingProspects");
            return;
        }
        // Nobody to choose: the pick is made without one and the next rule
        // applies in the same tap.
        current->OnInternationalPickDone(*coachTeam, nullptr, ScoutingMetadataOnce());
        UpdateUi();
        // Goes through the rules again from the top. This relies on the pick just made having
        // ended the pick day, otherwise the same branch would be taken again. If the redraw has
        // started a day's work, the busy check ends this second call at once.
        OnPlayClick();
    } else if (current->IsWorldCupAvailable() && !IsInMyPlayerMode()) {
        NavigateToScreen("Clubhouse/WorldCup");
    } else if (current->IsAlumniCupAvailable() && !IsInMyPlayerMode()) {
        NavigateToScreen("Clubhouse/AlumniCup");
    } else if (SeasonHubRules::TodaysGame(*current, coachTeam->Id)) {
        NavigateToScreen("Game/GameScreen");
    }
}

// Repeats the day and scouting checks of OnPlayClick so that it can also be asked by itself. The
// prospects are loaded before the list is read. A standard exception counts as no prospect, which
// in OnPlayClick means that the pick is made without one instead of the season stopping at this
// day.
bool NextGameScreen::HasProspectToSign(const BaseballSeason& current) {
    if (!current.IsInternationalPickDay() || !AppConsts::IsInternationalScoutingEnabled()) return false;
    try {
        auto& scouting = ScoutingEngine::GetInstance();
        scouting.LoadProspects();
        return !scouting.GetListAvailableProspectsAsGeneric(GameType::Baseball).empty();
    } catch (const std::exception& e) {
        Logger::LogException(e);
        return false;
    }
}

const ScoutingMetadata& NextGameScreen::ScoutingMetadataOnce() {
    // Read on the first call and kept for the life of the program. If reading throws, the static
    // stays uninitialised, the exception reaches the caller and the next call tries again.
    static const ScoutingMetadata metadata =
        JsonConverter::FromResFile<ScoutingMetadata>(ScoutingMetadata::RESOURCE_PATH);
    return metadata;
}

// Passes no arguments, unlike SeeNextGameTeam, which names a team. The busy check here and in the
// handlers below keeps a tap from opening a screen on a season that a worker is changing.
void NextGameScreen::OnLineupClick() {
    if (!IsBusy()) NavigateToScreen("Lineup/LineupScreen");
}

// Picks the team by its side in today's game, not by whose it is: when the user's team is
// visiting, true opens the opponent's lineup. In the off-season, or without a game today, the tap
// does nothing.
void NextGameScreen::SeeNextGameTeam(bool isHomeTeam) {
    const auto current = Season();
    if (!current || !coachTeam || IsBusy() || current->IsOffseason) return;
    const auto game = SeasonHubRules::TodaysGame(*current, coachTeam->Id);
    if (!game) return;
    auto args = std::make_shared<LineupArgs>();
    args->TeamId = isHomeTeam ? game->homeTeamId : game->visitorTeamId;
    NavigateToScreen("Lineup/LineupScreen", args);
}

void NextGameScreen::OnMatchupClick() {
    const auto current = Season();
    if (!current || !coachTeam || IsBusy() || current->IsOffseason) return;
    // The visitors' id goes first and the home team's second, the reverse of the usual
    // home-then-away order in this class; keep it, or the sides change places.
    if (const auto game = SeasonHubRules::TodaysGame(*current, coachTeam->Id))
        NavigateToScreen("Game/TeamMatchup", std::make_shared<TeamMatchupArgs>(game->visitorTeamId, game->homeTeamId));
}

void NextGameScreen::OnInboxClick() {
    if (!IsBusy()) NavigateToScreen("InboxScreen");
}

void NextGameScreen::OnNewsClick() {
    if (!IsBusy()) NavigateToScreen("InboxNewsScreen");
}

void NextGameScreen::OnSeasonClick() {
    if (!IsBusy()) NavigateToScreen("SeasonScreen");
}

void NextGameScreen::OnStadiumClick() {
    if (!IsBusy()) NavigateToScreen("Stadium/StadiumMainScreen");
}

void NextGameScreen::OnTrainingClick() {
    if (!IsBusy()) NavigateToScreen("Clubhouse/TrainingScreen");
}

void NextGameScreen::OnFranchisePlayerClick() {
    if (!IsBusy()) NavigateToScreen("MyPlayer/MyFranchisePlayerScreen2");
}

void NextGameScreen::OnMyCollegeClick() {
    if (!IsBusy()) NavigateToScreen("Clubhouse/Draft/MyUniversity");
}

void NextGameScreen::OnBeginnerGuideClick() {
    if (!IsBusy()) NavigateToScreen("More/Help", std::make_shared<HelpArgs>(true));
}

// Franchise-player and college seasons are turned away here, at the tap, whether or not the button
// is visible.
void NextGameScreen::OnTrainingChecklistClick() {
    if (!IsBusy() && !IsInMyPlayerMode() && !IsCollegeMode()) trainingChecklistDialog->Show(*this);
}

void NextGameScreen::OnChefChallengeClick() {
    if (IsBusy()) return;
    // Hidden before leaving, so the offer is gone when the player comes back unless a later redraw
    // shows it again.
    SetVisible(ChefChallengeButton, false);
    NavigateToScreen("Stadium/Chef/StadiumChefChallenge");
}

void NextGameScreen::OnExpeditionClick() {
    if (IsBusy()) return;
    // The route can be missing. The button is hidden all the same and the player stays on the hub,
    // so the route is tested before it is dereferenced.
    const auto route = ExpeditionEngine::GetInstance().GetHubButtonRoute();
    SetVisible(ExpeditionButton, false);
    if (route) NavigateToScreen(*route);
}

} // namespace xb
