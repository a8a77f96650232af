/*
 * Shows how the finished season went and leads the player into the next one. UpdateUi fills the
 * screen from a season summary, then lets the scenario, career and epic steps overwrite parts of
 * it, so their order matters. Starting the next season is a chain: StartNextSeason may first ask
 * for a new club, PickEpicRewardThenStart may ask for a reward, and RunSeasonChange does the
 * change itself. The pickers answer later, so each answer checks again that no change is under
 * way. If the change fails, the team and the profile are read anew before the player may retry.
 */
#include "ui/season/EndSeasonScreen.h"

#include "franchise/ChallengesEngine.h"
#include "franchise/EpicEngine.h"
#include "franchise/Scenario.h"
#include "model/GlobalPlayerProfile.h"
#include "model/Logger.h"
#include "model/NumberExtensions.h"
#include "model/PlayerProfile.h"
#include "model/SportsTeamStats.h"
#include "model/StringExtensions.h"
#include "model/Strings.h"
#include "online/LeaderboardPosts.h"
#include "online/PlayfabService.h"
#include "sports/baseball/BaseballSeason.h"
#include "sports/baseball/BaseballVornEngine.h"
#include "sports/baseball/EndOfSeasonRules.h"
#include "state/DataContainer.h"
#include "state/GameSettings.h"
#include "state/IAnalyticsSender.h"
#include "state/VornEngine.h"
#include "ui/framework/BottomView.h"
#include "ui/framework/ConfirmPopup.h"
#include "ui/framework/FxManager.h"
#include "ui/framework/GenericStringPickerPopup.h"
#include "ui/framework/ItemProperties.h"
#include "ui/framework/OsTaskHelper.h"
#include "ui/framework/ScreenManager.h"
#include "ui/framework/TeamHeaderOrion.h"

#include <QColor>
#include <QVariant>
#include <algorithm>
#include <nlohmann/json.hpp>

