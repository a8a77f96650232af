#include "ui/season/EndSeasonScreen.h"

#include "baseball/BaseballSeason.h"
#include "franchise/ChallengesEngine.h"
#include "franchise/Scenario.h"
#include "model/GlobalPlayerProfile.h"
#include "model/Logger.h"
#include "model/Strings.h"
#include "state/DataContainer.h"
#include "state/EndOfSeasonRules.h"
#include "state/IAnalyticsSender.h"
#include "ui/framework/BottomView.h"
#include "ui/framework/ConfirmPopup.h"
#include "ui/framework/FxManager.h"
#include "ui/framework/GenericStringPickerPopup.h"
#include "ui/framework/ItemProperties.h"
#include "ui/framework/ScreenManager.h"
#include "ui/framework/TeamHeaderOrion.h"

#include <QVariant>
#include <algorithm>

namespace xb {
namespace {

QQuickItem* Child(QQuickItem* root, const char* name) {
    return root ? root->findChild<QQuickItem*>(QString::fromLatin1(name)) : nullptr;
}

constexpr int STAR_COUNT = 3;

} // namespace

EndSeasonScreen::EndSeasonScreen(QQuickItem* root) : AbstractPlayerScreen(root) {
    BindWidget(TeamName, "TeamName", WidgetKind::Text);
    BindWidget(RankingTitle, "RankingTitle", WidgetKind::Text);
    BindWidget(RankingText, "RankingText", WidgetKind::Text);
    BindWidget(SeasonScore, "SeasonScore", WidgetKind::Text);
    BindWidget(CareerModeLabel, "CareerModeLabel", WidgetKind::Text);
    BindWidget(NoResultSeasonImage, "NoResultSeasonImage");
    BindWidget(StarsContainer, "StarsContainer");
    BindWidget(RateGameButton, "RateGameButton");
    BindWidget(NextSeasonButton, "NextSeasonButton");
    BindWidget(CareerChangeTeamAnywayButton, "CareerChangeTeamAnywayButton");
    GoodRankAnimator = FindObject("GoodRankAnimator");
    for (int i = 0; i < STAR_COUNT; ++i)
        Stars.emplace_back(Child(root, ("Star" + std::to_string(i)).c_str()));
    teamHeader = new TeamHeaderOrion(Child(root, "TeamHeaderOrion"), this);
    bottomView = new BottomView(Child(root, "BottomView"), this);
    bottomView->ParentScreen = this;
    retryPopup = new ConfirmPopup(Child(root, "SeasonChangeFailedPopup"), this);
    if (auto* picker = Child(root, "CareerModeTeamPicker")) careerModeTeamPicker = new GenericStringPickerPopup(picker, picker);
    if (auto* picker = Child(root, "MyPlayerTeamPicker")) myPlayerTeamPicker = new GenericStringPickerPopup(picker, picker);
    if (root)
        for (const QVariant& ring : root->property("ringIds").toList())
            Rings.ListRings.push_back({ring.toString().toStdString(), {}, {}});
    ConnectClick("NextSeasonButton", [this] { OnStartNewSeasonClick(); });
    ConnectClick("RateGameButton", [this] { OnRateGameClick(); });
}

std::shared_ptr<BaseballSeason> EndSeasonScreen::Season() const {
    return std::dynamic_pointer_cast<BaseballSeason>(season);
}

void EndSeasonScreen::OnNavigateTo(std::shared_ptr<INavigationArgs> args, bool fromBack) {
    AbstractPlayerScreen::OnNavigateTo(args, fromBack);
    bottomView->InitScreenManager(ScreenManager);
    UpdateUi();
    if (FxManager::Instance()) FxManager::Instance()->PlayMusic(FxManager::END_SEASON, false);
    const auto current = Season();
    if (!fromBack && current && coachTeam && !IsInMyPlayerMode() && !hasSeenVictoryScreen &&
        current->PlayoffsChampionTeamId == coachTeam->Id) {
        hasSeenVictoryScreen = true;
        NavigateToScreen("Victory");
    }
    if (IsInMyPlayerMode()) FollowFranchisePlayerCareer(fromBack);
}

void EndSeasonScreen::UpdateUi() {
    const auto current = Season();
    if (!current || !coachTeam) return;
    try {
        UpdateHeaderUi();
        const auto summary = EndOfSeasonRules::Summarize(*current, coachTeam->Id);
        UnlockAchievements(summary.playoffPlace);
        SetText(RankingTitle, Strings::getOrdinalFor(summary.place));
        const auto& a = summary.rankingArgs;
        SetText(RankingText, a.empty()       ? GetString(summary.rankingKey)
                             : a.size() == 1 ? GetString(summary.rankingKey, {a[0]})
                                             : GetString(summary.rankingKey, {a[0], a[1]}));
        SetText(SeasonScore, GetString("end_season_season_score", {summary.seasonScore}));
        SetVisible(NextSeasonButton, !summary.isFired);
        SetVisible(RateGameButton, !summary.isFired);
        if (IsFranchisePlayerCareerFinished()) SetVisible(NextSeasonButton, false);
        UpdateUiFromCareerMode();
        UpdateUiFromScenario();
        // After the mode steps: a good place shows the rate button again.
        ShowStars(summary.place);
    } catch (const std::exception& e) {
        Logger::LogException(e);
    }
}

void EndSeasonScreen::UpdateHeaderUi() {
    // The header band writes the club's complete name into its TeamName.
    teamHeader->SetTeam(*coachTeam, true);
}

void EndSeasonScreen::UnlockAchievements(int rankFromPlayoffs) {
    if (rankFromPlayoffs == 1) {
        UnlockAchievement(ACHIEVEMENT_CHAMPION, true);
        const auto& titles = coachTeam->ListTeamTitles;
        if (std::count(titles.begin(), titles.end(), SportsTeam::AWARD_BASEBALL_CUP_CHAMPION) > 48)
            UnlockAchievement(ACHIEVEMENT_FIFTY_CUPS, true);
    }
    if (playerProfile && playerProfile->SeasonsCount == 99)
        UnlockAchievement(ACHIEVEMENT_HUNDREDTH_SEASON, true);
}

void EndSeasonScreen::UpdateUiFromCareerMode() {
    const auto current = Season();
    const bool isCareer = current->SeasonConfig && current->SeasonConfig->IsCoachCareerMode;
    SetVisible(CareerModeLabel, isCareer);
    SetVisible(CareerChangeTeamAnywayButton, false);
    if (!isCareer || !playerProfile) return;
    Logger::Log("Coaching reputation: " + std::to_string(playerProfile->CoachReputation) +
                " / Owner reputation: " + std::to_string(playerProfile->OwnerReputation));
    SetText(CareerModeLabel,
            GetString(current->CanKeepTeamInCareerMode(*playerProfile) ? "career_mode_keep_team"
                                                                       : "career_mode_fired"));
}

void EndSeasonScreen::UpdateUiFromScenario() {
    if (!playerProfile || !EndOfSeasonRules::IsScenarioOver(*Season(), playerProfile->SeasonsCount)) return;
    const auto& scenarios = DataContainer::Instance().ScenarioMetadatas;
    const auto* scenario = scenarios && Season()->SeasonConfig
                               ? scenarios->GetScenarioById(Season()->SeasonConfig->ScenarioId)
                               : nullptr;
    if (scenario && scenario->HasVictoryConditions && coachTeam)
        SetText(RankingText, scenario->IsWon(*Season(), coachTeam->Id)
                                 ? GetString("scenarios_end_win", scenario->Name)
                                 : GetString("scenarios_end_loss"));
    else
        SetText(RankingText, GetString("scenarios_end"));
    SetVisible(RateGameButton, false);
    SetVisible(NextSeasonButton, false);
}

void EndSeasonScreen::ShowStars(int place) {
    const bool isGood = place < 4;
    SetVisible(StarsContainer, isGood);
    SetVisible(NoResultSeasonImage, !isGood);
    SetVisible(RateGameButton, isGood);
    for (int i = 0; i < static_cast<int>(Stars.size()); ++i)
        SetVisible(Stars[i], isGood && i < 4 - place);
    if (!isGood) return;
    if (GoodRankAnimator) QMetaObject::invokeMethod(GoodRankAnimator, "restart");
    auto& hub = DataContainer::Instance();
    const auto global = hub.GetGlobalPlayerProfile();
    if (global && !global->HasSeenReviewDialog) {
        global->HasSeenReviewDialog = true;
        hub.SaveGlobalPlayerProfile();
        SendEvent("EVENT_END_SEASON_RATE_GAME");
    }
}

void EndSeasonScreen::OnRateGameClick() {
    SendEvent("EVENT_END_SEASON_RATE_GAME");
}

void EndSeasonScreen::StartNextSeason() {
    const auto current = Season();
    if (!current || !coachTeam || seasonChange.IsStartingSeason()) return;
    const int seasonScore = current->GetSeasonScore(coachTeam->Id);
    const bool wasChampion = current->PlayoffsChampionTeamId == coachTeam->Id && !hasChangedTeam;
    const std::string teamId = coachTeam->Id;
    const auto result = seasonChange.Start(current, coachTeam, Rings);
    if (result.outcome == SeasonChangeRun::Outcome::AlreadyRunning) return;
    if (result.outcome == SeasonChangeRun::Outcome::Failed) {
        OnSeasonChangeFailed();
        return;
    }
    ChallengesEngine::GetInstance().OnNextSeasonStarted(
        wasChampion && DataContainer::Instance().getPlayerTeamId() == teamId, coachTeam->ListTeamTitles);
    // The slot of the new season becomes the backup.
    DoSpecialSaveBackup();
    SendEvent("EVENT_END_SEASON_KEEP");
    if (IsInMyPlayerMode()) SendEvent("EVENT_END_SEASON_KEEP_MY_PLAYER");
    OnAnalyticsActivityDone("season_end");
    if (const auto analytics = DataContainer::Instance().AnalyticsSender)
        analytics->ReportActivityScore("last_season_score", seasonScore);
    hasSeenVictoryScreen = false;
    hasChangedTeam = false;
    if (!ScreenManager) return;
    auto* stack = ScreenManager.data();
    stack->GoBack(false, nullptr);
    stack->LoadScreen("NextGameScreen", nullptr, true);
}

void EndSeasonScreen::OnSeasonChangeFailed() {
    // The slot still holds the finished season, read again by the change's
    // roll-back: the screen takes the team and the profile from it anew.
    auto& hub = DataContainer::Instance();
    // The roll-back also undid a move to another club.
    hasChangedTeam = false;
    if (const auto current = Season()) coachTeam = current->GetBaseballTeamById(hub.getPlayerTeamId());
    playerProfile = hub.GetPlayer();
    if (!retryPopup->Root()) {
        ToastWithTranslation("end_season_change_failed_title");
        return;
    }
    retryPopup->ShowForAnswer().then(this, [this](bool retry) {
        if (retry) StartNextSeason();
    });
}

} // namespace xb
