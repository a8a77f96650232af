#pragma once
// Fixtures of the screen tests: the game's state hub over a fresh folder with
// one save slot, a small baseball league, a career session the screens reach
// it through, recorded analytics, and a scene holding the screen stack.

#include "model/PlayerProfile.h"
#include "model/Season.h"
#include "sports/baseball/BaseballTeam.h"
#include "store/DataSaver.h"
#include "support/RecordingAnalytics.h"
#include "support/TestEnvironment.h"
#include "ui/UiTestSupport.h"
#include "ui/framework/IGameSession.h"
#include "ui/framework/ScreenManager.h"

#include <QObject>
#include <QUrl>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace xb::test {

// Receives the links the app opens (set with QDesktopServices::setUrlHandler, slot "Open").
class UrlCatcher : public QObject {
    Q_OBJECT

public slots:
    void Open(const QUrl& url) { urls.push_back(url); }

public:
    std::vector<QUrl> urls;
};

// A league of baseball teams, in league order.
class LeagueSeason : public Season {
public:
    LeagueSeason() { SetConfig(std::make_shared<::xb::SeasonConfig>()); }

    std::shared_ptr<BaseballTeam> AddTeam(const std::string& id, const std::string& city,
                                          const std::string& name, const std::string& color);

    int DraftDay() const override { return draftDay; }
    int DaysInSeason() const override { return 162; }
    int DraftRoundsNumber() const override { return 3; }
    void AddNewTeam(std::shared_ptr<SportsTeam> newTeam) override;
    void GenerateGameDayForDay(int) override {}
    void SaveGamedays() override {}
    bool IsSeasonComplete() override { return false; }
    std::shared_ptr<SportsTeam> GetTeamById(const std::string& teamId) override;
    std::shared_ptr<SportsTeamStats> GetTeamStatsById(const std::string&) override { return nullptr; }
    std::shared_ptr<SportsPlayer> GetPlayerById(const std::string& playerId) override;
    std::shared_ptr<SportsTeam> GetPlayerTeamById(const std::string& playerId) override;
    std::vector<std::shared_ptr<SportsTeam>> GetListTeams() override { return {teams.begin(), teams.end()}; }
    std::vector<std::shared_ptr<SportsTeamStats>> GetListTeamsStats() override { return {}; }
    std::vector<std::shared_ptr<SportsPlayer>> GetAllListPlayers() override;
    std::shared_ptr<SportsTeam> GetFreeAgentsTeamAsSportsTeam() override { return nullptr; }
    std::string GetSeasonMvpId() override { return {}; }
    std::string GetSeasonRoyId() override { return {}; }
    bool IsPlayerWorthyOfTheHall(const SportsPlayer&) override { return false; }

    std::vector<std::shared_ptr<BaseballTeam>> teams;
    int draftDay = 60;
};

// The career the screens work on; the logo unlock follows the game's rule and
// its save ends at once.
class FakeGameSession : public IGameSession {
public:
    std::shared_ptr<Season> GetSeason() override { return season; }
    bool HasGameInProgress() override { return gameInProgress; }
    void SaveSeason(bool) override { ++saves; }
    std::shared_future<void> SaveSeasonAsync(bool) override;
    bool UnlockAchievement(const std::shared_ptr<Season>&, int index, bool) override;
    void SaveAchievements() override { ++achievementSaves; }
    std::shared_future<void> UnlockLogo(const std::shared_ptr<Season>& season,
                                        const std::shared_ptr<PlayerProfile>& profile,
                                        const std::shared_ptr<SportsTeam>& team,
                                        const TeamName& logo) override;

    std::shared_ptr<Season> season;
    bool gameInProgress = false;
    int saves = 0;
    std::vector<int> unlockedAchievements;
    int achievementSaves = 0;
};

// The game's hub with one current slot holding a profile of the first team
// of a two-team league, the session and recorded analytics attached; all
// undone when it ends.
class GameWorld {
public:
    GameWorld();
    ~GameWorld();
    GameWorld(const GameWorld&) = delete;
    GameWorld& operator=(const GameWorld&) = delete;

    TempDir folder;
    std::shared_ptr<DataSaver> saver;
    std::shared_ptr<RecordingAnalytics> analytics = std::make_shared<RecordingAnalytics>();
    std::shared_ptr<LeagueSeason> season = std::make_shared<LeagueSeason>();
    std::shared_ptr<FakeGameSession> session = std::make_shared<FakeGameSession>();
    std::shared_ptr<PlayerProfile> profile;
    std::shared_ptr<BaseballTeam> coachTeam;

private:
    std::shared_ptr<IDataSaver> previousSaver_;
    std::shared_ptr<IAnalyticsSender> previousAnalytics_;
};

// A scene with the game's screen stack (a backdrop first, then the screens)
// and the toast layer.
class StackScene {
public:
    explicit StackScene(const ScreenRoutes& routes, int width = 412, int height = 915);

    // The text of the toast on show, empty when none.
    QString ShownToast() const;
    int StackSize() const;

    Scene scene;
    ScreenManager* screens = nullptr;
};

} // namespace xb::test
