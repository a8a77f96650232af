#pragma once
// The base of every screen that shows the current career: on its first entry
// it takes the profile, the season and the user's team, which it holds while
// it exists (they belong to the state hub and the sport's keeper). It holds
// the save, mode, draft and achievement shortcuts of in-game screens.

#include "model/PlayerProfile.h"
#include "model/Season.h"
#include "sports/baseball/BaseballTeam.h"
#include "ui/framework/AbstractScreen.h"

#include <functional>
#include <future>
#include <memory>
#include <string>

namespace xb {

class TutorialView;

class AbstractPlayerScreen : public AbstractScreen {
    Q_OBJECT

public:
    using AbstractScreen::AbstractScreen;
    using AbstractScreen::SeePlayerDetails;
    using AbstractScreen::SetDefaultAvatarToPlayer;

    // Subclasses call it first. Coming back reloads nothing.
    void OnNavigateTo(std::shared_ptr<INavigationArgs> args, bool fromBack) override;

    bool HasGameInProgress() const;
    void SaveSeason(bool fullSave);
    // Saves the season with what `otherSaves` stores, in one commit of the
    // slot: a tap that pays for something stores the price with the purchase.
    void SaveSeasonWith(const std::function<void()>& otherSaves);
    // Fails with the save's exception.
    std::shared_future<void> SaveSeasonAsync(bool fullSave);
    // Saves the season in the background, then runs `then` on this screen
    // (after a failed save too, which is logged).
    void SaveSeasonThen(std::function<void()> then = {});
    // The same with what `otherSaves` stores, in one background commit of the slot.
    void SaveSeasonWithThen(const std::function<void()>& otherSaves, std::function<void()> then);
    void SavePlayer();
    bool UnlockAchievement(int index, bool save);
    void SaveAchievements();
    // The draft when it is open, else the universities list with a toast.
    void OpenDraftScreen();
    // The card of the player of that id in the season; nothing when not found.
    void SeePlayerDetails(const std::string& playerId);
    void SeePlayerDetails(const std::shared_ptr<SportsPlayer>& player);
    // The target of player links in texts.
    Q_INVOKABLE void SeePlayerDetails(const QString& playerId) { SeePlayerDetails(playerId.toStdString()); }
    // The first days of the first season of the first save, out of the
    // franchise-player mode.
    bool IsBeginnerMode(int maxDays) const;
    bool IsInMyPlayerMode() const;
    bool IsEpicMode() const;
    bool IsCollegeMode() const;
    void SetDefaultAvatarToPlayer(const std::string& playerId, bool isFemale, bool shouldSave);
    // Copies the current slot's folder to its backup folder; a failed copy is logged.
    void DoSpecialSaveBackup();
    // The layout's tutorial overlay, unless it says it is started by the screen itself.
    void InitTutorialIfNeeded();
    // The layout's tutorial overlay; none when the layout has no part in the tutorial.
    TutorialView* TutorialOverlay() const;

    std::shared_ptr<Season> season;
    // The user's team of the save's sport; coachTeam is the same team in a baseball save, else null.
    std::shared_ptr<SportsTeam> userTeam;
    std::shared_ptr<BaseballTeam> coachTeam;
    std::shared_ptr<PlayerProfile> playerProfile;
    // The game scene is restarted at most once per run for a missing season.
    static inline bool hasRestartedScene = false;
};

} // namespace xb
