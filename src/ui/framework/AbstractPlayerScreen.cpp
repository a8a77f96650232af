/*
 * Gives player screens their shared state and services: the profile, season and teams, saving,
 * mode checks and common navigation. OnNavigateTo fills that state on a forward visit, so a
 * derived screen calls it before reading season, userTeam or coachTeam. Those may still be null
 * afterwards, and derived screens have to test them. Season saves go through the game session, and
 * SlotChanges groups them with other saves into one commit.
 */
#include "ui/framework/AbstractPlayerScreen.h"

#include "model/Logger.h"
#include "sports/baseball/BaseballBatter.h"
#include "state/AnalyticsConstants.h"
#include "state/DataContainer.h"
#include "store/DataSaver.h"
#include "store/SlotChanges.h"
#include "ui/framework/IGameSession.h"
#include "ui/framework/ScreenManager.h"
#include "ui/framework/UiEnvironment.h"
#include "ui/framework/UiTasks.h"
#include "ui/shell/TutorialView.h"

#include <chrono>

namespace xb {
namespace {

// Looked up afresh at each use rather than stored. It can be null, so callers test it first.
IGameSession* Session() {
    return UiEnvironment::Instance().GameSession().get();
}

// Wall-clock time in milliseconds, as text for the log lines of the backup.
std::string NowMs() {
    using namespace std::chrono;
    return std::to_string(duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count());
}

} // namespace

// A return keeps the state of the forward visit. The check for a missing season runs in both
// cases, and the derived screen's own code still continues after it.
void AbstractPlayerScreen::OnNavigateTo(std::shared_ptr<INavigationArgs>, bool fromBack) {
    if (!fromBack) {
        DataContainer& hub = DataContainer::Instance();
        playerProfile = hub.GetPlayer();
        season = Session() ? Session()->GetSeason() : nullptr;
        if (season) {
            userTeam = season->GetTeamById(hub.getPlayerTeamId());
            const bool isDamaged = !userTeam;
            if (isDamaged) {
                // A damaged profile: carry on with the league's first team.
                const auto teams = season->GetListTeams();
                // The repair needs a first team with an id and a profile to write it to. The new
                // id is saved at once, so the next start finds the team, and the team is then
                // looked up again through it.
                if (!teams.empty() && teams.front() && !teams.front()->Id.empty() && playerProfile) {
                    playerProfile->TeamId = teams.front()->Id;
                    hub.SavePlayer();
                    userTeam = season->GetTeamById(playerProfile->TeamId);
                }
                SendEvent(AnalyticsConstants::TECH_TEAM_ID_CRASH);
            }
            // Another sport's team is no baseball team: its screens read userTeam.
            coachTeam = std::dynamic_pointer_cast<BaseballTeam>(userTeam);
            // The tutorial is left out on a visit that had to repair the profile, and for a team
            // of another sport, as InitTutorialIfNeeded dereferences coachTeam.
            if (coachTeam && !isDamaged) InitTutorialIfNeeded();
        }
    }
    // The flag limits the restart to one per screen object. It is set before the scene changes, so
    // coming through here again during the change does not start another.
    if (!season && !hasRestartedScene) {
        Logger::LogWarning("Null season, restarting the scene");
        DataContainer::Instance().RestartGame();
        hasRestartedScene = true;
        ScreenManager::DisplayScene("GameScene");
    }
}

void AbstractPlayerScreen::InitTutorialIfNeeded() {
    TutorialView* tutorial = TutorialOverlay();
    if (tutorial && tutorial->CanAutoInit) tutorial->InitIfNeeded(*coachTeam, TutorialView::ScreenName(*this));
}

// A screen without the overlay, or without a root, passes a null item on; callers test the result.
TutorialView* AbstractPlayerScreen::TutorialOverlay() const {
    return TutorialView::For(Root() ? Root()->findChild<QQuickItem*>(QStringLiteral("TutorialView")) : nullptr);
}

bool AbstractPlayerScreen::HasGameInProgress() const {
    return Session() && Session()->HasGameInProgress();
}

void AbstractPlayerScreen::SaveSeason(bool fullSave) {
    if (Session()) Session()->SaveSeason(fullSave);
}

// Runs otherSaves and the season save between opening and committing one SlotChanges, so the order
// matters. If otherSaves throws, neither the season save nor the commit is reached. The function
// must not be empty, as calling an empty one throws.
void AbstractPlayerScreen::SaveSeasonWith(const std::function<void()>& otherSaves) {
    SlotChanges changes(DataContainer::Instance().Saver());
    otherSaves();
    SaveSeason(false);
    changes.Commit();
}

std::shared_future<void> AbstractPlayerScreen::SaveSeasonAsync(bool fullSave) {
    // Unlike SaveSeason, which does nothing without a session, this throws: there is no future to
    // return. SaveSeasonWithThen catches it.
    if (!Session()) throw std::logic_error("No season to save");
    return Session()->SaveSeasonAsync(fullSave);
}

void AbstractPlayerScreen::SaveSeasonThen(std::function<void()> then) {
    SaveSeasonWithThen({}, std::move(then));
}

// Saves in the background and then calls then. With an empty otherSaves, as SaveSeasonThen passes,
// the season is saved on its own; otherwise the saves share one commit. If starting the save
// throws, the error is logged and then is not called.
void AbstractPlayerScreen::SaveSeasonWithThen(const std::function<void()>& otherSaves, std::function<void()> then) {
    const auto afterSave = [then = std::move(then)](const std::shared_future<void>& saved) {
        try {
            // The save has finished by now, so get() serves to bring out its exception. A failed
            // save is logged and then still runs, so the user is not left waiting.
            saved.get();
        } catch (const std::exception& e) {
            Logger::LogException(e);
        }
        if (then) then();
    };
    try {
        if (!otherSaves) {
            UiTasks::WhenReady<void>(this, SaveSeasonAsync(false), afterSave);
            return;
        }
        SlotChanges changes(DataContainer::Instance().Saver());
        otherSaves();
        // The future returned here is not used: in a grouped save, the commit is what the callback
        // waits for.
        SaveSeasonAsync(false);
        UiTasks::WhenReady<void>(this, changes.CommitAsync(), afterSave);
    } catch (const std::exception& e) {
        Logger::LogException(e);
    }
}

void AbstractPlayerScreen::SavePlayer() {
    DataContainer::Instance().SavePlayer();
}

bool AbstractPlayerScreen::UnlockAchievement(int index, bool save) {
    return Session() && Session()->UnlockAchievement(season, index, save);
}

void AbstractPlayerScreen::SaveAchievements() {
    if (Session()) Session()->SaveAchievements();
}

void AbstractPlayerScreen::OpenDraftScreen() {
    if (!season) return;
    // Checked first, so a finished draft wins over the day test below. The draft day itself is not
    // over yet: with the draft on day 40, day 40 passes and day 41 is too late.
    const bool isOver = season->IsOffseason || season->IsPreseason ||
                        season->DraftDay() < season->CurrentDay || season->HasDraftedPlayers;
    if (isOver) {
        ToastWithTranslation("draft_finished_message");
        NavigateToScreen("Clubhouse/UniversitiesList");
    } else if (season->CurrentDay > 19) {
        NavigateToScreen("Clubhouse/DraftScreen");
    } else {
        ToastWithTranslation("draft_not_opened_yet");
        NavigateToScreen("Clubhouse/UniversitiesList");
    }
}

// Finds the player and the team in the season by id; an unknown id does nothing. The overload
// taking a player also comes through here, so the season's own object is shown, not the one passed
// in.
void AbstractPlayerScreen::SeePlayerDetails(const std::string& playerId) {
    if (playerId.empty() || !season) return;
    const auto player = season->GetPlayerById(playerId);
    if (!player) return;
    SeePlayerDetails(season->GetPlayerTeamById(playerId), player, false);
}

void AbstractPlayerScreen::SeePlayerDetails(const std::shared_ptr<SportsPlayer>& player) {
    if (player) SeePlayerDetails(player->Id);
}

// The day limit is included: with maxDays 5, day 5 still counts and day 6 does not. A missing
// profile or season gives false.
bool AbstractPlayerScreen::IsBeginnerMode(int maxDays) const {
    return playerProfile && season && playerProfile->IsFirstSave && season->CurrentDay <= maxDays &&
           playerProfile->SeasonsCount == 1 && !IsInMyPlayerMode();
}

bool AbstractPlayerScreen::IsInMyPlayerMode() const {
    return season && season->SeasonConfig && season->SeasonConfig->IsMyFranchisePlayerMode;
}

bool AbstractPlayerScreen::IsEpicMode() const {
    return season && season->IsEpicMode();
}

bool AbstractPlayerScreen::IsCollegeMode() const {
    return season && season->IsCollegeMode();
}

void AbstractPlayerScreen::SetDefaultAvatarToPlayer(const std::string& playerId, bool isFemale,
                                                    bool shouldSave) {
    if (const auto player = season ? season->GetPlayerById(playerId) : nullptr) {
        SetDefaultAvatarToPlayer(*player, isFemale, shouldSave);
        return;
    }
    // Minor-team, free-agent and retired players are not in the season's
    // lists; their portrait is kept under their id all the same.
    BaseballBatter standIn;
    // Just the id is filled in. The object ends with this call, so the overload must not keep a
    // reference to it.
    standIn.Id = playerId;
    SetDefaultAvatarToPlayer(standIn, isFemale, shouldSave);
}

void AbstractPlayerScreen::DoSpecialSaveBackup() {
    // The cast gives null for another kind of saver, and the backup is then skipped without a log
    // line.
    auto* saver = dynamic_cast<DataSaver*>(DataContainer::Instance().DataSaver.get());
    if (!saver) return;
    Logger::Log("Starting special save backup at " + NowMs());
    try {
        saver->CopySaveFolder();
    } catch (const std::exception& e) {
        // The slot is saved already, and a failed copy leaves the previous backup whole.
        Logger::LogError("The save backup failed");
        Logger::LogException(e);
        return;
    }
    Logger::Log("End of special save backup at " + NowMs());
}

} // namespace xb