namespace xb {
namespace {

// Matches the best result in ShowStars: first place lights 4 - 1 = 3 stars.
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
        Stars.emplace_back(FindNamedItem(root, ("Star" + std::to_string(i)).c_str()));
    teamHeader = new TeamHeaderOrion(FindNamedItem(root, "TeamHeaderOrion"), this);
    bottomView = new BottomView(FindNamedItem(root, "BottomView"), this);
    bottomView->ParentScreen = this;
    retryPopup = new ConfirmPopup(FindNamedItem(root, "SeasonChangeFailedPopup"), this);
    // Both pickers exist only if the layout has their item, so code that uses CareerModeTeamPicker
    // checks it for null first.
    if (auto* picker = FindNamedItem(root, "CareerModeTeamPicker"))
        CareerModeTeamPicker = new GenericStringPickerPopup(picker, picker);
    if (auto* picker = FindNamedItem(root, "MyPlayerTeamPicker"))
        myPlayerTeamPicker = new GenericStringPickerPopup(picker, picker);
    // The ring ids come from the root item's ringIds property; only the id is filled in here.
    // RunSeasonChange later passes the list to the season change.
    if (root)
        for (const QVariant& ring : root->property("ringIds").toList())
            Rings.ListRings.push_back({ring.toString().toStdString(), {}, {}});
    ConnectClick("NextSeasonButton", [this] { OnStartNewSeasonClick(); });
    ConnectClick("RateGameButton", [this] { OnRateGameClick(); });
    ConnectClick("CareerChangeTeamAnywayButton", [this] { OnPickNewTeamForSeason(); });
}

// Gives null when no season is set or when it is not a baseball season, so entry points such as
// UpdateUi and StartNextSeason test the result before using it.
std::shared_ptr<BaseballSeason> EndSeasonScreen::Season() const {
    return std::dynamic_pointer_cast<BaseballSeason>(season);
}

void EndSeasonScreen::OnNavigateTo(std::shared_ptr<INavigationArgs> args, bool fromBack) {
    AbstractPlayerScreen::OnNavigateTo(args, fromBack);
    bottomView->InitScreenManager(ScreenManager);
    UpdateUi();
    if (FxManager::Instance()) FxManager::Instance()->PlayMusic(FxManager::END_SEASON, false);
    const auto current = Season();
    // The victory screen opens only on a forward visit, for the champion's coach, and once per
    // season. The flag is set before navigating so that a later visit does not open it again;
    // RunSeasonChange clears it for the next season.
    if (!fromBack && current && coachTeam && !IsInMyPlayerMode() && !hasSeenVictoryScreen &&
        current->PlayoffsChampionTeamId == coachTeam->Id) {
        hasSeenVictoryScreen = true;
        NavigateToScreen("Victory");
    }
    if (IsInMyPlayerMode()) FollowFranchisePlayerCareer(fromBack);
}

// Can run more than once: ChangeCareerTeam calls it again after a move, and everything is then
// worked out for the new coachTeam. An exception in one step is logged and skips the steps after
// it.
void EndSeasonScreen::UpdateUi() {
    const auto current = Season();
    if (!current || !coachTeam) return;
    try {
        UpdateHeaderUi();
        const auto summary = EndOfSeasonRules::Summarize(*current, coachTeam->Id);
        UnlockAchievements(summary.playoffPlace);
        SetText(RankingTitle, Strings::getOrdinalFor(summary.place));
        const auto& a = summary.rankingArgs;
        // The ranking text takes zero, one or two arguments, and the summary supplies as many as
        // its key needs.
        SetText(RankingText, a.empty()       ? GetString(summary.rankingKey)
                             : a.size() == 1 ? GetString(summary.rankingKey, {a[0]})
                                             : GetString(summary.rankingKey, {a[0], a[1]}));
        SetText(SeasonScore, GetString("end_season_season_score", {summary.seasonScore}));
        SetVisible(NextSeasonButton, !summary.isFired);
        SetVisible(RateGameButton, !summary.isFired);
        // Comes after the isFired test, so it can only hide the button, never bring it back.
        if (IsFranchisePlayerCareerFinished()) SetVisible(NextSeasonButton, false);
        UpdateUiFromScenario();
        UpdateUiFromCareerMode();
        UpdateUiFromEpicMode();
        PostSeasonScoreOnLeaderboards();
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

// Assumes a season is present, which UpdateUi has checked. The change-team button is hidden first
// and shown only to a coach who may keep the club, since one who may not is sent to the team
// picker by StartNextSeason anyway.
void EndSeasonScreen::UpdateUiFromCareerMode() {
    const auto current = Season();
    const bool isCareer = current->SeasonConfig && current->SeasonConfig->IsCoachCareerMode;
    SetVisible(CareerModeLabel, isCareer);
    SetVisible(CareerChangeTeamAnywayButton, false);
    if (!isCareer || !playerProfile) return;
    Logger::Log("Coaching reputation: " + std::to_string(playerProfile->CoachReputation) +
                " / Owner reputation: " + std::to_string(playerProfile->OwnerReputation));
    const bool isKept = current->CanKeepTeamInCareerMode(*playerProfile);
    SetText(CareerModeLabel, GetString(isKept ? "career_mode_keep_team" : "career_mode_fired"));
    SetVisible(CareerChangeTeamAnywayButton, isKept);
}

void EndSeasonScreen::UpdateUiFromScenario() {
    // Leaves the normal texts and buttons alone until the scenario has run its seasons.
    if (!playerProfile || !EndOfSeasonRules::IsScenarioOver(*Season(), playerProfile->SeasonsCount)) return;
    const auto& scenarios = DataContainer::Instance().ScenarioMetadatas;
    const auto* scenario = scenarios && Season()->SeasonConfig
                               ? scenarios->GetScenarioById(Season()->SeasonConfig->ScenarioId)
                               : nullptr;
    // Only a scenario with victory conditions can be won or lost; one without them, or one whose
    // metadata is not found, gets the neutral closing text.
    if (scenario && scenario->HasVictoryConditions && coachTeam)
        SetText(RankingText, scenario->IsWon(*Season(), coachTeam->Id)
                                 ? GetString("scenarios_end_win", scenario->Name)
                                 : GetString("scenarios_end_loss", scenario->Name));
    else
        SetText(RankingText, GetString("scenarios_end"));
    SetVisible(RateGameButton, false);
    SetVisible(NextSeasonButton, false);
}

void EndSeasonScreen::UpdateUiFromEpicMode() {
    const auto current = Season();
    if (!current->IsEpicMode()) return;
    // The playoffs have moved the level already: up for the champion, down otherwise.
    const int level = current->DdaLevel;
    const auto& tuning = EpicEngine::GetInstance().Metadata();
    // Levels count from 0 but are shown from 1, so a DdaLevel of 2 reads as tier 3.
    SetText(RankingTitle, GetString("epic_tiers_season_end_tiers_title", {level + 1}));
    if (RankingTitle)
        RankingTitle->setProperty("tierColor",
                                  QColor(QString::fromStdString(tuning.GetColorForLevel(level))));
    const bool isChampion = coachTeam && current->PlayoffsChampionTeamId == coachTeam->Id;
    // Both ends of the scale have their own text: a champion at MaxLevel has no higher tier to
    // reach, and a loser at level 0 has none to drop to.
    if (isChampion)
        SetText(RankingText, level == tuning.MaxLevel ? GetString("epic_tiers_season_end_win_max")
                                                      : GetString("epic_tiers_season_end_win", {level + 1}));
    else
        SetText(RankingText, level != 0 ? GetString("epic_tiers_season_end_loss", {level + 1})
                                        : GetString("epic_tiers_season_end_loss_zero"));
    SetVisible(RateGameButton, false);
}

void EndSeasonScreen::PostSeasonScoreOnLeaderboards() {
    const auto current = Season();
    const auto gameSettings = GetGameSettings();
    // Every condition must hold before a score is sent: the season may be posted, this is not the
    // player career mode, and the settings enable leaderboards. Missing settings count as
    // disabled.
    if (!CanPostOnLeaderboards(current.get()) || IsInMyPlayerMode() || !gameSettings ||
        !gameSettings->HasEnabledLeaderboards)
        return;
    PlayfabService::GetInstance().PostSeasonScoreOnLeaderboard(
        current->GetSeasonScore(coachTeam->Id), LeaderboardPosts::GetSeasonScoreSuffix(*current));
}

// Places 1 to 3 are good and light 4 - place stars: first gets three, second two, third one. From
// fourth place on, the stars give way to the NoResultSeasonImage.
void EndSeasonScreen::ShowStars(int place) {
    const bool isGood = place < 4;
    SetVisible(StarsContainer, isGood);
    SetVisible(NoResultSeasonImage, !isGood);
    SetVisible(RateGameButton, isGood);
    for (int i = 0; i < static_cast<int>(Stars.size()); ++i)
        SetVisible(Stars[i], isGood && i < 4 - place);
    if (!isGood) return;
    // The animator is an object found by name in the layout, so its restart method is called by
    // name too.
    if (GoodRankAnimator) QMetaObject::invokeMethod(GoodRankAnimator, "restart");
    auto& hub = DataContainer::Instance();
    const auto global = hub.GetGlobalPlayerProfile();
    // The one-time ask is spent only once the store page really opened.
    if (global && !global->HasSeenReviewDialog && OsTaskHelper::OpenAndroidRatingDialog()) {
        global->HasSeenReviewDialog = true;
        hub.SaveGlobalPlayerProfile();
        SendEvent("EVENT_END_SEASON_RATE_GAME");
    }
}

// A tap opens the store page whether or not HasSeenReviewDialog is set, and leaves that flag as it
// is.
void EndSeasonScreen::OnRateGameClick() {
    SendEvent("EVENT_END_SEASON_RATE_GAME");
    OsTaskHelper::OpenAndroidRatingDialog();
}

// Entry point of the chain, also used for a retry. In coach career mode the team picker comes
// first if the coach asks for it or may not keep the club; otherwise the next step is the epic
// reward. It does nothing while a change is already running.
void EndSeasonScreen::StartNextSeason(bool wantsToChangeTeam) {
    const auto current = Season();
    if (!current || !coachTeam || seasonChange.IsStartingSeason()) return;
    const bool isCoachCareer = current->SeasonConfig && current->SeasonConfig->IsCoachCareerMode;
    if (isCoachCareer && playerProfile &&
        (wantsToChangeTeam || !current->CanKeepTeamInCareerMode(*playerProfile))) {
        PickCareerTeamThenStart();
        return;
    }
    PickEpicRewardThenStart(false);
}

void EndSeasonScreen::PickCareerTeamThenStart() {
    const auto teams = Season()->GetListAvailableTeamsForCoachCareer(*playerProfile);
    if (!CareerModeTeamPicker || teams.empty()) {
        Logger::Log("No club to offer the coach");
        return;
    }
    // The lines follow the order of `teams`, because the picked index is used on that list. A team
    // without stats shows a percentage of 0.
    std::vector<std::string> lines;
    for (const auto& team : teams) {
        const auto stats = Season()->GetTeamStatsById(team->Id);
        lines.push_back(GetString("career_mode_team_line",
                                  {team->getTeamCompleteName(false),
                                   NumberExtensions::ToPercentageString(stats ? stats->Percentage() : 0)}));
    }
    CareerModeTeamPicker->Show(GetString("career_mode_pick_new_team"), lines, -1)
        .then(this, [this, teams](int picked) {
            // The answer arrives later, so the index is checked and a season change begun
            // meanwhile stops it. A negative index means nothing was picked, and the coach stays
            // where he is.
            if (picked < 0 || picked >= static_cast<int>(teams.size()) || IsStartingSeason()) return;
            ChangeCareerTeam(teams[static_cast<std::size_t>(picked)]);
        });
}

void EndSeasonScreen::ChangeCareerTeam(const std::shared_ptr<BaseballTeam>& newTeam) {
    try {
        // The move happens before coachTeam is replaced, as it needs both clubs. If it throws, the
        // screen keeps the old club and no season starts.
        BaseballVornEngine::ChangeTeamInCareerMode(Season(), *coachTeam, *newTeam);
    } catch (const std::exception& e) {
        Logger::LogException(e);
        ToastWithTranslation("end_season_change_failed_title");
        return;
    }
    coachTeam = newTeam;
    // The profile is fetched again after the move so that UpdateUi judges the coach by its current
    // state.
    playerProfile = DataContainer::Instance().GetPlayer();
    UpdateUi();
    PickEpicRewardThenStart(true);
}

// Callers have already checked the season and coachTeam. Outside epic mode, in the player career
// mode or when no reward is due, it goes straight on to RunSeasonChange.
void EndSeasonScreen::PickEpicRewardThenStart(bool teamChanged) {
    const auto current = Season();
    const bool isChampion = current->PlayoffsChampionTeamId == coachTeam->Id;
    auto& epic = EpicEngine::GetInstance();
    if (IsInMyPlayerMode() || !current->IsEpicMode() ||
        !epic.CanReceiveReward(isChampion, current->DdaLevel)) {
        RunSeasonChange(teamChanged);
        return;
    }
    if (!CareerModeTeamPicker) return;
    const auto& tuning = epic.Metadata();
    auto rewards = GetStringArray("epic_tiers_rewards");
    const std::vector<std::string> amounts = {
        NumberExtensions::ToIntPercentageString(tuning.RewardPayrollBonus),
        std::to_string(tuning.RewardTrainingPoints), std::to_string(tuning.RewardSkillPoints)};
    // Entry 0 has no amount and stays as it is; entry 1 takes the payroll bonus, entry 2 the
    // training points and entry 3 the skill points. The double bound copes with a translated list
    // that is shorter or longer.
    for (std::size_t i = 1; i < rewards.size() && i <= amounts.size(); ++i)
        rewards[i] = StringExtensions::Format(rewards[i], amounts[i - 1]);
    CareerModeTeamPicker->Show(GetString("epic_tiers_season_end_reward"), rewards, -1)
        .then(this, [this, teamChanged](int picked) {
            if (picked < 0 || IsStartingSeason()) return;
            // The reward goes to the team before the season change, so the change starts from a
            // team that already has it.
            EpicEngine::GetInstance().ApplyEpicReward(*coachTeam, picked);
            RunSeasonChange(teamChanged);
        });
}

void EndSeasonScreen::RunSeasonChange(bool teamChanged) {
    const auto current = Season();
    if (!current || !coachTeam || seasonChange.IsStartingSeason()) return;
    // The score, the title and the team id are read before Start, because the change moves the
    // season on and they describe the finished one.
    const int seasonScore = current->GetSeasonScore(coachTeam->Id);
    // A coach who has just moved does not count as champion, even if the new club won the title.
    const bool wasChampion = !teamChanged && !hasChangedTeam && current->PlayoffsChampionTeamId == coachTeam->Id;
    const std::string teamId = coachTeam->Id;
    const auto result = seasonChange.Start(current, coachTeam, Rings);
    // The run already under way handles its own outcome, so this call must neither report a
    // failure nor navigate.
    if (result.outcome == SeasonChangeRun::Outcome::AlreadyRunning) return;
    if (result.outcome == SeasonChangeRun::Outcome::Failed) {
        OnSeasonChangeFailed();
        return;
    }
    auto& backend = PlayfabService::GetInstance();
    backend.OnSeasonEnded();
    // The title counts for the challenges only if the player's team is still the one noted before
    // the change.
    ChallengesEngine::GetInstance().OnNextSeasonStarted(
        wasChampion && DataContainer::Instance().getPlayerTeamId() == teamId, coachTeam->ListTeamTitles);
    const auto& config = current->SeasonConfig;
    backend.SendEvent("EVENT_END_SEASON_KEEP", {{"score", seasonScore},
                                                {"teamId", coachTeam->Id},
                                                {"isHard", config && config->IsHardMode},
                                                {"isExtreme", config && config->IsExtremeMode},
                                                {"isGod", config && config->IsGodMode},
                                                {"isMyPlayer", config && config->IsMyFranchisePlayerMode},
                                                {"tp", coachTeam->TrainingPoints()}});
    // The slot of the new season becomes the backup.
    DoSpecialSaveBackup();
    SendEvent("EVENT_END_SEASON_KEEP");
    if (IsInMyPlayerMode()) SendEvent("EVENT_END_SEASON_KEEP_MY_PLAYER");
    OnAnalyticsActivityDone("season_end");
    if (const auto analytics = DataContainer::Instance().AnalyticsSender)
        analytics->ReportActivityScore("last_season_score", seasonScore);
    // The next season begins with a clean slate: its victory screen may open again, and a move
    // made this year no longer counts.
    hasSeenVictoryScreen = false;
    hasChangedTeam = false;
    if (!ScreenManager) return;
    // The manager is held in a local because GoBack leaves this screen; the next call then does
    // not read the screen's own member.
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
    // The team is looked up again by id in the reloaded season, since the old pointer belongs to
    // the objects from before the roll-back.
    if (const auto current = Season()) coachTeam = current->GetBaseballTeamById(hub.getPlayerTeamId());
    playerProfile = hub.GetPlayer();
    // Without a popup to ask with, a toast reports the failure and the player can press the button
    // again.
    if (!retryPopup->Root()) {
        ToastWithTranslation("end_season_change_failed_title");
        return;
    }
    // A retry goes back to the start of the chain, so the club and the reward are chosen again on
    // the restored data. Declining leaves the player on this screen.
    retryPopup->ShowForAnswer().then(this, [this](bool retry) {
        if (retry) StartNextSeason();
    });
}

} // namespace xb
